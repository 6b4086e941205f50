/*
 * Runs work in a forked child with its output sent to /dev/null, and times it from just before
 * fork until wait4 reaps the child. wait4 also gives the child's peak resident size. The argv
 * overload runs work that calls execvp, so the tool's start-up is counted. ProgramAvailable
 * searches PATH for an executable, and Summarise folds repeated runs into one Measurement.
 */
#include "bench_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {
namespace {

void SilenceOutput() {
    int null = open("/dev/null", O_WRONLY);
    if (null < 0) return;
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    close(null);
}

}  // namespace

Measurement RunMeasured(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return RunMeasured([&args] {
        execvp(args[0], args.data());
        // This is reached only when execvp fails, and the child exits with 127.
        return 127;
    });
}

Measurement RunMeasured(const std::function<int()>& work) {
    Measurement result;
    // Anything still buffered would otherwise be copied into the child and printed twice.
    std::fflush(stdout);
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        SilenceOutput();
        // _exit leaves without flushing the stdio buffers the child inherited from the parent.
        _exit(work());
    }
    // If fork fails, the result stays at zero seconds with ok false.
    if (child < 0) return result;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return result;
    auto end = std::chrono::steady_clock::now();
    result.seconds = std::chrono::duration<double>(end - start).count();
    // This is the child's peak resident size, which Linux reports in KiB.
    result.peakKiB = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

bool ProgramAvailable(const std::string& name) {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    size_t begin = 0;
    while (begin <= path.size()) {
        size_t end = path.find(':', begin);
        // The last PATH entry has no trailing colon and ends at the end of the string.
        if (end == std::string::npos) end = path.size();
        std::string candidate = path.substr(begin, end - begin) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return true;
        begin = end + 1;
    }
    return false;
}

Measurement Summarise(const std::vector<Measurement>& runs) {
    Measurement summary;
    if (runs.empty()) return summary;
    std::vector<double> times;
    summary.ok = true;
    for (const Measurement& run : runs) {
        times.push_back(run.seconds);
        summary.peakKiB = std::max(summary.peakKiB, run.peakKiB);
        summary.ok = summary.ok && run.ok;
    }
    std::sort(times.begin(), times.end());
    // With an even count this takes the upper middle value: sorted times 1, 2, 3, 4 give 3.
    summary.seconds = times[times.size() / 2];
    return summary;
}

}  // namespace bench
