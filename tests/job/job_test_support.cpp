/*
 * Provides the pieces the job tests share. RecordingHandler turns each queued event into a copy of
 * its fields and keeps the copies under a mutex. JobTest resets the run globals in both SetUp and
 * TearDown, points kAppSupportDir at a fresh temporary folder and installs the FENWISTLE product
 * hooks. LogLines and LogText read the daily log from that folder, so they only work between SetUp
 * and TearDown. ReadEncryption flattens an encryption report into a string map, and WaitFor polls
 * a condition while running pending wx events.
 */
#include "job_test_support.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <wx/app.h>

#include "app/app_events.h"
#include "app/product_hooks.h"
#include "app/run_state.h"
#include "job/convert_task.h"
#include "support/daily_log.h"
#include "support/external_reader.h"
#include "support/gui_test.h"

namespace jobtest {

// QueueEvent is overridden, so the event is recorded at once on whichever thread queues it rather
// than being queued for the event loop. The handler owns the event, as with QueueEvent, and
// deletes it here. statusWhenQueued takes kConvertStatus at that moment, which lets tests see what
// the run state was when each event was sent.
void RecordingHandler::QueueEvent(wxEvent* event) {
    RecordedEvent record;
    record.type = event->GetEventType();
    record.id = event->GetId();
    record.statusWhenQueued = kConvertStatus.load();
    // The cell-event cast is checked first, so a cell event records its row, column and render
    // type. Any other wxCommandEvent records only its integer, and for wxEVT_CHANGE_CELL_VALUE
    // that integer also becomes the row (for example 12 gives row 12).
    if (auto* cell = dynamic_cast<FjGridCellRenderCommandEvent*>(event)) {
        record.row = cell->GetRow();
        record.column = cell->GetColumn();
        record.renderType = cell->GetRenderType();
        record.value = cell->GetInt();
    } else if (auto* command = dynamic_cast<wxCommandEvent*>(event)) {
        record.value = command->GetInt();
        if (record.type == wxEVT_CHANGE_CELL_VALUE) record.row = record.value;
    }
    // The event is deleted before the lock is taken, because the record holds only copied fields.
    delete event;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(record);
    }
    // onEvent runs after the lock is released, so a callback may call Events() without deadlocking
    // on the non-recursive std::mutex.
    if (onEvent) onEvent(record);
}

std::vector<RecordedEvent> RecordingHandler::Events() const {
    // Returns a copy under the lock, so a caller can walk the list while other threads keep
    // queueing.
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

bool IsCell(const RecordedEvent& e, int renderType) {
    return e.type == wxEVT_REFRESH_CELL && e.renderType == renderType;
}

// Keeps the matching records in the order they were queued.
std::vector<RecordedEvent> OfType(const std::vector<RecordedEvent>& events, wxEventType type) {
    std::vector<RecordedEvent> out;
    for (const auto& e : events)
        if (e.type == type) out.push_back(e);
    return out;
}

namespace {

// Clears the run globals: status idle, no close request, kThreadFinished set to 1, every product
// hook null and the support folder empty. It runs both before and after each test, so one test's
// changes cannot reach the next.
void ResetGlobals() {
    kConvertStatus.store(kConvertIdle);
    kConvertBreakForClose.store(false);
    kThreadFinished.store(1);
    _FileFilter = nullptr;
    _DoMenuConvert = nullptr;
    _GetProductFilterFileType = nullptr;
    _GetProductProcessFileType = nullptr;
    _GetProductOutputFilePostfix = nullptr;
    _IsMatchProcessFileType = nullptr;
    kAppSupportDir.clear();
}

}  // namespace

// The order matters here. The globals are reset first, then the folder is created and
// kAppSupportDir is pointed at it, and only then are the FENWISTLE hooks installed over the nulls
// the reset left.
void JobTest::SetUp() {
    ResetGlobals();
    home_ = std::make_unique<fixtures::TempDir>();
    kAppSupportDir = wxString::FromUTF8(home_->path());
    _GetProductFilterFileType = FENWISTLE_GetProductFilterFileType;
    _GetProductProcessFileType = FENWISTLE_GetProductProcessFileType;
    _GetProductOutputFilePostfix = FENWISTLE_GetProductOutputFilePostfix;
    _IsMatchProcessFileType = FENWISTLE_IsMatchProcessFileType;
}

void JobTest::TearDown() {
    // Pending events are processed while the globals and the folder still exist, so handlers
    // queued during the test run against the same state the test used. home_ is released last.
    guitest::ProcessPendingEvents();
    ResetGlobals();
    home_.reset();
}

std::vector<std::string> JobTest::LogLines() const {
    return guitest::DailyLogLines(home_->path());
}

std::string JobTest::LogText() const {
    std::string text;
    for (const auto& line : LogLines()) text += line + "\n";
    return text;
}

// A missing key gives an empty string, so a caller cannot tell a missing field from an empty one.
std::string EncryptInfo::Get(const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

EncryptInfo ReadEncryption(const std::string& path, const std::string& password) {
    const reader::EncryptReport report = reader::ReadEncryptReport(path, password);
    EncryptInfo info;
    info.opened = report.read;
    // When the report could not be read, opened stays false and the map stays empty.
    if (!report.read) return info;
    auto text = [](bool value) { return std::string(value ? "true" : "false"); };
    info.fields["encrypted"] = text(report.encrypted);
    info.fields["userpasswordmatched"] = text(report.userPasswordMatched);
    info.fields["ownerpasswordmatched"] = text(report.ownerPasswordMatched);
    info.fields["R"] = std::to_string(report.R);
    info.fields["V"] = std::to_string(report.V);
    info.fields["P"] = std::to_string(report.P);
    info.fields["bits"] = std::to_string(report.bits);
    info.fields["method"] = report.method;
    // Each capability is stored under its own name as "true" or "false". A capability named like
    // one of the fixed keys above would replace that key.
    for (const auto& [name, allowed] : report.capabilities) info.fields[name] = text(allowed);
    return info;
}

std::vector<std::string> FolderNames(const std::string& path) {
    std::vector<std::string> names;
    // directory_iterator skips "." and "..". It throws std::filesystem::error if the folder cannot
    // be opened.
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    // Sorted by byte order, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

bool WaitFor(const std::function<bool()>& condition) {
    // Tries up to 1000 times, with a 10 ms sleep plus event processing between tries, which comes
    // to about ten seconds.
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        guitest::ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last check after the final sleep, so a condition that became true during that wait still
    // counts.
    return condition();
}

}  // namespace jobtest
