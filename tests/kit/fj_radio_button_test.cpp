/*
 * Tests FjRadioButton inside an FjRadioManager group. A click selects a radio at once, but its
 * selection event is queued and reaches the handler only after the event loop is pumped. SetValue
 * from code moves the selection without any event, and a radio outside any group ignores clicks.
 * The control sizes itself to its image, distance and label, and paints them centred by their own
 * heights. The fixture builds three ungrouped radios with a solid 12x12 image per state, so each
 * test chooses whether and how to group them.
 */
#include "window/base/fj_radio_button.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"
#include "window/base/fj_radio_manager.h"

namespace {

using kittest::AllPixels;
using kittest::DifferingPixels;
using kittest::MeasuredWithAMemoryDc;
using kittest::Render;
using kittest::SendMouse;
using kittest::SolidBitmap;

// The three radios get ids kFirstId, kFirstId + 1 and kFirstId + 2, so the expected event ids in
// the cases are written relative to it.
const int kFirstId = 721;
// Four distinct colours let the pixel checks tell the normal image, the selected image, the
// background copy and the label apart.
const wxColour kNormal(220, 40, 40), kSelected(40, 40, 220), kBackground(230, 235, 240), kLabel(0, 90, 0);

class FjRadioButtonTest : public kittest::RadioGroupTest<FjRadioButton, FjRadioManager> {
protected:
    void SetUp() override {
        KitTest::SetUp();
        const char* labels[] = {"Portrait", "Landscape", "Automatic"};
        // Radios stand 30 pixels apart vertically, at y 10, 40 and 70; none joins a group here, so
        // a test that never calls Group keeps them outside any group.
        for (int i = 0; i < 3; ++i)
            radios_.push_back(new FjRadioButton(frame_, kFirstId + i, SolidBitmap(12, 12, kNormal),
                                                SolidBitmap(12, 12, kSelected), labels[i],
                                                wxPoint(10, 10 + 30 * i)));
        // The tests below read what the base records for this event type from selectedIds_ and
        // valuesSeen_.
        RecordSelections(wxEVT_FJ_RADIO_BUTTON_SELECTED);
    }
};

// initiallySelected is a radio index (-1: none), clicks are radio indices, values are each radio's
// value after all clicks, and eventIds are the event ids expected in order after pumping.
struct ClickCase {
    const char* name;
    int initiallySelected;
    std::vector<int> clicks;
    std::vector<bool> values;
    std::vector<int> eventIds;
    // Only the name is printed, so a failure names its case instead of dumping the vectors.
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class FjRadioGroupClick : public FjRadioButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(FjRadioGroupClick, SelectsAtOnceAndQueuesOneEventPerChange) {
    const ClickCase& c = GetParam();
    Group(c.initiallySelected);
    // All clicks are sent before any pumping, so every queued event is still pending when the
    // first check runs.
    for (int index : c.clicks) SendMouse(radios_[index], wxEVT_LEFT_DOWN);
    EXPECT_EQ(Values(), c.values);
    EXPECT_TRUE(selectedIds_.empty()) << "queued: nothing arrives before the events are delivered";
    guitest::Pump();
    EXPECT_EQ(selectedIds_, c.eventIds);
    // Handlers run only after all the clicks, so each one sees the final values; in AroundTheGroup
    // all three see {true, false, false}.
    for (const auto& seen : valuesSeen_) EXPECT_EQ(seen, c.values);
    // The expected active radio is the one whose value is true, or null when none is; for
    // OnAnotherRadio that is radios_[0].
    const auto active = std::find(c.values.begin(), c.values.end(), true);
    EXPECT_EQ(group_->GetActivedRadio(), active == c.values.end() ? nullptr : radios_[active - c.values.begin()]);
}

// OnTheSelectedRadio clicks the radio that is already selected, which changes nothing and queues
// no event; SecondClickClearsTheFirst queues one event for each of its two changes.
INSTANTIATE_TEST_SUITE_P(
    Clicks, FjRadioGroupClick,
    ::testing::Values(ClickCase{"OnAnotherRadio", 1, {0}, {true, false, false}, {kFirstId}},
                      ClickCase{"OnTheSelectedRadio", 1, {1}, {false, true, false}, {}},
                      ClickCase{"FirstClickInAGroupWithoutSelection", -1, {2}, {false, false, true}, {kFirstId + 2}},
                      ClickCase{"SecondClickClearsTheFirst", -1, {2, 0}, {true, false, false},
                                {kFirstId + 2, kFirstId}},
                      ClickCase{"AroundTheGroup", 0, {1, 2, 0}, {true, false, false},
                                {kFirstId + 1, kFirstId + 2, kFirstId}}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

// SetValue(true) clears the other radios, and SetValue(false) on the active radio leaves the group
// with none; no event arrives even after pumping.
TEST_F(FjRadioButtonTest, SetValueFromCodeMovesTheSelectionWithoutAnEvent) {
    Group(0);
    radios_[1]->SetValue(true);
    EXPECT_EQ(Values(), std::vector<bool>({false, true, false}));
    radios_[1]->SetValue(false);
    EXPECT_EQ(group_->GetActivedRadio(), nullptr);
    guitest::Pump();
    EXPECT_TRUE(selectedIds_.empty());
}

// Without Group the click neither selects the radio nor queues an event.
TEST_F(FjRadioButtonTest, AClickOnARadioOutsideAnyGroupDoesNothing) {
    SendMouse(radios_[0], wxEVT_LEFT_DOWN);
    guitest::Pump();
    EXPECT_FALSE(radios_[0]->GetValue());
    EXPECT_TRUE(selectedIds_.empty());
}

TEST_F(FjRadioButtonTest, SizesItselfToTheSelectedImageTheDistanceAndTheLabel) {
    FjRadioButton* radio = radios_[0];
    const wxSize text = MeasuredWithAMemoryDc("Portrait", radio->GetFont());
    EXPECT_EQ(radio->GetTextSize(), text);
    // Width is image 12 plus the default distance 6 plus the text width, and height is the larger
    // of 12 and the text height; a 50x15 label gives 68x15.
    EXPECT_EQ(radio->GetSize(), wxSize(12 + 6 + text.x, std::max(12, text.y)));

    radio->SetImageTextDistance(20);
    // Setting the distance alone does not resize; the new distance 20 shows up only once
    // SetTextFont triggers a new size.
    EXPECT_EQ(radio->GetSize(), wxSize(12 + 6 + text.x, std::max(12, text.y))) << "no resize";
    const wxFont large(wxFontInfo(24));
    radio->SetTextFont(large);
    const wxSize largeText = MeasuredWithAMemoryDc("Portrait", large);
    EXPECT_EQ(radio->GetSize(), wxSize(12 + 20 + largeText.x, std::max(12, largeText.y)));
}

struct FaceCase {
    const char* name;
    bool selected;
    int distance;
    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class FjRadioButtonFace : public FjRadioButtonTest, public ::testing::WithParamInterface<FaceCase> {};

// A label taller than the image: image and label each centred by their own
// height, the label `distance` right of the image, in the label colour.
TEST_P(FjRadioButtonFace, CentresImageAndLabelByTheirOwnHeights) {
    const FaceCase& c = GetParam();
    Group(-1);
    FjRadioButton* radio = radios_[0];
    // A 24 point font makes the label taller than the 12 pixel image, which the assertion below
    // confirms.
    radio->SetTextFont(wxFont(wxFontInfo(24)));
    if (c.selected) radio->SetValue(true);
    radio->SetTextColour(kLabel);
    radio->SetImageTextDistance(c.distance);
    // The background image is as large as the radio, so PaintBackground covers every pixel the
    // checks read.
    radio->SetBackgroundImage(SolidBitmap(radio->GetSize().x, radio->GetSize().y, kBackground));
    const int height = radio->GetSize().y;
    const wxSize text = radio->GetTextSize();
    ASSERT_GT(text.y, 12);

    const wxBitmap face = Render(radio->GetSize(), *wxWHITE, [&](wxDC& dc) {
        radio->PaintBackground(dc);
        radio->PaintFace(dc);
    });
    // Integer centring: a height of 37 gives an image top of (37 - 12) / 2 = 12.
    const int imageTop = (height - 12) / 2;
    EXPECT_TRUE(AllPixels(face, wxRect(0, imageTop, 12, 12), c.selected ? kSelected : kNormal));
    EXPECT_TRUE(AllPixels(face, wxRect(0, 0, 12, imageTop), kBackground));
    EXPECT_TRUE(AllPixels(face, wxRect(12, 0, c.distance, height), kBackground)) << "the gap";

    // The reference draws only the label at its expected place on the background colour, and the
    // comparison is limited to the area right of the image and gap.
    const wxBitmap label = Render(radio->GetSize(), kBackground, [&](wxDC& dc) {
        dc.SetFont(radio->GetFont());
        dc.SetTextForeground(kLabel);
        dc.DrawText("Portrait", 12 + c.distance, (height - text.y) / 2);
    });
    const wxRect labelArea(12 + c.distance, 0, radio->GetSize().x - 12 - c.distance, height);
    EXPECT_EQ(DifferingPixels(face, label, labelArea), 0);
}

INSTANTIATE_TEST_SUITE_P(States, FjRadioButtonFace,
                         ::testing::Values(FaceCase{"Unselected", false, 6}, FaceCase{"Selected", true, 6},
                                           FaceCase{"WiderDistance", false, 15}),
                         [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

}  // namespace
