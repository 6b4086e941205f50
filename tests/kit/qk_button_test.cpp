/*
 * Checks QkButton, an image button whose face is its normal image with the overlay for its current
 * state drawn on top. The fixture builds a button with either only a normal image or with overlays
 * for current, pressed, focus and disabled. It replays enter, leave, press, release and enable
 * steps through Play, records the button's state at each wxEVT_BUTTON the frame receives, and
 * paints the face with PaintFace to read its colours. Further tests cover sizing, the Enable
 * return value, erasing with the parent's background, reports for a broken normal image, which
 * images the button deletes, and creation by class name.
 */
#include "window/base/qk_button.h"

#include <vector>

#include <gtest/gtest.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

using kittest::AllPixels;
using kittest::Describe;
using kittest::PixelAt;
using kittest::Render;
using kittest::SolidBitmap;
using kittest::TrackedBitmap;

// The frame's click handler listens for this id only.
const int kButtonId = 2101;
const wxSize kSize(20, 20);
const wxColour kNormal(200, 0, 0), kCurrent(0, 0, 200), kPressed(0, 160, 0), kFocus(230, 200, 0),
    kDisabled(120, 120, 120);
// kMasked is the overlays' transparent colour; kUntouched fills render targets, so unpainted
// pixels stand out.
const wxColour kMasked(255, 0, 255), kUntouched(1, 2, 3);

// An overlay: a 10x10 square of colour in the middle, the rest masked out,
// so that the normal image shows around it.
wxBitmap* Overlay(const wxColour& colour) {
    return new wxBitmap(kittest::MaskedBitmap(kSize, kMasked, wxRect(5, 5, 10, 10), colour, kMasked));
}

// Passed to MakeButton to choose between a bare button and one with all four overlays.
enum Images { kNormalOnly = 0, kAllOverlays = 1 };

// The first six enumerators index kTypes in Play, so they must stay in that table's order.
// kDisable and kEnable are handled before the table is read.
enum Step { kEnter, kLeave, kDown, kUp, kUpOutside, kDoubleClick, kDisable, kEnable };

class QkButtonTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Each click records the button's state at that moment. The tests expect kPressed, so the
        // click must be sent before the release changes the state.
        frame_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetEventObject(), button_);
            statesAtClick_.push_back(button_->state());
        }, kButtonId);
    }

    QkButton* MakeButton(int images) {
        wxBitmap* normal = new wxBitmap(SolidBitmap(kSize.x, kSize.y, kNormal));
        // The normal image is always given, since the button takes its size from it. The first
        // nullptr means no parent background.
        if (images == kNormalOnly)
            button_ = new QkButton(nullptr, normal, nullptr, nullptr, frame_, kButtonId, wxPoint(10, 10));
        else
            button_ = new QkButton(nullptr, normal, Overlay(kCurrent), Overlay(kPressed), frame_, kButtonId,
                                   wxPoint(10, 10), Overlay(kFocus), Overlay(kDisabled));
        return button_;
    }

    void Play(const std::vector<Step>& steps) {
        for (Step step : steps) {
            if (step == kDisable || step == kEnable) {
                // No mouse event is sent for these two steps; kEnable enables the button and
                // kDisable disables it.
                button_->Enable(step == kEnable);
                continue;
            }
            // kUp and kUpOutside both send a left release and differ only in the pointer position
            // below, where 8,8 lies inside the 20x20 button.
            static const wxEventType kTypes[] = {wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_LEFT_DOWN,
                                                 wxEVT_LEFT_UP,      wxEVT_LEFT_UP,      wxEVT_LEFT_DCLICK};
            // GTK sends the release to the pressed window, with the pointer's
            // position outside it when it was let go elsewhere.
            kittest::SendMouse(button_, kTypes[step], step == kUpOutside ? wxPoint(-30, 45) : wxPoint(8, 8));
        }
    }

    wxBitmap Face(bool focused) {
        // Focus is passed in directly, so a test can paint a focused face without moving keyboard
        // focus.
        return Render(kSize, kUntouched, [&](wxDC& dc) { button_->PaintFace(dc, focused); });
    }

    QkButton* button_ = nullptr;
    std::vector<int> statesAtClick_;
};

struct StateCase {
    const char* name;
    int images;
    std::vector<Step> steps;
    bool focused;
    int clicks;
    int state;
    wxColour centre;  // the normal image always shows at the edges
    friend void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }
};

class QkButtonStates : public QkButtonTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(QkButtonStates, DrawsTheStatesImageOverTheNormalOneAndClicksOnceOnAReleaseOnIt) {
    const StateCase& c = GetParam();
    MakeButton(c.images);
    Play(c.steps);
    // Processed at once, before the release repaints the button.
    ASSERT_EQ(static_cast<int>(statesAtClick_.size()), c.clicks);
    // Every recorded click must have seen the pressed state.
    for (int state : statesAtClick_) EXPECT_EQ(state, QkButton::kPressed);
    EXPECT_EQ(button_->state(), c.state);
    const wxBitmap face = Face(c.focused);
    // The centre pixel shows the overlay of the expected state, or the normal colour when none
    // applies.
    EXPECT_EQ(Describe(PixelAt(face, 10, 10)), Describe(c.centre));
    // The top four rows lie outside the 10x10 overlay square, so they must show the normal image
    // whatever the state.
    EXPECT_TRUE(AllPixels(face, wxRect(0, 0, 20, 4), kNormal));
}

// The cases use state 0 with the pointer away, 1 with it over and 2 while pressed. A click counts
// only for a press and a release both on the button, and the double click adds none. Pointer
// states take precedence over focus. Disabling shows the disabled overlay if there is one, and
// enabling again restores the earlier look.
INSTANTIATE_TEST_SUITE_P(
    Sequences, QkButtonStates,
    ::testing::Values(
        StateCase{"Untouched", kAllOverlays, {}, false, 0, 0, kNormal},
        StateCase{"PointerOver", kAllOverlays, {kEnter}, false, 0, 1, kCurrent},
        StateCase{"PointerGone", kAllOverlays, {kEnter, kLeave}, false, 0, 0, kNormal},
        StateCase{"Pressed", kAllOverlays, {kEnter, kDown}, false, 0, 2, kPressed},
        StateCase{"PressRelease", kAllOverlays, {kEnter, kDown, kUp}, false, 1, 1, kCurrent},
        StateCase{"PressLeaveReleaseOutside", kAllOverlays, {kEnter, kDown, kLeave, kUpOutside}, false, 0, 0, kNormal},
        StateCase{"PressLeaveComeBackRelease", kAllOverlays, {kEnter, kDown, kLeave, kEnter, kUp}, false, 0, 1,
                  kCurrent},
        StateCase{"DoubleClick", kAllOverlays, {kEnter, kDown, kUp, kDoubleClick, kUp}, false, 1, 1, kCurrent},
        StateCase{"ReleaseWithoutPress", kAllOverlays, {kEnter, kUp}, false, 0, 1, kCurrent},
        StateCase{"Focused", kAllOverlays, {}, true, 0, 0, kFocus},
        StateCase{"FocusedWithThePointerOver", kAllOverlays, {kEnter}, true, 0, 1, kCurrent},
        StateCase{"FocusedAndPressed", kAllOverlays, {kEnter, kDown}, true, 0, 2, kPressed},
        StateCase{"DisabledWhilePointerOver", kAllOverlays, {kEnter, kDisable}, false, 0, 1, kDisabled},
        StateCase{"DisabledAndFocused", kAllOverlays, {kDisable}, true, 0, 0, kDisabled},
        StateCase{"EnabledAgainShowsTheStateItHad", kAllOverlays, {kEnter, kDisable, kEnable}, false, 0, 1, kCurrent},
        StateCase{"DisabledWithoutADisabledImage", kNormalOnly, {kEnter, kDisable}, false, 0, 1, kNormal},
        StateCase{"NormalOnlyPressed", kNormalOnly, {kEnter, kDown}, false, 0, 2, kNormal},
        StateCase{"NormalOnlyClicks", kNormalOnly, {kEnter, kDown, kUp}, false, 1, 1, kNormal}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(QkButtonTest, IsTheSizeOfItsNormalImage) {
    MakeButton(kAllOverlays);
    // The 20x20 normal image sets both the size and the best size.
    EXPECT_EQ(button_->GetSize(), kSize);
    EXPECT_EQ(button_->GetBestSize(), kSize);
    EXPECT_EQ(button_->GetPosition(), wxPoint(10, 10));
}

TEST_F(QkButtonTest, EnableSaysWhetherTheStateChanged) {
    MakeButton(kAllOverlays);
    // Enable returns true only when the enabled state changes, so disabling twice returns false
    // the second time.
    EXPECT_TRUE(button_->Enable(false));
    EXPECT_FALSE(button_->Enable(false));
    EXPECT_TRUE(button_->Enable(true));
}

TEST_F(QkButtonTest, ErasesWithThePieceOfTheParentsBackgroundItCovers) {
    // A blue background with a green rectangle from 40,30 to its bottom-right corner.
    wxBitmap background = Render(wxSize(100, 80), *wxBLUE, [](wxDC& dc) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxGREEN_BRUSH);
        dc.DrawRectangle(40, 30, 60, 50);
    });
    // The button at 30,20 covers x 30 to 49 and y 20 to 39 of the background. Its top ten rows (y
    // < 30) and left ten columns (x < 40) are blue, and its bottom-right 10x10 is green.
    auto* button = new QkButton(&background, new wxBitmap(SolidBitmap(20, 20, kNormal)), nullptr, nullptr, frame_,
                                wxID_ANY, wxPoint(30, 20));
    bool skipped = true;
    const wxBitmap target = kittest::Erased(button, wxSize(20, 20), kUntouched, &skipped);
    EXPECT_FALSE(skipped);
    EXPECT_TRUE(AllPixels(target, wxRect(0, 0, 20, 10), *wxBLUE));
    EXPECT_TRUE(AllPixels(target, wxRect(0, 10, 10, 10), *wxBLUE));
    EXPECT_TRUE(AllPixels(target, wxRect(10, 10, 10, 10), *wxGREEN));
}

struct BrokenCase {
    const char* name;
    wxBitmap* (*normal)();
    wxSize size;
    std::vector<const char*> reports;
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }
};

class QkButtonBroken : public QkButtonTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(QkButtonBroken, ReportsABrokenImageAndLeavesOutWhatNeedsIt) {
    const BrokenCase& c = GetParam();
    guitest::AssertCapture capture;
    // The current image is an empty wxBitmap, which is not valid, so painting the pointer-over
    // face fails its check as well.
    button_ = new QkButton(nullptr, c.normal(), new wxBitmap, nullptr, frame_, kButtonId, wxPoint(0, 0));
    // With no usable normal image, the button falls back to 16x16.
    EXPECT_EQ(button_->GetSize(), c.size);
    EXPECT_EQ(button_->GetBestSize(), c.size);
    Play({kEnter});
    const wxBitmap face = Render(button_->GetSize(), kUntouched, [&](wxDC& dc) { button_->PaintFace(dc, false); });
    // Nothing at all is drawn while the normal image is unusable.
    EXPECT_TRUE(AllPixels(face, wxRect(face.GetSize()), kUntouched));
    for (const char* report : c.reports) EXPECT_TRUE(capture.Saw(report)) << report;
    // Clicking still works with a broken image, and exactly one click is recorded.
    Play({kDown, kUp});
    EXPECT_EQ(statesAtClick_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Images, QkButtonBroken,
    ::testing::Values(
        BrokenCase{"NoNormalImage", [] { return static_cast<wxBitmap*>(nullptr); }, wxSize(16, 16),
                   {"QkButton::Create():normal != NULL failed", "QkButton::DoGetBestSize():normal != NULL failed",
                    "QkButton::OnPaint():normal != NULL failed", "QkButton::OnPaint():current->IsOk() failed"}},
        BrokenCase{"InvalidNormalImage", [] { return new wxBitmap; }, wxSize(16, 16),
                   {"QkButton::Create():normal->IsOk() failed", "QkButton::DoGetBestSize():normal->IsOk() failed",
                    "QkButton::OnPaint():normal->IsOk() failed", "QkButton::OnPaint():current->IsOk() failed"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(QkButtonTest, DeletesEachOfItsImagesOnceAndNeverTheParentBackground) {
    int shared = 0, pressed = 0, background = 0;
    auto* sharedImage = new TrackedBitmap(SolidBitmap(20, 20, kNormal), &shared);
    auto* parentBackground = new TrackedBitmap(SolidBitmap(100, 80, *wxBLUE), &background);
    // The same bitmap serves as normal, current and focus image, and the button must delete it
    // only once. It must never delete the parent background, which the test frees itself.
    auto* button = new QkButton(parentBackground, sharedImage, sharedImage,
                                new TrackedBitmap(SolidBitmap(20, 20, kPressed), &pressed), frame_, wxID_ANY,
                                wxPoint(0, 0), sharedImage, nullptr);
    delete button;
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(background, 0);
    delete parentBackground;
}

TEST(QkButtonClass, IsKnownByNameWithAFactoryThatMakesNoWindow) {
    const wxClassInfo* info = wxClassInfo::FindClass("QkButton");
    ASSERT_NE(info, nullptr);
    // Registered through wxWidgets RTTI with wxControl as its base.
    EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str().data(), "wxControl");
    // CreateObject gives a button with no native window, in the normal state and with no normal
    // image.
    auto* button = static_cast<QkButton*>(info->CreateObject());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetHandle(), nullptr);
    EXPECT_EQ(button->state(), QkButton::kNormal);
    EXPECT_EQ(button->background(QkButton::kNormalImage), nullptr);
    delete button;
}

}  // namespace
