// The modal tip dialog that explains the two conversion modes of PDF to
// ePub, lets the user pick one in a read-only list of modes supplied by the
// caller, offers "Do not show this message again" and closes with OK.  It is
// built from the toolkit's standard controls placed at pixel positions
// worked out from the place and size of its first text.
#ifndef WINDOW_BASE_JX_DIALOG_H
#define WINDOW_BASE_JX_DIALOG_H

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>

class JxDialog : public wxDialog {
public:
    static constexpr int kOkId = 5120;
    static constexpr int kModeListId = 5121;
    static constexpr int kDoNotShowAgainId = 20;

    JxDialog();
    JxDialog(wxWindow* parent, int id, const wxString& mode, const wxArrayString& modes, const wxString& title,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxDEFAULT_DIALOG_STYLE);
    ~JxDialog() override;

    bool Create(wxWindow* parent, int id, const wxString& mode, const wxArrayString& modes, const wxString& title,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE);

    // Used by the next Create.
    JxDialog* SetTipFontPointSize(int size);

    wxString GetComboboxValue() const;
    bool GetCheckboxValue() const;

    wxCheckBox* check_box() const { return check_box_; }
    wxComboBox* combo_box() const { return combo_box_; }
    wxButton* ok_button() const { return ok_button_; }

    void OnClickOk(wxCommandEvent& event);

private:
    wxCheckBox* check_box_ = nullptr;
    wxComboBox* combo_box_ = nullptr;
    wxButton* ok_button_ = nullptr;
    int tip_font_point_size_ = 12;

    wxDECLARE_CLASS(JxDialog);
    wxDECLARE_EVENT_TABLE();
};

#endif
