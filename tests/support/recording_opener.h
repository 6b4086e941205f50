// A stand-in "xdg-open" put first on PATH for as long as the object lives:
// tests see what the program asked the desktop to open, and nothing opens.
// A program started meanwhile as a child process inherits it.
#ifndef TESTS_SUPPORT_RECORDING_OPENER_H
#define TESTS_SUPPORT_RECORDING_OPENER_H

#include <functional>
#include <string>

#include "support/pdf_fixtures.h"

namespace fixtures {

class RecordingOpener {
public:
    RecordingOpener();
    // PATH is put back however the test ends.
    ~RecordingOpener();
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // Every argument of every start so far, each on a line of its own.
    std::string Arguments() const;
    // The first start's number of arguments and then its arguments, each on
    // a line of its own; waits for it up to about five seconds, calling
    // `whileWaiting` between looks. Empty on time-out.
    std::string FirstStart(const std::function<void()>& whileWaiting = nullptr) const;
    // Waits up to about five seconds until `count` arguments were recorded.
    bool WaitForArguments(int count) const;

private:
    TempDir dir_;
    std::string previousPath_;
};

}  // namespace fixtures

namespace guitest {

// The stand-in for tests of windows in this process: it runs the event loop
// while it waits.
class RecordingOpener : public fixtures::RecordingOpener {
public:
    std::string FirstStart() const;
};

}  // namespace guitest

#endif
