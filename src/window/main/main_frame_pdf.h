// The main frame with its menu bar: the File menu (add files, the log
// folder), the Help menu (help and support pages, the update check and its
// answers, About), and the list commands that other products' menus send.
#ifndef WINDOW_MAIN_MAIN_FRAME_PDF_H
#define WINDOW_MAIN_MAIN_FRAME_PDF_H

#include <wx/menu.h>

#include "window/main/main_frame.h"

class MainFramePdf : public MainFrame {
public:
    enum MenuId {
        kMenuAddFile = 500,
        kMenuAddFolder = 501,
        kMenuOpenLogDir = 502,
        kMenuRemove = 504,
        kMenuRemoveAll = 505,
        kMenuSelectAll = 506,
        kMenuSelectInvert = 507,
        kMenuMoveUp = 508,
        kMenuMoveDown = 509,
        kMenuHelp = 510,
        kMenuSupport = 513,
        kMenuCheckForUpdate = 514
    };

    MainFramePdf() = default;
    bool Create(int id, const wxString& title, const wxPoint& pos, const wxSize& size) override;

    void CreateMenuBar();
    virtual void OnHelpActivate(wxCommandEvent& event);
    // "Add File(s)..." on or off; no other item changes.
    virtual void EnableMenuItem(bool enable);

    // Unbound here: the product frame has its own.
    void OnEnableControl(wxCommandEvent&) {}
    void OnDisableControl(wxCommandEvent&) {}

    void OnAddFileActivate(wxCommandEvent& event);
    void OnAddFolderActivate(wxCommandEvent& event);
    void OnOpenLogFileDirActivate(wxCommandEvent& event);
    void OnRemoveActivate(wxCommandEvent& event);
    void OnRemoveAllActivate(wxCommandEvent& event);
    void OnSelectAllActivate(wxCommandEvent& event);
    void OnSelectInvertActivate(wxCommandEvent& event);
    void OnMoveUpActivate(wxCommandEvent& event);
    void OnMoveDownActivate(wxCommandEvent& event);
    void OnSupportActivate(wxCommandEvent& event);
    void OnMenuCheckForUpdate(wxCommandEvent& event);
    void OnCheckForUpdate(wxCommandEvent& event);
    void OnAboutActivate(wxCommandEvent& event);

    wxMenu* GetFileMenu() const { return m_fileMenu; }
    wxMenu* GetHelpMenu() const { return m_helpMenu; }

protected:
    wxMenu* m_fileMenu = nullptr;
    wxMenu* m_helpMenu = nullptr;

private:
    // Has the file list (2007) process a list command at once.
    void SendListCommand(int command);
    void SendListEvent(wxEventType type);
    void OnHelpThroughSlot(wxCommandEvent& event) { OnHelpActivate(event); }

    wxDECLARE_DYNAMIC_CLASS(MainFramePdf);
    wxDECLARE_EVENT_TABLE();
};

#endif
