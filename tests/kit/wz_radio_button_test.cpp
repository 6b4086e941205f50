/*
 * Checks WzRadioButton working with WzRadioManager, on a fixture built from
 * kittest::RadioGroupTest. That base supplies radios_, group_, Group, Values, RecordSelections,
 * selectedIds_ and valuesSeen_. SetUp creates three radios 25 pixels apart with ids 604 to 606 and
 * records wxEVT_WZ_RADIO_BUTTON_SELECTED. Tests call Group with the index that should start
 * selected, or -1 for none, and then click, set values from code or paint. The checks cover the
 * one-selected rule, queued events, numbering within the group, Pack, sizing, and faces drawn with
 * the native radio renderer.
 */
#include "window/base/wz_radio_button.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <wx/renderer.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"
#include "window/base/wz_radio_manager.h"

namespace {

using kittest::DifferingPixels;
using kittest::MeasuredWithAMemoryDc;
using kittest::Render;
using kittest::SendMouse;

const wxColour kBackground(200, 220, 255);
// The three radios take ids 604, 605 and 606; the recorded event ids are compared against these.
const int kFirstId = 604;

class WzRadioButtonTest : public kittest::RadioGroupTest<WzRadioButton, WzRadioManager> {
protected:
    void SetUp() override {
        KitTest::SetUp();
        const char* labels[] = {"128 bits AES", "128 bits RC4", "40 bits RC4"};
        for (int i = 0; i < 3; ++i)
            radios_.push_back(new WzRadioButton(frame_, kFirstId + i, labels[i], wxPoint(10, 10 + 25 * i)));
        RecordSelections(wxEVT_WZ_RADIO_BUTTON_SELECTED);
    }

    // The press and release land at (2, 2), inside the native box.
    void Click(int index) {
        SendMouse(radios_[index], wxEVT_LEFT_DOWN, wxPoint(2, 2));
        SendMouse(radios_[index], wxEVT_LEFT_UP, wxPoint(2, 2));
    }

    // The check box size is used for the radio as well, in both the layout and the face checks.
    wxSize NativeBox(WzRadioButton* radio) { return wxRendererNative::Get().GetCheckBoxSize(radio); }
};

struct GroupClickCase {
    const char* name;
    int initiallySelected;
    // Index of a radio disabled before the clicks.
    int disabled;  // -1: none
    std::vector<int> clicks;
    // The expected value of each radio after all the clicks.
    std::vector<bool> values;
    // The ids of the events, in the order they arrive.
    std::vector<int> eventIds;
    friend void PrintTo(const GroupClickCase& c, std::ostream* os) { *os << c.name; }
};

class WzRadioGroupClick : public WzRadioButtonTest, public ::testing::WithParamInterface<GroupClickCase> {};

TEST_P(WzRadioGroupClick, KeepsOneSelectedAndQueuesOneEventPerChange) {
    const GroupClickCase& c = GetParam();
    Group(c.initiallySelected);
    if (c.disabled >= 0) radios_[c.disabled]->Disable();
    for (int index : c.clicks) Click(index);
    EXPECT_EQ(Values(), c.values);
    // Selection events are queued, so nothing is recorded until Pump is called.
    EXPECT_TRUE(selectedIds_.empty()) << "queued: nothing arrives before the events are pumped";
    guitest::Pump();
    EXPECT_EQ(selectedIds_, c.eventIds);
    // All events are handled after the last click, so every one of them sees the final values.
    for (const auto& seen : valuesSeen_) EXPECT_EQ(seen, c.values);
    const auto active = std::find(c.values.begin(), c.values.end(), true);
    // The active radio must be the one expected to be true, or null if none is; for example,
    // {true, false, false} expects radios_[0].
    EXPECT_EQ(group_->GetActivedRadio(), active == c.values.end() ? nullptr : radios_[active - c.values.begin()]);
}

// Clicking the radio that is already selected, or a disabled one, changes nothing and sends
// nothing; going 0, 2, 1 around the group changes the selection three times and sends three
// events.
INSTANTIATE_TEST_SUITE_P(
    Clicks, WzRadioGroupClick,
    ::testing::Values(
        GroupClickCase{"OnAnotherRadio", 1, -1, {0}, {true, false, false}, {kFirstId}},
        GroupClickCase{"OnTheSelectedRadio", 1, -1, {1}, {false, true, false}, {}},
        GroupClickCase{"OnADisabledRadio", 1, 2, {2}, {false, true, false}, {}},
        GroupClickCase{"FirstClickInAGroupWithoutSelection", -1, -1, {2}, {false, false, true}, {kFirstId + 2}},
        GroupClickCase{"TwoClicksInAGroupWithoutSelection", -1, -1, {2, 0}, {true, false, false},
                       {kFirstId + 2, kFirstId}},
        GroupClickCase{"AroundTheGroup", 1, -1, {0, 2, 1}, {false, true, false},
                       {kFirstId, kFirstId + 2, kFirstId + 1}}),
    [](const ::testing::TestParamInfo<GroupClickCase>& info) { return std::string(info.param.name); });

TEST_F(WzRadioButtonTest, AddRadioNumbersTheRadiosInOrder) {
    Group(-1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(radios_[i]->GetRadioIndex(), i);
        EXPECT_EQ(radios_[i]->GetRadioManager(), group_.get());
        EXPECT_EQ(group_->GetRadio(i), radios_[i]);
    }
    EXPECT_EQ(group_->GetFirstRadio(), radios_[0]);
    EXPECT_EQ(group_->GetLastRadio(), radios_[2]);
    EXPECT_EQ(group_->GetActivedRadio(), nullptr);
}

TEST_F(WzRadioButtonTest, SetValueFromCodeMovesTheSelectionWithoutAnEvent) {
    Group(1);
    // Setting radio 2 from code clears radio 1, so only one radio stays selected, and no event is
    // sent.
    radios_[2]->SetValue(true);
    EXPECT_EQ(Values(), std::vector<bool>({false, false, true}));
    EXPECT_EQ(group_->GetActivedRadio(), radios_[2]);
    guitest::Pump();
    EXPECT_TRUE(selectedIds_.empty());
}

TEST_F(WzRadioButtonTest, PackTakesTheFirstSelectedRadio) {
    // The radios are added directly rather than through Group, and radio 2 is set with
    // InternalSetValue, so Pack is what must find it as the active radio.
    for (WzRadioButton* radio : radios_) group_->AddRadio(radio);
    radios_[2]->InternalSetValue(true);
    group_->Pack();
    EXPECT_EQ(group_->GetActiveIndex(), 2);
}

TEST_F(WzRadioButtonTest, AClickOnARadioOutsideAnyGroupDoesNothing) {
    // None of the radios has been added to a group here.
    Click(0);
    guitest::Pump();
    EXPECT_FALSE(radios_[0]->GetValue());
    EXPECT_TRUE(selectedIds_.empty());
}

TEST_F(WzRadioButtonTest, SizesItselfToTheNativeBoxTheDistanceAndTheLabel) {
    WzRadioButton* radio = radios_[0];
    const wxSize text = radio->GetTextSize();
    EXPECT_EQ(text, MeasuredWithAMemoryDc("128 bits AES", radio->GetFont()));
    EXPECT_EQ(radio->GetSize(), wxSize(NativeBox(radio).x + 6 + text.x, std::max(NativeBox(radio).y, text.y)));

    // SetTextFont resizes the radio at once, from the label measured in the 22-point font.
    radio->SetTextFont(wxFont(wxFontInfo(22)));
    const wxSize larger = MeasuredWithAMemoryDc("128 bits AES", wxFont(wxFontInfo(22)));
    EXPECT_EQ(radio->GetSize(), wxSize(NativeBox(radio).x + 6 + larger.x, std::max(NativeBox(radio).y, larger.y)));
}

struct FaceCase {
    const char* name;
    bool selected;
    bool enabled;
    int nativeFlags;
    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class WzRadioButtonFace : public WzRadioButtonTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(WzRadioButtonFace, DrawsTheNativeRadioAndItsLabelAndNoMarkWhileDisabled) {
    const FaceCase& c = GetParam();
    Group(-1);
    WzRadioButton* radio = radios_[0];
    if (c.selected) radio->SetValue(true);
    if (!c.enabled) radio->Disable();
    // A non-default colour, a 9-pixel distance and a larger size make the face test check that
    // these are honoured.
    radio->SetTextColour(wxColour(0, 0, 160));
    radio->SetImageTextDistance(9);
    radio->SetSize(wxSize(radio->GetSize().x + 3, radio->GetSize().y + 7));
    const wxSize box = NativeBox(radio);
    const wxBitmap expected = Render(radio->GetSize(), kBackground, [&](wxDC& dc) {
        wxRendererNative::Get().DrawRadioBitmap(radio, dc, wxRect(box), c.nativeFlags);
        dc.SetFont(radio->GetFont());
        dc.SetTextForeground(wxColour(0, 0, 160));
        // The label is placed 9 pixels right of the box, and its top is set from the height left
        // over after the native box, not after the text.
        dc.DrawText("128 bits AES", box.x + 9, (radio->GetSize().y - box.y) / 2);
    });
    const wxBitmap face = Render(radio->GetSize(), kBackground, [&](wxDC& dc) { radio->PaintFace(dc); });
    EXPECT_EQ(DifferingPixels(face, expected, wxRect(face.GetSize())), 0);
    EXPECT_EQ(radio->GetValue(), c.selected);
}

INSTANTIATE_TEST_SUITE_P(States, WzRadioButtonFace,
                         ::testing::Values(FaceCase{"Unselected", false, true, 0},
                                           FaceCase{"Selected", true, true, wxCONTROL_CHECKED},
                                           FaceCase{"SelectedButDisabled", true, false, wxCONTROL_DISABLED}),
                         [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

TEST_F(WzRadioButtonTest, TheNativeRendererTellsASelectedRadioFromAnUnselectedOne) {
    const wxSize box = NativeBox(radios_[0]);
    auto native = [&](int flags) {
        return Render(box, kBackground,
                      [&](wxDC& dc) { wxRendererNative::Get().DrawRadioBitmap(radios_[0], dc, wxRect(box), flags); });
    };
    EXPECT_GT(DifferingPixels(native(wxCONTROL_CHECKED), native(0), wxRect(box)), 0);
    // The second check makes sure that a disabled radio looks different from a checked one, so the
    // disabled face case is meaningful.
    EXPECT_GT(DifferingPixels(native(wxCONTROL_CHECKED), native(wxCONTROL_DISABLED), wxRect(box)), 0);
}

}  // namespace
