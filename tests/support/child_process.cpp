/*
 * Runs a program in a forked child with its own folder, environment, arguments and optional input,
 * with its output and errors in one file. WaitExit and Running poll it without blocking and set
 * reaped_ once waitpid collects it; the destructor kills and collects any child not yet reaped, so
 * none is left behind.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace fixtures {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool ChildProcess::Start(const std::string& program, const std::string& cwd,
                         const std::map<std::string, std::string>& env, const std::string& stderrFile,
                         const std::vector<std::string>& args, const std::string& stdinFile) {
    // The argument vector is built before fork, so the child only changes its own state and then
    // execs.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    reaped_ = false;  // a second start of the same object
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
        // Exit code 126 marks a failed set-up (folder or standard input), 127 a failed exec.
        if (chdir(cwd.c_str()) != 0) _exit(126);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        // When this file cannot be opened, output stays on the test's own streams.
        int fd = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 2);
            dup2(fd, 1);
            close(fd);
        }
        if (!stdinFile.empty()) {
            const int in = open(stdinFile.c_str(), O_RDONLY);
            if (in < 0 || dup2(in, 0) < 0) _exit(126);
            close(in);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return true;
}

bool ChildProcess::WaitExit(int timeoutMs, int* exitCode) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!reaped_) {
        int status = 0;
        // Polls every 20 ms, so a hung child gives false once the time is up; a child already
        // reaped gives true at once and leaves exitCode untouched.
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            reaped_ = true;
            if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return true;
        }
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool ChildProcess::Running() {
    if (reaped_ || pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        return false;
    }
    return true;
}

}  // namespace fixtures
