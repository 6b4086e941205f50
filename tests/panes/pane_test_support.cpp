#include "pane_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "app/app_events.h"
#include "app/app_util.h"
#include "app/run_state.h"
#include "support/gui_test.h"

namespace panetest {

void SendMouse(wxWindow* window, wxEventType type) {
    wxMouseEvent event(type);
    event.SetEventObject(window);
    event.SetId(window->GetId());
    event.SetPosition(wxPoint(2, 2));
    if (type == wxEVT_LEFT_DOWN) event.SetLeftDown(true);
    window->GetEventHandler()->ProcessEvent(event);
}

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

wxColour PixelAt(const wxBitmap& bitmap, int x, int y) {
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxBitmap Render(const wxSize& size, const std::function<void(wxDC&)>& draw) {
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        draw(dc);
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap;
}

namespace {

void ResetRunState() {
    kConvertStatus.store(kConvertIdle);
    kConvertBreakForClose.store(false);
}

void RegisterImageLoading() {
    static bool done = false;
    if (done) return;
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxInitAllImageHandlers();
    done = true;
}

}  // namespace

void PaneTest::SetUp() {
    ResetRunState();
    RegisterImageLoading();
    const char* bin = std::getenv("VANTELIX_BIN_DIR");
    ASSERT_TRUE(bin) << "run through ctest, which says where the built data lies";
    UseInstallFolder(bin);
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
    std::vector<std::string> files;
    const std::filesystem::path folder = std::filesystem::path(home_->path()) / "Log";
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> lines;
    for (const auto& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
}

}  // namespace panetest
