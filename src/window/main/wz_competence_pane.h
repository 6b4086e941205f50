// The encryption settings pane (id 2004): the password boxes and fields, the
// method radios and the permission controls, kept in step with one settings
// record under the pane's rules.  After every change it queues command 2036
// to the file list.
#ifndef WINDOW_MAIN_WZ_COMPETENCE_PANE_H
#define WINDOW_MAIN_WZ_COMPETENCE_PANE_H

#include <wx/panel.h>

#include "job/convert_run_input.h"

class WzCheckBox;
class WzRadioButton;
class WzRadioManager;
class WzStaticText;
class wxTextCtrl;

class WzCompetencePane : public wxPanel {
public:
    WzCompetencePane();
    // Owns `background` from here on, whatever Create returns.
    WzCompetencePane(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                     long style);
    ~WzCompetencePane() override;

    bool Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                long style);

    // Copies, read by the file list when a run starts.
    PdfPermitInfoStruct GetPdfPermitInfo() const { return m_permitInfo; }
    bool GetUserPasswordCheckBoxStatus() const { return m_userPasswordBoxStatus; }
    bool GetOwnerPasswordCheckBoxStatus() const { return m_ownerPasswordBoxStatus; }

    wxBitmap* GetBackground() const { return m_background; }
    WzCompetencePane* SetBackground(wxBitmap* background);
    WzCompetencePane* SetDefaultPdfPermitInfo();

protected:
    // Supporting steps of the rules.
    void SetDefaultStatus();
    void EnablePerimitStatus();
    void DisableDefaultPerimitStatus();
    void ShowPerimitStatus();
    void HideDefaultPerimitStatus();
    // Queues command 2036 to the file list (window 2007), when there is one.
    void RefreshGrideStatus();

    void OnPaint(wxPaintEvent& event);
    void OnCheckBoxUserPassword(wxCommandEvent& event);
    void OnCheckBoxOwnerPassword(wxCommandEvent& event);
    void OnTextCtrlUserPassword(wxCommandEvent& event);
    void OnTextCtrlOwnerPassword(wxCommandEvent& event);
    void OnRadioButton128AES(wxCommandEvent& event);
    void OnRadioButton128RC4(wxCommandEvent& event);
    void OnRadioButton40RC4(wxCommandEvent& event);
    void OnCheckBoxPrint(wxCommandEvent& event);
    void OnRadioButtonHighPrint(wxCommandEvent& event);
    void OnRadioButtonLowPrint(wxCommandEvent& event);
    void OnCheckBoxCopy(wxCommandEvent& event);
    void OnCheckBoxModify(wxCommandEvent& event);
    void OnCheckBoxAnnotation(wxCommandEvent& event);
    void OnCheckBoxFormFill(wxCommandEvent& event);
    void OnCheckBoxCopyAccessiby(wxCommandEvent& event);
    void OnCheckBoxAssemble(wxCommandEvent& event);

    wxBitmap* m_background = nullptr;
    WzCheckBox* m_userPasswordCheckBox = nullptr;
    WzCheckBox* m_ownerPasswordCheckBox = nullptr;
    wxTextCtrl* m_userPasswordTextCtrl = nullptr;
    wxTextCtrl* m_ownerPasswordTextCtrl = nullptr;
    WzStaticText* m_userPasswordNote = nullptr;
    WzStaticText* m_ownerPasswordNote = nullptr;
    WzRadioButton* m_radioButton128AES = nullptr;
    WzRadioButton* m_radioButton128RC4 = nullptr;
    WzRadioButton* m_radioButton40RC4 = nullptr;
    WzRadioManager* m_encryptRadioManager = nullptr;
    WzStaticText* m_note128AES = nullptr;
    WzStaticText* m_note128RC4 = nullptr;
    WzStaticText* m_note40RC4 = nullptr;
    WzCheckBox* m_checkBoxPrint = nullptr;
    WzCheckBox* m_checkBoxCopy = nullptr;
    WzCheckBox* m_checkBoxModify = nullptr;
    WzCheckBox* m_checkBoxAnnotation = nullptr;
    WzCheckBox* m_checkBoxFormFill = nullptr;
    WzCheckBox* m_checkBoxCopyAccessibility = nullptr;
    WzCheckBox* m_checkBoxAssemble = nullptr;
    WzRadioButton* m_radioButtonHighPrint = nullptr;
    WzRadioButton* m_radioButtonLowPrint = nullptr;
    WzRadioManager* m_printRadioManager = nullptr;
    PdfPermitInfoStruct m_permitInfo;
    bool m_userPasswordBoxStatus = false;
    bool m_ownerPasswordBoxStatus = false;

private:
    void CreateControls(const wxBitmap& background);
    void CreatePasswordRows(const wxBitmap& background, int width, const wxFont& noteFont, const wxColour& noteColour);
    void CreateMethodRows(const wxBitmap& background, int width, const wxFont& noteFont, const wxColour& noteColour);
    void CreatePermissionRows(const wxBitmap& background, int width);
    WzCheckBox* AddCheckBox(const wxBitmap& background, int id, const wxString& label, const wxPoint& at);
    WzRadioButton* AddRadio(const wxBitmap& background, int id, const wxString& label, const wxPoint& at);
    WzStaticText* AddNote(const wxBitmap& background, const wxString& text, const wxRect& place, const wxFont& font,
                          const wxColour& colour);
    // A text change in a password field: printable ASCII text becomes the
    // password, anything else is taken back out of the field and the user is
    // told.
    void TakePasswordText(wxTextCtrl* field, wxString& password);
    // A password box's click: its state, and an unchecked box's field
    // and password emptied.
    void TakePasswordBox(const WzCheckBox* box, wxTextCtrl* field, wxString& password, bool& boxStatus);
    // A 128-bit method radio's event: the method and the print level from
    // the usable resolution radios while it is still the selected one.
    void TakeMethod128(const WzRadioButton* radio, int method);
    // Shows or hides the controls that 40-bit RC4 does not offer.
    void ShowControlsBeyondFortyBit(bool shown);
    // The print level that the method and resolution radios stand for while
    // printing is permitted.
    int PrintLevelFromRadios() const;
    void SetFlagFromBox(bool& flag, const WzCheckBox* box);

    wxDECLARE_EVENT_TABLE();
};

#endif
