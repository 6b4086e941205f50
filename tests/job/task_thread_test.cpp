// The generic worker thread: where and when its three hooks run.
#include "job/task_thread.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "job_test_support.h"

namespace {

// One entry per hook call: which hook ran, the user data it was handed, and the thread it ran on,
// so the tests can check order and thread together.
struct HookCall {
    std::string hook;
    void* userData;
    wxThreadIdType thread;
};

// Run and teardown hooks append from the worker thread while the test thread reads, so every
// access to gCalls goes through gMutex; gTeardowns is atomic so WaitFor can poll it without the
// lock.
std::mutex gMutex;
std::vector<HookCall> gCalls;
std::atomic<int> gTeardowns{0};

void Record(const char* hook, void* userData) {
    std::lock_guard<std::mutex> lock(gMutex);
    gCalls.push_back({hook, userData, wxThread::GetCurrentId()});
}
void RecordSetup(void* data) { Record("setup", data); }
void RecordRun(void* data) { Record("run", data); }
void RecordTeardown(void* data) {
    Record("teardown", data);
    // Counted after Record returns, so once the count reaches 1 the teardown entry is already in
    // gCalls.
    ++gTeardowns;
}

// Copies the names under the lock, giving the test a snapshot it can compare while the worker may
// still be running.
std::vector<std::string> HookNames() {
    std::lock_guard<std::mutex> lock(gMutex);
    std::vector<std::string> names;
    for (const auto& call : gCalls) names.push_back(call.hook);
    return names;
}

class TaskThreadTest : public ::testing::Test {
protected:
    // The records are globals that outlive each test, so every test starts from an empty list and
    // a zero teardown count.
    void SetUp() override {
        std::lock_guard<std::mutex> lock(gMutex);
        gCalls.clear();
        gTeardowns = 0;
    }
    int data_ = 0;
};

TEST_F(TaskThreadTest, SetUpRunsWhileBuildingAndTearDownWhenAnUnstartedTaskIsDeleted) {
    auto* task = new TaskThread(&data_, RecordRun, RecordSetup, RecordTeardown);
    EXPECT_EQ(HookNames(), (std::vector<std::string>{"setup"}));

    delete task;

    EXPECT_EQ(HookNames(), (std::vector<std::string>{"setup", "teardown"}));
    // No worker was started here, so only this thread has touched gCalls and it is read without
    // the lock.
    EXPECT_EQ(gCalls[0].thread, wxThread::GetCurrentId());
    EXPECT_EQ(gCalls[1].userData, &data_);
}

TEST_F(TaskThreadTest, RunAndTearDownFollowOnTheWorker) {
    auto* task = new TaskThread(&data_, RecordRun, RecordSetup, RecordTeardown);
    ASSERT_EQ(task->Execute(), wxTHREAD_NO_ERROR);

    // The test keeps no thread to join; it polls until teardown, the last hook expected, has been
    // recorded.
    ASSERT_TRUE(jobtest::WaitFor([] { return gTeardowns.load() == 1; }));
    EXPECT_EQ(HookNames(), (std::vector<std::string>{"setup", "run", "teardown"}));
    // Held through the remaining checks, which index gCalls directly rather than through the
    // HookNames snapshot.
    std::lock_guard<std::mutex> lock(gMutex);
    EXPECT_EQ(gCalls[0].thread, wxThread::GetCurrentId());
    EXPECT_NE(gCalls[1].thread, wxThread::GetCurrentId());
    EXPECT_EQ(gCalls[2].thread, gCalls[1].thread);
    for (const auto& call : gCalls) EXPECT_EQ(call.userData, &data_) << call.hook;
}

TEST_F(TaskThreadTest, TaskWithoutRunHookStillTearsDown) {
    // Null run and setup hooks: only the teardown entry may appear.
    ASSERT_EQ((new TaskThread(&data_, nullptr, nullptr, RecordTeardown))->Execute(), wxTHREAD_NO_ERROR);

    ASSERT_TRUE(jobtest::WaitFor([] { return gTeardowns.load() == 1; }));
    EXPECT_EQ(HookNames(), (std::vector<std::string>{"teardown"}));
}

TEST_F(TaskThreadTest, RegisteredHooksAreTheOnesThatRun) {
    auto* task = new TaskThread();
    // Each Regist method returns the task it was called on, so the calls chain and the chain's
    // result equals task.
    EXPECT_EQ(task->RegistRunTask(RecordRun)->RegistTeardownTask(RecordTeardown), task);
    ASSERT_EQ(task->Execute(), wxTHREAD_NO_ERROR);

    ASSERT_TRUE(jobtest::WaitFor([] { return gTeardowns.load() == 1; }));
    EXPECT_EQ(HookNames(), (std::vector<std::string>{"run", "teardown"}));
}

}  // namespace
