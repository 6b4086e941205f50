#include "app/app_util.h"

#include <string>

#include <wx/filefn.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/string_util.h"
#include "app/system_path.h"

namespace {
wxString& InstallDirectoryOverride() {
    static wxString dir;
    return dir;
}

// Starts the desktop's opener with one argument, given as an argument
// vector so that no shell reads it and its bytes arrive as they are; does
// not wait.
bool StartOpener(const std::string& argument) {
    const char* argv[] = {"xdg-open", argument.c_str(), nullptr};
    return wxExecute(argv, wxEXEC_ASYNC) > 0;
}
}  // namespace

wxString AppUtil::getAppRunDirectory() {
    if (!InstallDirectoryOverride().empty()) return InstallDirectoryOverride();
    wxString path = ToSlashSeparators(wxStandardPaths::Get().GetExecutablePath());
    int slash = path.Find('/', true);
    return slash == wxNOT_FOUND ? wxString() : path.Left(slash);
}

wxString AppUtil::getInstallDirectory() { return getAppRunDirectory(); }

void AppUtil::SetInstallDirectoryOverride(const wxString& dir) { InstallDirectoryOverride() = dir; }

void AppUtil::OpenFolder(const wxString& path) {
    // An absolute path starts with "/", so the opener can never take it for
    // an option; no shell sees it.
    wxString absolute = ToSlashSeparators(path);
    if (!wxIsAbsolutePath(absolute)) absolute = wxGetCwd() + "/" + absolute;
    StartOpener(SystemPath(absolute));
}

bool AppUtil::OpenUrl(const wxString& url) { return !url.empty() && StartOpener(url.utf8_string()); }
