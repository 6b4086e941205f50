// Helpers shared by the kit's tests: solid-colour bitmaps, pixel reads,
// drawing into a memory bitmap, bitmaps that count their deletion, and a
// fixture that gives each test a frame to put controls on.
#ifndef TESTS_KIT_KIT_TEST_UTIL_H
#define TESTS_KIT_KIT_TEST_UTIL_H

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>

namespace kittest {

wxBitmap SolidBitmap(int width, int height, const wxColour& colour);
wxColour PixelAt(const wxBitmap& bitmap, int x, int y);
std::string Describe(const wxColour& colour);

// A bitmap of the given size filled with `fill`, then drawn on by `draw`.
wxBitmap Render(const wxSize& size, const wxColour& fill, const std::function<void(wxDC&)>& draw);

// Number of pixels inside `area` where the two bitmaps differ.
int DifferingPixels(const wxBitmap& a, const wxBitmap& b, const wxRect& area);
// True when every pixel inside `area` has the colour.
bool AllPixels(const wxBitmap& bitmap, const wxRect& area, const wxColour& colour);

// A bitmap that counts how often it is deleted.
class TrackedBitmap : public wxBitmap {
public:
    TrackedBitmap(const wxBitmap& pixels, int* deletions) : wxBitmap(pixels), deletions_(deletions) {}
    ~TrackedBitmap() override { ++*deletions_; }

private:
    int* deletions_;
};

// Sends a synthetic mouse event of the type to the window's handler.
bool SendMouse(wxWindow* window, wxEventType type, const wxPoint& at = wxPoint(1, 1), bool control = false);

// Each test gets a frame (not shown unless the test shows it), destroyed
// with its children at the end.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    wxFrame* frame_ = nullptr;
};

}  // namespace kittest

#endif
