/*
 * Checks WzCheckBox, a custom-drawn check box with a label. SetUp creates a borderless box at (10,
 * 10) on the frame and gives it a solid background bitmap of its own size. It also binds
 * wxEVT_WZ_CHECKBOX on the frame to record the box's value at the moment each event is handled and
 * to check the event's id. The face tests render PaintBackground and PaintFace into a bitmap and
 * compare it pixel by pixel with wxRendererNative's check box drawn over the same background.
 * Other tests cover sizing, toggling by mouse with queued events, silence for changes made from
 * code, and erasing.
 */
#include "window/base/wz_check_box.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>
#include <wx/renderer.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

using kittest::AllPixels;
using kittest::DifferingPixels;
using kittest::MeasuredWithAMemoryDc;
using kittest::Render;
using kittest::SendMouse;
using kittest::SolidBitmap;

// The same colour fills both the box's background copy and the bitmaps that Render starts from, so
// only the drawn face can differ.
const wxColour kBackground(200, 220, 255);
const int kBoxId = 600;

class WzCheckBoxTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        box_ = new WzCheckBox(frame_, kBoxId, "User Password", wxPoint(10, 10), wxDefaultSize, wxBORDER_NONE);
        // After construction the box already has its fitted size, so the background bitmap covers
        // it exactly.
        box_->SetBackgroundBitmap(SolidBitmap(box_->GetSize().x, box_->GetSize().y, kBackground));
        frame_->Bind(wxEVT_WZ_CHECKBOX, [this](wxCommandEvent& event) {
            // The value is read when the queued event is handled, not when it was posted.
            valuesSeen_.push_back(box_->GetValue());
            EXPECT_EQ(event.GetId(), kBoxId);
        });
    }

    // The size the native renderer uses for a check box in this window; layout and face checks are
    // measured against it.
    wxSize NativeBox() { return wxRendererNative::Get().GetCheckBoxSize(box_); }

    // The face drawn over the background copy.
    wxBitmap Face() {
        // Render draws onto a bitmap of this size filled with kBackground; the background copy
        // goes down first, then the face over it.
        return Render(box_->GetSize(), kBackground, [this](wxDC& dc) {
            box_->PaintBackground(dc);
            box_->PaintFace(dc);
        });
    }

    // The native renderer's box with these flags over the same background.
    wxBitmap NativeFace(int flags) {
        return Render(box_->GetSize(), kBackground, [&](wxDC& dc) {
            // The native box at the top left, at its native size.
            wxRendererNative::Get().DrawCheckBox(box_, dc, wxRect(NativeBox()), flags);
        });
    }

    WzCheckBox* box_ = nullptr;
    std::vector<bool> valuesSeen_;
};

TEST_F(WzCheckBoxTest, SizesItselfToTheNativeBoxTheGapAndTheLabel) {
    const wxSize text = MeasuredWithAMemoryDc("User Password", box_->GetFont());
    // Width is the native box, a 6-pixel gap and the label; height is the taller of the box and
    // the label. For a 13x13 box and a 90x15 label, that gives 109x15.
    EXPECT_EQ(box_->GetSize(), wxSize(NativeBox().x + 6 + text.x, std::max(NativeBox().y, text.y)));
    EXPECT_EQ(box_->GetPosition(), wxPoint(10, 10));
    EXPECT_FALSE(box_->GetValue());
    EXPECT_TRUE(box_->IsEnabled());
}

struct ClickCase {
    const char* name;
    bool disabled;
    // Mouse events sent in this order, each at (2, 2) inside the box.
    std::vector<wxEventType> sequence;
    bool value;
    // The value the handler reads for each event, in the order the events arrive.
    std::vector<bool> valuesSeen;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class WzCheckBoxClick : public WzCheckBoxTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(WzCheckBoxClick, TogglesAndQueuesOneEventPerToggle) {
    const ClickCase& c = GetParam();
    if (c.disabled) box_->Disable();
    for (wxEventType type : c.sequence) SendMouse(box_, type, wxPoint(2, 2));
    EXPECT_EQ(box_->GetValue(), c.value);
    // Events are posted to the queue rather than processed at once, so the handler runs only when
    // Pump is called.
    EXPECT_TRUE(valuesSeen_.empty()) << "queued: nothing arrives before the events are pumped";
    guitest::Pump();
    // Every event is handled after the last toggle, so each one sees the final value: two clicks
    // give {false, false}, not {true, false}.
    EXPECT_EQ(valuesSeen_, c.valuesSeen);
}

// A double click counts as the second press; a release without a press toggles nothing; a disabled
// box neither toggles nor sends an event.
INSTANTIATE_TEST_SUITE_P(
    Clicks, WzCheckBoxClick,
    ::testing::Values(ClickCase{"OneClick", false, {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}, true, {true}},
                      ClickCase{"TwoClicks", false,
                                {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP},
                                false,
                                {false, false}},
                      ClickCase{"DoubleClick", false,
                                {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_LEFT_UP},
                                false,
                                {false, false}},
                      ClickCase{"ReleaseAlone", false, {wxEVT_LEFT_UP}, false, {}},
                      ClickCase{"OnADisabledBox", true, {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}, false, {}}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(WzCheckBoxTest, ChangesFromCodeSendNoEvent) {
    box_->Check(true);
    EXPECT_TRUE(box_->GetValue());
    box_->Check(false);
    // SetValue with no argument checks the box, as IsCheck then shows.
    box_->SetValue();
    EXPECT_TRUE(box_->IsCheck());
    box_->Disable();
    box_->Enable();
    // Pumping makes sure that no queued event is still waiting when the recorded values are
    // checked.
    guitest::Pump();
    EXPECT_TRUE(valuesSeen_.empty());
}

struct FaceCase {
    const char* name;
    bool checked;
    bool enabled;
    // The flags the native drawing must match; both disabled cases use wxCONTROL_DISABLED without
    // wxCONTROL_CHECKED, so a disabled box shows no mark even when it is checked.
    int nativeFlags;
    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class WzCheckBoxFace : public WzCheckBoxTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(WzCheckBoxFace, DrawsTheNativeBoxAndNoMarkWhileDisabled) {
    const FaceCase& c = GetParam();
    box_->Check(c.checked);
    if (!c.enabled) box_->Disable();
    const wxRect boxArea(NativeBox());
    const wxBitmap face = Face();
    EXPECT_EQ(DifferingPixels(face, NativeFace(c.nativeFlags), boxArea), 0);
    // Without this, a renderer that drew checked and unchecked boxes alike would let the first
    // comparison pass without showing anything.
    EXPECT_GT(DifferingPixels(NativeFace(wxCONTROL_CHECKED), NativeFace(0), boxArea), 0)
        << "the native renderer tells a checked box from an unchecked one";
    // Disabling hides the mark but keeps the value.
    EXPECT_EQ(box_->GetValue(), c.checked);
}

INSTANTIATE_TEST_SUITE_P(States, WzCheckBoxFace,
                         ::testing::Values(FaceCase{"Unchecked", false, true, 0},
                                           FaceCase{"Checked", true, true, wxCONTROL_CHECKED},
                                           FaceCase{"CheckedButDisabled", true, false, wxCONTROL_DISABLED},
                                           FaceCase{"UncheckedAndDisabled", false, false, wxCONTROL_DISABLED}),
                         [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

TEST_F(WzCheckBoxTest, EnablingAgainShowsTheMarkOfTheKeptValue) {
    box_->Check(true);
    box_->Disable();
    box_->Enable();
    EXPECT_EQ(DifferingPixels(Face(), NativeFace(wxCONTROL_CHECKED), wxRect(NativeBox())), 0);
}

TEST_F(WzCheckBoxTest, DrawsItsLabelSixPixelsRightOfTheBoxCentredOnItsHeight) {
    const wxSize text = MeasuredWithAMemoryDc("User Password", box_->GetFont());
    // Making the box 8 pixels taller than its label means centring matters: the label goes at
    // (height - text.y) / 2 = 4.
    box_->SetSize(wxSize(box_->GetSize().x, text.y + 8));
    const wxBitmap expected = Render(box_->GetSize(), kBackground, [&](wxDC& dc) {
        wxRendererNative::Get().DrawCheckBox(box_, dc, wxRect(NativeBox()), 0);
        dc.SetFont(box_->GetFont());
        dc.SetTextForeground(box_->GetForegroundColour());
        dc.DrawText("User Password", NativeBox().x + 6, std::abs(box_->GetSize().y - text.y) / 2);
    });
    // PaintFace alone, with no background copy, must produce the whole expected bitmap: native
    // box, gap and label.
    const wxBitmap face = Render(box_->GetSize(), kBackground, [this](wxDC& dc) { box_->PaintFace(dc); });
    EXPECT_EQ(DifferingPixels(face, expected, wxRect(face.GetSize())), 0);
}

TEST_F(WzCheckBoxTest, SetTextLeavesTheSizeUntilPack) {
    const wxSize before = box_->GetSize();
    // SetText changes only the label; the size stays the same until Pack computes a new one.
    box_->SetText("Permit Document Printing");
    EXPECT_EQ(box_->GetText(), "Permit Document Printing");
    EXPECT_EQ(box_->GetSize(), before);
    box_->Pack();
    EXPECT_GT(box_->GetSize().x, before.x);
}

TEST_F(WzCheckBoxTest, ErasesWithItsBackgroundCopy) {
    // The target starts black, and every pixel must end up as kBackground, so no black may show
    // through.
    const wxBitmap target = kittest::Erased(box_, box_->GetSize(), *wxBLACK);
    EXPECT_TRUE(AllPixels(target, wxRect(target.GetSize()), kBackground));
}

}  // namespace
