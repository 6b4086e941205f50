/*
 * Tests JxDialog, a dialog offering conversion modes in a combo box with descriptions, a check box
 * and an OK button. Pressing OK must end ShowModal with kOkId while the choices stay readable
 * afterwards. Other tests cover the initially shown mode, a layout derived from the prompt's
 * position and size, centring on the screen, widening to the first description line, a tip font
 * size taken only by the next Create, and the class's registration by name. The fixture destroys
 * any dialog in dialog_ in TearDown and pumps, so pending destruction finishes before the next
 * test.
 */
#include "window/base/jx_dialog.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"

namespace {

// Mode order matters: an empty mode shows the first entry.
wxArrayString Modes() {
    wxArrayString modes;
    modes.Add("Text Mode");
    modes.Add("Image Mode");
    return modes;
}

// wxDynamicCast yields null when the window found is not a static text, so callers test for null
// as for a missing label.
wxStaticText* TextOf(wxWindow* dialog, const wxString& label) {
    wxWindow* found = wxWindow::FindWindowByLabel(label, dialog);
    return found ? wxDynamicCast(found, wxStaticText) : nullptr;
}

class JxDialogTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Destroy on a top-level window is deferred, so the pump right after lets the deletion
        // happen inside this test.
        if (dialog_) dialog_->Destroy();
        guitest::Pump();
    }

    // The dialog is kept in dialog_ so TearDown destroys it; the default size is 520x320.
    JxDialog* Make(const wxString& mode, const wxArrayString& modes, const wxSize& size = wxSize(520, 320)) {
        dialog_ = new JxDialog(nullptr, wxID_ANY, mode, modes, "Tip", wxDefaultPosition, size);
        return dialog_;
    }

    JxDialog* dialog_ = nullptr;
};

TEST_F(JxDialogTest, OkEndsTheModalLoopAndTheChoicesStayReadable) {
    guitest::RealModalDialogs shownForReal;
    JxDialog* dialog = Make("Text Mode", Modes());
    // CallAfter runs once ShowModal's own event loop is running, so the simulated input happens
    // inside the modal loop.
    dialog->CallAfter([dialog] {
        // The user picks the second mode, ticks the box and presses OK.
        dialog->combo_box()->SetSelection(1);
        dialog->check_box()->SetValue(true);
        // The event carries kOkId and the OK button as its object, and goes through the button's
        // handler so it reaches the dialog as a real click would.
        wxCommandEvent click(wxEVT_BUTTON, JxDialog::kOkId);
        click.SetEventObject(dialog->ok_button());
        dialog->ok_button()->GetEventHandler()->ProcessEvent(click);
    });
    // Should OK fail to end the loop, the guard ends it with -1 after five seconds, and the test
    // fails instead of hanging.
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [dialog](wxTimerEvent&) { dialog->EndModal(-1); });
    guard.StartOnce(5000);
    EXPECT_EQ(dialog->ShowModal(), JxDialog::kOkId);
    guard.Stop();
    // The choices are read after the modal loop has ended.
    EXPECT_EQ(dialog->GetComboboxValue(), "Image Mode");
    EXPECT_TRUE(dialog->GetCheckboxValue());
}

struct InitialCase {
    const char* name;
    const char* mode;
    bool withModes;
    const char* shown;
    friend void PrintTo(const InitialCase& c, std::ostream* os) { *os << c.name; }
};

class JxDialogInitialMode : public JxDialogTest, public ::testing::WithParamInterface<InitialCase> {};

TEST_P(JxDialogInitialMode, ShowsTheGivenModeOrTheFirst) {
    const InitialCase& c = GetParam();
    JxDialog* dialog = Make(c.mode, c.withModes ? Modes() : wxArrayString());
    EXPECT_EQ(dialog->GetComboboxValue(), c.shown);
    EXPECT_EQ(dialog->combo_box()->GetCount(), c.withModes ? 2u : 0u);
    EXPECT_FALSE(dialog->GetCheckboxValue());
}

// An empty mode shows the first entry, "Text Mode"; with no modes at all the combo box is empty
// and its value is an empty string.
INSTANTIATE_TEST_SUITE_P(Modes, JxDialogInitialMode,
                         ::testing::Values(InitialCase{"Given", "Image Mode", true, "Image Mode"},
                                           InitialCase{"EmptyShowsTheFirst", "", true, "Text Mode"},
                                           InitialCase{"NoModesAtAll", "", false, ""}),
                         [](const ::testing::TestParamInfo<InitialCase>& info) { return std::string(info.param.name); });

TEST_F(JxDialogTest, PlacesEverythingFromThePromptsPlaceAndSize) {
    JxDialog* dialog = Make("", Modes());
    wxStaticText* prompt = TextOf(dialog, "To convert PDF to ePub,please select conversion mode: ");
    ASSERT_NE(prompt, nullptr);
    const wxPoint p = prompt->GetPosition();
    const wxSize s = prompt->GetSize();
    EXPECT_EQ(p, wxPoint(10, 20));
    // yT is the top of the first description row: combo top p.y - 5, plus the prompt height, plus
    // 20; a prompt at y 20 that is 16 high gives 51.
    const int yT = p.y - 5 + s.y + 20;
    // The combo box sits 3 pixels right of the prompt and 5 pixels higher.
    EXPECT_EQ(dialog->combo_box()->GetPosition(), wxPoint(p.x + s.x + 3, p.y - 5));
    struct Placed {
        const char* label;
        wxPoint at;
    };
    for (const Placed& placed : {Placed{"Text Mode:", wxPoint(p.x, yT)}, Placed{"Image Mode:", wxPoint(p.x, yT + 60)},
                                 Placed{"All contents of PDF will be converted except for images in PDF.",
                                        wxPoint(p.x + 70, yT)},
                                 Placed{"Besides, you can copy contents of output ePub files.", wxPoint(p.x, yT + 20)},
                                 Placed{"Convert PDF to ePub without any changes, but the output",
                                        wxPoint(p.x + 80, yT + 60)},
                                 Placed{"ePub files' contents can't be copied.", wxPoint(p.x, yT + 80)}}) {
        wxStaticText* text = TextOf(dialog, placed.label);
        ASSERT_NE(text, nullptr) << placed.label;
        EXPECT_EQ(text->GetPosition(), placed.at) << placed.label;
    }
    EXPECT_EQ(TextOf(dialog, "Text Mode:")->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(TextOf(dialog, "Besides, you can copy contents of output ePub files.")->GetFont().GetWeight(),
              wxFONTWEIGHT_NORMAL);
    EXPECT_EQ(dialog->check_box()->GetPosition(), wxPoint(p.x, yT + 120));
    EXPECT_EQ(dialog->check_box()->GetLabel(), "Do not show this message again");
    // The OK button's x is fixed at 362 whatever the prompt's width.
    EXPECT_EQ(dialog->ok_button()->GetPosition(), wxPoint(362, yT + 140));
    EXPECT_EQ(dialog->ok_button()->GetLabel(), "OK");
}

// The parent stands near the screen's top left corner; the dialog still
// comes up in the middle of the screen.
TEST_F(JxDialogTest, CentresOnTheScreenNotOnItsParent) {
    // The parent, 480x360 at (20, 20), stands far from the screen's centre.
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(20, 20), wxSize(480, 360));
    parent->Show();
    guitest::Pump();
    const wxPoint parentOffset = kittest::OffsetFromScreenCentre(parent);
    // Both offsets must exceed 100 pixels, or centring on the parent could not be told apart from
    // centring on the screen.
    ASSERT_GT(std::abs(parentOffset.x), 100) << "the parent must stand off the centre";
    ASSERT_GT(std::abs(parentOffset.y), 100) << "the parent must stand off the centre";

    auto* dialog = new JxDialog(parent, wxID_ANY, "", Modes(), "Tip", wxDefaultPosition, wxSize(520, 320));
    const wxPoint offset = kittest::OffsetFromScreenCentre(dialog);
    // One pixel of slack allows for rounding when an odd difference is halved.
    EXPECT_LE(std::abs(offset.x), 1) << "dialog at " << dialog->GetPosition().x;
    EXPECT_LE(std::abs(offset.y), 1) << "dialog at " << dialog->GetPosition().y;
    dialog->Destroy();
    parent->Destroy();
    guitest::Pump();
}

struct WidthCase {
    const char* name;
    int width;
    bool widened;
    friend void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }
};

class JxDialogWidth : public JxDialogTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(JxDialogWidth, IsWidenedToTheFirstDescriptionLineButNeverNarrowedOrHeightened) {
    JxDialog* dialog = Make("", Modes(), wxSize(GetParam().width, 300));
    wxStaticText* line = TextOf(dialog, "All contents of PDF will be converted except for images in PDF.");
    ASSERT_NE(line, nullptr);
    // The width needed is the first description line's text width plus 110.
    const int needed = line->GetTextExtent(line->GetLabel()).x + 110;
    // The case must suit the font in use: 300 must be below the width needed and 1100 above it.
    ASSERT_EQ(GetParam().widened, GetParam().width < needed) << "the case must fit the font";
    // The height stays 300 in either case.
    EXPECT_EQ(dialog->GetSize(), wxSize(GetParam().widened ? needed : GetParam().width, 300));
}

INSTANTIATE_TEST_SUITE_P(Widths, JxDialogWidth,
                         ::testing::Values(WidthCase{"Narrow", 300, true}, WidthCase{"Wide", 1100, false}),
                         [](const ::testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

TEST_F(JxDialogTest, TheTipPointSizeIsTakenByTheNextCreateOnly) {
    // Two-step construction, so the tip size can be set before Create.
    dialog_ = new JxDialog;
    dialog_->SetTipFontPointSize(9);
    ASSERT_TRUE(dialog_->Create(nullptr, wxID_ANY, "", Modes(), "Tip", wxDefaultPosition, wxSize(520, 320),
                                wxDEFAULT_DIALOG_STYLE));
    wxStaticText* prompt = TextOf(dialog_, "To convert PDF to ePub,please select conversion mode: ");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetFont().GetPointSize(), 9);
    // A size set after Create does not change text that already exists.
    dialog_->SetTipFontPointSize(20);
    EXPECT_EQ(prompt->GetFont().GetPointSize(), 9);
    dialog_->Destroy();
    // Make reassigns dialog_ after the destroy, so TearDown destroys only the new dialog, whose
    // heading uses 12 points because no size was set for it.
    EXPECT_EQ(TextOf(Make("", Modes()), "Text Mode:")->GetFont().GetPointSize(), 12);
}

TEST(JxDialogClass, IsKnownByNameButHasNoFactory) {
    // The class is found by its registered name, with wxDialog as its base; IsDynamic false means
    // it has no constructor function for creating instances by name.
    const wxClassInfo* info = wxClassInfo::FindClass("JxDialog");
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(wxString(info->GetBaseClassName1()).utf8_str().data(), "wxDialog");
    EXPECT_FALSE(info->IsDynamic());
}

}  // namespace
