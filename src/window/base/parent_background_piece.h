// The "parent background piece" way of painting what lies under a control:
// the control keeps a pointer to its parent's whole background (borrowed,
// never deleted by the control) and on every erase cuts out the piece that
// its own rectangle covers.
#ifndef WINDOW_BASE_PARENT_BACKGROUND_PIECE_H
#define WINDOW_BASE_PARENT_BACKGROUND_PIECE_H

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

#include "window/base/kit_assert.h"

// Draws at (0, 0) of dc the part of `background` under `rectInParent`,
// clipped to the background.  A rectangle that starts outside the
// background is reported through `site` at the caller's `line` and draws
// nothing.  Returns false when there is no usable background (the caller
// lets the toolkit erase).
bool DrawParentBackgroundPiece(wxDC& dc, const wxRect& rectInParent, const wxBitmap* background,
                               const KitAssertSite& site, int line);

// The erase handler's body: draws on the event's DC, or on a temporary
// client DC when the event brings none, and skips the event when there is
// no background.
void EraseWithParentBackgroundPiece(wxWindow& control, wxEraseEvent& event, const wxBitmap* background,
                                    const KitAssertSite& site, int line);

#endif
