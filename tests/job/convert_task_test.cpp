// The worker task of a run: its hooks, its flag, its start and a whole run
// through it.
#include "job/convert_task.h"

#include <pthread.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "app/app_events.h"
#include "app/product_hooks.h"
#include "app/run_state.h"
#include "job/convert_flow.h"
#include "job/task_thread.h"
#include "job_test_support.h"
#include "support/external_reader.h"

namespace {

using jobtest::RecordedEvent;

// BlockingRun sets the first flag once it is inside the run. The test sets the second to let the
// run return.
std::atomic<bool> gRunStarted{false};
std::atomic<bool> gRunReleased{false};

// Holds the worker, polling every 2 ms until it is released, so the test can check the shared
// state mid-run.
void BlockingRun(void*) {
    gRunStarted = true;
    while (!gRunReleased) wxMilliSleep(2);
}

class ConvertTaskTest : public jobtest::JobTest {
protected:
    void SetUp() override {
        JobTest::SetUp();
        // These flags are globals, so they are reset for each test.
        gRunStarted = false;
        gRunReleased = false;
        kConvertStatus.store(kConvertRunning);
        // Records kThreadFinished at the moment the end event is queued, which shows whether the
        // flag was set before or after that event.
        recorder_.onEvent = [this](const RecordedEvent& e) {
            if (e.type == wxEVT_ENABLE_CONVERT) threadFinishedAtEnd_ = kThreadFinished.load();
        };
    }

    ConvertRunInput* NewInput() {
        // Allocated here and handed to the task; the tests never delete it themselves.
        auto* input = new ConvertRunInput;
        input->outputDir = wxString::FromUTF8(work_.path());
        // Only the user password and its box are set, and there are no items unless a test adds
        // one.
        input->permitInfo.userPassword = "u-secret";
        input->userPasswordChecked = true;
        input->listHandler = &recorder_;
        input->outputPaneHandler = &recorder_;
        input->topWindowHandler = &recorder_;
        input->topWindowId = 2000;
        return input;
    }

    // The end events queued to the top window.
    std::vector<RecordedEvent> EndEvents() const {
        return jobtest::OfType(recorder_.Events(), wxEVT_ENABLE_CONVERT);
    }

    // Teardown must happen exactly once. It must leave the status finished and the flag at 1, and
    // queue one end event to window 2000 with value 0. That event must be queued after the status
    // was set and before the flag was.
    void ExpectTornDownOnceWithEndEvent() {
        EXPECT_EQ(kConvertStatus.load(), kConvertFinished);
        EXPECT_EQ(kThreadFinished.load(), 1);
        const auto ends = EndEvents();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].id, 2000);
        EXPECT_EQ(ends[0].value, 0);
        EXPECT_EQ(ends[0].statusWhenQueued, kConvertFinished) << "the status is 3 before the end event";
        EXPECT_EQ(threadFinishedAtEnd_, 0) << "the flag is set after the end event";
    }

    fixtures::TempDir work_;
    jobtest::RecordingHandler recorder_;
    // Stays -1 until an end event is seen.
    std::atomic<int> threadFinishedAtEnd_{-1};
};

TEST_F(ConvertTaskTest, ThreadFinishedIsZeroFromBuildingToTheEndOfTearDown) {
    // With BlockingRun as the run body, the test can observe the task while its run is held.
    _DoMenuConvert = BlockingRun;
    auto* task = new TaskThread(NewInput(), DoMenuConvert, DoPreConvert, DoAfterConvert);
    EXPECT_EQ(kThreadFinished.load(), 0);

    ASSERT_EQ(task->Execute(), wxTHREAD_NO_ERROR);
    ASSERT_TRUE(jobtest::WaitFor([] { return gRunStarted.load(); }));
    EXPECT_EQ(kThreadFinished.load(), 0);
    EXPECT_EQ(kConvertStatus.load(), kConvertRunning);
    gRunReleased = true;

    ASSERT_TRUE(jobtest::WaitFor([] { return kThreadFinished.load() == 1; }));
    ExpectTornDownOnceWithEndEvent();
}

TEST_F(ConvertTaskTest, UnstartedTaskTearsDownWhenDeleted) {
    auto* task = new TaskThread(NewInput(), DoMenuConvert, DoPreConvert, DoAfterConvert);
    EXPECT_EQ(kThreadFinished.load(), 0);

    // Deleting a task that was never executed still runs the teardown and queues the end event.
    delete task;

    ExpectTornDownOnceWithEndEvent();
}

TEST_F(ConvertTaskTest, CloseLeavesTheEndEventOutYetTheTaskFinishes) {
    // The close flag is set before the start. The task still finishes, but no event at all reaches
    // the recorder.
    kConvertBreakForClose.store(true);
    ASSERT_EQ((new TaskThread(NewInput(), DoMenuConvert, DoPreConvert, DoAfterConvert))->Execute(),
              wxTHREAD_NO_ERROR);

    ASSERT_TRUE(jobtest::WaitFor([] { return kThreadFinished.load() == 1; }));
    EXPECT_EQ(kConvertStatus.load(), kConvertFinished);
    EXPECT_TRUE(recorder_.Events().empty());
}

TEST_F(ConvertTaskTest, TaskThatCannotStartIsTornDownAndReported) {
    // Threads that ask for more stack than the machine has cannot be made.
    pthread_attr_t saved, huge;
    ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
    pthread_attr_init(&huge);
    // A default stack of 1<<44 bytes, 16 TiB, makes thread creation fail inside StartConvertTask.
    pthread_attr_setstacksize(&huge, size_t(1) << 44);
    ASSERT_EQ(pthread_setattr_default_np(&huge), 0);

    const bool started = StartConvertTask(NewInput());

    // The saved defaults are restored right after the start, so later threads are made normally.
    pthread_setattr_default_np(&saved);
    pthread_attr_destroy(&huge);
    pthread_attr_destroy(&saved);
    EXPECT_FALSE(started);
    ExpectTornDownOnceWithEndEvent();
}

TEST_F(ConvertTaskTest, WholeRunThroughTheTaskEndsWithTheEndEvent) {
    // The real run body is put back, because the first test of this file leaves BlockingRun in the
    // hook.
    _DoMenuConvert = VERANTH_DoMenuConvert;
    fixtures::TempDir in;
    fixtures::WritePlainPdf(in.File("a.pdf"), 2);
    ConvertRunInput* input = NewInput();
    // One item: row 0, its full path and its file name.
    input->items.push_back({0, wxString::FromUTF8(in.File("a.pdf")), "a.pdf"});

    ASSERT_TRUE(StartConvertTask(input));

    ASSERT_TRUE(jobtest::WaitFor([] { return kThreadFinished.load() == 1; }));
    ExpectTornDownOnceWithEndEvent();
    const auto events = recorder_.Events();
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events.front().type, wxEVT_DISABLE_BUTTON);
    // The run's last three events are row 0's finished cell, the button enable and the end event,
    // in that order.
    EXPECT_TRUE(jobtest::IsCell(events[events.size() - 3], kRenderFinished));
    EXPECT_EQ(events[events.size() - 2].type, wxEVT_ENABLE_BUTTON);
    EXPECT_EQ(events.back().type, wxEVT_ENABLE_CONVERT);
    EXPECT_EQ(reader::QpdfCheck(work_.File("a_encryption.pdf"), "u-secret"), 0);
}

}  // namespace
