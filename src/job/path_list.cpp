/*
 * Builds and splits the path sequence that carries files into the file list. Each path is
 * converted to "/" separators and followed by kPathListSeparator. A path that itself holds the
 * separator cannot travel: it is collected and named in one information box rather than dropped
 * silently. The paths come from a list, from a folder scan by patterns, or from the add-file
 * dialog, whose choices must also match the product's file type.
 */
#include "job/path_list.h"

#include <wx/app.h>
#include <wx/filedlg.h>

#include "app/file_chooser.h"
#include "app/file_util.h"
#include "app/product.h"
#include "app/product_hooks.h"
#include "app/string_util.h"

namespace {

// Every path, the last one included, is followed by the separator, so two paths give "a",
// separator, "b", separator.
void AppendPath(const wxString& path, wxString& seq) { seq += ToSlashSeparators(path) + kPathListSeparator; }

// Appends the paths that can travel; the others go to `untravelled`.
int AppendTravellingPaths(const wxArrayString& paths, wxString& seq, wxArrayString& untravelled) {
    int appended = 0;
    for (const wxString& path : paths) {
        if (!CanTravelInPathList(path)) {
            untravelled.Add(path);
            continue;
        }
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
    // Each separator ends one entry, so two separators in a row give an empty entry.
    for (size_t end = pathList.find(kPathListSeparator); end != wxString::npos;
         end = pathList.find(kPathListSeparator, start)) {
        paths.Add(pathList.substr(start, end - start));
        start = end + 1;
    }
    // Text after the last separator is still taken; an empty input gives an empty array.
    if (start < pathList.length()) paths.Add(pathList.substr(start));
    return paths;
}

bool IsProductFileType(const wxString& path) {
    // The whole path counts as the extension when it holds no ".".
    return DomainProduct::IsMatchProcessFileType(path.AfterLast('.').Lower());
}

bool CanTravelInPathList(const wxString& path) { return !path.Contains(wxString(kPathListSeparator)); }

void TellUntravelledPaths(const wxArrayString& paths) {
    if (paths.empty()) return;
    wxString text = "These files cannot be added because their names contain \"|\":";
    for (const wxString& path : paths) text += "\n" + path;
    ShowInfo(text);
}

void AppendFilePathSeq(const wxArrayString& paths, wxString& seq) {
    // A file never vanishes without a word.
    wxArrayString untravelled;
    AppendTravellingPaths(paths, seq, untravelled);
    TellUntravelledPaths(untravelled);
}

// Returns the number of paths appended. With an `untravelled` array the refused paths are handed
// to the caller; without one they are shown here.
int CreateFilePathSeqFromFolder(const wxArrayString& patterns, const wxString& dir, wxString& seq,
                                wxArrayString* untravelled) {
    int count = 0;
    wxArrayString files, leftOut;
    for (const wxString& pattern : patterns) {
        FileUtil::VqGetAllFiles(dir, files, pattern);
        count += AppendTravellingPaths(files, seq, leftOut);
        // The listing is cleared so the next pattern does not append these files again.
        files.Empty();
    }
    if (untravelled)
        WX_APPEND_ARRAY(*untravelled, leftOut);
    else
        TellUntravelledPaths(leftOut);
    return count;
}

// Each path of the wrong type gets its own refusal box, while paths holding the separator are
// named together in one box at the end.
wxString AcceptChosenFiles(const wxArrayString& paths) {
    wxString seq;
    wxArrayString untravelled;
    for (const wxString& path : paths) {
        if (!IsProductFileType(path)) {
            ShowRefusal(path);
        } else if (!CanTravelInPathList(path)) {
            untravelled.Add(path);
        } else {
            AppendPath(path, seq);
        }
    }
    TellUntravelledPaths(untravelled);
    return seq;
}

wxString AddFileDialog(wxString startDir) {
    const wxString wildcard = DomainProduct::GetProductFilterFileType();
    wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, "Select One or More Files", startDir,
                        wxEmptyString, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE, wxDefaultPosition,
                        wxDefaultSize, "filedlg");
    // Scanners write REPORT.PDF, old archives names that are no UTF-8: the
    // dialog lists them as a drop takes them.
    MatchPatternsOnNameBytes(dialog, wildcard);
    if (dialog.ShowModal() != wxID_OK) return wxEmptyString;
    wxArrayString toolkitPaths;
    dialog.GetPaths(toolkitPaths);
    const wxArrayString paths = ChosenPaths(dialog, toolkitPaths);
    // Cancelling the dialog or choosing no usable path both give an empty sequence.
    if (paths.empty()) return wxEmptyString;
    return AcceptChosenFiles(paths);
}
