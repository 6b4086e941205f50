/*
 * Plants a shell script named xdg-open in a private temporary folder and puts that folder first on
 * PATH. Each run of the script appends its arguments to one file, and only the first run also
 * writes a file with the count followed by the arguments. The readers poll these files through
 * PollFiveSeconds, and the destructor restores the PATH saved at construction.
 */
#include "support/recording_opener.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace fixtures {

namespace {

// The waits poll every 25 ms for about five seconds.
bool PollFiveSeconds(const std::function<bool()>& done, const std::function<void()>& whileWaiting) {
    // 200 looks at 25 ms each make five seconds, and one last look after the final sleep still
    // catches a file that appeared at the very end.
    for (int i = 0; i < 200; ++i) {
        if (done()) return true;
        if (whileWaiting) whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return done();
}

}  // namespace

RecordingOpener::RecordingOpener() {
    const char* path = std::getenv("PATH");
    // An unset PATH is saved as empty and is restored as empty, not unset.
    previousPath_ = path ? path : "";
    // The first start is written to a side file and moved into place, so a
    // reader never sees half of it.
    const std::string script = dir_.File("xdg-open");
    WriteTextFile(script, "#!/bin/sh\n"
                          "printf '%s\\n' \"$@\" >> '" + dir_.File("arguments") + "'\n"
                          "if [ ! -e '" + dir_.File("first") + "' ]; then\n"
                          "  { echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + dir_.File("first.tmp") +
                              "'\n"
                              "  mv '" + dir_.File("first.tmp") + "' '" + dir_.File("first") + "'\n"
                              "fi\n");
    // The script must be executable for a PATH lookup to run it.
    chmod(script.c_str(), 0755);
    setenv("PATH", (dir_.path() + ":" + previousPath_).c_str(), 1);
}

RecordingOpener::~RecordingOpener() { setenv("PATH", previousPath_.c_str(), 1); }

std::string RecordingOpener::Arguments() const { return ReadFileBytes(dir_.File("arguments")); }

std::string RecordingOpener::FirstStart(const std::function<void()>& whileWaiting) const {
    const std::string first = dir_.File("first");
    PollFiveSeconds([&] { return std::filesystem::exists(first); }, whileWaiting);
    // On time-out the file is still absent, and reading it yields an empty string.
    return ReadFileBytes(first);
}

bool RecordingOpener::WaitForArguments(int count) const {
    const auto recorded = [&] {
        const std::string arguments = Arguments();
        // Each argument is written with a trailing newline, so counting newlines counts arguments;
        // an argument that itself contains a newline counts more than once.
        return std::count(arguments.begin(), arguments.end(), '\n') >= count;
    };
    return PollFiveSeconds(recorded, nullptr);
}

}  // namespace fixtures
