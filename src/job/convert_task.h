// The worker task of a run: the hooks that a TaskThread is built with, the
// flag that tells whether a worker task exists, and the start of a task from
// the file list.
#ifndef JOB_CONVERT_TASK_H
#define JOB_CONVERT_TASK_H

#include <atomic>

#include "job/convert_run_input.h"

// 0 from the set-up of a worker task to the end of its tear-down, else 1.
extern std::atomic<int> kThreadFinished;

// Set-up, on the building thread: a worker task exists.
void DoPreConvert(void* runInput);
// Run, on the worker: the product's run hook with the run input.
void DoMenuConvert(void* runInput);
// Tear-down, on the worker when the task ends: status 3, the end event
// (unless the main window is being closed), the run input deleted, and
// kThreadFinished 1 as the very last act.
void DoAfterConvert(void* runInput);

// Builds the worker task for the run input, which it owns from then on, and
// starts it.  False when the thread could not be started: the task has then
// been torn down already (run input deleted, status 3, end event queued), so
// the caller only needs to tell the user.
bool StartConvertTask(ConvertRunInput* runInput);

#endif
