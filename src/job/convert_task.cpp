#include "job/convert_task.h"

#include "app/product_hooks.h"
#include "app/run_state.h"
#include "job/run_reports.h"
#include "job/task_thread.h"

std::atomic<int> kThreadFinished{1};

void DoPreConvert(void* /*runInput*/) { kThreadFinished.store(0); }

void DoMenuConvert(void* runInput) {
    if (_DoMenuConvert) _DoMenuConvert(runInput);
}

void DoAfterConvert(void* runInput) {
    auto* input = static_cast<ConvertRunInput*>(runInput);
    // The top window's handler of the end event reads the status: store it first.
    kConvertStatus.store(kConvertFinished);
    if (input && !kConvertBreakForClose.load()) SendEnableEvent(input);
    delete input;
    kThreadFinished.store(1);
}

bool StartConvertTask(ConvertRunInput* runInput) {
    auto* task = new TaskThread(runInput, DoMenuConvert, DoPreConvert, DoAfterConvert);
    if (task->Execute() == wxTHREAD_NO_ERROR) return true;
    // No thread was made, so the object did not become the toolkit's: its
    // deletion here is the one tear-down of the task.
    delete task;
    return false;
}
