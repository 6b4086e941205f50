/*
 * Tests the check box: a press released over it toggles it and queues a wxEVT_FJ_CHECKBOX carrying
 * the new state, the mouse is held from press to release, Pack sizes it to image, gap and label,
 * and a shared image is deleted once. The fixture builds a labelled box with 14x14 solid unchecked
 * and checked images, packs it, and collects each event's integer in order. The press tests feed
 * steps of synthetic mouse events, then pump the event loop before reading what arrived. The face
 * tests paint background and face off-screen and compare with a reference that draws the label in
 * the same font.
 */
#include "window/base/fj_check_box.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

using kittest::AllPixels;
using kittest::DifferingPixels;
using kittest::MeasuredWithAMemoryDc;
using kittest::Render;
using kittest::SendMouse;
using kittest::SolidBitmap;

const int kBoxId = 741;
// Solid colours for the two state images, so a pixel shows which state is drawn.
const wxColour kUnchecked(220, 40, 40), kChecked(40, 40, 220), kBackground(230, 235, 240);

class FjCheckBoxTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        box_ = new FjCheckBox(frame_, kBoxId, "Remember the folder", wxPoint(10, 10));
        box_->SetCheckNormalBitmap(new wxBitmap(SolidBitmap(14, 14, kUnchecked)));
        box_->SetCheckCheckedBitmap(new wxBitmap(SolidBitmap(14, 14, kChecked)));
        // Packed in the fixture so PackSizesTheBoxToImageGapAndLabel can check the size Pack gave
        // it.
        box_->Pack();
        // Only the box fires with kBoxId; the values arrive only once the event loop runs, as the
        // press tests expect.
        frame_->Bind(wxEVT_FJ_CHECKBOX, [this](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), kBoxId);
            states_.push_back(event.GetInt());
        });
    }

    // Builds a capture-lost event and hands it straight to the box's own handler, so a lost
    // capture can be simulated without a real capture.
    void Lose() {
        wxMouseCaptureLostEvent lost(box_->GetId());
        lost.SetEventObject(box_);
        box_->GetEventHandler()->ProcessEvent(lost);
    }

    FjCheckBox* box_ = nullptr;
    std::vector<int> states_;
};

// One step of the mouse on the box: a toolkit event at a point in the box's
// coordinates (the release of a press may arrive outside the box).
struct Step {
    wxEventType type;
    wxPoint at;
};
// kInside lies within the 14x14 image; kOutside is left of the box and kBelow far below it.
const wxPoint kInside(3, 3), kOutside(-6, 3), kBelow(3, 400);
// Marks a step that Lose handles instead of SendMouse.
const wxEventType kLost = wxEVT_MOUSE_CAPTURE_LOST;

struct PressCase {
    const char* name;
    std::vector<Step> steps;
    bool checked;
    // The integers expected after pumping, in order: 1 when a toggle checked the box, 0 when it
    // unchecked it.
    std::vector<int> states;
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class FjCheckBoxPress : public FjCheckBoxTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(FjCheckBoxPress, TogglesOnlyWhenAPressOnItIsReleasedOnIt) {
    const PressCase& c = GetParam();
    for (const Step& step : c.steps) {
        if (step.type == kLost)
            Lose();
        else
            SendMouse(box_, step.type, step.at);
    }
    EXPECT_EQ(box_->IsCheck(), c.checked);
    // Every sequence ends with no press held.
    EXPECT_FALSE(box_->IsPressed());
    EXPECT_TRUE(states_.empty()) << "queued: nothing arrives before the events are delivered";
    guitest::Pump();
    EXPECT_EQ(states_, c.states);
}

// DoubleClickTogglesTwice: the double-click acts as a fresh press, so two toggles give {1, 0}; in
// ReleaseOutsideEndsThePress the outside release ends the press, so the later release inside
// toggles nothing.
INSTANTIATE_TEST_SUITE_P(
    Steps, FjCheckBoxPress,
    ::testing::Values(
        PressCase{"PressAndReleaseInside", {{wxEVT_LEFT_DOWN, kInside}, {wxEVT_LEFT_UP, kInside}}, true, {1}},
        PressCase{"TwiceTogglesBack",
                  {{wxEVT_LEFT_DOWN, kInside}, {wxEVT_LEFT_UP, kInside}, {wxEVT_LEFT_DOWN, kInside},
                   {wxEVT_LEFT_UP, kInside}},
                  false, {1, 0}},
        PressCase{"DoubleClickTogglesTwice",
                  {{wxEVT_LEFT_DOWN, kInside}, {wxEVT_LEFT_UP, kInside}, {wxEVT_LEFT_DCLICK, kInside},
                   {wxEVT_LEFT_UP, kInside}},
                  false, {1, 0}},
        PressCase{"ReleaseLeftOfTheBox", {{wxEVT_LEFT_DOWN, kInside}, {wxEVT_LEFT_UP, kOutside}}, false, {}},
        PressCase{"ReleaseBelowTheBox", {{wxEVT_LEFT_DOWN, kInside}, {wxEVT_LEFT_UP, kBelow}}, false, {}},
        PressCase{"ReleaseOutsideEndsThePress",
                  {{wxEVT_LEFT_DOWN, kInside}, {wxEVT_LEFT_UP, kOutside}, {wxEVT_LEFT_UP, kInside}}, false, {}},
        PressCase{"ReleaseWithoutPress", {{wxEVT_LEFT_UP, kInside}}, false, {}},
        PressCase{"CaptureLostEndsThePress", {{wxEVT_LEFT_DOWN, kInside}, {kLost, kInside}, {wxEVT_LEFT_UP, kInside}},
                  false, {}},
        PressCase{"NewPressAfterALostCapture",
                  {{wxEVT_LEFT_DOWN, kInside}, {kLost, kInside}, {wxEVT_LEFT_DOWN, kInside}, {wxEVT_LEFT_UP, kInside}},
                  true, {1}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(FjCheckBoxTest, HoldsTheMouseFromPressToReleaseOnScreen) {
    // Shown and pumped first so the box can really take the mouse capture.
    frame_->Show();
    guitest::Pump();
    SendMouse(box_, wxEVT_LEFT_DOWN, kInside);
    EXPECT_TRUE(box_->HasCapture());
    SendMouse(box_, wxEVT_LEFT_UP, kOutside);
    EXPECT_FALSE(box_->HasCapture());
    EXPECT_FALSE(box_->IsCheck());

    SendMouse(box_, wxEVT_LEFT_DOWN, kInside);
    box_->Destroy();  // destroyed while pressed: gives the mouse back
    guitest::Pump();
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    frame_->Hide();
}

TEST_F(FjCheckBoxTest, CheckFromCodeQueuesNothing) {
    // A change made in code updates IsCheck at once but queues no event, even after pumping.
    box_->Check(true);
    EXPECT_TRUE(box_->IsCheck());
    guitest::Pump();
    EXPECT_TRUE(states_.empty());
}

TEST_F(FjCheckBoxTest, PackSizesTheBoxToImageGapAndLabel) {
    const wxSize text = MeasuredWithAMemoryDc("Remember the folder", box_->GetFont());
    // Width is the 14 px image plus the 6 px gap plus the label width; height is the larger of the
    // image's 14 and the text height.
    EXPECT_EQ(box_->GetSize(), wxSize(14 + 6 + text.x, std::max(14, text.y)));
    box_->SetText("Keep");
    EXPECT_EQ(box_->GetText(), "Keep");
    EXPECT_EQ(box_->GetSize(), wxSize(14 + 6 + text.x, std::max(14, text.y))) << "no resize before Pack";
}

struct LabelCase {
    const char* name;
    bool pack;
    int boxHeight;
    bool checked;
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
};

class FjCheckBoxFace : public FjCheckBoxTest, public ::testing::WithParamInterface<LabelCase> {};

// The label sits 6 px right of the image, |H - text height| / 2 from the
// top, with the text height of the last Pack (0 before any).
TEST_P(FjCheckBoxFace, DrawsTheImageOfItsStateAndPlacesTheLabel) {
    const LabelCase& c = GetParam();
    auto* box = new FjCheckBox(frame_, wxID_ANY, "Keep", wxPoint(10, 60));
    box->SetCheckNormalBitmap(new wxBitmap(SolidBitmap(14, 14, kUnchecked)));
    box->SetCheckCheckedBitmap(new wxBitmap(SolidBitmap(14, 14, kChecked)));
    box->SetBackgroundBitmap(SolidBitmap(200, 60, kBackground));
    if (c.pack) box->Pack();
    box->SetSize(wxSize(120, c.boxHeight));
    box->Check(c.checked);
    // Matches the rule above: the text height of the last Pack, 0 if Pack never ran.
    const int textHeight = c.pack ? MeasuredWithAMemoryDc("Keep", box->GetFont()).y : 0;

    // At least 60 px high, so a label hanging below a 4 px box is still rendered.
    const wxSize size(120, std::max(c.boxHeight, 60));
    const wxBitmap face = Render(size, *wxWHITE, [&](wxDC& dc) {
        box->PaintBackground(dc);
        box->PaintFace(dc);
    });
    // The top-left 14x14 must be exactly the image for the checked state.
    EXPECT_TRUE(AllPixels(face, wxRect(0, 0, 14, 14), c.checked ? kChecked : kUnchecked));
    const wxBitmap expected = Render(size, kBackground, [&](wxDC& dc) {
        dc.SetFont(box->GetFont());
        // BeforePackAtHalfTheHeight: text height 0, so the label starts at |30 - 0| / 2 = 15; the
        // abs keeps the offset positive when the text is taller than the box.
        dc.DrawText("Keep", 14 + 6, std::abs(c.boxHeight - textHeight) / 2);
    });
    // Everything right of the image must match pixel for pixel: background plus label only.
    EXPECT_EQ(DifferingPixels(face, expected, wxRect(14, 0, size.x - 14, size.y)), 0);
}

INSTANTIATE_TEST_SUITE_P(Labels, FjCheckBoxFace,
                         ::testing::Values(LabelCase{"PackedUnchecked", true, 30, false},
                                           LabelCase{"PackedChecked", true, 30, true},
                                           LabelCase{"BeforePackAtHalfTheHeight", false, 30, false},
                                           LabelCase{"LabelTallerThanTheBox", true, 4, true}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST_F(FjCheckBoxTest, OneImageForBothStatesIsDeletedOnce) {
    int deletions = 0;
    auto* box = new FjCheckBox(frame_, wxID_ANY, "Keep");
    auto* image = new kittest::TrackedBitmap(SolidBitmap(14, 14, kChecked), &deletions);
    // One bitmap for both states; destroying the box must delete it exactly once.
    box->SetCheckNormalBitmap(image)->SetCheckCheckedBitmap(image);
    box->Destroy();
    guitest::Pump();
    EXPECT_EQ(deletions, 1);
}

TEST_F(FjCheckBoxTest, WithoutImagesItDrawsOnlyTheLabel) {
    auto* box = new FjCheckBox(frame_, wxID_ANY, "Keep");
    box->Pack();
    const wxBitmap face = Render(wxSize(80, 30), *wxWHITE, [&](wxDC& dc) {
        box->PaintBackground(dc);
        box->PaintFace(dc);
    });
    // With no image the first 6 px stay white, so the label starts after the gap alone.
    EXPECT_TRUE(AllPixels(face, wxRect(0, 0, 6, 30), *wxWHITE));
    EXPECT_FALSE(AllPixels(face, wxRect(6, 0, 74, 30), *wxWHITE)) << "the label is drawn after the 6 px gap";
}

}  // namespace
