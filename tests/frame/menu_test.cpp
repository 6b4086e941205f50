// The menu frame: its menu bar, the list commands it hands to the file list
// at once, the log folder, and the one item switched off during a run.
#include <filesystem>

#include <wx/panel.h>

#include "app/app_events.h"
#include "app/run_state.h"
#include "frame/frame_test_support.h"
#include "support/gui_test.h"
#include "support/recording_opener.h"

namespace frametest {
namespace {

// A separate frame of the MainFramePdf class holding only a menu bar; menu choices go straight to
// its event handler.
class MenuTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        menuFrame_ = new MainFramePdf;
        menuFrame_->Create(2000, "menus", wxDefaultPosition, wxSize(300, 200));
        // The menu bar is not made by Create alone; every test here needs it.
        menuFrame_->CreateMenuBar();
    }
    void TearDown() override {
        // Destroyed before FrameTest::TearDown frees the globals it was created with.
        menuFrame_->Destroy();
        FrameTest::TearDown();
    }
    // ProcessEvent runs the handler synchronously, so its effects are visible when Choose returns.
    void Choose(int id) {
        wxCommandEvent choose(wxEVT_MENU, id);
        menuFrame_->GetEventHandler()->ProcessEvent(choose);
    }
    MainFramePdf* menuFrame_ = nullptr;
};

TEST_F(MenuTest, TheMenuBarHoldsTheItemsInTheirOrder) {
    wxMenuBar* bar = menuFrame_->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Help");
    // Separators are listed as (-1, ""); for other items the id, label and normal kind are
    // checked.
    const struct {
        int menu;
        std::vector<std::pair<int, std::string>> items;  // id and label; separators as (-1, "")
    } menus[] = {{0, {{500, "Add File(s)..."}, {502, "Open log file directory"}, {-1, ""}}},
                 {1,
                  {{510, "Help"},
                   {-1, ""},
                   {513, "Support"},
                   {-1, ""},
                   {514, "Check for Update"},
                   {wxID_ABOUT, "About Maroquil PDF Vantelix"}}}};
    for (const auto& m : menus) {
        const wxMenuItemList& items = bar->GetMenu(m.menu)->GetMenuItems();
        ASSERT_EQ(items.size(), m.items.size());
        size_t i = 0;
        for (wxMenuItem* item : items) {
            SCOPED_TRACE(i);
            const auto& expected = m.items[i++];
            if (expected.first == -1) {
                EXPECT_TRUE(item->IsSeparator());
                continue;
            }
            EXPECT_EQ(item->GetId(), expected.first);
            EXPECT_EQ(Utf8(item->GetItemLabel()), expected.second);
            EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
        }
    }
}

TEST_F(MenuTest, ListCommandsReachTheFileListAtOnce) {
    auto* host = new wxFrame(nullptr, wxID_ANY, "host");
    auto* list = new wxPanel(host, kIdFileList);
    std::vector<int> commands;
    std::vector<std::string> selections;
    list->Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
        commands.push_back(event.GetId());
        EXPECT_EQ(event.GetEventObject(), menuFrame_);
    });
    list->Bind(wxEVT_MENU_SELECT_ALL, [&](wxCommandEvent& e) { selections.push_back("all " + std::to_string(e.GetId())); });
    list->Bind(wxEVT_MENU_SELECT_INVERT, [&](wxCommandEvent& e) { selections.push_back("invert " + std::to_string(e.GetId())); });

    // The eight choices reach the panel as six menu commands, in this order, and two selection
    // events that carry id 2007. All of them are recorded without a pump, so they are delivered at
    // once.
    for (int id : {500, 501, 504, 505, 508, 509, 506, 507}) Choose(id);
    EXPECT_EQ(commands, (std::vector<int>{2016, 2017, 2019, 2018, 2020, 2021}));
    EXPECT_EQ(selections, (std::vector<std::string>{"all 2007", "invert 2007"}));
    host->Destroy();
}

TEST_F(MenuTest, OnlyAddFilesIsSwitchedOffForARun) {
    // Passing false is the run-time switch; all the other items must stay enabled.
    menuFrame_->EnableMenuItem(false);
    for (int id : {500, 502, 510, 513, 514, static_cast<int>(wxID_ABOUT)})
        EXPECT_EQ(menuFrame_->GetMenuBar()->IsEnabled(id), id != 500) << id;
    menuFrame_->EnableMenuItem(true);
    EXPECT_TRUE(menuFrame_->GetMenuBar()->IsEnabled(500));
}

TEST_F(MenuTest, TheLogFolderIsCreatedAndShown) {
    // What would be opened is recorded as text lines instead of being shown.
    guitest::RecordingOpener opener;
    const std::string logDir = home_->File("Log");
    // The folder must not exist beforehand, so the test sees the menu choice create it under the
    // temporary home.
    ASSERT_FALSE(std::filesystem::exists(logDir));
    Choose(502);
    EXPECT_TRUE(std::filesystem::is_directory(logDir));
    // The opening may come later, so the test waits; the recorded text must be exactly the folder
    // path and a newline.
    EXPECT_TRUE(WaitFor([&] { return opener.Arguments() == logDir + "\n"; }, 5000)) << opener.Arguments();
}

}  // namespace
}  // namespace frametest
