// Painting steps that several of the kit's controls share.
#ifndef WINDOW_BASE_KIT_PAINT_H
#define WINDOW_BASE_KIT_PAINT_H

#include <memory>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/event.h>
#include <wx/window.h>

#include "window/base/kit_assert.h"

// True when there is an image and it can be drawn.
bool Usable(const wxBitmap* image);

// The DC an erase handler draws on: the event's own, or else a client DC of
// `window` that `own` keeps alive for the rest of the handler.
wxDC& EraseDc(wxWindow& window, wxEraseEvent& event, std::unique_ptr<wxClientDC>& own);

// The background copy form: the piece of the parent's background that the
// owner handed in, drawn at (0, 0) with its mask; nothing when none was.
void DrawBackgroundCopy(wxDC& dc, const wxBitmap& background);

// An optional image laid over the face at (0, 0) with its mask: a missing
// one is skipped quietly, an invalid one is reported at `site` and skipped.
void DrawOptionalImage(wxDC& dc, const wxBitmap* image, const KitAssertSite& site, int line,
                       const char* condition);

#endif
