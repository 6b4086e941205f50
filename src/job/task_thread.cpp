/*
 * Wraps wxThread so that callers supply behaviour as plain function hooks sharing one user-data
 * pointer. Every hook goes through CallHook, which skips a null hook and swallows any exception.
 */
#include "job/task_thread.h"

namespace {

// Nothing may escape into the toolkit's thread machinery.
void CallHook(TaskThread::Hook hook, void* userData) {
    if (!hook) return;
    try {
        hook(userData);
    } catch (...) {
    }
}

}  // namespace

// No hook is called here, so a set-up hook registered later with RegistSetupTask never runs.
TaskThread::TaskThread() : wxThread(wxTHREAD_DETACHED) {}

TaskThread::TaskThread(void* userData, Hook run, Hook setup, Hook teardown)
    : wxThread(wxTHREAD_DETACHED), userData_(userData), run_(run), setup_(setup), teardown_(teardown) {
    CallHook(setup_, userData_);
}

TaskThread::~TaskThread() { CallHook(teardown_, userData_); }

wxThreadError TaskThread::Execute() {
    // Run() after a failed Create() would only trip the toolkit's checks.
    wxThreadError error = Create(0);
    if (error != wxTHREAD_NO_ERROR) return error;
    return Run();
}

TaskThread* TaskThread::RegistRunTask(Hook run) {
    run_ = run;
    return this;
}

TaskThread* TaskThread::RegistSetupTask(Hook setup) {
    setup_ = setup;
    return this;
}

TaskThread* TaskThread::RegistTeardownTask(Hook teardown) {
    teardown_ = teardown;
    return this;
}

wxThread::ExitCode TaskThread::Entry() {
    CallHook(run_, userData_);
    // The exit code is 0 whatever the hook did.
    return 0;
}
