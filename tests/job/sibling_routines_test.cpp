// The sibling products' job routines, one table: each case acts once and is
// judged by everything it left behind: its result, the events queued to the
// file list, the questions asked, the mode dialog requested and the grid
// cells written.
#include "job/sibling_routines.h"

#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>

#include "app/app_events.h"
#include "app/run_state.h"
#include "job_test_support.h"
#include "support/dialog_recorder.h"
#include "support/gui_test.h"
#include "support/pdf_fixtures.h"

namespace {

// The row the run record names; every progress cell without a merge row is expected at 7:4.
const int kRowInWork = 7;

// What a case works on: a run record naming row 7 and column 4 of a
// recorded file list, a top window with a 3x3 grid on a panel, a recorder
// for questions, and one existing file.
struct Scene {
    // Receives the events the routines queue to the file list.
    jobtest::RecordingHandler list;
    ConvertRunInput run;
    wxFrame* top = nullptr;
    wxGrid* grid = nullptr;
    guitest::DialogRecorder dialogs;
    // Counts wxEVT_SELECT_MODE_DIALOG events that reach the top window with its own id.
    int modeDialogs = 0;
    fixtures::TempDir dir;
    wxString existingFile;

    // The run record is registered first, so progress routines called without a context find row 7
    // and column 4. The frame then becomes the app's top window, and book.epub gets ten bytes,
    // which the epub probe shows as "10.0B".
    Scene() {
        run.listHandler = &list;
        run.statusColumn = 4;
        run.currentRow = kRowInWork;
        SetContextFreeProgressRun(&run);
        top = new wxFrame(nullptr, kIdMainFrame, "top");
        auto* listWindow = new wxPanel(top, kIdFileList);
        grid = new wxGrid(listWindow, wxID_ANY);
        grid->CreateGrid(3, 3);
        top->Bind(wxEVT_SELECT_MODE_DIALOG, [this](wxCommandEvent& e) {
            if (e.GetId() == kIdMainFrame) ++modeDialogs;
        });
        previousTop_ = wxTheApp->GetTopWindow();
        wxTheApp->SetTopWindow(top);
        fixtures::WriteTextFile(dir.File("book.epub"), "0123456789");
        existingFile = wxString::FromUTF8(dir.File("book.epub"));
    }
    // Undoes the constructor in reverse: the run record goes first, so nothing can queue to list
    // while it is being destroyed, then the old top window comes back and the frame is destroyed.
    // wx deletes top-level windows later, so the loop is pumped once more.
    ~Scene() {
        SetContextFreeProgressRun(nullptr);
        wxTheApp->SetTopWindow(previousTop_);
        top->Destroy();
        guitest::Pump(1);
    }

    // Looks up the panel by kIdFileList under the top window.
    wxWindow* ListWindow() const { return top->FindWindow(kIdFileList); }

    // Everything the case left behind, after its result.
    std::string Outcome(const std::string& result) const {
        // Builds a single string of the result, the list events in queue order, the questions
        // asked, the mode dialogs and every non-empty grid cell in row-major order. Comparing that
        // one string catches any extra event or stray cell.
        std::ostringstream out;
        out << result;
        for (const auto& e : list.Events()) {
            if (e.type == wxEVT_REFRESH_CELL)
                out << " | cell " << e.row << ":" << e.column << " type " << e.renderType << " " << e.value;
            else if (e.type == wxEVT_CHANGE_CELL_VALUE)
                out << " | starts " << e.row;
            else
                out << " | other event";
        }
        for (const auto& d : dialogs.Dialogs()) out << " | asked \"" << d.message << "\"";
        for (int i = 0; i < modeDialogs; ++i) out << " | mode dialog";
        for (int r = 0; r < grid->GetNumberRows(); ++r)
            for (int c = 0; c < grid->GetNumberCols(); ++c)
                if (!grid->GetCellValue(r, c).empty())
                    out << " | " << r << "," << c << "=" << grid->GetCellValue(r, c).utf8_str();
        return out.str();
    }

private:
    wxWindow* previousTop_ = nullptr;
};

std::string Str(int value) { return std::to_string(value); }
// Booleans print as "true" or "false".
std::string Str(bool value) { return value ? "true" : "false"; }
std::string Str(const wxString& value) { return std::string(value.utf8_str()); }

// Builds a wxArrayInt keeping the given order.
wxArrayInt Rows(std::initializer_list<int> rows) {
    wxArrayInt array;
    for (int row : rows) array.Add(row);
    return array;
}

// The epub tip's globals as the ePub sibling sets them before its tip.
void EpubTip(const wxString& text) {
    // The product number is set to the value the tip checks, the tip is not silenced, and the text
    // is what the tip writes into rows.
    kCurrentSelectProduct = 320;
    kIsSelectChecked = false;
    kSelectString = text;
}

struct RoutineCase {
    const char* name;
    std::function<std::string(Scene&)> act;
    std::string outcome;
    friend void PrintTo(const RoutineCase& c, std::ostream* os) { *os << c.name; }
};

class SiblingRoutines : public jobtest::JobTest, public ::testing::WithParamInterface<RoutineCase> {
protected:
    // JobTest's reset does not touch the selection globals, so they are cleared here after the
    // base SetUp and again before the base TearDown.
    void SetUp() override {
        JobTest::SetUp();
        ResetGlobals();
    }
    void TearDown() override {
        ResetGlobals();
        JobTest::TearDown();
    }
    static void ResetGlobals() {
        kCurrentSelectProduct = 0;
        kIsSelectChecked = false;
        kSelectString.clear();
        kIsMergeChecked.store(false);
    }
};

// The scene is built after SetUp and destroyed before TearDown, so the run record and top window
// never outlive the globals reset.
TEST_P(SiblingRoutines, LeaveExactlyTheirOutcome) {
    const RoutineCase& c = GetParam();
    Scene scene;
    const std::string result = c.act(scene);
    EXPECT_EQ(scene.Outcome(result), c.outcome);
}

// Indexes 1 to 3 name rows 11 to 13, so index 2 gives row 12, while 0 and 4 fall outside.
wxArrayInt gMergeRows = Rows({11, 12, 13});

INSTANTIATE_TEST_SUITE_P(
    Cases, SiblingRoutines,
    ::testing::Values(
        RoutineCase{"FilterPdfPageTurnsAllPagesIntoMinusOne",
                    [](Scene&) { return Str(FilterPdfPage("12", "All Pages")); }, "-1"},
        RoutineCase{"FilterPdfPageGivesOtherRangesBack",
                    [](Scene&) { return Str(FilterPdfPage("12", "1-3,5")); }, "1-3,5"},
        RoutineCase{"FilterPdfPageTakesOnlyTheExactText",
                    [](Scene&) { return Str(FilterPdfPage("12", "all pages")); }, "all pages"},
        RoutineCase{"TipForSelectOutputFolderSaysZero", [](Scene&) { return Str(TipForSelectOutputFolder()); },
                    "0"},
        RoutineCase{"EpubProbeNamesPathNameSizeAndFolder",
                    [](Scene& s) {
                        // Entries are joined with ";" and the folder is replaced by "DIR", so the
                        // expected text does not depend on the temporary path.
                        wxString joined;
                        for (const wxString& text : EpubFileFilter(s.existingFile)) joined += text + ";";
                        joined.Replace(s.existingFile.BeforeLast('/'), "DIR");
                        return Str(joined);
                    },
                    "DIR/book.epub;book.epub;10.0B;DIR;"},
        RoutineCase{"EpubProbeOfAPathWithoutSlash",
                    [](Scene&) {
                        // A bare name that does not exist in the working folder shows "0.0B" and
                        // an empty folder.
                        wxString joined;
                        for (const wxString& text : EpubFileFilter("book.epub")) joined += text + ";";
                        return Str(joined);
                    },
                    "book.epub;book.epub;0.0B;;"},
        RoutineCase{"ReplaceQuestionOnAMissingPathAsksNothing",
                    [](Scene& s) { return Str(IsReplaceExistFileOrDir(s.existingFile + ".gone")); }, "false"},
        RoutineCase{"ReplaceQuestionAnsweredNoGivesTrue",
                    [](Scene& s) {
                        // Answering No returns true. The caption and style are checked inside the
                        // case, and the recorder is cleared so the question text stays out of the
                        // outcome; a wrong caption or style adds a note that breaks the match.
                        s.dialogs.Answer(wxID_NO);
                        const bool kept = IsReplaceExistFileOrDir(s.existingFile);
                        const auto& d = s.dialogs.Dialogs().at(0);
                        const bool asIntended = d.caption == "Maroquil PDF Vantelix" &&
                                                (d.style & (wxYES_NO | wxICON_INFORMATION)) ==
                                                    (wxYES_NO | wxICON_INFORMATION);
                        s.dialogs.Clear();
                        return Str(kept) + (asIntended ? "" : " (caption or buttons wrong)");
                    },
                    "true"},
        RoutineCase{"ReplaceQuestionAnsweredYesGivesFalse",
                    [](Scene& s) {
                        // Answering Yes returns false, and the question text, with its leading
                        // space, stays in the outcome.
                        s.dialogs.Answer(wxID_YES);
                        const bool kept = IsReplaceExistFileOrDir("/tmp");
                        return Str(kept);
                    },
                    "false | asked \" This file or directory /tmp already exists.\n Are you sure you want to replace "
                    "it? \""},
        RoutineCase{"ProgressQueuesThePercentForTheRowInWork", [](Scene&) { return Str(DrawProgressBar(1, 3)); },
                    "0 | cell 7:4 type 1 33"},
        RoutineCase{"ProgressOfZeroTotalIsZero", [](Scene&) { return Str(DrawProgressBar(5, 0)); },
                    "0 | cell 7:4 type 1 0"},
        RoutineCase{"ProgressTempDoublesTheTotalAndAddsOne", [](Scene&) { return Str(DrawProgressBarTemp(5, 2)); },
                    "0 | cell 7:4 type 1 100"},
        RoutineCase{"ProgressOneIgnoresItsContext",
                    [](Scene&) { return Str(DrawProgressBar1(reinterpret_cast<void*>(0x1), 1, 2)); },
                    "0 | cell 7:4 type 1 50"},
        RoutineCase{"ProgressAfterAStopRequestAbortsAndQueuesNothing",
                    [](Scene&) {
                        // A stop request makes the routine return -2 without queueing any cell.
                        kConvertStatus.store(kConvertStopRequested);
                        return Str(DrawProgressBar(1, 2));
                    },
                    "-2"},
        RoutineCase{"ProgressWhileClosingAbortsAndQueuesNothing",
                    [](Scene&) {
                        // Running but closing also returns -2.
                        kConvertStatus.store(kConvertRunning);
                        kConvertBreakForClose.store(true);
                        return Str(DrawProgressBar(1, 2));
                    },
                    "-2"},
        RoutineCase{"ProgressWithoutARunRecordQueuesNothing",
                    [](Scene&) {
                        // With no run record the routine returns 0 and queues nothing.
                        SetContextFreeProgressRun(nullptr);
                        return Str(DrawProgressBar(1, 2));
                    },
                    "0"},
        RoutineCase{"MergeProgressAnnouncesTheIndexedRowFirst",
                    [](Scene&) {
                        // Merge on and index 2 means row 12: the change-value event for 12 comes
                        // first, then its cell with 1 of 4 = 25 percent.
                        kIsMergeChecked.store(true);
                        return Str(DrawMergeConvertProgressBar(&gMergeRows, 1, 4, 2));
                    },
                    "0 | starts 12 | cell 12:4 type 1 25"},
        RoutineCase{"MergeProgressWithoutMergeKeepsTheRowInWork",
                    [](Scene&) { return Str(DrawMergeConvertProgressBar(&gMergeRows, 1, 4, 2)); },
                    "0 | cell 7:4 type 1 25"},
        RoutineCase{"MergeProgressIndexZeroDoesNothing",
                    [](Scene&) {
                        // Indexes 0 and 4 fall outside the three rows and return 0 without any
                        // event.
                        kIsMergeChecked.store(true);
                        return Str(DrawMergeConvertProgressBar(&gMergeRows, 1, 4, 0));
                    },
                    "0"},
        RoutineCase{"MergeProgressIndexPastTheRowsDoesNothing",
                    [](Scene&) {
                        kIsMergeChecked.store(true);
                        return Str(DrawMergeConvertProgressBar(&gMergeRows, 1, 4, 4));
                    },
                    "0"},
        RoutineCase{"MergeProgressOutOfRangeStillAbortsOnStop",
                    [](Scene&) {
                        kIsMergeChecked.store(true);
                        // The stop is checked before the index range, so index 9 still returns -2.
                        kConvertStatus.store(kConvertStopRequested);
                        return Str(DrawMergeConvertProgressBar(&gMergeRows, 1, 4, 9));
                    },
                    "-2"},
        RoutineCase{"EpubTipAsksTheTopWindowAndFillsTheRows",
                    [](Scene& s) {
                        EpubTip("Merge");
                        // A count of 2 takes the first two rows, 2 and 0, and writes the text into
                        // column 1, leaving row 1 alone. The mode dialog is asked once.
                        TipForMIRGOLDTemp(s.ListWindow(), 2, Rows({2, 0, 1}), 1);
                        return std::string("done");
                    },
                    "done | mode dialog | 0,1=Merge | 2,1=Merge"},
        RoutineCase{"EpubTipWithCountZeroDoesNothing",
                    [](Scene& s) {
                        EpubTip("Merge");
                        // A count of 0 skips even the mode dialog.
                        TipForMIRGOLDTemp(s.ListWindow(), 0, Rows({0, 1}), 1);
                        return std::string("done");
                    },
                    "done"},
        RoutineCase{"EpubTipForAnotherProductDoesNothing",
                    [](Scene& s) {
                        EpubTip("Merge");
                        // Any product number other than the tip's own makes the call do nothing.
                        kCurrentSelectProduct = 321;
                        TipForMIRGOLDTemp(s.ListWindow(), 1, Rows({0}), 1);
                        return std::string("done");
                    },
                    "done"},
        RoutineCase{"EpubTipTheUserSilencedDoesNothing",
                    [](Scene& s) {
                        EpubTip("Merge");
                        // A silenced tip neither asks nor writes.
                        kIsSelectChecked = true;
                        TipForMIRGOLDTemp(s.ListWindow(), 1, Rows({0}), 1);
                        return std::string("done");
                    },
                    "done"},
        RoutineCase{"EpubTipWithoutATextOnlyAsks",
                    [](Scene& s) {
                        // An empty text still asks for the mode dialog but writes no cell.
                        EpubTip("");
                        TipForMIRGOLDTemp(s.ListWindow(), 1, Rows({0}), 1);
                        return std::string("done");
                    },
                    "done | mode dialog"},
        RoutineCase{"EpubTipWritesOnlyRowsAndColumnsTheGridHas",
                    [](Scene& s) {
                        EpubTip("Split");
                        // Only row 1 lies inside the 3x3 grid, so it alone gets "Split". Column 3
                        // is past the last column, so the second call writes nothing yet still
                        // asks, which adds the second mode dialog.
                        TipForMIRGOLDTemp(s.ListWindow(), 5, Rows({-1, 1, 3, 40}), 2);
                        TipForMIRGOLDTemp(s.ListWindow(), 1, Rows({0}), 3);
                        return std::string("done");
                    },
                    "done | mode dialog | mode dialog | 1,2=Split"}),
    [](const ::testing::TestParamInfo<RoutineCase>& info) { return std::string(info.param.name); });

}  // namespace
