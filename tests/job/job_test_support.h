// Shared pieces of the job tests: an event handler that records what a run
// queues to it (and may react at once), a fixture that gives every test a
// clean set of globals and its own per-user folder, the daily log's lines,
// and a look at an encrypted output through the qpdf command-line tool.
#ifndef TESTS_JOB_JOB_TEST_SUPPORT_H
#define TESTS_JOB_JOB_TEST_SUPPORT_H

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/event.h>

#include "support/pdf_fixtures.h"

namespace jobtest {

struct RecordedEvent {
    wxEventType type = wxEVT_NULL;
    int id = 0;
    int row = -1;         // cell events: the row; wxEVT_CHANGE_CELL_VALUE: its integer
    int column = -1;
    int renderType = -1;  // cell events only
    int value = 0;        // the integer (the percentage of a progress cell)
    int statusWhenQueued = -1;
};

// Takes every queued event, records it and deletes it.  Thread-safe.
class RecordingHandler : public wxEvtHandler {
public:
    void QueueEvent(wxEvent* event) override;
    std::vector<RecordedEvent> Events() const;
    // Called with each record as it is queued, on the queueing thread.
    std::function<void(const RecordedEvent&)> onEvent;

private:
    mutable std::mutex mutex_;
    std::vector<RecordedEvent> events_;
};

bool IsCell(const RecordedEvent& e, int renderType);
std::vector<RecordedEvent> OfType(const std::vector<RecordedEvent>& events, wxEventType type);

// Clean globals before and after each test; kAppSupportDir is a fresh folder.
class JobTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every line of the daily log(s) written during the test, in order.
    std::vector<std::string> LogLines() const;
    std::string LogText() const;

    std::unique_ptr<fixtures::TempDir> home_;
};

// What `qpdf --json --json-key=encrypt` says about a file opened with the
// password; opened is false when qpdf refused the password.
struct EncryptInfo {
    bool opened = false;
    std::map<std::string, std::string> fields;  // "R", "userpasswordmatched", "printhigh", ...
    std::string Get(const std::string& key) const;
};
EncryptInfo ReadEncryption(const std::string& path, const std::string& password);

// Names in a folder, hidden ones included, sorted.
std::vector<std::string> FolderNames(const std::string& path);

// Polls until the condition holds or about ten seconds have passed, running
// the wx event loop meanwhile.
bool WaitFor(const std::function<bool()>& condition);

}  // namespace jobtest

#endif
