/*
 * Reads pixels through a wxImage copy, paints into an off-screen bitmap, and pushes hand-made
 * mouse events straight into a window's handler without a real pointer.
 */
#include "support/window_probe.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

namespace guitest {

wxColour PixelAt(const wxBitmap& bitmap, int x, int y) {
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxBitmap Render(const wxSize& size, const wxColour& fill, const std::function<void(wxDC&)>& draw) {
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(fill));
        dc.Clear();
        draw(dc);
        // Deselecting the bitmap completes the drawing into it before it is returned.
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap;
}

bool SendMouse(wxWindow* window, wxEventType type, const wxPoint& at, bool control) {
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.SetPosition(at);
    event.SetControlDown(control);
    // Both plain and raw control are set, so handlers that check either flag see the key.
    event.SetRawControlDown(control);
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) event.SetLeftDown(true);
    return window->GetEventHandler()->ProcessEvent(event);
}

}  // namespace guitest
