// The list under the real mouse (X input through wxUIActionSimulator): a
// left click on a row picks it for Delete and "Encrypt Selected"; a right
// click opens the context menu and leaves the selection alone.
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <wx/uiaction.h>

#include "list/list_test_support.h"

namespace listtest {
namespace {

struct ClickCase {
    const char* name;
    wxMouseButton button;
    std::vector<int> selectedAfter;
    size_t menusShown;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class MouseTest : public ListTest, public ::testing::WithParamInterface<ClickCase> {
protected:
    static void Settle(int rounds = 5) {
        for (int i = 0; i < rounds; ++i) {
            guitest::Pump(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // The middle of a cell, on the screen.
    wxPoint CellOnScreen(int row, int col) {
        VqGrid* grid = list_->GetGrid();
        const wxRect cell = grid->CellToRect(row, col);
        const wxPoint middle = cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2);
        return grid->GetGridWindow()->ClientToScreen(grid->CalcScrolledPosition(middle));
    }
};

TEST_P(MouseTest, AClickOnRowTwoWhileRowZeroIsSelected) {
    const ClickCase& c = GetParam();
    AppendRows({"a.pdf", "b.pdf", "c.pdf"});
    frame_->Raise();
    Settle();
    SelectRows({0});

    wxUIActionSimulator mouse;
    mouse.MouseMove(CellOnScreen(2, kNameColumn));
    Settle();
    mouse.MouseClick(c.button);
    Settle(10);

    EXPECT_EQ(SelectedRows(), c.selectedAfter);
    EXPECT_EQ(list_->shownMenus.size(), c.menusShown);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MouseTest,
    ::testing::Values(ClickCase{"LeftSelectsItAlone", wxMOUSE_BTN_LEFT, {2}, 0},
                      ClickCase{"RightKeepsTheSelectionAndOpensTheMenu", wxMOUSE_BTN_RIGHT, {0}, 1}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace listtest
