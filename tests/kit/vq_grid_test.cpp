/*
 * Checks VqGrid, a wxGrid subclass, built fresh in SetUp as a 5x3 grid in row-selection mode on
 * the fixture's frame. Helpers turn row numbers into a selection, or into a press and release sent
 * to the grid's cell window. The tests cover the grid's own handling of plain clicks, Ctrl-clicks
 * and clicks below the rows, its list of selected rows, the reference counts after its renderer
 * and editor getters, and which cells RefreshAppointCell makes the grid redraw. Each parameterised
 * suite runs one test body over a table of cases, and each case is named after its name field.
 */
#include "window/base/vq_grid.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/utils.h>

#include "kit/kit_test_util.h"
#include "support/gui_test.h"
#include "window/base/jx_grid_cell_renderer.h"

namespace {

using kittest::SendMouse;

// The grid's size; the refresh test also uses kRows and kCols as the first row and column past the
// grid.
const int kRows = 5;
const int kCols = 3;

// Sorting lets a comparison ignore the order in which the grid lists its rows, and duplicates are
// kept, so a row listed twice still fails an equality check.
std::vector<int> Sorted(const wxArrayInt& rows) {
    std::vector<int> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

class VqGridTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The grid is a child of frame_ and goes when the frame is destroyed, so the fixture never
        // deletes it.
        grid_ = new VqGrid(frame_, 2015, wxPoint(0, 0), wxSize(400, 300), wxWANTS_CHARS, "grid");
        grid_->CreateGrid(kRows, kCols);
        // In row mode, SelectRow and clicks select whole rows, which the Ctrl-click and
        // plain-click tests depend on.
        grid_->SetSelectionMode(wxGrid::wxGridSelectRows);
    }

    // Clearing first makes the selection exactly these rows; the true argument adds each row
    // rather than replacing the selection, and an empty list leaves nothing selected.
    void SelectRows(const std::vector<int>& rows) {
        grid_->ClearSelection();
        for (int row : rows) grid_->SelectRow(row, true);
    }

    // A press and release in the cell window at (x, y) of its own coordinates.
    void ClickCellWindow(int x, int y, bool control) {
        wxWindow* cells = grid_->GetGridWindow();
        SendMouse(cells, wxEVT_LEFT_DOWN, wxPoint(x, y), control);
        SendMouse(cells, wxEVT_LEFT_UP, wxPoint(x, y), control);
        // If the press left the cell window holding the mouse capture, it is released here so that
        // the capture does not carry into the next test.
        if (cells->HasCapture()) cells->ReleaseMouse();
    }

    void ClickRow(int row, bool control) {
        // Aims at the centre of column 1 of the row, well away from any border between rows or
        // columns.
        const wxRect cell = grid_->CellToRect(row, 1);
        ClickCellWindow(cell.x + cell.width / 2, cell.y + cell.height / 2, control);
    }

    VqGrid* grid_ = nullptr;
};

TEST_F(VqGridTest, AClickBelowTheLastRowClearsTheSelection) {
    SelectRows({1, 3});
    const wxRect last = grid_->CellToRect(kRows - 1, 0);
    // The 400x300 grid must leave empty space below its five rows; otherwise the click would land
    // on a row and the test would prove nothing.
    ASSERT_LT(last.GetBottom() + 10, grid_->GetGridWindow()->GetClientSize().y);
    ClickCellWindow(10, last.GetBottom() + 10, false);
    EXPECT_TRUE(grid_->GetSelectedRows().empty());
}

// One Ctrl-click case: the rows selected beforehand, the row clicked, and the sorted rows expected
// afterwards.
struct CtrlClickCase {
    const char* name;
    std::vector<int> selected;
    int clicked;
    std::vector<int> expected;
    // PrintTo makes gtest show the case by its name in failure output.
    friend void PrintTo(const CtrlClickCase& c, std::ostream* os) { *os << c.name; }
};

class VqGridCtrlClick : public VqGridTest, public ::testing::WithParamInterface<CtrlClickCase> {};

TEST_P(VqGridCtrlClick, TogglesTheClickedRowAndKeepsTheOthers) {
    const CtrlClickCase& c = GetParam();
    SelectRows(c.selected);
    const int cursorRow = grid_->GetGridCursorRow();
    // The cursor must stand on another row, so that a cursor moved by the click can be told apart
    // from one that stayed put.
    ASSERT_NE(cursorRow, c.clicked);
    ClickRow(c.clicked, true);
    EXPECT_EQ(Sorted(grid_->GetSelectedRows()), c.expected);
    // The grid's own Ctrl-click would also move the cursor: the toggle must
    // be ours, with the click kept from the grid.
    EXPECT_EQ(grid_->GetGridCursorRow(), cursorRow);
}

// The last argument names each instance after its name field, which gtest requires to be unique
// and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, VqGridCtrlClick,
    ::testing::Values(CtrlClickCase{"OnASelectedRowTakesItOut", {0, 2, 4}, 2, {0, 4}},
                      CtrlClickCase{"OnTheOnlySelectedRowLeavesNone", {3}, 3, {}},
                      CtrlClickCase{"OnAnUnselectedRowAddsIt", {0, 4}, 2, {0, 2, 4}},
                      CtrlClickCase{"WithNothingSelectedSelectsTheRow", {}, 1, {1}}),
    [](const ::testing::TestParamInfo<CtrlClickCase>& info) { return std::string(info.param.name); });

TEST_F(VqGridTest, APlainClickOnARowSelectsOnlyThatRow) {
    SelectRows({0, 4});
    ClickRow(2, false);
    EXPECT_EQ(Sorted(grid_->GetSelectedRows()), std::vector<int>({2}));
}

// One case for GetSelectedRows: the selection mode to set, a call that makes the selection, and
// the sorted rows expected.
struct SelectionCase {
    const char* name;
    wxGrid::wxGridSelectionModes mode;
    std::function<void(wxGrid&)> select;
    std::vector<int> expected;
    friend void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }
};

class VqGridSelectedRows : public VqGridTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(VqGridSelectedRows, ListsEachSelectedRowOnce) {
    const SelectionCase& c = GetParam();
    grid_->SetSelectionMode(c.mode);
    c.select(*grid_);
    const wxArrayInt rows = grid_->GetSelectedRows();
    EXPECT_EQ(Sorted(rows), c.expected);
    EXPECT_EQ(rows.size(), c.expected.size()) << "a row is listed more than once";
}

// The cell-mode case selects columns 0 to 1 of rows 1 to 2; neither row is wholly selected, yet
// both are expected in the list.
INSTANTIATE_TEST_SUITE_P(
    Selections, VqGridSelectedRows,
    ::testing::Values(
        SelectionCase{"OneRow", wxGrid::wxGridSelectRows, [](wxGrid& g) { g.SelectRow(2); }, {2}},
        SelectionCase{"RowsOneByOne", wxGrid::wxGridSelectRows,
                      [](wxGrid& g) {
                          g.SelectRow(0);
                          // The true argument adds row 3 to row 0 instead of replacing it, giving
                          // {0, 3}.
                          g.SelectRow(3, true);
                      },
                      {0, 3}},
        SelectionCase{"ABlockOfRows", wxGrid::wxGridSelectRows,
                      [](wxGrid& g) { g.SelectBlock(1, 0, 3, kCols - 1); }, {1, 2, 3}},
        SelectionCase{"ARowAndABlockCoveringIt", wxGrid::wxGridSelectRows,
                      [](wxGrid& g) {
                          g.SelectRow(2);
                          // The block starts on row 2, which is already selected, so row 2 is
                          // covered twice and must still be listed only once: {2, 3, 4}.
                          g.SelectBlock(2, 0, 4, kCols - 1, true);
                      },
                      {2, 3, 4}},
        SelectionCase{"OverlappingBlocks", wxGrid::wxGridSelectRows,
                      [](wxGrid& g) {
                          // Rows 0 to 2 and rows 1 to 3 overlap on rows 1 and 2; the union listed
                          // once is 0 to 3.
                          g.SelectBlock(0, 0, 2, kCols - 1);
                          g.SelectBlock(1, 0, 3, kCols - 1, true);
                      },
                      {0, 1, 2, 3}},
        SelectionCase{"ABlockOfCells", wxGrid::wxGridSelectCells,
                      [](wxGrid& g) { g.SelectBlock(1, 0, 2, 1); }, {1, 2}},
        SelectionCase{"Nothing", wxGrid::wxGridSelectRows, [](wxGrid&) {}, {}}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

// wxGrid's own getter hands back a reference that the caller must release; these calls must leave
// the count unchanged, both for a renderer set on a cell and for the grid's default.
TEST_F(VqGridTest, GetCellRendererLeavesTheReferenceCountAsItWas) {
    auto* own = new JxGridCellRenderer;
    // The grid takes over the reference that new gave the renderer, so the test never releases
    // own.
    grid_->SetCellRenderer(1, 2, own);
    // Read after the set, so only the getter calls below could change the count.
    const int before = own->GetRefCount();
    EXPECT_EQ(grid_->GetCellRenderer(1, 2), own);
    EXPECT_EQ(grid_->GetCellRenderer(1, 2), own);
    EXPECT_EQ(own->GetRefCount(), before);

    // No renderer was set on (0, 0), so this is the grid's default renderer.
    wxGridCellRenderer* shared = grid_->GetCellRenderer(0, 0);
    ASSERT_NE(shared, nullptr);
    const int sharedBefore = shared->GetRefCount();
    EXPECT_EQ(grid_->GetCellRenderer(0, 0), shared);
    EXPECT_EQ(shared->GetRefCount(), sharedBefore);
}

TEST_F(VqGridTest, GetCellEditorLeavesTheReferenceCountAsItWas) {
    // Cell (0, 0) has no editor of its own, so the same check runs on the grid's default editor.
    wxGridCellEditor* editor = grid_->GetCellEditor(0, 0);
    ASSERT_NE(editor, nullptr);
    const int before = editor->GetRefCount();
    EXPECT_EQ(grid_->GetCellEditor(0, 0), editor);
    EXPECT_EQ(editor->GetRefCount(), before);
}

// Counts which cells are drawn.
class CountingRenderer : public wxGridCellStringRenderer {
public:
    // The map belongs to the test and must outlive the renderer; it is keyed by (row, col) and
    // holds the number of draws.
    explicit CountingRenderer(std::map<std::pair<int, int>, int>* draws) : draws_(draws) {}
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override {
        // operator[] starts a missing cell at 0, so a cell that is never drawn reads as 0 when the
        // test looks it up.
        ++(*draws_)[{row, col}];
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    }

private:
    std::map<std::pair<int, int>, int>* draws_;
};

// Ten rounds of handling events with 10 ms sleeps, about 100 ms in all, give queued paint events
// time to arrive and be processed.
void PumpPaints() {
    for (int i = 0; i < 10; ++i) {
        guitest::Pump(1);
        wxMilliSleep(10);
    }
}

TEST_F(VqGridTest, RefreshAppointCellRepaintsOnlyACellOfTheGrid) {
    std::map<std::pair<int, int>, int> draws;
    // Every cell without a renderer of its own now counts its draws, so the whole grid is
    // observed.
    grid_->SetDefaultRenderer(new CountingRenderer(&draws));
    frame_->Show();
    // The first exposure can come late on a loaded machine: wait until the
    // grid has settled before counting.
    for (int settle = 0; settle < 50; ++settle) {
        // Each round starts from an empty count; the loop stops at the first quiet round, and
        // gives up after 50 rounds.
        draws.clear();
        PumpPaints();
        if (draws.empty()) break;
    }
    ASSERT_TRUE(draws.empty()) << "the grid kept repainting by itself";

    grid_->RefreshAppointCell(2, 1);
    PumpPaints();
    EXPECT_GE(draws[std::make_pair(2, 1)], 1);
    // Opposite corners of the grid stand for the cells that must not be redrawn.
    EXPECT_EQ(draws[std::make_pair(0, 0)], 0);
    EXPECT_EQ(draws[std::make_pair(4, 2)], 0);

    draws.clear();
    // Each pair is off the grid by a row, a column or both: rows -1 and kRows, columns kCols and
    // -1, and (99, 99); none of them may draw any cell.
    for (const auto& cell : std::vector<std::pair<int, int>>{{-1, 0}, {kRows, 0}, {0, kCols}, {0, -1}, {99, 99}})
        grid_->RefreshAppointCell(cell.first, cell.second);
    PumpPaints();
    EXPECT_TRUE(draws.empty());
    frame_->Hide();
}

}  // namespace
