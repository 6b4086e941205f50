// A stand-in "xdg-open" put first on PATH for as long as the object lives:
// tests see what the program asked the desktop to open, and nothing opens.
#ifndef TESTS_SUPPORT_RECORDING_OPENER_H
#define TESTS_SUPPORT_RECORDING_OPENER_H

#include <string>

#include "support/pdf_fixtures.h"

namespace guitest {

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
    // a line of its own; waits for it up to about five seconds, running the
    // event loop meanwhile. Empty on time-out.
    std::string FirstStart() const;

private:
    fixtures::TempDir dir_;
    std::string previousPath_;
};

}  // namespace guitest

#endif
