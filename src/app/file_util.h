// Files and folders, and the daily log that records every run.
#ifndef APP_FILE_UTIL_H
#define APP_FILE_UTIL_H

#include <cstdint>
#include <ctime>

#include <wx/arrstr.h>
#include <wx/string.h>

class FileUtil {
public:
    virtual ~FileUtil() = default;

    // Appends folder + "/" + name for each plain, visible file of the folder
    // whose lower-cased extension equals the pattern's.  True when the folder
    // held at least one file, matching or not.
    static bool VqGetAllFiles(wxString folder, wxArrayString& files, const wxString& pattern);
    static bool IsFileExist(const wxString& path);
    static bool IsFileOrDirExist(const wxString& path);
    // An existing entry that is neither a regular file nor a folder (a FIFO,
    // device or socket, also behind a link): opening one may block for ever.
    static bool IsSpecialFile(const wxString& path);
    // The length in bytes, or -1 when the file cannot be opened for reading
    // or is no regular file (never opened then: a FIFO would block).
    static std::int64_t GetFileSize(const wxString& path);
    static void Mkdir(const wxString& path, int mode);
    // Today's log file in the per-user "Log" folder, made when missing.
    // Empty when there is no per-user folder.
    static wxString GetLogFilePath();
    // Appends "# hh:mm:ss " + message in one write; an empty message writes
    // the separator line.  Control characters of the message but a final
    // line feed are written escaped ("\n", "\x1b"), so a message stays one
    // line.  The "Log" folder and its files are private (0700, 0600).  A
    // line that cannot be written is dropped.
    static void WriteToLogFile(wxString message);
    // The clock the log reads its date and time from; null for the system's.
    // For tests that cross midnight.
    typedef std::time_t (*Clock)();
    static void SetClock(Clock clock);
    static bool Rmdir(const wxString& path, int flags);
};

int ArrayIntSortAscendingCompare(int* a, int* b);

#endif
