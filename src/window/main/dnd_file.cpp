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
bool IsAcceptedFile(const wxString& path) { return IsAcceptablePath(path) && !FileUtil::IsSpecialFile(path); }

}  // namespace

DnDFile::DnDFile(VqGrid* grid) : m_grid(grid) {}

DnDFile::~DnDFile() = default;

bool DnDFile::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) {
    int count = 0;
    wxString pathList;
    for (const wxString& dropped : names) {
        if (wxFileName::DirExists(dropped)) {
            count += CreateFilePathSeqFromFolder(DomainProduct::GetProductProcessFileType(), dropped, pathList);
            continue;
        }
        const wxString path = ToSlashSeparators(dropped);
        if (IsAcceptedFile(path)) {
            pathList += path + kPathListSeparator;
        } else {
            ShowInfo("Fail to open file  \n " + path);
        }
        ++count;  // a refused file counts too: it had its message
    }
    if (count == 0) {
        ShowInfo("No " + DomainProduct::GetStrProductProcessFileType() + " Files Added !");
        return false;
    }
    if (auto* list = dynamic_cast<SelectWindow*>(wxWindow::FindWindowById(kIdFileList))) list->AddFiles(pathList);
    return true;
}
