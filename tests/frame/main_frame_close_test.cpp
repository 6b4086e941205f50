// Closing the main window in every run state: whether it asks, whether the
// worker is told to break off, and when the window goes.
#include <chrono>
#include <ostream>
#include <thread>

#include "app/run_state.h"
#include "frame/frame_test_support.h"
#include "job/convert_task.h"
#include "support/dialog_recorder.h"
#include "support/gui_test.h"

namespace frametest {
namespace {

const char kQuestion[] = "The file is converting, do you want to exit this program?";

// kNone means no question is expected; kOkAfterTheRunEnded answers OK but ends the run while the
// question is still up.
enum class Answer { kNone, kOk, kCancel, kOkAfterTheRunEnded };
enum class Outcome { kStays, kGoesAtOnce, kGoesWhenTheWorkerEnds };

// The run status and worker-finished flag forced before closing, how the question is answered,
// whether kConvertBreakForClose must end up set, and what then happens to the frame.
struct CloseCase {
    const char* name;
    int status;
    int threadFinished;
    Answer answer;
    bool expectBreak;
    Outcome outcome;
};

// Readable names in the test listing.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseTest : public FrameTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, AsksBreaksAndGoesAsTheRunStateSays) {
    const CloseCase& c = GetParam();
    ASSERT_TRUE(MakeFrame());
    // The run state is forced directly and no worker thread starts, so a frame waiting for the
    // worker waits until the test itself stores 1 in kThreadFinished.
    kConvertStatus.store(c.status);
    kThreadFinished.store(c.threadFinished);

    // The recorder answers Cancel only in the kCancel case; every other case answers OK.
    guitest::DialogRecorder dialogs(c.answer == Answer::kCancel ? wxID_CANCEL : wxID_OK);
    if (c.answer == Answer::kOkAfterTheRunEnded)
        dialogs.OnDialog([](wxDialog*) {
            kConvertStatus.store(kConvertFinished);
            kThreadFinished.store(1);
        });
    frame_->Close();
    guitest::Pump();

    if (c.answer == Answer::kNone) {
        EXPECT_TRUE(dialogs.Dialogs().empty());
    } else {
        ASSERT_EQ(dialogs.Dialogs().size(), 1u);
        const guitest::RecordedDialog& question = dialogs.Dialogs()[0];
        EXPECT_EQ(question.message, kQuestion);
        EXPECT_EQ(question.caption, "Maroquil PDF Vantelix");
        // The question must offer OK and Cancel, with Cancel as the default button.
        EXPECT_EQ(question.style & (wxOK | wxCANCEL | wxCANCEL_DEFAULT), wxOK | wxCANCEL | wxCANCEL_DEFAULT);
    }
    EXPECT_EQ(kConvertBreakForClose.load(), c.expectBreak);

    switch (c.outcome) {
    case Outcome::kStays:
        EXPECT_FALSE(FrameGone());
        EXPECT_TRUE(frame_->IsShown());
        EXPECT_FALSE(frame_->IsWaitingForWorker());
        ResetRunGlobals();  // no worker really runs
        break;
    case Outcome::kGoesAtOnce:
        EXPECT_TRUE(FrameGone());
        break;
    case Outcome::kGoesWhenTheWorkerEnds:
        EXPECT_FALSE(FrameGone());
        // While it waits for the worker, the frame is hidden but not destroyed.
        EXPECT_FALSE(frame_->IsShown());
        // Waiting, it stays put: well past several polls, and through a
        // second close request, which asks nothing.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 * MainFrame::kWorkerPollMilliseconds));
        frame_->Close();
        guitest::Pump();
        EXPECT_FALSE(FrameGone());
        EXPECT_EQ(dialogs.Dialogs().size(), c.answer == Answer::kNone ? 0u : 1u);
        // Marking the worker ended lets the frame's polling destroy it; WaitFor pumps events, so
        // that polling can run.
        kThreadFinished.store(1);
        EXPECT_TRUE(WaitFor([this] { return FrameGone(); }, 5000));
        break;
    }
}

// Only a running conversion asks. Cancel keeps everything as it was; a pending stop, or a finished
// run whose thread is still alive, waits without asking; idle or fully ended closes at once. The
// break flag is set after OK or when a stop is pending.
INSTANTIATE_TEST_SUITE_P(
    RunStates, CloseTest,
    ::testing::Values(
        CloseCase{"Idle", kConvertIdle, 1, Answer::kNone, false, Outcome::kGoesAtOnce},
        CloseCase{"RunningCancel", kConvertRunning, 0, Answer::kCancel, false, Outcome::kStays},
        CloseCase{"RunningOk", kConvertRunning, 0, Answer::kOk, true, Outcome::kGoesWhenTheWorkerEnds},
        CloseCase{"StopPending", kConvertStopRequested, 0, Answer::kNone, true, Outcome::kGoesWhenTheWorkerEnds},
        CloseCase{"WorkerTearingDown", kConvertFinished, 0, Answer::kNone, false, Outcome::kGoesWhenTheWorkerEnds},
        CloseCase{"FinishedAndEnded", kConvertFinished, 1, Answer::kNone, false, Outcome::kGoesAtOnce},
        CloseCase{"RunEndsWhileAsking", kConvertRunning, 0, Answer::kOkAfterTheRunEnded, true,
                  Outcome::kGoesAtOnce}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// Both Close calls run before any pump, and each one asks again; Cancel leaves the status at
// running and the frame in place.
TEST_F(FrameTest, CancelKeepsTheRunAndTheNextCloseAsksAgain) {
    ASSERT_TRUE(MakeFrame());
    kConvertStatus.store(kConvertRunning);
    kThreadFinished.store(0);
    guitest::DialogRecorder dialogs(wxID_CANCEL);
    frame_->Close();
    frame_->Close();
    guitest::Pump();
    EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{kQuestion, kQuestion}));
    EXPECT_EQ(kConvertStatus.load(), kConvertRunning);
    EXPECT_FALSE(FrameGone());
    // No worker runs, so resetting lets TearDown's wait end at once.
    ResetRunGlobals();
}

}  // namespace
}  // namespace frametest
