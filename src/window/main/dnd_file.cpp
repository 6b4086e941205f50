#include "window/main/dnd_file.h"

#include <wx/filename.h>

#include "app/app_events.h"
#include "app/file_util.h"
#include "app/product.h"
#include "app/product_hooks.h"
#include "app/string_util.h"
#include "job/path_list.h"
#include "window/main/select_window.h"

namespace {

// A FIFO or device is refused at the drop, before the list sees it.
bool IsAcceptedFile(const wxString& path) { return IsProductFileType(path) && !FileUtil::IsSpecialFile(path); }

}  // namespace

DnDFile::DnDFile(VqGrid* grid) : m_grid(grid) {}

DnDFile::~DnDFile() = default;

bool DnDFile::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) {
    int count = 0;
    wxString pathList;
    // Files whose names a path list cannot carry, named together once the
    // drop has been looked through; each counts, as it had its message.
    wxArrayString untravelled;
    for (const wxString& dropped : names) {
        if (wxFileName::DirExists(dropped)) {
            const size_t before = untravelled.size();
            count += CreateFilePathSeqFromFolder(DomainProduct::GetProductProcessFileType(), dropped, pathList,
                                                 &untravelled);
            count += static_cast<int>(untravelled.size() - before);
            continue;
        }
        const wxString path = ToSlashSeparators(dropped);
        if (!IsAcceptedFile(path)) {
            ShowInfo("Fail to open file  \n " + path);
        } else if (!CanTravelInPathList(path)) {
            untravelled.Add(path);
        } else {
            pathList += path + kPathListSeparator;
        }
        ++count;  // a refused file counts too: it had its message
    }
    TellUntravelledPaths(untravelled);
    if (count == 0) {
        ShowInfo("No " + DomainProduct::GetStrProductProcessFileType() + " Files Added !");
        return false;
    }
    if (auto* list = dynamic_cast<SelectWindow*>(wxWindow::FindWindowById(kIdFileList))) list->AddFiles(pathList);
    return true;
}
