#include "app/file_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <set>
#include <string>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/product.h"
#include "app/system_path.h"

namespace {

wxString ExtensionOf(const wxString& name) {
    int dot = name.Find('.', true);
    return dot == wxNOT_FOUND ? name : name.Mid(dot + 1);
}

bool IsRegularFile(const wxString& path) {
    struct stat info;
    return ::stat(SystemPath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::atomic<FileUtil::Clock> gClock{nullptr};

std::tm LocalNow() {
    const FileUtil::Clock clock = gClock.load();
    std::time_t now = clock ? clock() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);  // both threads log: no shared static buffer
    return local;
}

// Characters that end or redraw a line in a text viewer or a terminal.
bool IsControl(wxUniChar c) {
    const unsigned long code = c.GetValue();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

wxString Escaped(wxUniChar c) {
    switch (c.GetValue()) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        return wxString::Format(c.GetValue() > 0xFF ? "\\u%04lx" : "\\x%02lx",
                                static_cast<unsigned long>(c.GetValue()));
    }
}

// A message may name the user's files, and a file name may hold a line feed
// or a terminal escape: written as they are, they would forge log lines.
// Only the line feed that ends the message is kept.
wxString OneLine(const wxString& message) {
    const bool endsLine = message.EndsWith("\n");
    const wxString body = endsLine ? message.Left(message.length() - 1) : message;
    wxString line;
    line.reserve(body.length());
    for (wxUniChar c : body) line += IsControl(c) ? Escaped(c) : wxString(c);
    return endsLine ? line + "\n" : line;
}

wxString LogLine(const wxString& message, const std::tm& t) {
    if (message.empty()) return "# " + wxString('.', 45) + "\n";
    return wxString::Format("# %02d:%02d:%02d ", t.tm_hour, t.tm_min, t.tm_sec) + OneLine(message);
}

// The log lists the user's documents: its folder and files are the user's alone.
constexpr mode_t kLogFolderMode = 0700;
constexpr mode_t kLogFileMode = 0600;

// Takes away what group and others were allowed, and nothing of the user's.
void MakePrivate(int fd) {
    struct stat info;
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0) ::fchmod(fd, info.st_mode & 07700);
}

// A Log folder made by an earlier version may be open to others; one this
// version makes is not.  So its rights are narrowed once per process (and
// folder), not for every line.
void MakeFolderPrivateOnce(const wxString& folder) {
    static std::mutex mutex;
    static std::set<std::string> done;
    const std::string path = SystemPath(folder);
    std::lock_guard<std::mutex> lock(mutex);
    if (done.count(path) != 0) return;
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    MakePrivate(fd);
    ::close(fd);
    done.insert(path);
}

// The log file of the day `t` falls on; empty when there is no per-user folder.
wxString LogFilePathAt(const std::tm& t) {
    const wxString home = GetProductWorkingDir();
    if (home.empty()) return wxEmptyString;  // never log at the file system's root
    const wxString folder = home + "/Log";
    if (!wxFileName::DirExists(folder)) FileUtil::Mkdir(folder, kLogFolderMode);
    MakeFolderPrivateOnce(folder);
    return folder + wxString::Format("/%04d%02d%02d.log", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
}

}  // namespace

bool FileUtil::VqGetAllFiles(wxString folder, wxArrayString& files, const wxString& pattern) {
    if (!wxDir::Exists(folder)) return false;
    wxDir dir(folder);
    if (!dir.IsOpened()) return false;
    const wxString wanted = ExtensionOf(pattern);
    wxString name;
    bool found = false;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more; more = dir.GetNext(&name)) {
        found = true;
        const wxString path = folder + "/" + name;
        // FIFOs, devices and sockets are no documents, and opening one can block.
        if (ExtensionOf(name).Lower() == wanted && IsRegularFile(path)) files.Add(path);
    }
    return found;
}

bool FileUtil::IsFileExist(const wxString& path) { return wxFileName::FileExists(path); }

bool FileUtil::IsFileOrDirExist(const wxString& path) {
    return wxFileName::FileExists(path) || wxFileName::DirExists(path);
}

bool FileUtil::IsSpecialFile(const wxString& path) {
    struct stat info;
    return ::stat(SystemPath(path).c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

std::int64_t FileUtil::GetFileSize(const wxString& path) {
    // Only a regular file has a length; opening a FIFO would wait for a writer.
    if (!IsRegularFile(path)) return -1;
    int fd = ::open(SystemPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular ? static_cast<std::int64_t>(info.st_size) : -1;
}

void FileUtil::Mkdir(const wxString& path, int mode) { ::mkdir(SystemPath(path).c_str(), mode); }

wxString FileUtil::GetLogFilePath() { return LogFilePathAt(LocalNow()); }

void FileUtil::WriteToLogFile(wxString message) {
    // One reading of the clock, so a line near midnight goes to the file
    // of the date it carries.
    const std::tm now = LocalNow();
    const wxString path = LogFilePathAt(now);
    if (path.empty()) return;
    const std::string line = LogLine(message, now).utf8_string();
    // One write on an append descriptor: lines of two threads never mix.
    int fd = ::open(SystemPath(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC,
                    kLogFileMode);
    if (fd < 0) return;
    MakePrivate(fd);
    ssize_t ignored = ::write(fd, line.data(), line.size());
    (void)ignored;
    ::close(fd);
}

void FileUtil::SetClock(Clock clock) { gClock.store(clock); }

bool FileUtil::Rmdir(const wxString& path, int flags) { return wxFileName::Rmdir(path, flags); }

int ArrayIntSortAscendingCompare(int* a, int* b) { return *a - *b; }
