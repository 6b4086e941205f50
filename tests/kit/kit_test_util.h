// Helpers shared by the kit's tests: solid-colour bitmaps, pixel reads,
// drawing into a memory bitmap, a shown window's pixels, bitmaps that count
// their deletion, and a fixture that gives each test a frame to put controls
// on.
#ifndef TESTS_KIT_KIT_TEST_UTIL_H
#define TESTS_KIT_KIT_TEST_UTIL_H

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>

#include "support/window_probe.h"

namespace kittest {

// Pixel reads, drawing into a memory bitmap, synthetic mouse events.
using guitest::PixelAt;
using guitest::Render;
using guitest::SendMouse;

wxBitmap SolidBitmap(int width, int height, const wxColour& colour);
std::string Describe(const wxColour& colour);

// What the window's erase handler draws on a bitmap of `size` filled with
// `fill`, the erase event going to the window's handler as the toolkit's
// does; `skipped` (when given) tells whether the handler left the erasing
// to the toolkit.
wxBitmap Erased(wxWindow* window, const wxSize& size, const wxColour& fill, bool* skipped = nullptr);

// A bitmap of `size` filled with `fill` and a rectangle of `rectColour`,
// whose pixels of `transparent` (one of the two colours) are masked out.
wxBitmap MaskedBitmap(const wxSize& size, const wxColour& fill, const wxRect& rect, const wxColour& rectColour,
                      const wxColour& transparent);

// The text's extent in the font, measured apart from the control under test.
wxSize MeasuredWithAMemoryDc(const wxString& text, const wxFont& font);

// What the shown window has on the display, read back through a client DC.
wxBitmap ShownPixels(wxWindow* window);

// The pointer passing over a shown control as the user's does: enter, press,
// release, leave; after each event `repaint` runs and the toolkit gets a turn.
void PassThePointerOver(wxWindow* control, const std::function<void()>& repaint);

// The values (GetValue) of the controls, in order.
template <class Control>
std::vector<bool> ValuesOf(const std::vector<Control*>& controls) {
    std::vector<bool> values;
    for (const Control* control : controls) values.push_back(control->GetValue());
    return values;
}

// How far the centre of a top-level window lies from the centre of the work
// area of the screen it is on.
wxPoint OffsetFromScreenCentre(const wxWindow* window);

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

// A kit class as its class information should describe it.
struct ClassCase {
    const char* name;
    const char* base;  // the toolkit base, by its class name
    bool factory;
    friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }
};
// The class is known by its name under its toolkit base; a class with a
// factory makes an instance that has no native window yet.
void ExpectKnownClass(const ClassCase& c);

// Each test gets a frame (not shown unless the test shows it), destroyed
// with its children at the end.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    wxFrame* frame_ = nullptr;
};

// Radios of one kind on the frame, the group they go in, and every
// selection event that reaches the frame with the radios' values then.
template <class Radio, class Manager>
class RadioGroupTest : public KitTest {
protected:
    // Records the selection events of `type` that reach the frame.
    void RecordSelections(const wxEventTypeTag<wxCommandEvent>& type) {
        frame_->Bind(type, [this](wxCommandEvent& event) {
            selectedIds_.push_back(event.GetId());
            valuesSeen_.push_back(Values());
        });
    }

    // Builds the group as an owner does, with `selected` selected (-1: none).
    void Group(int selected) {
        for (Radio* radio : radios_) group_->AddRadio(radio);
        if (selected >= 0) radios_[selected]->SetValue(true);
        group_->Pack();
    }

    std::vector<bool> Values() const { return ValuesOf(radios_); }

    std::vector<Radio*> radios_;
    std::unique_ptr<Manager> group_ = std::make_unique<Manager>();
    std::vector<int> selectedIds_;
    std::vector<std::vector<bool>> valuesSeen_;
};

}  // namespace kittest

#endif
