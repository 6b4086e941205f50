// The program's own folder, and handing a folder or a web address to the
// desktop's opener.
#ifndef APP_APP_UTIL_H
#define APP_APP_UTIL_H

#include <wx/string.h>

class AppUtil {
public:
    virtual ~AppUtil() = default;

    // The folder that holds the running program (its real path, so a start
    // through PATH or a relative path finds the installed data too).
    static wxString getAppRunDirectory();
    static wxString getInstallDirectory();
    // Makes the two above answer `dir` instead (tests and tools); an empty
    // text goes back to the program's own folder.
    static void SetInstallDirectoryOverride(const wxString& dir);

    // Starts "xdg-open" with the folder, made absolute, as its one argument;
    // does not wait and does not look at the outcome.
    static void OpenFolder(const wxString& path);
    // Starts "xdg-open" with the address as its one argument, without a
    // shell; false when the address is empty or nothing could be started.
    static bool OpenUrl(const wxString& url);
};

#endif
