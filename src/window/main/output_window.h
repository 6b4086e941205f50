// The output-folder pane (id 2008): a label, a read-only field with the
// remembered output folder, a browse button that chooses another folder and
// an open button that shows it in the file manager.  The browse button is
// off while a run goes on (events 2037 and 2038); another folder chosen
// with it counts for the file list as a change of settings (command 2036).
#ifndef WINDOW_MAIN_OUTPUT_WINDOW_H
#define WINDOW_MAIN_OUTPUT_WINDOW_H

#include "window/base/jx_piece_window.h"

class FjBitmapButton;
class MyStaticText;
class wxTextCtrl;

class OutputWindow : public JxPieceWindow {
public:
    OutputWindow();
    OutputWindow(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);
    ~OutputWindow() override;

    // Take effect only when set before Create.
    OutputWindow* SetOutputDirTextFontSize(int size);
    OutputWindow* SetOutputDirTextBold(bool bold);
    OutputWindow* SetTextCtrlOffsetX(int offset);
    OutputWindow* SetButtonOffsetY(int offset);
    // The label's text colour; needs the label, so after Create.
    void ModifyOutputDirTextColor(const wxColour& colour);

    virtual bool Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size);

    // The folder field's text: the run's output folder.
    wxString GetFolderPath() const;

protected:
    void Init();

    // Open button: shows the folder, or says that it does not exist.
    void FindTarget(wxCommandEvent& event);
    // Browse button: lets the user choose another folder.
    void OnSelectFolder(wxCommandEvent& event);
    // Events 2037 and 2038 of a run: the browse button off and on.
    void DisableBrowseButton(wxCommandEvent& event);
    void EnableBrowseButton(wxCommandEvent& event);
    // Makes a chosen folder the pane's folder when it can be written to;
    // otherwise says so and changes nothing.  A folder other than the one
    // shown counts as a change of settings for the file list.
    void AcceptChosenFolder(const wxString& path);
    void TellFileListOfNewFolder();

    wxTextCtrl* m_outputDirTextCtrl = nullptr;
    FjBitmapButton* m_browseButton = nullptr;
    FjBitmapButton* m_openButton = nullptr;
    MyStaticText* m_outputDirLabel = nullptr;
    bool m_outputDirTextBold = true;
    int m_outputDirTextFontSize = 12;
    int m_textCtrlOffsetX = 0;
    int m_buttonOffsetY = 0;

private:
    FjBitmapButton* CreateImageButton(int id, const wxString& imageName, const wxPoint& at);

    wxDECLARE_DYNAMIC_CLASS(OutputWindow);
    wxDECLARE_EVENT_TABLE();
};

#endif
