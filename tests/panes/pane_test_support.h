// Shared pieces of the pane tests: a fixture that gives each test a frame,
// a stand-in for the file list (window 2007) that counts the settings
// commands and takes start clicks, a fresh per-user folder, the built theme
// archive, and clean run-state globals; plus mouse clicks and small bitmaps.
#ifndef TESTS_PANES_PANE_TEST_SUPPORT_H
#define TESTS_PANES_PANE_TEST_SUPPORT_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/frame.h>

#include "support/pdf_fixtures.h"
#include "support/window_probe.h"

namespace panetest {

// A press and a release on the window, through its own mouse handling.
void Click(wxWindow* window);
void SendMouse(wxWindow* window, wxEventType type);

// A bitmap whose every pixel tells where it is: red = x, green = y.
wxBitmap PositionBitmap(int width, int height);
using guitest::PixelAt;
// A bitmap of the size drawn by `draw` over black.
wxBitmap Render(const wxSize& size, const std::function<void(wxDC&)>& draw);

class PaneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Commands 2036 that reached the file list stand-in so far.
    int SettingCommands() const { return settingCommands_; }
    // Lines of the daily log(s) in the test's per-user folder.
    std::vector<std::string> LogLines() const;
    // Theme images come from this folder's "Themes/default.zip" from now on
    // (the built one unless a test says otherwise).
    void UseInstallFolder(const std::string& folder);

    wxFrame* frame_ = nullptr;
    wxWindow* fileList_ = nullptr;
    std::unique_ptr<fixtures::TempDir> home_;
    int settingCommands_ = 0;
    // Start clicks seen by the stand-in: the event's integer, and whether a
    // hook ran inside the handler.
    std::vector<int> startClicks_;
    std::function<void()> onStartClicked_;
};

}  // namespace panetest

#endif
