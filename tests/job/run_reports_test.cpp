// What the job sends outside a run's loop: the start event to the top window
// and the stop button's log line.
#include "job/run_reports.h"

#include <regex>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

#include "app/app_events.h"
#include "job_test_support.h"

namespace {

using RunReportsTest = jobtest::JobTest;

TEST_F(RunReportsTest, DisableWindowEventGoesToTheTopWindowWithItsId) {
    auto* frame = new wxFrame(nullptr, 2000, "top");
    wxWindow* previousTop = wxTheApp->GetTopWindow();
    wxTheApp->SetTopWindow(frame);
    jobtest::RecordingHandler recorder;
    frame->PushEventHandler(&recorder);

    SendDisableWindowEvent();

    frame->PopEventHandler();
    wxTheApp->SetTopWindow(previousTop);
    frame->Destroy();
    const auto events = recorder.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, wxEVT_DISABLE_CONVERT);
    EXPECT_EQ(events[0].id, 2000);
}

TEST_F(RunReportsTest, StopLineCarriesAnEmptyTextAndCodeZero) {
    WriteMsgToLogFile("Stop", "", 0);

    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(# \d\d:\d\d:\d\d Stop \[\] \[0\])"))) << lines[0];
}

}  // namespace
