/*
 * Builds the PDF main window's menus and routes them. List commands go to the file list window
 * synchronously through SendToFileList, and link items open addresses from the option file. The
 * update check disables its item until a wxEVT_CHECK_FOR_UPDATE event turns it back on. About
 * shows a modal FjAboutDialog while pending events are suspended.
 */
#include "window/main/main_frame_pdf.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "app/app_events.h"
#include "app/app_util.h"
#include "app/domain_option.h"
#include "app/file_util.h"
#include "app/image_util.h"
#include "app/message_fit.h"
#include "app/product.h"
#include "app/run_state.h"
#include "window/main/fj_about_dialog.h"
#include "window/main/frame_list_commands.h"

wxIMPLEMENT_DYNAMIC_CLASS(MainFramePdf, MainFrame);

wxBEGIN_EVENT_TABLE(MainFramePdf, MainFrame)
    EVT_MENU(MainFramePdf::kMenuAddFile, MainFramePdf::OnAddFileActivate)
    EVT_MENU(MainFramePdf::kMenuAddFolder, MainFramePdf::OnAddFolderActivate)
    EVT_MENU(MainFramePdf::kMenuOpenLogDir, MainFramePdf::OnOpenLogFileDirActivate)
    EVT_MENU(MainFramePdf::kMenuRemove, MainFramePdf::OnRemoveActivate)
    EVT_MENU(MainFramePdf::kMenuRemoveAll, MainFramePdf::OnRemoveAllActivate)
    EVT_MENU(MainFramePdf::kMenuSelectAll, MainFramePdf::OnSelectAllActivate)
    EVT_MENU(MainFramePdf::kMenuSelectInvert, MainFramePdf::OnSelectInvertActivate)
    EVT_MENU(MainFramePdf::kMenuMoveUp, MainFramePdf::OnMoveUpActivate)
    EVT_MENU(MainFramePdf::kMenuMoveDown, MainFramePdf::OnMoveDownActivate)
    EVT_MENU(MainFramePdf::kMenuHelp, MainFramePdf::OnHelpThroughSlot)
    EVT_MENU(MainFramePdf::kMenuSupport, MainFramePdf::OnSupportActivate)
    EVT_MENU(MainFramePdf::kMenuCheckForUpdate, MainFramePdf::OnMenuCheckForUpdate)
    EVT_MENU(wxID_ABOUT, MainFramePdf::OnAboutActivate)
    EVT_COMMAND(wxID_ANY, wxEVT_CHECK_FOR_UPDATE, MainFramePdf::OnCheckForUpdate)
wxEND_EVENT_TABLE()

bool MainFramePdf::Create(int id, const wxString& title, const wxPoint& pos, const wxSize& size) {
    // Menus are not built here; CreateMenuBar is a separate step.
    return MainFrame::Create(id, title, pos, size);
}

// The remove, select, move and add-folder ids in the event table get no item here, so their
// handlers run only for events that carry those ids from other sources.
void MainFramePdf::CreateMenuBar() {
    m_fileMenu = new wxMenu;
    m_fileMenu->Append(kMenuAddFile, "Add File(s)...");
    m_fileMenu->Append(kMenuOpenLogDir, "Open log file directory");
    m_fileMenu->AppendSeparator();

    m_helpMenu = new wxMenu;
    m_helpMenu->Append(kMenuHelp, "Help");
    m_helpMenu->AppendSeparator();
    m_helpMenu->Append(kMenuSupport, "Support");
    m_helpMenu->AppendSeparator();
    m_helpMenu->Append(kMenuCheckForUpdate, "Check for Update");
    m_helpMenu->Append(wxID_ABOUT, "About " + GetWholeProductAlias());

    // No dockable style: on GTK it would make the bar detachable.
    auto* bar = new wxMenuBar(0);
    bar->Append(m_fileMenu, "&File");
    bar->Append(m_helpMenu, "&Help");
    // The frame takes the bar and both menus, and m_fileMenu and m_helpMenu keep pointing into it.
    SetMenuBar(bar);
}

void MainFramePdf::EnableMenuItem(bool enable) {
    // Only Add File(s) is toggled; the log folder item stays enabled.
    if (m_fileMenu) m_fileMenu->Enable(kMenuAddFile, enable);
}

void MainFramePdf::SendListCommand(int command) {
    wxCommandEvent event(wxEVT_COMMAND_MENU_SELECTED, command);
    // The list sees the frame as the event's object, and the command has been handled by the time
    // this returns.
    event.SetEventObject(this);
    SendToFileList(event);
}

void MainFramePdf::SendListEvent(wxEventType type) {
    // These events carry kIdFileList as their id and no event object, unlike the menu commands
    // above.
    wxCommandEvent event(type, kIdFileList);
    SendToFileList(event);
}

void MainFramePdf::OnAddFileActivate(wxCommandEvent&) { SendListCommand(listcmd::kAddFiles); }
void MainFramePdf::OnAddFolderActivate(wxCommandEvent&) { SendListCommand(listcmd::kAddFolder); }
void MainFramePdf::OnRemoveActivate(wxCommandEvent&) { SendListCommand(listcmd::kDeleteSelected); }
void MainFramePdf::OnRemoveAllActivate(wxCommandEvent&) { SendListCommand(listcmd::kClearAll); }
void MainFramePdf::OnMoveUpActivate(wxCommandEvent&) { SendListCommand(listcmd::kMoveUp); }
void MainFramePdf::OnMoveDownActivate(wxCommandEvent&) { SendListCommand(listcmd::kMoveDown); }
void MainFramePdf::OnSelectAllActivate(wxCommandEvent&) { SendListEvent(wxEVT_MENU_SELECT_ALL); }
void MainFramePdf::OnSelectInvertActivate(wxCommandEvent&) { SendListEvent(wxEVT_MENU_SELECT_INVERT); }

void MainFramePdf::OnOpenLogFileDirActivate(wxCommandEvent&) {
    const wxString logFile = FileUtil::GetLogFilePath();  // creates the folder when missing
    if (logFile.empty()) return;
    // The folder is the part of the path before its last '/'; a path without one gives an empty
    // string.
    AppUtil::OpenFolder(logFile.BeforeLast('/'));
}

void MainFramePdf::OnHelpActivate(wxCommandEvent&) {
    // Without an option file there is no address, and the item does nothing.
    if (kOption) AppUtil::OpenUrl(kOption->GetHelpUrl());
}

void MainFramePdf::OnSupportActivate(wxCommandEvent&) {
    if (kOption) AppUtil::OpenUrl(kOption->GetSupportUrl());
}

void MainFramePdf::OnMenuCheckForUpdate(wxCommandEvent&) {
    // Off until the answer comes; the menu the frame holds, whatever sent it.
    if (m_helpMenu) m_helpMenu->Enable(kMenuCheckForUpdate, false);
    // A true return leaves the item off; the reply handled in OnCheckForUpdate turns it back on.
    if (kOption && kOption->StartCheckVersionNoForUpdate()) return;
    // No address to ask (no option file, or not an http address): answered
    // as a check that got no answer, so the user hears of it and the item
    // comes back.
    QueueEvent(new wxCommandEvent(wxEVT_CHECK_FOR_UPDATE, 0));
}

void MainFramePdf::OnCheckForUpdate(wxCommandEvent& event) {
    // Closed while the check waited: the close is handled first, and a box
    // now would keep the closing program open until someone answers it.
    if (!IsShown() || wxTheApp->IsScheduledForDestruction(this)) return;
    // An empty string means a failed check, which is what the event queued by OnMenuCheckForUpdate
    // carries.
    const wxString published = event.GetString();
    const wxString name = GetWholeProductAlias();
    // Re-enabled before any box is shown, so the item is on again whatever the answer is.
    if (m_helpMenu) m_helpMenu->Enable(kMenuCheckForUpdate, true);
    if (published.empty()) {
        wxMessageBox("Update failed!Please check if the network is available.", name, wxOK | wxCENTRE);
        return;
    }
    // A result of zero or more is reported as the latest version; only a negative one reaches the
    // offer below.
    if (CompareVersion(GetProductVersion(), published) >= 0) {
        wxMessageBox("This version of " + name + "(" + GetProductVersion() + ") is the latest version.", name,
                     wxOK | wxCENTRE);
        return;
    }
    // The text is fitted to the screen with this frame as reference, and the dialog is parented to
    // the frame.
    wxMessageDialog offer(this,
                          FitMessageToScreen("A new version of " + name + "(" + published +
                                                 ") is available. Click Yes to open download page.",
                                             this),
                          name, wxYES_NO | wxCENTRE);
    offer.SetTitle(name);
    // The download page opens only on Yes, and only with an option file loaded.
    if (offer.ShowModal() == wxID_YES && kOption) AppUtil::OpenUrl(kOption->GetProductUrl());
}

void MainFramePdf::OnAboutActivate(wxCommandEvent&) {
    // The run's reports wait until the box is closed.
    wxTheApp->SuspendProcessingOfPendingEvents();
    // The picture passes to the dialog, which deletes it even when Create fails.
    wxBitmap* picture = ImageUtil::GetBitmapResourceP("image/base/dialog_bg.png", wxBITMAP_TYPE_PNG);
    auto* about = new FjAboutDialog;
    // Created without a parent, so it is centred on the screen rather than on the frame.
    const bool created = about->Create(nullptr, wxID_ANY, "About", picture, wxDefaultPosition, wxSize(460, 300),
                                       wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU, "dialog");
    if (created) {
        about->CentreOnScreen(wxBOTH);
        about->ShowModal();
    }
    // Resumed before the dialog goes, so the held reports run once the modal loop has returned.
    wxTheApp->ResumeProcessingOfPendingEvents();
    // A created dialog has a native window and is destroyed through wxWidgets.
    if (created)
        about->Destroy();
    else
        delete about;  // no native window to hand to idle-time destruction
}
