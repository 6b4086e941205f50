// Support for tests of window code: the test executable's main starts a wx
// application without a window (see gui_test_main.cpp) and turns every
// toolkit assertion into a test failure unless a test has said it expects
// assertions with an AssertCapture.  Likewise every modal dialog that no
// DialogRecorder answers fails the running test at once, naming the dialog,
// and is answered with Cancel instead of waiting for a user who never comes,
// unless the test shows its own dialogs for real (RealModalDialogs).
#ifndef TESTS_SUPPORT_GUI_TEST_H
#define TESTS_SUPPORT_GUI_TEST_H

#include <string>
#include <vector>

#include <wx/string.h>

namespace guitest {

// While alive, toolkit assertions are recorded here instead of failing the
// running test.  Each record is "<condition>|<message>".
class AssertCapture {
public:
    AssertCapture();
    ~AssertCapture();
    AssertCapture(const AssertCapture&) = delete;
    AssertCapture& operator=(const AssertCapture&) = delete;

    const std::vector<std::string>& Records() const { return records_; }
    // True when some record's message contains the text.
    bool Saw(const std::string& text) const;
    void Record(const std::string& record) { records_.push_back(record); }

private:
    AssertCapture* previous_;
    std::vector<std::string> records_;
};

// While alive, modal dialogs that no DialogRecorder answers are shown for
// real: for tests that show a dialog and end its modal loop themselves.
class RealModalDialogs {
public:
    RealModalDialogs();
    ~RealModalDialogs();
    RealModalDialogs(const RealModalDialogs&) = delete;
    RealModalDialogs& operator=(const RealModalDialogs&) = delete;
};

// Delivers the events queued with QueueEvent / wxQueueEvent.
void ProcessPendingEvents();
// Runs idle handling, which is when windows marked for destruction go.
void ProcessIdle();
// Pending events, idle and a short yield: what a real event loop would do.
void Pump(int rounds = 3);

}  // namespace guitest

#endif
