#include "pane_test_support.h"

#include <wx/image.h>
#include <wx/panel.h>

#include "app/app_events.h"
#include "app/app_util.h"
#include "app/run_state.h"
#include "support/built_theme.h"
#include "support/daily_log.h"
#include "support/gui_test.h"

namespace panetest {

void SendMouse(wxWindow* window, wxEventType type) { guitest::SendMouse(window, type, wxPoint(2, 2)); }

void Click(wxWindow* window) {
    SendMouse(window, wxEVT_LEFT_DOWN);
    SendMouse(window, wxEVT_LEFT_UP);
}

wxBitmap PositionBitmap(int width, int height) {
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.SetRGB(x, y, x & 255, y & 255, (x >> 8) * 64 + 16);
    return wxBitmap(image, 24);
}

wxBitmap Render(const wxSize& size, const std::function<void(wxDC&)>& draw) {
    return guitest::Render(size, *wxBLACK, draw);
}

namespace {

void ResetRunState() {
    kConvertStatus.store(kConvertIdle);
    kConvertBreakForClose.store(false);
}

}  // namespace

void PaneTest::SetUp() {
    ResetRunState();
    if (!guitest::UseBuiltTheme()) return;
    home_ = std::make_unique<fixtures::TempDir>();
    kAppSupportDir = wxString::FromUTF8(home_->path());

    frame_ = new wxFrame(nullptr, wxID_ANY, "pane test", wxPoint(0, 0), wxSize(800, 620));
    fileList_ = new wxPanel(frame_, kIdFileList, wxPoint(0, 0), wxSize(10, 10));
    fileList_->Bind(wxEVT_COMMAND_MENU_SELECTED, [this](wxCommandEvent&) { ++settingCommands_; }, kIdSettingChanged);
    fileList_->Bind(wxEVT_START_CLICKED, [this](wxCommandEvent& event) {
        EXPECT_EQ(event.GetId(), kIdFileList);
        startClicks_.push_back(event.GetInt());
        if (onStartClicked_) onStartClicked_();
    });
}

void PaneTest::TearDown() {
    guitest::ProcessPendingEvents();
    if (frame_) frame_->Destroy();
    guitest::ProcessIdle();
    AppUtil::SetInstallDirectoryOverride(wxEmptyString);
    kAppSupportDir.clear();
    home_.reset();
    ResetRunState();
}

void PaneTest::UseInstallFolder(const std::string& folder) {
    AppUtil::SetInstallDirectoryOverride(wxString::FromUTF8(folder));
}

std::vector<std::string> PaneTest::LogLines() const {
    return guitest::DailyLogLines(home_->path());
}

}  // namespace panetest
