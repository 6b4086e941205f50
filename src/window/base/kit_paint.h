// Painting steps that several of the kit's controls share.
#ifndef WINDOW_BASE_KIT_PAINT_H
#define WINDOW_BASE_KIT_PAINT_H

#include <wx/bitmap.h>
#include <wx/dc.h>

#include "window/base/kit_assert.h"

// The background copy form: the piece of the parent's background that the
// owner handed in, drawn at (0, 0) with its mask; nothing when none was.
void DrawBackgroundCopy(wxDC& dc, const wxBitmap& background);

// An optional image laid over the face at (0, 0) with its mask: a missing
// one is skipped quietly, an invalid one is reported at `site` and skipped.
void DrawOptionalImage(wxDC& dc, const wxBitmap* image, const KitAssertSite& site, int line,
                       const char* condition);

#endif
