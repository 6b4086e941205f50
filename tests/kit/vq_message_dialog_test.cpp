/*
 * Checks VqMessageDialog, a dialog built from a parent, an optional icon bitmap passed by pointer,
 * a message and a title. The fixture's Dialog helper passes in a 32x32 tracked bitmap that adds to
 * iconDeletions_ when it is deleted, so a test can check that the icon goes when the dialog does.
 * ShowAndClick runs the dialog's real modal loop, clicks a button from inside that loop and
 * returns the loop's result. The tests cover labels and button ids, the fitted layout, centring on
 * the screen, and building with no icon and an empty theme. Each test destroys its dialog and then
 * pumps events, so the deferred deletion has happened before the next checks or teardown.
 */
#include "window/base/vq_message_dialog.h"

#include <cstdlib>
#include <ostream>

#include <gtest/gtest.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "kit/kit_test_util.h"
#include "kit/kit_theme_fixture.h"
#include "support/gui_test.h"

namespace {

using kittest::SolidBitmap;

// The short message is narrower than the button row and the long one is wider than it, as the
// layout test requires.
const wxString kShort = "Done.";
const wxString kLong =
    "The output folder holds a file of the same name, and replacing it cannot be undone once it has begun.";

class VqMessageDialogTest : public kittest::KitTest {
protected:
    // A dialog with a handed-in 32x32 icon whose deletion is counted.
    VqMessageDialog* Dialog(const wxString& message) {
        // The dialog receives the tracked bitmap by pointer, and its deletion is what raises
        // iconDeletions_.
        return new VqMessageDialog(frame_, wxID_ANY,
                                   new kittest::TrackedBitmap(SolidBitmap(32, 32, *wxBLUE), &iconDeletions_), message,
                                   "Maroquil PDF Vantelix");
    }

    // Shows the dialog modally and clicks the button with `id` from inside
    // its modal loop; gives the modal result (-1 if nothing ended it).
    static int ShowAndClick(VqMessageDialog* dialog, int id) {
        // This object lives until the function returns, so it covers the whole ShowModal call.
        guitest::RealModalDialogs shownForReal;
        // CallAfter defers the click until ShowModal's loop is handling events, after the dialog
        // is shown.
        dialog->CallAfter([dialog, id] {
            wxWindow* button = dialog->FindWindow(id);
            wxCommandEvent click(wxEVT_BUTTON, id);
            click.SetEventObject(button);
            // ProcessEvent delivers the button event at once to the button's handler, as a real
            // click would; that handler must end the loop with the button's id.
            button->GetEventHandler()->ProcessEvent(click);
        });
        // If no click ends the loop within 5 s, the timer ends it with -1, so the test fails
        // instead of hanging; the IsModal check skips a loop that has already ended.
        wxTimer guard;
        guard.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) {
            if (dialog->IsModal()) dialog->EndModal(-1);
        });
        guard.StartOnce(5000);
        return dialog->ShowModal();
    }

    // Each test expects exactly 1 once its dialog has been destroyed and events have been pumped.
    int iconDeletions_ = 0;
};

struct AnswerCase {
    const char* name;
    const char* first;  // null: the labels as built
    // Used only when first is set.
    const char* second;
    // The id of the button to click, which is also the expected modal result: 50 for the first
    // button, 51 for the second.
    int clicked;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class VqMessageDialogAnswer : public VqMessageDialogTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(VqMessageDialogAnswer, EachButtonEndsTheLoopWithItsOwnId) {
    const AnswerCase& c = GetParam();
    VqMessageDialog* dialog = Dialog(kShort);
    EXPECT_EQ(dialog->GetFirstButton()->GetLabel(), "ok");
    EXPECT_EQ(dialog->GetSecondButton()->GetLabel(), "cancel");
    if (c.first) {
        const wxSize before = dialog->GetFirstButton()->GetSize();
        dialog->SetOKCancelLabels(c.first, c.second);
        EXPECT_EQ(dialog->GetFirstButton()->GetLabel(), c.first);
        EXPECT_EQ(dialog->GetSecondButton()->GetLabel(), c.second);
        // Relabelling changes only the text; the first button keeps the size it got from the first
        // layout.
        EXPECT_EQ(dialog->GetFirstButton()->GetSize(), before) << "no new layout";
    }
    EXPECT_EQ(dialog->GetFirstButton()->GetId(), 50);
    EXPECT_EQ(dialog->GetSecondButton()->GetId(), 51);
    EXPECT_EQ(ShowAndClick(dialog, c.clicked), c.clicked);
    // Destroy defers the deletion and Pump lets it run, so the icon count below is read after the
    // dialog is gone.
    dialog->Destroy();
    guitest::Pump();
    EXPECT_EQ(iconDeletions_, 1) << "the handed-in icon goes with the dialog";
}

// The last case swaps the labels, so the second button reads "ok" yet still ends the loop with 51:
// the result follows the button, not its label.
INSTANTIATE_TEST_SUITE_P(Labels, VqMessageDialogAnswer,
                         ::testing::Values(AnswerCase{"FirstAsBuilt", nullptr, nullptr, 50},
                                           AnswerCase{"SecondAsBuilt", nullptr, nullptr, 51},
                                           AnswerCase{"FirstRelabelled", "Replace the existing file", "Keep", 50},
                                           AnswerCase{"SecondWithSwappedLabels", "cancel", "ok", 51}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The dialog is as wide as the wider of its two rows: the button row for a
// short message, the icon and message for a long one; the buttons stay at
// the right either way.
TEST_F(VqMessageDialogTest, ALongMessageWidensTheDialogAndTheButtonsStayRight) {
    for (const wxString& message : {kShort, kLong}) {
        VqMessageDialog* dialog = Dialog(message);
        const int width = dialog->GetClientSize().x;
        wxButton* ok = dialog->GetFirstButton();
        wxButton* cancel = dialog->GetSecondButton();
        // Both buttons plus 20 pixels of spacing; the checks below pin 5 of those pixels to the
        // right edge and 10 to the gap between the buttons.
        const int buttonRow = ok->GetSize().x + cancel->GetSize().x + 4 * 5;
        wxStaticText* text = nullptr;
        for (wxWindow* child : dialog->GetChildren())
            if (auto* found = wxDynamicCast(child, wxStaticText)) text = found;
        ASSERT_NE(text, nullptr);
        // Margins of 20 plus twice 20 pixels, the 32-pixel icon, and the text's best width.
        const int topRow = 20 + 32 + 2 * 20 + text->GetBestSize().x;
        EXPECT_EQ(width, std::max(topRow, buttonRow)) << message;
        // GetRight gives the last pixel, so adding 1 gives the button's edge, which must end 5
        // pixels short of the client width.
        EXPECT_EQ(cancel->GetRect().GetRight() + 1 + 5, width) << message;
        EXPECT_EQ(ok->GetRect().GetRight() + 1 + 10, cancel->GetPosition().x) << message;
        // Each message must really make its own row the wider one, so that both sides of the max
        // are tested.
        if (message == kLong) EXPECT_GT(topRow, buttonRow);
        if (message == kShort) EXPECT_GT(buttonRow, topRow);
        EXPECT_EQ(dialog->GetMinSize(), dialog->GetSize()) << "its fitted size is its minimum";
        dialog->Destroy();
    }
    guitest::Pump();
}

// The parent stands near the screen's top left corner; the dialog still
// comes up in the middle of the screen.
TEST_F(VqMessageDialogTest, CentresOnTheScreenNotOnItsParent) {
    // At (20, 20) with a 480x360 size, the frame's centre lies far from the screen's centre on
    // most screens, which the next checks confirm.
    frame_->SetSize(20, 20, 480, 360);
    frame_->Show();
    guitest::Pump();
    const wxPoint parentOffset = kittest::OffsetFromScreenCentre(frame_);
    ASSERT_GT(std::abs(parentOffset.x), 100) << "the parent must stand off the centre";
    ASSERT_GT(std::abs(parentOffset.y), 100) << "the parent must stand off the centre";

    VqMessageDialog* dialog = Dialog(kShort);
    const wxPoint offset = kittest::OffsetFromScreenCentre(dialog);
    // A tolerance of one pixel allows for rounding when an odd size is halved.
    EXPECT_LE(std::abs(offset.x), 1) << "dialog at " << dialog->GetPosition().x;
    EXPECT_LE(std::abs(offset.y), 1) << "dialog at " << dialog->GetPosition().y;
    dialog->Destroy();
    guitest::Pump();
}

TEST_F(VqMessageDialogTest, WithoutAnIconAndWithoutTheThemeItIsStillBuilt) {
    // While this object lives, the theme holds nothing.
    kittest::TempTheme emptyTheme({});
    auto* dialog = new VqMessageDialog(frame_, wxID_ANY, nullptr, kShort, "Maroquil PDF Vantelix");
    EXPECT_EQ(dialog->GetIcon(), nullptr);
    // The decoration picture is still created, only without a valid bitmap.
    auto* picture = wxDynamicCast(dialog->FindWindow(VqMessageDialog::kIdDecoration), wxStaticBitmap);
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->GetBitmap().IsOk());
    // With no icon, the dialog still runs modally and returns the second button's id.
    EXPECT_EQ(ShowAndClick(dialog, 51), 51);
    dialog->Destroy();
    guitest::Pump();
}

}  // namespace
