#include "support/recording_opener.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/gui_test.h"

namespace guitest {

RecordingOpener::RecordingOpener() {
    const char* path = std::getenv("PATH");
    previousPath_ = path ? path : "";
    // The first start is written to a side file and moved into place, so a
    // reader never sees half of it.
    const std::string script = dir_.File("xdg-open");
    fixtures::WriteTextFile(script,
                            "#!/bin/sh\n"
                            "printf '%s\\n' \"$@\" >> '" + dir_.File("arguments") + "'\n"
                            "if [ ! -e '" + dir_.File("first") + "' ]; then\n"
                            "  { echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + dir_.File("first.tmp") +
                                "'\n"
                                "  mv '" + dir_.File("first.tmp") + "' '" + dir_.File("first") + "'\n"
                                "fi\n");
    chmod(script.c_str(), 0755);
    setenv("PATH", (dir_.path() + ":" + previousPath_).c_str(), 1);
}

RecordingOpener::~RecordingOpener() { setenv("PATH", previousPath_.c_str(), 1); }

std::string RecordingOpener::Arguments() const { return fixtures::ReadFileBytes(dir_.File("arguments")); }

std::string RecordingOpener::FirstStart() const {
    const std::string first = dir_.File("first");
    for (int i = 0; i < 200 && !std::filesystem::exists(first); ++i) {
        Pump(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return fixtures::ReadFileBytes(first);
}

}  // namespace guitest
