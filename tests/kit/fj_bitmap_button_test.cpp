/*
 * Tests the image button: how sequences of mouse events change its state and fire wxEVT_BUTTON,
 * which image or fallback face it paints in each state, its best size, and which bitmaps it
 * deletes. The fixture builds a 40x30 button whose state images are each one solid colour, so the
 * colour at the centre of the painted face tells which image was drawn. A handler on the frame
 * records the button's state each time a click reaches the owner. Most tests send synthetic events
 * and render PaintFace off-screen; one shows the window and clicks with the real mouse simulator.
 */
#include "window/base/fj_bitmap_button.h"

#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/uiaction.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

using kittest::AllPixels;
using kittest::Describe;
using kittest::DifferingPixels;
using kittest::PixelAt;
using kittest::Render;
using kittest::SendMouse;
using kittest::SolidBitmap;
using kittest::TrackedBitmap;

// Each state image fills the whole button, so any pixel names the image drawn; kUntouched is the
// render's starting colour, distinct from every image and the background.
const wxSize kSize(40, 30);
const wxColour kNormal(255, 0, 0), kDown(0, 255, 0), kEnter(0, 0, 255), kDisable(255, 255, 0);
const wxColour kBackground(128, 128, 128), kFill(255, 0, 255), kUntouched(1, 2, 3);
// The click handler is bound to this id only, so buttons made with wxID_ANY fire nothing the
// fixture records.
const int kButtonId = 2023;

// Bit flags combined with | to choose which images MakeButton sets; kAllImages is the first four
// together (1 + 2 + 4 + 8 = 15), and kInvalidImages gives normal, down and enter
// default-constructed wxBitmaps.
enum Images { kWithNormal = 1, kWithDown = 2, kWithEnter = 4, kWithDisable = 8, kAllImages = 15, kInvalidImages = 16 };

class FjBitmapButtonTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Pushed from inside the handler, so the recorded state is the one the button has at the
        // moment it notifies the owner.
        frame_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
            statesAtClick_.push_back(button_->GetState());
            EXPECT_EQ(event.GetEventObject(), button_);
        }, kButtonId);
    }
    void TearDown() override {
        KitTest::TearDown();
        // The disable image is the test's to free: the ownership test expects the button never to
        // delete it.
        delete disable_;
    }

    FjBitmapButton* MakeButton(int images) {
        button_ = new FjBitmapButton(frame_, kButtonId, wxPoint(10, 10), kSize, wxBORDER_NONE);
        // Normal, down and enter images are handed over with new; the ownership test expects the
        // button to delete them.
        if (images & kWithNormal) button_->set_normal_bitmap(new wxBitmap(SolidBitmap(kSize.x, kSize.y, kNormal)));
        if (images & kWithDown) button_->set_down_bitmap(new wxBitmap(SolidBitmap(kSize.x, kSize.y, kDown)));
        if (images & kWithEnter) button_->set_enter_bitmap(new wxBitmap(SolidBitmap(kSize.x, kSize.y, kEnter)));
        // Applied after the valid images, so it replaces any set above; the setters return the
        // button, which lets them chain.
        if (images & kInvalidImages)
            button_->set_normal_bitmap(new wxBitmap)->set_down_bitmap(new wxBitmap)->set_enter_bitmap(new wxBitmap);
        if (images & kWithDisable) {
            disable_ = new wxBitmap(SolidBitmap(kSize.x, kSize.y, kDisable));
            button_->set_disable_bitmap(disable_);
        }
        // A grey background the size of the button, so any pixel no image covers reads
        // kBackground.
        button_->set_background(SolidBitmap(kSize.x, kSize.y, kBackground));
        return button_;
    }

    void Send(const std::vector<wxEventType>& sequence) {
        // Every event lands at (5, 5), inside the 40x30 button, so entering and leaving come only
        // from the event types in the sequence.
        for (wxEventType type : sequence) SendMouse(button_, type, wxPoint(5, 5));
    }

    // Paints only the face into an off-screen bitmap pre-filled with kUntouched; no display or
    // event loop is needed.
    wxBitmap Face() { return Render(kSize, kUntouched, [this](wxDC& dc) { button_->PaintFace(dc); }); }
    // A turn of the event loop and a moment for the display.
    static void Settle() {
        guitest::Pump(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The pixel at (20, 15), the middle of the 40x30 face.
    wxColour Centre() { return PixelAt(Face(), kSize.x / 2, kSize.y / 2); }

    FjBitmapButton* button_ = nullptr;
    wxBitmap* disable_ = nullptr;  // the caller's, not the button's
    std::vector<int> statesAtClick_;
};

struct MouseCase {
    const char* name;
    std::vector<wxEventType> sequence;
    // clicks is the expected number of wxEVT_BUTTON events, state the expected raw GetState()
    // value afterwards, face the expected centre colour.
    int clicks;
    int state;
    wxColour face;
    friend void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.name; }
};

class FjBitmapButtonMouse : public FjBitmapButtonTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(FjBitmapButtonMouse, ClicksOnlyWhenAPressOnItIsReleasedOnIt) {
    const MouseCase& c = GetParam();
    MakeButton(kAllImages);
    Send(c.sequence);
    // Processed at once: no pumping before counting.
    EXPECT_EQ(static_cast<int>(statesAtClick_.size()), c.clicks);
    // Checked per recorded click, so a sequence with no clicks checks nothing here.
    for (int state : statesAtClick_) EXPECT_EQ(state, FjBitmapButton::kStateUp) << "released before the owner runs";
    EXPECT_EQ(button_->GetState(), c.state);
    EXPECT_EQ(Describe(Centre()), Describe(c.face));
}

// Worked from the cases: UpWithoutPress, a release with no press before it, clicks nothing and
// leaves state 1 with the enter image; DoubleClickPressed shows a double-click alone counts as a
// press (state 2, down image), so in DoubleClickThenUp the last release makes a second click;
// DownLeaveEnterUp returns before releasing yet still clicks nothing.
INSTANTIATE_TEST_SUITE_P(
    Sequences, FjBitmapButtonMouse,
    ::testing::Values(
        MouseCase{"EnterDownUp", {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}, 1, 3, kNormal},
        MouseCase{"DownLeaveUp", {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEAVE_WINDOW, wxEVT_LEFT_UP}, 0, 4, kNormal},
        MouseCase{"DownLeaveEnterUp",
                  {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEAVE_WINDOW, wxEVT_ENTER_WINDOW, wxEVT_LEFT_UP}, 0, 1,
                  kEnter},
        MouseCase{"DoubleClickThenUp",
                  {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP}, 2, 3, kNormal},
        MouseCase{"UpWithoutPress", {wxEVT_ENTER_WINDOW, wxEVT_LEFT_UP}, 0, 1, kEnter},
        MouseCase{"Pressed", {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN}, 0, 2, kDown},
        MouseCase{"DoubleClickPressed", {wxEVT_LEFT_DCLICK}, 0, 2, kDown},
        MouseCase{"Untouched", {}, 0, 0, kNormal}),
    [](const ::testing::TestParamInfo<MouseCase>& info) { return std::string(info.param.name); });

struct FaceCase {
    const char* name;
    int images;
    std::vector<wxEventType> sequence;
    bool disable;
    wxColour centre;
    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class FjBitmapButtonFace : public FjBitmapButtonTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FjBitmapButtonFace, DrawsTheStateImageOrItsFallback) {
    const FaceCase& c = GetParam();
    MakeButton(c.images);
    Send(c.sequence);
    // Disabled after the events, so the disabled face wins over whatever state the sequence left.
    if (c.disable) button_->Disable();
    EXPECT_EQ(Describe(Centre()), Describe(c.centre));
}

// PressedWithoutDownImageShowsNormal: only the normal image exists, so the pressed state falls
// back to red at the centre.
INSTANTIATE_TEST_SUITE_P(
    States, FjBitmapButtonFace,
    ::testing::Values(FaceCase{"DisabledShowsTheDisableImage", kAllImages, {}, true, kDisable},
                      FaceCase{"DisabledWithoutDisableImageShowsNormal", kWithNormal | kWithEnter, {}, true, kNormal},
                      FaceCase{"PressedWithoutDownImageShowsNormal", kWithNormal, {wxEVT_LEFT_DOWN}, false, kNormal}),
    [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

// A button with no image for its state (its theme images missing, say)
// must still be seen and read: it draws a button face with its label.
class FjBitmapButtonPlainFace : public FjBitmapButtonTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FjBitmapButtonPlainFace, AStateWithoutAnImageShowsAButtonFaceWithTheLabel) {
    const FaceCase& c = GetParam();
    MakeButton(c.images);
    Send(c.sequence);
    if (c.disable) button_->Disable();
    // The same face rendered before and after setting a label, so any pixel that differs belongs
    // to the label.
    const wxBitmap unlabelled = Face();
    button_->SetLabel("Start");
    const wxBitmap labelled = Face();
    const wxRect whole(kSize);
    // The face covers the background, its rounded corners apart.
    EXPECT_GT(DifferingPixels(unlabelled, SolidBitmap(kSize.x, kSize.y, kBackground), whole), kSize.x * kSize.y / 2);
    // Only requires some difference, not where or how the label is drawn.
    EXPECT_GT(DifferingPixels(labelled, unlabelled, whole), 0) << "the label is drawn";
}

INSTANTIATE_TEST_SUITE_P(
    States, FjBitmapButtonPlainFace,
    ::testing::Values(FaceCase{"Untouched", 0, {}, false, {}},
                      FaceCase{"Hovered", 0, {wxEVT_ENTER_WINDOW}, false, {}},
                      FaceCase{"Pressed", 0, {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN}, false, {}},
                      FaceCase{"Disabled", 0, {}, true, {}},
                      FaceCase{"OnlyAnEnterImageAndNotHovered", kWithEnter, {}, false, {}},
                      FaceCase{"InvalidImages", kInvalidImages, {}, false, {}}),
    [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

TEST_F(FjBitmapButtonTest, WithoutImagesTheShownButtonCanBeSeenReadAndClicked) {
    // On a panel: a frame stretches a lone child over its whole client area.
    auto* panel = new wxPanel(frame_);
    const wxSize size(80, 30);
    button_ = new FjBitmapButton(panel, kButtonId, wxPoint(10, 10), size, wxBORDER_NONE);
    // An unlabelled twin of the same size, so comparing the two on screen isolates the label.
    auto* unlabelled = new FjBitmapButton(panel, wxID_ANY, wxPoint(100, 10), size, wxBORDER_NONE);
    for (FjBitmapButton* button : {button_, unlabelled})
        button->set_background(SolidBitmap(size.x, size.y, kBackground));
    button_->SetLabel("Start");
    frame_->Show();
    frame_->Raise();
    const wxBitmap background = SolidBitmap(size.x, size.y, kBackground);
    const wxRect whole(size);
    wxBitmap shown;
    // The window may take a while to appear, so this retries up to 100 times, about 10 ms each,
    // until more than half of the 80x30 = 2400 pixels, i.e. over 1200, differ from the plain
    // background.
    for (int i = 0; i < 100; ++i) {
        Settle();
        shown = kittest::ShownPixels(button_);
        if (DifferingPixels(shown, background, whole) > size.x * size.y / 2) break;
    }
    EXPECT_GT(DifferingPixels(shown, background, whole), size.x * size.y / 2) << "a face covers the background";
    EXPECT_GT(DifferingPixels(shown, kittest::ShownPixels(unlabelled), whole), 0) << "the label shows";

    wxUIActionSimulator mouse;
    // Moves to the button's centre, (40, 15) inside it, and settles before clicking so the button
    // sees the pointer arrive before the press.
    mouse.MouseMove(button_->GetScreenPosition() + wxPoint(size.x / 2, size.y / 2));
    Settle();
    mouse.MouseClick();
    // The click travels through the real event queue, so it waits up to 20 settles for the handler
    // to record it.
    for (int i = 0; i < 20 && statesAtClick_.empty(); ++i) Settle();
    EXPECT_EQ(statesAtClick_.size(), 1u);
    frame_->Hide();
}

TEST_F(FjBitmapButtonTest, WithoutAnEnterImageTheHoveredButtonShowsARedOutlineOverItsBackground) {
    MakeButton(kWithNormal | kWithDown);
    Send({wxEVT_ENTER_WINDOW});
    const wxBitmap face = Face();
    // The corners are blended by the antialiased joins.
    EXPECT_TRUE(AllPixels(face, wxRect(1, 0, kSize.x - 2, 1), *wxRED));
    EXPECT_TRUE(AllPixels(face, wxRect(1, kSize.y - 1, kSize.x - 2, 1), *wxRED));
    EXPECT_TRUE(AllPixels(face, wxRect(0, 1, 1, kSize.y - 2), *wxRED));
    EXPECT_TRUE(AllPixels(face, wxRect(kSize.x - 1, 1, 1, kSize.y - 2), *wxRED));
    // The 38x28 interior must still show only the background, so the hover outline is one pixel
    // wide.
    EXPECT_TRUE(AllPixels(face, wxRect(1, 1, kSize.x - 2, kSize.y - 2), kBackground));
}

TEST_F(FjBitmapButtonTest, ABackgroundColourReplacesTheBackgroundCopy) {
    MakeButton(0);
    // An image in one corner leaves the rest of the face to the background.
    button_->set_normal_bitmap(new wxBitmap(SolidBitmap(10, 10, kNormal)));
    // Columns 10 to 39 over the full height: the face to the right of the 10x10 image.
    const wxRect besideTheImage(10, 0, kSize.x - 10, kSize.y);
    button_->SetBackgroundColour(kFill);
    const wxBitmap filled = Face();
    // Together with the next check this covers besideTheImage except its two right-hand corner
    // pixels, (39, 0) and (39, 29).
    EXPECT_TRUE(AllPixels(filled, wxRect(10, 0, kSize.x - 11, kSize.y), kFill));
    EXPECT_TRUE(AllPixels(filled, wxRect(10, 1, kSize.x - 10, kSize.y - 2), kFill));
    // Setting a background bitmap after the colour brings the bitmap back: the later call wins.
    button_->set_background(SolidBitmap(kSize.x, kSize.y, kBackground));
    EXPECT_TRUE(AllPixels(Face(), besideTheImage, kBackground));
}

TEST_F(FjBitmapButtonTest, ASmallerImageLetsTheBackgroundShowAroundIt) {
    MakeButton(0);
    // A 20x15 image is drawn at the top-left corner; the rest of the 40x30 face, including columns
    // 20 to 39, stays background.
    button_->set_normal_bitmap(new wxBitmap(SolidBitmap(20, 15, kNormal)));
    const wxBitmap face = Face();
    EXPECT_TRUE(AllPixels(face, wxRect(0, 0, 20, 15), kNormal));
    EXPECT_TRUE(AllPixels(face, wxRect(20, 0, 20, 30), kBackground));
}

TEST_F(FjBitmapButtonTest, EnablingReturnsToTheNormalStateAndLeavingADisabledButtonChangesNothing) {
    MakeButton(kAllImages);
    button_->Disable();
    EXPECT_EQ(button_->GetState(), FjBitmapButton::kStateDisabled);
    // A leave event while disabled must not move the button out of the disabled state.
    Send({wxEVT_LEAVE_WINDOW});
    EXPECT_EQ(button_->GetState(), FjBitmapButton::kStateDisabled);
    button_->Enable(true);
    EXPECT_EQ(button_->GetState(), FjBitmapButton::kStateNormal);
    EXPECT_EQ(Describe(Centre()), Describe(kNormal));
}

TEST_F(FjBitmapButtonTest, ReportsItsCurrentSizeAsBestSize) {
    MakeButton(kAllImages);
    // Grown only: the size given at creation is also the minimum size.
    button_->SetSize(wxSize(57, 41));
    EXPECT_EQ(button_->GetBestSize(), wxSize(57, 41));
}

struct OwnershipCase {
    const char* name;
    bool shareOneImage;
    friend void PrintTo(const OwnershipCase& c, std::ostream* os) { *os << c.name; }
};

class FjBitmapButtonOwnership : public FjBitmapButtonTest, public ::testing::WithParamInterface<OwnershipCase> {};

TEST_P(FjBitmapButtonOwnership, DeletesEachOwnedImageOnceAndNeverTheDisableImage) {
    int normal = 0, down = 0, enter = 0;
    // Built with wxID_ANY and created outside MakeButton, so the fixture neither records its
    // clicks nor tracks its images.
    auto* button = new FjBitmapButton(frame_, wxID_ANY, wxPoint(0, 0), kSize);
    auto* normalImage = new TrackedBitmap(SolidBitmap(4, 4, kNormal), &normal);
    // The same bitmap serves as normal and disable image; the counter must still end at exactly 1.
    button->set_normal_bitmap(normalImage)->set_disable_bitmap(normalImage);
    if (GetParam().shareOneImage) {
        button->set_down_bitmap(normalImage)->set_enter_bitmap(normalImage);
    } else {
        button->set_down_bitmap(new TrackedBitmap(SolidBitmap(4, 4, kDown), &down))
            ->set_enter_bitmap(new TrackedBitmap(SolidBitmap(4, 4, kEnter), &enter));
    }
    // Deleted directly here so the counts can be checked at once.
    delete button;
    EXPECT_EQ(normal, 1);
    EXPECT_EQ(down, GetParam().shareOneImage ? 0 : 1);
    EXPECT_EQ(enter, GetParam().shareOneImage ? 0 : 1);

    int borrowed = 0;
    auto* disableImage = new TrackedBitmap(SolidBitmap(4, 4, kDisable), &borrowed);
    (new FjBitmapButton(frame_, wxID_ANY))->set_disable_bitmap(disableImage);
    frame_->DestroyChildren();
    EXPECT_EQ(borrowed, 0);
    // Freed by the test, which kept it.
    delete disableImage;
}

INSTANTIATE_TEST_SUITE_P(Images, FjBitmapButtonOwnership,
                         ::testing::Values(OwnershipCase{"OneImageForEveryState", true},
                                           OwnershipCase{"AnImagePerState", false}),
                         [](const ::testing::TestParamInfo<OwnershipCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
