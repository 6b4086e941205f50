// A general message dialog: an icon beside the message, a line, and two
// buttons at the bottom right.  Each button ends the modal loop with its own
// id as the result, 50 and 51, whatever their labels ("ok" and "cancel"
// until relabelled).  The icon is handed in, or the theme's information
// icon is loaded; either way the dialog owns it.
#ifndef WINDOW_BASE_VQ_MESSAGE_DIALOG_H
#define WINDOW_BASE_VQ_MESSAGE_DIALOG_H

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dialog.h>

class VqMessageDialog : public wxDialog {
public:
    enum { kIdFirstButton = 50, kIdSecondButton = 51, kIdDecoration = 5105 };

    VqMessageDialog(wxWindow* parent, wxWindowID id, wxBitmap* icon, const wxString& message,
                    const wxString& title, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);
    ~VqMessageDialog() override;

    // Builds and lays out the children; called once, by the constructor.
    virtual void Create(const wxString& message);
    // Relabels buttons 50 and 51 without laying the dialog out again.
    void SetOKCancelLabels(const wxString& ok, const wxString& cancel);

    wxButton* GetFirstButton() const { return okButton_; }
    wxButton* GetSecondButton() const { return cancelButton_; }
    wxBitmap* GetIcon() const { return icon_; }

    void OnButton1(wxCommandEvent& event);
    void OnButton2(wxCommandEvent& event);

private:
    wxButton* okButton_ = nullptr;
    wxButton* cancelButton_ = nullptr;
    wxBitmap* icon_ = nullptr;

    wxDECLARE_ABSTRACT_CLASS(VqMessageDialog);
    wxDECLARE_EVENT_TABLE();
};

#endif
