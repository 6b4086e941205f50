#include "job/path_list.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include "app/file_util.h"
#include "app/product.h"
#include "app/product_hooks.h"
#include "app/string_util.h"

namespace {

const char kSeparator = '|';

bool CanTravel(const wxString& path) { return !path.Contains(wxString(kSeparator)); }

int AppendTravellingPaths(const wxArrayString& paths, wxString& seq) {
    int appended = 0;
    for (const wxString& path : paths) {
        if (!CanTravel(path)) continue;
        seq += ToSlashSeparators(path) + kSeparator;
        ++appended;
    }
    return appended;
}

bool IsProductFile(const wxString& path) {
    // The whole path counts as the extension when it holds no ".".
    return DomainProduct::IsMatchProcessFileType(path.AfterLast('.').Lower());
}

void ShowRefusal(const wxString& path) {
    wxMessageBox(" Fail to open file  \n " + path, GetDialogTitle(), wxOK | wxICON_INFORMATION, nullptr);
}

}  // namespace

void AppendFilePathSeq(const wxArrayString& paths, wxString& seq) {
    // A path that cannot travel is named, as the add-files dialog does, so
    // that a dropped file never vanishes without a word.
    for (const wxString& path : paths) {
        if (CanTravel(path))
            seq += ToSlashSeparators(path) + kSeparator;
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
        if (IsProductFile(path) && CanTravel(path)) {
            seq += ToSlashSeparators(path) + kSeparator;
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
