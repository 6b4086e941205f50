#include "kit/kit_test_util.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "support/gui_test.h"

namespace kittest {

wxBitmap SolidBitmap(int width, int height, const wxColour& colour) {
    return Render(wxSize(width, height), colour, [](wxDC&) {});
}

wxColour PixelAt(const wxBitmap& bitmap, int x, int y) {
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

std::string Describe(const wxColour& colour) {
    return std::string(colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_str());
}

wxBitmap Render(const wxSize& size, const wxColour& fill, const std::function<void(wxDC&)>& draw) {
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(fill));
        dc.Clear();
        draw(dc);
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap;
}

int DifferingPixels(const wxBitmap& a, const wxBitmap& b, const wxRect& area) {
    const wxImage ia = a.ConvertToImage();
    const wxImage ib = b.ConvertToImage();
    int differing = 0;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            if (ia.GetRed(x, y) != ib.GetRed(x, y) || ia.GetGreen(x, y) != ib.GetGreen(x, y) ||
                ia.GetBlue(x, y) != ib.GetBlue(x, y))
                ++differing;
    return differing;
}

bool AllPixels(const wxBitmap& bitmap, const wxRect& area, const wxColour& colour) {
    return DifferingPixels(bitmap, SolidBitmap(bitmap.GetWidth(), bitmap.GetHeight(), colour), area) == 0;
}

bool SendMouse(wxWindow* window, wxEventType type, const wxPoint& at, bool control) {
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.SetPosition(at);
    event.SetControlDown(control);
    event.SetRawControlDown(control);
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) event.SetLeftDown(true);
    return window->GetEventHandler()->ProcessEvent(event);
}

void KitTest::SetUp() {
    frame_ = new wxFrame(nullptr, wxID_ANY, "kit test", wxPoint(0, 0), wxSize(480, 360));
}

void KitTest::TearDown() {
    frame_->Destroy();
    guitest::Pump();
}

}  // namespace kittest
