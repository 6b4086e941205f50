/*
 * Implements the kit tests' helpers. Bitmaps are made by drawing into memory DCs through Render,
 * and pixels are compared after converting both bitmaps to images. Erase and mouse events are
 * delivered straight to a window's handler. Class information is checked, and each test gets its
 * own frame. AllPixels compares against a solid bitmap of the checked bitmap's own size, so both
 * images cover the same area.
 */
#include "kit/kit_test_util.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/object.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "support/gui_test.h"

namespace kittest {

wxBitmap SolidBitmap(int width, int height, const wxColour& colour) {
    // A drawing step that does nothing leaves only Render's fill of the given colour.
    return Render(wxSize(width, height), colour, [](wxDC&) {});
}

wxBitmap MaskedBitmap(const wxSize& size, const wxColour& fill, const wxRect& rect, const wxColour& rectColour,
                      const wxColour& transparent) {
    wxBitmap bitmap = Render(size, fill, [&](wxDC& dc) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(rectColour));
        dc.DrawRectangle(rect);
    });
    // The mask is made from the finished bitmap, so every pixel of the transparent colour becomes
    // see-through, whether it belongs to the fill or the rectangle.
    bitmap.SetMask(new wxMask(bitmap, transparent));
    return bitmap;
}

wxBitmap Erased(wxWindow* window, const wxSize& size, const wxColour& fill, bool* skipped) {
    wxBitmap target = SolidBitmap(size.x, size.y, fill);
    wxMemoryDC dc(target);
    // The event carries the memory DC, so whatever the handler draws lands on target. It is
    // processed by the window's own handler chain.
    wxEraseEvent event(window->GetId(), &dc);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
    if (skipped) *skipped = event.GetSkipped();
    // Deselects the bitmap from the DC before returning it, so the returned copy is no longer held
    // by a DC.
    dc.SelectObject(wxNullBitmap);
    return target;
}

wxSize MeasuredWithAMemoryDc(const wxString& text, const wxFont& font) {
    // A 1×1 scratch bitmap only gives the DC something selected to measure with.
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    return dc.GetTextExtent(text);
}

wxBitmap ShownPixels(wxWindow* window) {
    const wxSize size = window->GetClientSize();
    wxBitmap shot(size.x, size.y, 24);
    wxMemoryDC to(shot);
    wxClientDC from(window);
    // Reads what the window shows through its client DC, so the window must be shown and painted
    // for the result to be meaningful.
    to.Blit(0, 0, size.x, size.y, &from, 0, 0);
    to.SelectObject(wxNullBitmap);
    return shot;
}

void PassThePointerOver(wxWindow* control, const std::function<void()>& repaint) {
    // Each event goes to the control in the order the user's pointer would produce them.
    for (wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEAVE_WINDOW}) {
        SendMouse(control, type);
        repaint();
        // Pumping once and sleeping briefly gives the toolkit a turn to handle the repaint and any
        // pending events before the next step.
        guitest::Pump(1);
        wxMilliSleep(5);
    }
}

wxPoint OffsetFromScreenCentre(const wxWindow* window) {
    const int index = wxDisplay::GetFromWindow(window);
    // A window that is on no display falls back to display 0.
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    const wxRect rect = window->GetRect();
    // Worked example: a window at x = 100 with width 200 on a work area at x = 0 with width 1000
    // gives 200 - 500 = -300.
    return wxPoint(rect.x + rect.width / 2 - (area.x + area.width / 2),
                   rect.y + rect.height / 2 - (area.y + area.height / 2));
}

std::string Describe(const wxColour& colour) {
    return std::string(colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_str());
}

int DifferingPixels(const wxBitmap& a, const wxBitmap& b, const wxRect& area) {
    const wxImage ia = a.ConvertToImage();
    const wxImage ib = b.ConvertToImage();
    int differing = 0;
    // GetBottom and GetRight are the last row and column inside the area, hence the +1. The area
    // must lie inside both bitmaps.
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

void ExpectKnownClass(const ClassCase& c) {
    const wxClassInfo* info = wxClassInfo::FindClass(c.name);
    ASSERT_NE(info, nullptr);
    // IsKindOf accepts any ancestor; the check on the base class name below pins the immediate
    // base.
    EXPECT_TRUE(info->IsKindOf(wxClassInfo::FindClass(c.base)));
    EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str().data(), c.base);
    EXPECT_EQ(info->IsDynamic(), c.factory);
    if (!c.factory) return;
    // CreateObject uses the class's default constructor, so no native window should exist yet. The
    // object is deleted directly rather than destroyed through the toolkit.
    auto* window = wxDynamicCast(info->CreateObject(), wxWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetHandle(), nullptr);
    delete window;
}

void KitTest::SetUp() {
    frame_ = new wxFrame(nullptr, wxID_ANY, "kit test", wxPoint(0, 0), wxSize(480, 360));
}

void KitTest::TearDown() {
    // Destroy only schedules deletion of the frame and its children; pumping lets it happen before
    // the next test starts.
    frame_->Destroy();
    guitest::Pump();
}

}  // namespace kittest
