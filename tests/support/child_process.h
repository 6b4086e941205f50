// Starts a program as a child process of the test, in a folder of its own
// with extra environment variables (and, when asked, arguments and a file
// on its standard input), and waits for its end within a time.
#ifndef TESTS_SUPPORT_CHILD_PROCESS_H
#define TESTS_SUPPORT_CHILD_PROCESS_H

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace fixtures {

// A program started with extra environment variables, its standard output
// and error going to a file.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();  // kills a process that is still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Start(const std::string& program, const std::string& cwd, const std::map<std::string, std::string>& env,
               const std::string& stderrFile, const std::vector<std::string>& args = {},
               const std::string& stdinFile = std::string());
    // True when it exited within the time; `exitCode` is -1 for a signal.
    bool WaitExit(int timeoutMs, int* exitCode);
    bool Running();
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};

}  // namespace fixtures

#endif
