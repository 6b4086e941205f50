/*
 * Checks QKDecorationButton, an image button that keeps a normal image plus images in numbered
 * slots and lays the one matching its state over the normal image. The fixture creates a 24x16
 * button and counts the wxEVT_BUTTON events its frame receives. The tests cover sizing, mouse
 * sequences and the state they leave, and which overlay the face shows. They also cover the Enable
 * return value, the four-image setter, UniquePArray clearing repeated pointers, deleting each
 * distinct image once, and reports for broken images.
 */
#include "window/base/qk_decoration_button.h"

#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

using kittest::AllPixels;
using kittest::Describe;
using kittest::PixelAt;
using kittest::Render;
using kittest::SendMouse;
using kittest::SolidBitmap;

const int kButtonId = 761;
// kFill serves both as the render fill and as the overlays' mask colour.
const wxColour kNormal(200, 200, 200), kDisabled(120, 120, 120), kPressed(20, 20, 160), kFocus(230, 200, 0),
    kCurrent(60, 170, 240), kFill(255, 0, 255);

// An overlay: a 10x10 square in the top-left corner of a 24x16 image, the
// rest transparent, so the normal image shows around it.
wxBitmap* Overlay(const wxColour& colour) {
    return new wxBitmap(kittest::MaskedBitmap(wxSize(24, 16), kFill, wxRect(0, 0, 10, 10), colour, kFill));
}

class QKDecorationButtonTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Each test starts with this 24x16 button at 10,10, holding only a normal image.
        button_ = new QKDecorationButton(new wxBitmap(SolidBitmap(24, 16, kNormal)), frame_, kButtonId,
                                         wxPoint(10, 10));
        // Bound without an id filter, so every button event reaching the frame is counted.
        frame_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetEventObject(), button_);
            ++clicks_;
        });
    }

    QKDecorationButton* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(QKDecorationButtonTest, TakesItsSizeFromTheNormalImage) {
    EXPECT_EQ(button_->GetSize(), wxSize(24, 16));
    EXPECT_EQ(button_->GetBestSize(), wxSize(24, 16));
    EXPECT_EQ(button_->GetState(), QKDecorationButton::kStateNormal);
}

struct MouseCase {
    const char* name;
    std::vector<wxEventType> steps;
    int clicks;
    int state;
    friend void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.name; }
};

class QKDecorationButtonMouse : public QKDecorationButtonTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(QKDecorationButtonMouse, ClicksOnlyOnAPressReleasedWithoutLeaving) {
    const MouseCase& c = GetParam();
    for (wxEventType step : c.steps) SendMouse(button_, step);
    EXPECT_EQ(clicks_, c.clicks) << "processed at once";
    EXPECT_EQ(button_->GetState(), c.state);
}

// Short names for the mouse event types used in the cases below.
const wxEventType kIn = wxEVT_ENTER_WINDOW, kOut = wxEVT_LEAVE_WINDOW, kDown = wxEVT_LEFT_DOWN, kUp = wxEVT_LEFT_UP;

// The cases end in state 3 after a click, 5 with the pointer over, and 0 after leaving. Leaving
// during a press cancels it, so entering again and releasing gives no click. A second release
// after a click adds none, while a fresh press and release clicks again.
INSTANTIATE_TEST_SUITE_P(
    Steps, QKDecorationButtonMouse,
    ::testing::Values(MouseCase{"InPressRelease", {kIn, kDown, kUp}, 1, 3},
                      MouseCase{"SecondReleaseAfterAClick", {kIn, kDown, kUp, kUp}, 1, 3},
                      MouseCase{"PressLeaveRelease", {kIn, kDown, kOut, kUp}, 0, 0},
                      MouseCase{"PressLeaveEnterRelease", {kIn, kDown, kOut, kIn, kUp}, 0, 5},
                      MouseCase{"ReleaseWithoutPress", {kIn, kUp}, 0, 5},
                      MouseCase{"PressAgainAfterAClick", {kIn, kDown, kUp, kDown, kUp}, 2, 3}),
    [](const ::testing::TestParamInfo<MouseCase>& info) { return std::string(info.param.name); });

struct FaceCase {
    const char* name;
    int state;
    bool enabled;
    bool focus;
    bool withDisabledImage;
    wxColour corner;  // what shows in the overlays' square
    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class QKDecorationButtonFace : public QKDecorationButtonTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(QKDecorationButtonFace, LaysTheImageOfItsStateOverTheNormalImage) {
    const FaceCase& c = GetParam();
    // Only some cases set a disabled image, to check the fall back to the normal image.
    if (c.withDisabledImage) button_->SetBackground(QKDecorationButton::kSlotDisabled, Overlay(kDisabled));
    button_->SetBackground(QKDecorationButton::kSlotPressed, Overlay(kPressed));
    button_->SetBackground(QKDecorationButton::kSlotFocus, Overlay(kFocus));
    button_->SetBackground(QKDecorationButton::kSlotCurrent, Overlay(kCurrent));
    // SetState sets the state directly, without any mouse events.
    button_->SetState(c.state);
    // Enable returns true here even when the button is already enabled.
    EXPECT_TRUE(button_->Enable(c.enabled));
    const wxBitmap face = Render(wxSize(24, 16), kFill, [&](wxDC& dc) { button_->PaintFace(dc, c.focus); });
    // Pixel 4,4 lies inside every overlay's 10x10 square at the top left.
    EXPECT_EQ(Describe(PixelAt(face, 4, 4)), Describe(c.corner));
    // Columns 12 to 23 lie outside every overlay square, so they always show the normal image.
    EXPECT_TRUE(AllPixels(face, wxRect(12, 0, 12, 16), kNormal));
}

// Current (5) beats focus, pressed (2) shows its overlay, and released (3) shows no overlay even
// with focus. A disabled button shows its disabled image whatever its state, or only the normal
// image if it has none.
INSTANTIATE_TEST_SUITE_P(
    States, QKDecorationButtonFace,
    ::testing::Values(FaceCase{"Normal", 0, true, false, true, kNormal},
                      FaceCase{"NormalWithFocus", 0, true, true, true, kFocus},
                      FaceCase{"CurrentWinsOverFocus", 5, true, true, true, kCurrent},
                      FaceCase{"Pressed", 2, true, false, true, kPressed},
                      FaceCase{"ReleasedShowsOnlyTheNormalImage", 3, true, true, true, kNormal},
                      FaceCase{"DisabledWhateverItsState", 5, false, true, true, kDisabled},
                      FaceCase{"DisabledWithoutDisabledImage", 2, false, false, false, kNormal}),
    [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

TEST_F(QKDecorationButtonTest, EnableSaysTrueAlsoWithoutAChange) {
    // Unlike QkButton::Enable, this returns true even when nothing changes.
    EXPECT_TRUE(button_->Enable(true));
    EXPECT_TRUE(button_->Disable());
    EXPECT_TRUE(button_->Disable());
    EXPECT_FALSE(button_->IsThisEnabled());
}

TEST_F(QKDecorationButtonTest, FourImageSetterFillsNormalCurrentPressedAndTheUndrawnSlot) {
    wxBitmap* images[4] = {Overlay(kNormal), Overlay(kCurrent), Overlay(kPressed), Overlay(kFocus)};
    // The four images go to slots 0, 5, 2 and 3, and slots 1 and 4 stay empty.
    button_->SetBackground(images[0], images[1], images[2], images[3]);
    EXPECT_EQ(button_->GetBackground(0), images[0]);
    EXPECT_EQ(button_->GetBackground(5), images[1]);
    EXPECT_EQ(button_->GetBackground(2), images[2]);
    EXPECT_EQ(button_->GetBackground(3), images[3]);
    EXPECT_EQ(button_->GetBackground(1), nullptr);
    EXPECT_EQ(button_->GetBackground(4), nullptr);
}

TEST(UniquePArrayTest, KeepsEachPointerAtItsFirstPlaceOnly) {
    int a = 0, b = 0, c = 0;
    // Holds repeats of a and b, plus a null between them.
    void* slots[] = {&a, &b, &a, nullptr, &b, &c, &a};
    // Later copies of a pointer become null, while the first of each keeps its place and existing
    // nulls stay.
    UniquePArray(slots, 7);
    const std::vector<void*> expected = {&a, &b, nullptr, nullptr, nullptr, &c, nullptr};
    EXPECT_EQ(std::vector<void*>(slots, slots + 7), expected);
}

TEST_F(QKDecorationButtonTest, DeletesEachDistinctImageOnce) {
    int normalDeletions = 0, pressedDeletions = 0;
    auto* normal = new kittest::TrackedBitmap(SolidBitmap(24, 16, kNormal), &normalDeletions);
    auto* pressed = new kittest::TrackedBitmap(SolidBitmap(24, 16, kPressed), &pressedDeletions);
    // The normal image also fills the current slot, and the pressed image fills two slots; the
    // button must delete each only once.
    auto* button = new QKDecorationButton(normal, frame_, wxID_ANY);
    button->SetBackground(QKDecorationButton::kSlotCurrent, normal);
    button->SetBackground(QKDecorationButton::kSlotPressed, pressed);
    button->SetBackground(QKDecorationButton::kSlotFocus, pressed);
    button->Destroy();
    // Pumping after Destroy lets any deferred deletion finish before the counts are read.
    guitest::Pump();
    EXPECT_EQ(normalDeletions, 1);
    EXPECT_EQ(pressedDeletions, 1);
}

struct BrokenCase {
    const char* name;
    std::function<wxBitmap*()> normal;
    std::vector<std::string> reports;
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class QKDecorationButtonBroken : public kittest::KitTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(QKDecorationButtonBroken, ReportsAndStaysASmallEmptyButton) {
    const BrokenCase& c = GetParam();
    guitest::AssertCapture capture;
    auto* button = new QKDecorationButton(c.normal(), frame_, wxID_ANY);
    // With no usable normal image, the button falls back to 16x16 and paints nothing.
    EXPECT_EQ(button->GetSize(), wxSize(16, 16));
    EXPECT_EQ(button->GetBestSize(), wxSize(16, 16));
    const wxBitmap face = Render(wxSize(16, 16), kFill, [&](wxDC& dc) { button->PaintFace(dc, false); });
    EXPECT_TRUE(AllPixels(face, wxRect(0, 0, 16, 16), kFill));
    for (const std::string& report : c.reports) EXPECT_TRUE(capture.Saw(report)) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Images, QKDecorationButtonBroken,
    ::testing::Values(BrokenCase{"NoNormalImage", [] { return nullptr; },
                                 {"qkDecorationButton::Create():normal != NULL failed",
                                  "qkDecorationButton::DoGetBestSize():normal != NULL failed",
                                  "qkDecorationButton::OnPaint():normal != NULL failed"}},
                      BrokenCase{"InvalidNormalImage", [] { return new wxBitmap; },
                                 {"qkDecorationButton::Create():normal->IsOk() failed",
                                  "qkDecorationButton::DoGetBestSize():normal->IsOk() failed",
                                  "qkDecorationButton::OnPaint():normal->IsOk() failed"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(QKDecorationButtonTest, AnInvalidOverlayIsReportedAndLeftOut) {
    // An empty wxBitmap is not valid. It goes into the current slot, which the state set next
    // selects.
    button_->SetBackground(QKDecorationButton::kSlotCurrent, new wxBitmap);
    button_->SetState(QKDecorationButton::kStateCurrent);
    // The capture starts after setup, so only reports from painting are seen.
    guitest::AssertCapture capture;
    const wxBitmap face = Render(wxSize(24, 16), kFill, [&](wxDC& dc) { button_->PaintFace(dc, false); });
    // The invalid overlay is left out, and the normal image still fills the whole face.
    EXPECT_TRUE(AllPixels(face, wxRect(0, 0, 24, 16), kNormal));
    EXPECT_TRUE(capture.Saw("qkDecorationButton::OnPaint():current->IsOk() failed"));
}

}  // namespace
