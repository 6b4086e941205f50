// A detached worker thread built from a user-data pointer and three hooks:
// set-up (runs at once, on the thread that builds the object), run (on the
// worker) and tear-down (on the worker, when the toolkit deletes the object
// after the run).  The class knows nothing of what the hooks do.
#ifndef JOB_TASK_THREAD_H
#define JOB_TASK_THREAD_H

#include <wx/thread.h>

class TaskThread : public wxThread {
public:
    typedef void (*Hook)(void* userData);

    TaskThread();
    // Stores the values, then calls the set-up hook with the user data.
    TaskThread(void* userData, Hook run, Hook setup, Hook teardown);
    // Calls the tear-down hook with the user data.
    ~TaskThread() override;

    // Creates the thread with the default stack size and starts it.  On an
    // error the thread never ran: the object is still the caller's to delete.
    wxThreadError Execute();

    TaskThread* RegistRunTask(Hook run);
    TaskThread* RegistSetupTask(Hook setup);
    TaskThread* RegistTeardownTask(Hook teardown);

protected:
    ExitCode Entry() override;

private:
    void* userData_ = nullptr;
    Hook run_ = nullptr;
    Hook setup_ = nullptr;
    Hook teardown_ = nullptr;
};

#endif
