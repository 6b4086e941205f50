// Runs one measured command in a child process: wall time from fork to
// exit and the child's peak resident memory, read with wait4.
#ifndef BENCH_BENCH_PROCESS_H
#define BENCH_BENCH_PROCESS_H

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Measurement {
    double seconds = 0;
    long peakKiB = 0;
    bool ok = false;  // exited with status 0
};

// Executes a program.
Measurement RunMeasured(const std::vector<std::string>& argv);
// Runs work in a forked child without exec, as a library call inside a
// running program; work answers the exit status.
Measurement RunMeasured(const std::function<int()>& work);
bool ProgramAvailable(const std::string& name);

// Median time of the runs and the largest peak memory among them.
Measurement Summarise(const std::vector<Measurement>& runs);

}  // namespace bench

#endif
