// The toolbars: their buttons' places from the theme's images, and the list
// commands they queue to the file list.
#include <wx/frame.h>
#include <wx/panel.h>

#include "app/app_events.h"
#include "frame/frame_test_support.h"
#include "support/gui_test.h"
#include "window/base/fj_bitmap_button.h"
#include "window/main/jx_tool_bar.h"
#include "window/main/wz_tool_bar.h"

namespace frametest {
namespace {

// A frame with a stand-in file list (id 2007) that records its commands.
class ToolBarTest : public FrameTest {
protected:
    // Every toolbar under test is a child of host_, so destroying host_ in TearDown destroys them
    // too; the panel gets the file list's id and records each menu command's id.
    void SetUp() override {
        FrameTest::SetUp();
        host_ = new wxFrame(nullptr, wxID_ANY, "host");
        auto* list = new wxPanel(host_, kIdFileList);
        list->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { commands_.push_back(event.GetId()); });
    }
    void TearDown() override {
        host_->Destroy();
        FrameTest::TearDown();
    }
    // A blank 400 by 200 bitmap; each toolbar gets a new one.
    static wxBitmap* Background() { return new wxBitmap(400, 200); }
    // Delivers a button event with that id to the toolbar's handler, as a click on that button
    // would.
    void Click(wxWindow* bar, int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        bar->GetEventHandler()->ProcessEvent(click);
    }

    wxFrame* host_ = nullptr;
    std::vector<int> commands_;
};

TEST_F(ToolBarTest, ButtonsQueueTheirListCommands) {
    auto* bar = new WzToolBar(Background(), host_, kIdToolbar, wxPoint(0, 0), wxSize(128, 172),
                              wxTAB_TRAVERSAL | wxBORDER_NONE);
    Click(bar, WzToolBar::kAddFileButton);
    Click(bar, WzToolBar::kDeleteButton);
    Click(bar, WzToolBar::kClearAllButton);
    // The toolbar queues its commands, so nothing arrives until pending events are processed, and
    // they then come in click order.
    EXPECT_TRUE(commands_.empty()) << "handled only after the clicks";
    guitest::ProcessPendingEvents();
    EXPECT_EQ(commands_, (std::vector<int>{2016, 2019, 2018}));
}

TEST_F(ToolBarTest, ColumnStepsByTheAddButtonsHeightAndRowByEachWidth) {
    auto* column = new WzToolBar(Background(), host_, wxID_ANY, wxPoint(0, 0), wxSize(128, 172), 0);
    const wxSize add = column->GetAddFileButton()->GetSize();
    ASSERT_GT(add.y, 0) << "the theme's toolbar images are missing";
    // The column keeps x at 5 and steps each button down by the Add button's height plus 2, so
    // Clear All sits at 2 * (height + 2).
    EXPECT_EQ(column->GetAddFileButton()->GetPosition(), wxPoint(5, 0));
    EXPECT_EQ(column->GetDeleteButton()->GetPosition(), wxPoint(5, add.y + 2));
    EXPECT_EQ(column->GetClearAllButton()->GetPosition(), wxPoint(5, 2 * (add.y + 2)));
    // Without the theme's images the Add button's height would be 0 and the positions above would
    // tell nothing, hence the assertion before them.
    EXPECT_LE(column->GetClearAllButton()->GetRect().GetBottom(), 172) << "the buttons fit the toolbar";

    auto* row = new JxToolBar(Background(), host_, wxID_ANY, wxPoint(0, 0), wxSize(400, 60), 0);
    // The row starts at x 8 and puts each next button 2 pixels to the right of the previous one's
    // width.
    const int deleteX = 8 + row->GetAddFileButton()->GetSize().x + 2;
    EXPECT_EQ(row->GetAddFileButton()->GetPosition(), wxPoint(8, 0));
    EXPECT_EQ(row->GetDeleteButton()->GetPosition(), wxPoint(deleteX, 0));
    EXPECT_EQ(row->GetClearAllButton()->GetPosition(),
              wxPoint(deleteX + row->GetDeleteButton()->GetSize().x + 2, 0));
    Click(row, JxToolBar::kClearAllButton);
    guitest::ProcessPendingEvents();
    EXPECT_EQ(commands_, std::vector<int>{2018});
}

TEST_F(ToolBarTest, WithoutAFileListTheButtonsDoNothing) {
    auto* bar = new WzToolBar(Background(), host_, wxID_ANY, wxPoint(0, 0), wxSize(128, 172), 0);
    // Moving the panel off the list's id leaves no window to find, so the click's command must be
    // dropped.
    wxWindow::FindWindowById(kIdFileList)->SetId(wxID_ANY);
    Click(bar, WzToolBar::kAddFileButton);
    guitest::ProcessPendingEvents();
    EXPECT_TRUE(commands_.empty());
}

}  // namespace
}  // namespace frametest
