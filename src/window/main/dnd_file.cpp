#include "window/main/dnd_file.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "app/app_events.h"
#include "app/file_util.h"
#include "app/product.h"
#include "app/product_hooks.h"
#include "app/string_util.h"
#include "job/path_list.h"
#include "window/main/select_window.h"

namespace {

const char kPathSeparator = '|';

void Inform(const wxString& text) { wxMessageBox(text, GetDialogTitle(), wxOK | wxICON_INFORMATION, nullptr); }

bool IsAcceptedFile(const wxString& path) {
    // The whole path counts as the extension when it holds no ".".
    const wxString extension = path.AfterLast('.').Lower();
    return DomainProduct::IsMatchProcessFileType(extension) && !path.Contains(wxString(kPathSeparator)) &&
           !FileUtil::IsSpecialFile(path);
}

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
            pathList += path + kPathSeparator;
        } else {
            Inform("Fail to open file  \n " + path);
        }
        ++count;  // a refused file counts too: it had its message
    }
    if (count == 0) {
        Inform("No " + DomainProduct::GetStrProductProcessFileType() + " Files Added !");
        return false;
    }
    if (auto* list = dynamic_cast<SelectWindow*>(wxWindow::FindWindowById(kIdFileList))) list->AddFiles(pathList);
    return true;
}
