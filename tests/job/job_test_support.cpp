#include "job_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <wx/app.h>

#include "app/app_events.h"
#include "app/product_hooks.h"
#include "app/run_state.h"
#include "job/convert_task.h"
#include "support/gui_test.h"

namespace jobtest {

void RecordingHandler::QueueEvent(wxEvent* event) {
    RecordedEvent record;
    record.type = event->GetEventType();
    record.id = event->GetId();
    record.statusWhenQueued = kConvertStatus.load();
    if (auto* cell = dynamic_cast<FjGridCellRenderCommandEvent*>(event)) {
        record.row = cell->GetRow();
        record.column = cell->GetColumn();
        record.renderType = cell->GetRenderType();
        record.value = cell->GetInt();
    } else if (auto* command = dynamic_cast<wxCommandEvent*>(event)) {
        record.value = command->GetInt();
        if (record.type == wxEVT_CHANGE_CELL_VALUE) record.row = record.value;
    }
    delete event;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(record);
    }
    if (onEvent) onEvent(record);
}

std::vector<RecordedEvent> RecordingHandler::Events() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return events_;
}

bool IsCell(const RecordedEvent& e, int renderType) {
    return e.type == wxEVT_REFRESH_CELL && e.renderType == renderType;
}

std::vector<RecordedEvent> OfType(const std::vector<RecordedEvent>& events, wxEventType type) {
    std::vector<RecordedEvent> out;
    for (const auto& e : events)
        if (e.type == type) out.push_back(e);
    return out;
}

namespace {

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
    guitest::ProcessPendingEvents();
    ResetGlobals();
    home_.reset();
}

std::vector<std::string> JobTest::LogLines() const {
    std::vector<std::string> files;
    const std::filesystem::path folder = std::filesystem::path(home_->path()) / "Log";
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // one file per day, named by the date
    std::vector<std::string> lines;
    for (const auto& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
}

std::string JobTest::LogText() const {
    std::string text;
    for (const auto& line : LogLines()) text += line + "\n";
    return text;
}

std::string EncryptInfo::Get(const std::string& key) const {
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

EncryptInfo ReadEncryption(const std::string& path, const std::string& password) {
    EncryptInfo info;
    std::string json;
    std::vector<std::string> argv = {"qpdf", "--json", "--json-key=encrypt"};
    if (!password.empty()) argv.push_back("--password=" + password);
    argv.push_back(path);
    if (RunCommand(argv, &json) != 0) return info;
    info.opened = true;
    // The encrypt object's keys are unique: a flat scan of "key": value is enough.
    static const std::regex kField("\"([A-Za-z]+)\": (\"[^\"]*\"|[-0-9]+|true|false|null)");
    for (std::sregex_iterator it(json.begin(), json.end(), kField), end; it != end; ++it) {
        std::string value = (*it)[2];
        if (!value.empty() && value.front() == '"') value = value.substr(1, value.size() - 2);
        info.fields[(*it)[1]] = value;
    }
    return info;
}

int RunCommand(const std::vector<std::string>& argv, std::string* output) {
    std::vector<char*> args;  // built before fork: the child only execs
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (output) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> FolderNames(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool WaitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 1000; ++i) {
        if (condition()) return true;
        guitest::ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

}  // namespace jobtest
