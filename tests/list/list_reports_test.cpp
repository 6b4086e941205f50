// A run's reports drawn into the status cells: one table of render types
// against the cell's text, bar colour, percentage and done flag.
#include "app/app_events.h"
#include "list/list_test_support.h"

namespace listtest {
namespace {

const wxColour kEarlierColour(10, 20, 30);
const wxColour kWhite(255, 255, 255);
const wxColour kOrange(252, 156, 0);

struct RenderCase {
    const char* name;
    int renderType;
    int percent;
    const char* text;
    wxColour colour;
    int barPercent;
    int doneFlag;
};

void PrintTo(const RenderCase& c, std::ostream* out) { *out << c.name; }

class RenderTableTest : public ListTest, public ::testing::WithParamInterface<RenderCase> {};

TEST_P(RenderTableTest, AReportSetsExactlyWhatItsTypeSays) {
    const RenderCase& c = GetParam();
    AppendRows({"a.pdf", "b.pdf"});
    // Row 1 shows what an earlier report left: a bar of 30 % and a text.
    JxGridCellRenderer* cell = StatusRenderer(1);
    ASSERT_NE(cell, nullptr);
    cell->progressPercent = 30;
    cell->SetBrushColor(kEarlierColour);
    cell->SetDrawStr("earlier");

    Report(1, c.renderType, c.percent);

    EXPECT_EQ(Utf8(cell->GetDrawStr()), c.text);
    EXPECT_EQ(cell->GetBrushColor(), c.colour);
    EXPECT_EQ(cell->progressPercent, c.barPercent);
    EXPECT_EQ(Flags(), (std::vector<int>{0, c.doneFlag}));
    EXPECT_EQ(Utf8(StatusRenderer(0)->GetDrawStr()), "") << "the other row is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    Types, RenderTableTest,
    ::testing::Values(RenderCase{"Processing", kRenderProcessing, 77, "Processing...", kWhite, 30, 0},
                      RenderCase{"Progress42", kRenderProgress, 42, "42%", kOrange, 42, 0},
                      RenderCase{"ProgressZero", kRenderProgress, 0, "0%", kOrange, 0, 0},
                      RenderCase{"ProgressFull", kRenderProgress, 100, "100%", kOrange, 100, 0},
                      RenderCase{"Stop", kRenderStop, 77, "Stop", kOrange, 30, 0},
                      RenderCase{"Fail", kRenderFail, 77, "Fail", kEarlierColour, 30, 0},
                      RenderCase{"Finished", kRenderFinished, 77, "Finished", kEarlierColour, 30, 1},
                      RenderCase{"Clear", kRenderClear, 77, "", kEarlierColour, 30, 0},
                      RenderCase{"UnknownSix", 6, 77, "earlier", kEarlierColour, 30, 0},
                      RenderCase{"UnknownNegative", -1, 77, "earlier", kEarlierColour, 30, 0}),
    [](const ::testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.name); });

class ReportTest : public ListTest {};

TEST_F(ReportTest, AReportForARowOrCellTheListDoesNotHaveChangesNothing) {
    AppendRows({"a.pdf"});
    for (int row : {-1, 1, 5}) Report(row, kRenderFinished);
    // A cell without a progress renderer.
    FjGridCellRenderCommandEvent nameCell(wxEVT_REFRESH_CELL, kIdFileList);
    nameCell.SetRow(0).SetColumn(kNameColumn).SetRenderType(kRenderFinished);
    list_->GetEventHandler()->ProcessEvent(nameCell);

    EXPECT_EQ(Flags(), (std::vector<int>{0}));
    EXPECT_EQ(Utf8(StatusRenderer(0)->GetDrawStr()), "");
    EXPECT_EQ(Cell(0, kNameColumn), "a.pdf");
}

TEST_F(ReportTest, ARowThatStartsGetsABlankCellAndShowsProcessingInTheChosenColumn) {
    AppendRows({"a.pdf", "b.pdf"});
    wxCommandEvent start(wxEVT_CHANGE_CELL_VALUE, kIdFileList);
    start.SetInt(1);
    list_->GetEventHandler()->ProcessEvent(start);
    EXPECT_EQ(Cell(1, kStatusColumn), " ");
    EXPECT_EQ(Utf8(StatusRenderer(1)->GetDrawStr()), "Processing...");
    EXPECT_EQ(StatusRenderer(1)->GetBrushColor(), kWhite);

    // Another column: its cell is written, and without a renderer nothing is drawn.
    list_->SetDrawProgressColumn(kPagesColumn);
    start.SetInt(0);
    list_->GetEventHandler()->ProcessEvent(start);
    EXPECT_EQ(Cell(0, kPagesColumn), " ");
    EXPECT_EQ(Utf8(StatusRenderer(0)->GetDrawStr()), "");
}

// The worker ends a run before the list has drawn its last reports: a
// delete right then must not let a late "Finished" mark a row that moved.
TEST_F(ReportTest, ReportsStillQueuedAreAppliedBeforeRowsAreRemoved) {
    AppendRows({"a.pdf", "b.pdf", "c.pdf"});
    auto* late = new FjGridCellRenderCommandEvent(wxEVT_REFRESH_CELL, kIdFileList);
    late->SetRow(1).SetColumn(kStatusColumn).SetRenderType(kRenderFinished);
    list_->ReportHandler()->QueueEvent(late);
    kConvertStatus.store(kConvertFinished);

    SelectRows({0});
    guitest::DialogRecorder dialogs(wxID_OK);
    Command(listcmd::kDeleteSelected);

    ASSERT_EQ(Names(), (std::vector<std::string>{"b.pdf", "c.pdf"}));
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0}));
    EXPECT_EQ(Utf8(StatusRenderer(0)->GetDrawStr()), "Finished");
    EXPECT_EQ(Utf8(StatusRenderer(1)->GetDrawStr()), "");
    guitest::ProcessPendingEvents();
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0})) << "the report was applied once";
}

}  // namespace
}  // namespace listtest
