// The commands on the rows: delete, clear and move with their confirmations
// and refusals, the silence during a run, the keys, the context menu, the
// selection commands and the settings-change refresh.
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "app/app_events.h"
#include "app/product.h"
#include "app/run_state.h"
#include "list/list_test_support.h"

namespace listtest {
namespace {

// The ids that menus, toolbar and other windows send the list are fixed.
static_assert(listcmd::kAddFiles == 2016 && listcmd::kAddFolder == 2017 && listcmd::kClearAll == 2018 &&
                  listcmd::kDeleteSelected == 2019 && listcmd::kMoveUp == 2020 && listcmd::kMoveDown == 2021 &&
                  listcmd::kEncryptSelected == 2022,
              "list command ids");
// The columns as the main frame adds them.
static_assert(kNameColumn == 1 && kSizeColumn == 2 && kPagesColumn == 3 && kStatusColumn == 4 && kPathColumn == 5 &&
                  kPasswordColumn == 6 && kCodeColumn == 7,
              "list columns");

// Sends key and mouse events straight to the handler of the grid's cell window, where the list
// reacts to them.
class CommandTest : public ListTest {
protected:
    void PressKey(int keyCode, bool control = false) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = keyCode;
        key.SetControlDown(control);
        // ProcessEvent runs the handlers synchronously, so each test can check the result right
        // after the press.
        list_->GetGrid()->GetGridWindow()->GetEventHandler()->ProcessEvent(key);
    }
    void RightClick() {
        wxMouseEvent click(wxEVT_RIGHT_UP);
        click.SetPosition(wxPoint(40, 30));
        list_->GetGrid()->GetGridWindow()->GetEventHandler()->ProcessEvent(click);
    }
};

// Rows 0 and 2 are deleted. b.pdf's flag of 1 and its 60 percent progress must move with it to row
// 0, so flags and cell state shift with their rows rather than staying at their old indexes.
TEST_F(CommandTest, DeletingRowsZeroAndTwoKeepsTheFormerRowOneWithItsOwnFlag) {
    AppendRows({"a.pdf", "b.pdf", "c.pdf"});
    Report(0, kRenderFinished);
    Report(1, kRenderFinished);
    Report(1, kRenderProgress, 60);  // its cell state must travel with it
    SelectRows({0, 2});

    // The recorder answers the confirmation with OK, so the deletion goes ahead.
    guitest::DialogRecorder dialogs(wxID_OK);
    Command(listcmd::kDeleteSelected);

    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    const auto& confirm = dialogs.Dialogs()[0];
    EXPECT_EQ(confirm.message, "Are you sure you want to remove the selected items from the list?");
    EXPECT_EQ(confirm.caption, Utf8(GetDialogTitle()));
    // The confirmation must offer Cancel as well as OK.
    EXPECT_EQ(confirm.style & (wxOK | wxCANCEL), wxOK | wxCANCEL);
    EXPECT_TRUE(confirm.hasParent);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b.pdf"}));
    EXPECT_EQ(Flags(), (std::vector<int>{1}));
    EXPECT_EQ(StatusRenderer(0)->progressPercent, 60);
}

TEST_F(CommandTest, ClearingConfirmedRemovesEveryRowAndFlag) {
    AppendRows({"a.pdf", "b.pdf"});
    guitest::DialogRecorder dialogs(wxID_OK);
    Command(listcmd::kClearAll);
    const std::string question = "Are you sure you want to clear all the items from the list?";
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{question}));
    EXPECT_EQ(list_->GetItemCount(), 0);
    EXPECT_TRUE(Flags().empty());
}

TEST_F(CommandTest, CancelKeepsEveryRow) {
    AppendRows({"a.pdf", "b.pdf"});
    SelectRows({0});
    guitest::DialogRecorder dialogs(wxID_CANCEL);
    Command(listcmd::kDeleteSelected);
    Command(listcmd::kClearAll);
    // One recorder answers both confirmations with Cancel; both dialogs appear and nothing
    // changes.
    EXPECT_EQ(dialogs.Dialogs().size(), 2u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.pdf", "b.pdf"}));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0}));
}

// One refused command: how many of the three names become rows, which rows are selected, the
// command, and the single message expected.
struct RefusalCase {
    const char* name;
    int rows;
    std::vector<int> selected;
    int command;
    const char* message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusalTest : public CommandTest, public ::testing::WithParamInterface<RefusalCase> {};

// Each refusal is one message without a Cancel button, and both the rows and the selection stay as
// they were.
TEST_P(RefusalTest, ShowsItsMessageAndChangesNothing) {
    const RefusalCase& c = GetParam();
    const std::vector<std::string> all = {"a.pdf", "b.pdf", "c.pdf"};
    AppendRows(std::vector<std::string>(all.begin(), all.begin() + c.rows));
    SelectRows(c.selected);
    const std::vector<std::string> before = Names();

    guitest::DialogRecorder dialogs(wxID_OK);
    Command(c.command);

    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{c.message}));
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_EQ(dialogs.Dialogs()[0].style & wxCANCEL, 0);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(SelectedRows(), c.selected);
}

// UpEmpty has no selection yet gets "No file!", so an empty list is reported before a missing
// selection. The two-selected cases show that moving up and moving down have their own messages.
INSTANTIATE_TEST_SUITE_P(
    Commands, RefusalTest,
    ::testing::Values(
        RefusalCase{"DeleteEmpty", 0, {}, listcmd::kDeleteSelected, "Delete failed! No file!"},
        RefusalCase{"DeleteUnselected", 2, {}, listcmd::kDeleteSelected, "Delete failed! No selected file!"},
        RefusalCase{"ClearEmpty", 0, {}, listcmd::kClearAll, "Clear failed! No file!"},
        RefusalCase{"UpEmpty", 0, {}, listcmd::kMoveUp, "Move failed! No file!"},
        RefusalCase{"DownUnselected", 2, {}, listcmd::kMoveDown, "Move failed! No selected file!"},
        RefusalCase{"UpTwoSelected", 3, {0, 2}, listcmd::kMoveUp, "Move up failed! Please select one file!"},
        RefusalCase{"DownTwoSelected", 3, {1, 2}, listcmd::kMoveDown, "Move down failed! Please select one file!"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Moving the first row up or the last row down shows nothing and changes nothing.
TEST_F(CommandTest, MovingPastEitherEndDoesNothing) {
    AppendRows({"a.pdf", "b.pdf"});
    guitest::DialogRecorder dialogs;
    SelectRows({0});
    Command(listcmd::kMoveUp);
    SelectRows({1});
    Command(listcmd::kMoveDown);
    EXPECT_TRUE(dialogs.Dialogs().empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.pdf", "b.pdf"}));
}

// The finished row at 70 percent moves down. Its text, progress, brush colour and flag travel with
// it, and b.pdf, now row 0, keeps its blank state. The selection follows the moved row.
TEST_F(CommandTest, AMovedFinishedRowCarriesItsTextBarAndFlagAndStaysSelected) {
    AppendRows({"a.pdf", "b.pdf", "c.pdf"});
    Report(0, kRenderProgress, 70);
    Report(0, kRenderFinished);
    SelectRows({0});

    Command(listcmd::kMoveDown);

    EXPECT_EQ(Names(), (std::vector<std::string>{"b.pdf", "a.pdf", "c.pdf"}));
    EXPECT_EQ(Cell(1, kPathColumn), Path("a.pdf"));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Utf8(StatusRenderer(1)->GetDrawStr()), "Finished");
    EXPECT_EQ(StatusRenderer(1)->progressPercent, 70);
    EXPECT_EQ(StatusRenderer(1)->GetBrushColor(), wxColour(252, 156, 0));
    EXPECT_EQ(Utf8(StatusRenderer(0)->GetDrawStr()), "");
    EXPECT_EQ(StatusRenderer(0)->progressPercent, 0);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));

    // Moving it back up restores the order and returns the flag to row 0.
    Command(listcmd::kMoveUp);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.pdf", "b.pdf", "c.pdf"}));
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0}));
}

class DuringRunTest : public CommandTest, public ::testing::WithParamInterface<int> {};

// While a run goes on or a stop is requested, delete, clear, both moves and the Delete key do
// nothing. They show no dialog either, not even a confirmation, which the recorder would have
// caught.
TEST_P(DuringRunTest, RowsKeepTheirPlacesAndNothingIsShown) {
    AppendRows({"a.pdf", "b.pdf", "c.pdf"});
    kConvertStatus.store(GetParam());
    guitest::DialogRecorder dialogs(wxID_OK);
    for (int command : {listcmd::kDeleteSelected, listcmd::kClearAll, listcmd::kMoveUp, listcmd::kMoveDown}) {
        SelectRows({1});
        Command(command);
    }
    SelectRows({1});
    PressKey(WXK_DELETE);
    EXPECT_TRUE(dialogs.Dialogs().empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.pdf", "b.pdf", "c.pdf"}));
    EXPECT_EQ(Flags().size(), 3u);

    // Dropping files stays possible: appending moves no row.
    AppendRows({"d.pdf"});
    EXPECT_EQ(list_->GetItemCount(), 4);

    // Once the run has finished, the Delete key removes the selected row; the recorder answers any
    // confirmation with OK.
    kConvertStatus.store(kConvertFinished);
    SelectRows({1});
    PressKey(WXK_DELETE);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.pdf", "c.pdf", "d.pdf"}));
}

INSTANTIATE_TEST_SUITE_P(Status, DuringRunTest, ::testing::Values(kConvertRunning, kConvertStopRequested));

// The down arrow and a plain 'A' change nothing. The cursor staying on row 0 shows that the arrow
// key never reached the grid. Only 'A' with the control key selects every row.
TEST_F(CommandTest, CommandAWithTheCommandKeySelectsAllAndOtherKeysDoNothing) {
    AppendRows({"a.pdf", "b.pdf", "c.pdf"});
    SelectRows({1});
    guitest::DialogRecorder dialogs;
    PressKey(WXK_DOWN);
    PressKey('A');
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));
    EXPECT_EQ(list_->GetGrid()->GetGridCursorRow(), 0) << "the grid never saw the arrow key";
    PressKey('A', true);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(dialogs.Dialogs().empty());
}

TEST_F(CommandTest, TheContextMenuIsWithheldWhileARunGoesOn) {
    AppendRows({"a.pdf"});
    SelectRows({0});
    RightClick();
    // Menus are recorded in shownMenus, not shown, so their items can be checked. The right click
    // leaves the selection as it was.
    ASSERT_EQ(list_->shownMenus.size(), 1u);
    const auto& items = list_->shownMenus[0];
    ASSERT_EQ(items.size(), 5u);
    const std::vector<std::pair<int, std::string>> expected = {
        {listcmd::kAddFiles, "Add File"},   {listcmd::kDeleteSelected, "Delete"},
        {listcmd::kClearAll, "Clear All"},  {wxID_SEPARATOR, ""},
        {listcmd::kEncryptSelected, "Encrypt Selected"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(items[i].id, expected[i].first);
        EXPECT_EQ(items[i].label, expected[i].second);
    }
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0}));

    // What the main frame does when a run starts and when it has ended.
    kConvertStatus.store(kConvertRunning);
    list_->DisableMenuItem();
    RightClick();
    EXPECT_EQ(list_->shownMenus.size(), 1u);
    kConvertStatus.store(kConvertFinished);
    list_->EnableMenuItem();
    RightClick();
    EXPECT_EQ(list_->shownMenus.size(), 2u);
}

// Invert selects the rows that were not selected, and every row when none was. Select-all is
// checked from an empty selection.
TEST_F(CommandTest, InvertSelectsTheOtherRowsOrAllWhenNoneIsSelected) {
    AppendRows({"a.pdf", "b.pdf", "c.pdf"});
    wxCommandEvent invert(wxEVT_MENU_SELECT_INVERT, kIdFileList);
    SelectRows({1});
    list_->GetEventHandler()->ProcessEvent(invert);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 2}));
    SelectRows({});
    list_->GetEventHandler()->ProcessEvent(invert);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1, 2}));

    SelectRows({});
    wxCommandEvent all(wxEVT_MENU_SELECT_ALL, kIdFileList);
    list_->GetEventHandler()->ProcessEvent(all);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0, 1, 2}));
}

// A settings change resets flags and status text only while GetTransform is true, and it clears
// that value, so a later change does nothing until it is set again.
TEST_F(CommandTest, ASettingsChangeClearsTheCellsAndFlagsOnlyOnceAfterARun) {
    AppendRows({"a.pdf", "b.pdf"});
    Report(0, kRenderFinished);
    Report(1, kRenderFail);
    Command(kIdSettingChanged);
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0})) << "no run has ended yet";

    // Setting the transform value plays the part of a run that has ended.
    list_->SetTransform(true);
    Command(kIdSettingChanged);
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0}));
    EXPECT_EQ(Utf8(StatusRenderer(0)->GetDrawStr()), "");
    EXPECT_EQ(Utf8(StatusRenderer(1)->GetDrawStr()), "");
    EXPECT_FALSE(list_->GetTransform());

    Report(0, kRenderFinished);
    Command(kIdSettingChanged);
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0})) << "a second change does nothing";
}

// Only row 1 has code "1". Clicks in column 0 of both rows must show exactly one password dialog,
// and its typed value lands in row 1's password cell.
TEST_F(CommandTest, AClickInColumnZeroOfARowWithCodeOneAsksForItsOpenPassword) {
    AppendRows({"a.pdf", "b.pdf"});
    list_->GetGrid()->SetCellValue(1, kCodeColumn, "1");
    guitest::DialogRecorder dialogs(wxID_OK);
    dialogs.OnDialog([](wxDialog* dialog) {
        if (auto* entry = dynamic_cast<wxTextEntryDialog*>(dialog)) entry->SetValue("typed");
    });
    for (int row : {0, 1}) {
        wxGridEvent click(list_->GetGrid()->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, list_->GetGrid(), row, 0);
        list_->GetGrid()->GetEventHandler()->ProcessEvent(click);
    }
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_EQ(Cell(0, kPasswordColumn), "");
    EXPECT_EQ(Cell(1, kPasswordColumn), "typed");
}

// The OK handler for a name dialog: what was typed, without its trailing
// blanks, becomes the dialog's value; a blank name is refused and the dialog
// stays open.
TEST_F(CommandTest, TheNameDialogsOkTakesTheTypedTextWithoutTrailingBlanks) {
    // Lets ShowModal run for real so that the dialog's own OK handling takes place. CallAfter runs
    // the steps once the modal loop has started.
    guitest::RealModalDialogs shownForReal;
    wxTextEntryDialog dialog(frame_, "File name:", "name", "old");
    // Binds the list's OnOK as the dialog's OK handler, viewing list_ as SelectWindowVERANTH.
    dialog.Bind(wxEVT_BUTTON, &SelectWindowVERANTH::OnOK, static_cast<SelectWindowVERANTH*>(list_), wxID_OK);
    std::vector<std::string> blankNameMessages;
    dialog.CallAfter([&] {
        wxTextCtrl* field = nullptr;
        // Takes the first text control among the dialog's children as its entry field.
        for (wxWindow* child : dialog.GetChildren())
            if (!field) field = dynamic_cast<wxTextCtrl*>(child);
        wxWindow* ok = dialog.FindWindow(wxID_OK);
        auto typeAndPressOk = [&](const char* typed) {
            // If the dialog has already ended, or has no field or OK button, nothing is pressed;
            // the test then fails on the value rather than on a null pointer.
            if (!dialog.IsModal() || !field || !ok) return;
            field->ChangeValue(typed);
            wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
            press.SetEventObject(ok);
            ok->GetEventHandler()->ProcessEvent(press);
        };
        {
            guitest::DialogRecorder messages;
            // A blank-only name is refused with a message, and the dialog stays modal.
            typeAndPressOk(" \t ");
            blankNameMessages = messages.Messages();
        }
        // The trailing blanks and the tab are dropped, and this press should end the dialog with
        // OK.
        typeAndPressOk("new name \t ");
        // If OK did not close the dialog, it is ended with Cancel so ShowModal returns, and the
        // check of its result fails.
        if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(blankNameMessages, (std::vector<std::string>{"Invalid file name!"}));
    EXPECT_EQ(Utf8(dialog.GetValue()), "new name");
}

}  // namespace
}  // namespace listtest
