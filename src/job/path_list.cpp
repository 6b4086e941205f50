#include "job/path_list.h"

#include <wx/app.h>
#include <wx/filedlg.h>

#include "app/file_util.h"
#include "app/product.h"
#include "app/product_hooks.h"
#include "app/string_util.h"

namespace {

bool CanTravel(const wxString& path) { return !path.Contains(wxString(kPathListSeparator)); }

void AppendPath(const wxString& path, wxString& seq) { seq += ToSlashSeparators(path) + kPathListSeparator; }

int AppendTravellingPaths(const wxArrayString& paths, wxString& seq) {
    int appended = 0;
    for (const wxString& path : paths) {
        if (!CanTravel(path)) continue;
        AppendPath(path, seq);
        ++appended;
    }
    return appended;
}

void ShowRefusal(const wxString& path) { ShowInfo(" Fail to open file  \n " + path); }

}  // namespace

wxArrayString SplitPathList(const wxString& pathList) {
    wxArrayString paths;
    size_t start = 0;
    for (size_t end = pathList.find(kPathListSeparator); end != wxString::npos;
         end = pathList.find(kPathListSeparator, start)) {
        paths.Add(pathList.substr(start, end - start));
        start = end + 1;
    }
    if (start < pathList.length()) paths.Add(pathList.substr(start));
    return paths;
}

bool IsAcceptablePath(const wxString& path) {
    // The whole path counts as the extension when it holds no ".".
    return DomainProduct::IsMatchProcessFileType(path.AfterLast('.').Lower()) && CanTravel(path);
}

void AppendFilePathSeq(const wxArrayString& paths, wxString& seq) {
    // A path that cannot travel is named, as the add-files dialog does, so
    // that a dropped file never vanishes without a word.
    for (const wxString& path : paths) {
        if (CanTravel(path))
            AppendPath(path, seq);
        else
            ShowRefusal(path);
    }
}

int CreateFilePathSeqFromFolder(const wxArrayString& patterns, const wxString& dir, wxString& seq) {
    int count = 0;
    wxArrayString files;
    for (const wxString& pattern : patterns) {
        FileUtil::VqGetAllFiles(dir, files, pattern);
        count += AppendTravellingPaths(files, seq);
        files.Empty();
    }
    return count;
}

wxString AcceptChosenFiles(const wxArrayString& paths) {
    wxString seq;
    for (const wxString& path : paths) {
        if (IsAcceptablePath(path)) {
            AppendPath(path, seq);
        } else {
            ShowRefusal(path);
        }
    }
    return seq;
}

wxString AddFileDialog(wxString startDir) {
    wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, "Select One or More Files", startDir,
                        wxEmptyString, DomainProduct::GetProductFilterFileType(),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE, wxDefaultPosition, wxDefaultSize,
                        "filedlg");
    if (dialog.ShowModal() != wxID_OK) return wxEmptyString;
    wxArrayString paths;
    dialog.GetPaths(paths);
    if (paths.empty()) return wxEmptyString;
    return AcceptChosenFiles(paths);
}
