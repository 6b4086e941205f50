// Shared pieces of the file list tests: a test frame that holds the list
// (id 2007) beside the panes it finds by id, with clean globals, its own
// per-user folder and settings for every test; a list whose context menu is
// recorded instead of shown; and short ways to reach rows and cells.
#ifndef TESTS_LIST_LIST_TEST_SUPPORT_H
#define TESTS_LIST_LIST_TEST_SUPPORT_H

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "app/run_state.h"
#include "support/dialog_recorder.h"
#include "support/gui_test.h"
#include "support/pdf_fixtures.h"
#include "window/base/jx_grid_cell_renderer.h"
#include "window/base/vq_grid.h"
#include "window/main/frame_list_commands.h"
#include "window/main/select_window_veranth.h"
#include "window/main/select_window_veranth_ids.h"

class StartWindow;
class WzCompetencePane;

namespace listtest {

struct MenuItemRecord {
    int id;
    std::string label;  // empty for a separator
};

// The product list with two test seams: the context menu is recorded, not
// popped up, and the queue the run reports to can be reached.
class TestList : public SelectWindowVERANTH {
public:
    using SelectWindowVERANTH::SelectWindowVERANTH;

    wxEvtHandler* ReportHandler() { return GetReportHandler(); }
    // Every menu the list wanted to show, as its items.
    std::vector<std::vector<MenuItemRecord>> shownMenus;

protected:
    void PopupContextMenu(wxMenu& menu, const wxPoint& pos) override;
};

// The list's own column indexes.
using namespace veranthlist;

class ListTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A frame (the top window) with the list and the three panes.  The
    // list gets its columns, status column and probe as the main frame
    // gives them.
    void MakeFrame();

    // Rows straight from probe rows, without the engine.
    void AppendRows(const std::vector<std::string>& names);
    // A status report handed to the list as the run's events arrive.
    void Report(int row, int renderType, int percent = 0);
    void Command(int id);
    void SelectRows(const std::vector<int>& rows);
    std::vector<int> SelectedRows();

    std::string Cell(int row, int col);
    std::vector<std::string> Names();
    JxGridCellRenderer* StatusRenderer(int row);
    std::vector<int> Flags();

    std::string Path(const std::string& name) const { return files_->File(name); }
    std::vector<std::string> LogLines() const;

    std::unique_ptr<fixtures::TempDir> home_;
    std::unique_ptr<fixtures::TempDir> files_;
    std::unique_ptr<fixtures::TempDir> output_;  // the remembered output folder
    wxFrame* frame_ = nullptr;
    TestList* list_ = nullptr;
    WzCompetencePane* settings_ = nullptr;
    StartWindow* start_ = nullptr;
};

std::string Utf8(const wxString& text);

}  // namespace listtest

#endif
