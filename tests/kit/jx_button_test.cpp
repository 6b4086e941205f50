/*
 * Tests JxButton inside a JxButtonManager group. The click event is processed during the
 * mouse-down itself, before any value changes, and the owner refuses a click by setting the
 * event's int to 0, which keeps the old selection. The fixture builds three 20x10 buttons whose
 * images have a masked right half, and its handler records for each click the id, the values and
 * the manager's active index seen at that moment. Further tests cover how AddButton numbers the
 * buttons, SetValue from code, clicks outside a group, and painting of the state image over the
 * background copy.
 */
#include "window/base/jx_button.h"

#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"
#include "window/base/jx_button_manager.h"

namespace {

using kittest::AllPixels;
using kittest::Render;
using kittest::SendMouse;
using kittest::SolidBitmap;

const int kFirstId = 701;
// kFill also fills each render, so a pixel still in kFill afterwards was not painted.
const wxColour kNormal(220, 40, 40), kSelected(40, 40, 220), kBackground(30, 160, 60), kFill(255, 0, 255);

// A 20x10 image whose right half is transparent (masked).
wxBitmap HalfMasked(const wxColour& colour) {
    return kittest::MaskedBitmap(wxSize(20, 10), colour, wxRect(10, 0, 10, 10), kFill, kFill);
}

class JxButtonTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Buttons stand 30 pixels apart horizontally and are exactly as large as their 20x10
        // images.
        for (int i = 0; i < 3; ++i)
            buttons_.push_back(new JxButton(frame_, kFirstId + i, HalfMasked(kNormal), HalfMasked(kSelected),
                                            wxPoint(10 + 30 * i, 10), wxSize(20, 10)));
        // The handler is bound on the frame, which the buttons' command events reach by
        // propagating from the button to its parent.
        frame_->Bind(wxEVT_JX_BUTTON_CLICK, [this](wxCommandEvent& event) {
            clickIds_.push_back(event.GetId());
            // Snapshots taken inside the handler let the click test prove the handler runs before
            // the selection changes.
            seenDuringHandler_.push_back(Values());
            activeDuringHandler_.push_back(group_->GetActiveIndex());
            // Only the click on refusingId_ is refused; RefusedByTheOwner shows the selection then
            // stays where it was.
            if (event.GetId() == refusingId_) event.SetInt(0);
        });
    }

    // Builds the group as an owner does, with `selected` selected (-1: none).
    void Group(int selected) {
        // Buttons are added in order, which gives them indices 0 to 2; a selection made by
        // SetValue must come before Pack, and Pack with none selected leaves no active button.
        for (JxButton* button : buttons_) group_->AddButton(button);
        if (selected >= 0) buttons_[selected]->SetValue(true);
        group_->Pack();
    }

    std::vector<bool> Values() const { return kittest::ValuesOf(buttons_); }

    std::vector<JxButton*> buttons_;
    // The fixture owns the manager, while the buttons are children of frame_.
    std::unique_ptr<JxButtonManager> group_ = std::make_unique<JxButtonManager>();
    // -1 matches no button id, so by default nothing is refused.
    int refusingId_ = -1;
    std::vector<int> clickIds_;
    std::vector<std::vector<bool>> seenDuringHandler_;
    std::vector<int> activeDuringHandler_;
};

struct ClickCase {
    const char* name;
    int initiallySelected;  // -1: none
    int refusingId;         // the owner refuses clicks on this id; -1: none
    std::vector<int> clicks;
    std::vector<bool> values;
    std::vector<int> eventIds;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class JxButtonGroupClick : public JxButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(JxButtonGroupClick, AsksTheOwnerAtOnceAndSelectsUnlessRefused) {
    const ClickCase& c = GetParam();
    Group(c.initiallySelected);
    refusingId_ = c.refusingId;
    for (int index : c.clicks) {
        // State captured before each click, to compare with what the handler saw.
        const std::vector<bool> before = Values();
        const int activeBefore = group_->GetActiveIndex();
        const size_t eventsBefore = clickIds_.size();
        SendMouse(buttons_[index], wxEVT_LEFT_DOWN);
        // Compared only when this click raised an event; a click on the selected button raises
        // none, as OnTheSelectedButton expects.
        if (clickIds_.size() > eventsBefore) {
            EXPECT_EQ(seenDuringHandler_.back(), before) << "the handler runs before anything changes";
            EXPECT_EQ(activeDuringHandler_.back(), activeBefore);
        }
    }
    // Checked before any pumping: every event has already been handled.
    EXPECT_EQ(clickIds_, c.eventIds) << "processed at once, not queued";
    EXPECT_EQ(Values(), c.values);
    // Pumping must add no late events.
    guitest::Pump();
    EXPECT_EQ(clickIds_, c.eventIds);
    for (size_t i = 0; i < c.values.size(); ++i)
        if (c.values[i]) EXPECT_EQ(group_->GetActivedButton(), buttons_[i]);
}

// In RefusedThenAnotherAccepted the refused click on the third button does not hinder the next
// click, which selects the first; every click that changes something, or is refused, still raises
// exactly one event.
INSTANTIATE_TEST_SUITE_P(
    Clicks, JxButtonGroupClick,
    ::testing::Values(
        ClickCase{"OnAnotherButton", 1, -1, {0}, {true, false, false}, {kFirstId}},
        ClickCase{"OnTheSelectedButton", 1, -1, {1}, {false, true, false}, {}},
        ClickCase{"RefusedByTheOwner", 1, kFirstId + 2, {2}, {false, true, false}, {kFirstId + 2}},
        ClickCase{"RefusedThenAnotherAccepted", 1, kFirstId + 2, {2, 0}, {true, false, false},
                  {kFirstId + 2, kFirstId}},
        ClickCase{"FirstClickInAGroupWithoutSelection", -1, -1, {2}, {false, false, true}, {kFirstId + 2}},
        ClickCase{"AroundTheGroup", 0, -1, {1, 2, 0}, {true, false, false}, {kFirstId + 1, kFirstId + 2, kFirstId}}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(JxButtonTest, AddButtonNumbersTheButtonsInOrder) {
    EXPECT_EQ(group_->GetFirstButton(), nullptr);
    EXPECT_EQ(group_->GetLastButton(), nullptr);
    Group(-1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons_[i]->GetButtonIndex(), i);
        EXPECT_EQ(buttons_[i]->GetButtonManager(), group_.get());
        EXPECT_EQ(group_->GetButton(i), buttons_[i]);
    }
    // Three buttons, first and last are the ends of the adding order.
    EXPECT_EQ(group_->GetButtonCount(), 3);
    EXPECT_EQ(group_->GetFirstButton(), buttons_[0]);
    EXPECT_EQ(group_->GetLastButton(), buttons_[2]);
    EXPECT_EQ(group_->GetActivedButton(), nullptr) << "Pack without a selected button";
}

// SetValue(true) from code moves the active button and clears the others; SetValue(false) on it
// leaves none active, and pumping shows no event was raised.
TEST_F(JxButtonTest, SetValueFromCodeMovesTheSelectionWithoutAnEvent) {
    Group(0);
    buttons_[2]->SetValue(true);
    EXPECT_EQ(Values(), std::vector<bool>({false, false, true}));
    EXPECT_EQ(group_->GetActivedButton(), buttons_[2]);
    buttons_[2]->SetValue(false);
    EXPECT_EQ(Values(), std::vector<bool>({false, false, false}));
    EXPECT_EQ(group_->GetActivedButton(), nullptr) << "the group forgets a selection cleared from code";
    guitest::Pump();
    EXPECT_TRUE(clickIds_.empty());
}

// The ungrouped button still raises its event, at once and without pumping, but stays unselected.
TEST_F(JxButtonTest, AClickOnAButtonOutsideAnyGroupAsksButChangesNothing) {
    SendMouse(buttons_[0], wxEVT_LEFT_DOWN);
    EXPECT_EQ(clickIds_, std::vector<int>({kFirstId}));
    EXPECT_FALSE(buttons_[0]->GetValue());
}

TEST_F(JxButtonTest, DrawsTheImageOfItsStateOverItsBackgroundCopy) {
    JxButton* button = buttons_[0];
    button->SetBackgroundImage(SolidBitmap(20, 10, kBackground));
    for (bool selected : {false, true}) {
        // InternalSetValue only switches the state used for painting; the left half must show that
        // state's image and the masked right half the background copy.
        button->InternalSetValue(selected);
        const wxBitmap drawn = Render(wxSize(20, 10), kFill, [&](wxDC& dc) {
            button->PaintBackground(dc);
            button->PaintFace(dc);
        });
        EXPECT_TRUE(AllPixels(drawn, wxRect(0, 0, 10, 10), selected ? kSelected : kNormal)) << selected;
        EXPECT_TRUE(AllPixels(drawn, wxRect(10, 0, 10, 10), kBackground)) << "the mask lets the background show";
    }
}

// With null bitmaps and no background image both paint calls leave the kFill render untouched.
TEST_F(JxButtonTest, WithoutImagesOrBackgroundItDrawsNothing) {
    auto* bare = new JxButton(frame_, wxID_ANY, wxBitmap(), wxBitmap(), wxPoint(0, 40), wxSize(20, 10));
    const wxBitmap drawn = Render(wxSize(20, 10), kFill, [&](wxDC& dc) {
        bare->PaintBackground(dc);
        bare->PaintFace(dc);
    });
    EXPECT_TRUE(AllPixels(drawn, wxRect(0, 0, 20, 10), kFill));
}

}  // namespace
