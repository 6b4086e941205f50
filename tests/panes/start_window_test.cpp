// The start/stop pane: which button shows for each run state, the start click
// handed to the file list at once, and the stop request with its log line.
#include "window/main/start_window.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <regex>

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "app/app_events.h"
#include "app/image_util.h"
#include "app/run_state.h"
#include "pane_test_support.h"
#include "support/gui_test.h"
#include "window/base/fj_bitmap_button.h"

namespace {

const std::regex kStopLine("# [0-2][0-9]:[0-5][0-9]:[0-5][0-9] Stop \\[\\] \\[0\\]");

class StartPaneTest : public panetest::PaneTest {
protected:
    void MakePane() {
        pane_ = new StartWindow(new wxBitmap(panetest::PositionBitmap(113, 53)), frame_, 2011, wxPoint(618, 525),
                                wxSize(113, 53));
    }
    FjBitmapButton* Start() const { return wxDynamicCast(pane_->FindWindow(2029), FjBitmapButton); }
    FjBitmapButton* Stop() const { return wxDynamicCast(pane_->FindWindow(2030), FjBitmapButton); }

    // Past the time in which the stop button ignores clicks after it
    // appeared: the desktop's double-click time, at least 300 ms.
    static void WaitPastDoubleClickTime() {
        const int ms = std::max(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC), 300) + 100;
        wxMilliSleep(ms);
        guitest::Pump();
    }

    StartWindow* pane_ = nullptr;
};

TEST_F(StartPaneTest, BothButtonsShareOnePlaceAndTheStartButtonShowsFirst) {
    kConvertStatus.store(kConvertRunning);  // not looked at when the pane is made
    MakePane();
    std::unique_ptr<wxBitmap> start(ImageUtil::GetBitmapResourceP("image/start/start-normal.png", wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(start);
    EXPECT_EQ(pane_->GetButtonSize(), start->GetSize());
    for (FjBitmapButton* button : {Start(), Stop()}) {
        EXPECT_EQ(button->GetRect(), wxRect(wxPoint(0, 0), start->GetSize()));
        // The rounded corner is transparent: the pane's own corner shows.
        const wxBitmap face = panetest::Render(button->GetSize(), [&](wxDC& dc) { button->PaintFace(dc); });
        EXPECT_EQ(panetest::PixelAt(face, 0, 0), panetest::PixelAt(*pane_->GetBackground(), 0, 0));
    }
    EXPECT_TRUE(Start()->IsShown());
    EXPECT_FALSE(Stop()->IsShown());
}

// The theme's start and stop images: one size for all six, within the pane.
TEST_F(StartPaneTest, ButtonImagesShareOneSizeWithinThePane) {
    wxSize common;
    for (const char* button : {"start", "stop"})
        for (const char* state : {"normal", "current", "pressed"}) {
            const wxString name = wxString::Format("image/start/%s-%s.png", button, state);
            std::unique_ptr<wxBitmap> image(ImageUtil::GetBitmapResourceP(name, wxBITMAP_TYPE_PNG));
            ASSERT_TRUE(image) << name;
            if (common == wxSize()) common = image->GetSize();
            EXPECT_EQ(image->GetSize(), common) << name;
        }
    EXPECT_LE(common.x, 113);
    EXPECT_LE(common.y, 53);
}

struct ButtonCase {
    int runState;
    bool stopShown;
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << "state " << c.runState; }
};

class StartPaneButtons : public StartPaneTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(StartPaneButtons, ChangeAndResetShowTheButtonThatFitsTheRunState) {
    const ButtonCase& c = GetParam();
    MakePane();
    Stop()->Disable();  // as left by a stop in an earlier run
    for (auto show : {&StartWindow::ChangeButton, &StartWindow::ResetButton}) {
        kConvertStatus.store(c.runState);
        (pane_->*show)();
        EXPECT_EQ(Stop()->IsShown(), c.stopShown);
        EXPECT_EQ(Start()->IsShown(), !c.stopShown);
        if (c.stopShown) {
            EXPECT_TRUE(Stop()->IsEnabled());
        }
        kConvertStatus.store(c.runState == kConvertRunning ? kConvertIdle : kConvertRunning);
        (pane_->*show)();
        EXPECT_EQ(Stop()->IsShown(), !c.stopShown) << "and back";
    }
}

INSTANTIATE_TEST_SUITE_P(RunStates, StartPaneButtons,
                         ::testing::Values(ButtonCase{kConvertIdle, false}, ButtonCase{kConvertRunning, true},
                                           ButtonCase{kConvertStopRequested, false},
                                           ButtonCase{kConvertFinished, false}));

TEST_F(StartPaneTest, StopDuringARunAsksOnceLogsOnceAndDisablesTheButton) {
    MakePane();
    kConvertStatus.store(kConvertRunning);
    pane_->ChangeButton();
    WaitPastDoubleClickTime();

    panetest::Click(Stop());
    EXPECT_EQ(kConvertStatus.load(), kConvertStopRequested);
    EXPECT_FALSE(Stop()->IsEnabled());
    EXPECT_TRUE(Stop()->IsShown()) << "until the run has ended";
    panetest::Click(Stop());  // a click that still reaches it changes nothing

    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], kStopLine)) << lines[0];
    EXPECT_EQ(kConvertStatus.load(), kConvertStopRequested);
}

// A double-click on start: its second click lands on the stop button, which
// has just appeared in the same place.  That click must not stop the run; a
// click after the double-click time does.
TEST_F(StartPaneTest, StopIgnoresClicksInTheDoubleClickTimeAfterItAppears) {
    MakePane();
    onStartClicked_ = [this] {
        kConvertStatus.store(kConvertRunning);
        pane_->ChangeButton();
    };
    panetest::Click(Start());
    ASSERT_TRUE(Stop()->IsShown());
    panetest::Click(Stop());
    EXPECT_EQ(kConvertStatus.load(), kConvertRunning);
    EXPECT_TRUE(Stop()->IsEnabled());
    EXPECT_TRUE(LogLines().empty());

    WaitPastDoubleClickTime();
    panetest::Click(Stop());
    EXPECT_EQ(kConvertStatus.load(), kConvertStopRequested);
    EXPECT_FALSE(Stop()->IsEnabled());
    EXPECT_EQ(LogLines().size(), 1u);
}

class StartPaneIdleStop : public StartPaneTest, public ::testing::WithParamInterface<int> {};

TEST_P(StartPaneIdleStop, StopOutsideARunChangesNothingAndLogsNothing) {
    MakePane();
    Stop()->Show();
    kConvertStatus.store(GetParam());
    panetest::Click(Stop());
    EXPECT_EQ(kConvertStatus.load(), GetParam());
    EXPECT_TRUE(Stop()->IsEnabled());
    EXPECT_TRUE(LogLines().empty());
}

INSTANTIATE_TEST_SUITE_P(RunStates, StartPaneIdleStop,
                         ::testing::Values(kConvertIdle, kConvertStopRequested, kConvertFinished));

TEST_F(StartPaneTest, StartIsHandledByTheFileListBeforeTheClickReturns) {
    MakePane();
    // What the file list does when its checks pass.
    onStartClicked_ = [this] {
        kConvertStatus.store(kConvertRunning);
        pane_->ChangeButton();
    };
    panetest::Click(Start());
    EXPECT_EQ(startClicks_, std::vector<int>{1});
    EXPECT_TRUE(Stop()->IsShown());
    EXPECT_FALSE(Start()->IsShown());
}

TEST_F(StartPaneTest, StartWithoutAFileListDoesNothing) {
    MakePane();
    fileList_->Destroy();
    guitest::ProcessIdle();
    panetest::Click(Start());
    EXPECT_TRUE(startClicks_.empty());
    EXPECT_EQ(kConvertStatus.load(), kConvertIdle);
    EXPECT_TRUE(Start()->IsShown());
}

TEST_F(StartPaneTest, MissingImagesGiveSmallButtonsWithoutImages) {
    fixtures::TempDir noTheme;
    UseInstallFolder(noTheme.path());
    MakePane();
    EXPECT_EQ(Start()->GetSize(), Stop()->GetSize());
    EXPECT_GT(Start()->GetSize().x, 0);
    EXPECT_LE(Start()->GetSize().x, 113);
    EXPECT_LE(Start()->GetSize().y, 53);
    for (FjBitmapButton* button : {Start(), Stop()})
        panetest::Render(button->GetSize(), [&](wxDC& dc) { button->PaintFace(dc); });
    kConvertStatus.store(kConvertRunning);
    pane_->ChangeButton();
    WaitPastDoubleClickTime();
    panetest::Click(Stop());
    EXPECT_EQ(kConvertStatus.load(), kConvertStopRequested);
}

}  // namespace
