// Looking at what windows draw and poking them with the mouse: pixel reads,
// drawing into a memory bitmap, and synthetic mouse events.
#ifndef TESTS_SUPPORT_WINDOW_PROBE_H
#define TESTS_SUPPORT_WINDOW_PROBE_H

#include <functional>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

namespace guitest {

wxColour PixelAt(const wxBitmap& bitmap, int x, int y);

// A 24-bit bitmap of the given size filled with `fill`, then drawn on by `draw`.
wxBitmap Render(const wxSize& size, const wxColour& fill, const std::function<void(wxDC&)>& draw);

// Sends a synthetic mouse event of the type to the window's own handler;
// a press or double-click has the left button down.  Returns whether a
// handler processed it.
bool SendMouse(wxWindow* window, wxEventType type, const wxPoint& at = wxPoint(1, 1), bool control = false);

}  // namespace guitest

#endif
