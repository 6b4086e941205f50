/*
 * Builds a modal two-button message box inside the constructor. The icon and message sit on top,
 * then a rule, then the buttons right-aligned. The dialog keeps the icon pointer it was given or
 * loaded and deletes it on destruction. Each button ends the modal loop with its own id, so
 * ShowModal returns 50 or 51.
 */
#include "window/base/vq_message_dialog.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/image_util.h"

wxIMPLEMENT_ABSTRACT_CLASS(VqMessageDialog, wxDialog);

wxBEGIN_EVENT_TABLE(VqMessageDialog, wxDialog)
    EVT_BUTTON(VqMessageDialog::kIdFirstButton, VqMessageDialog::OnButton1)
    EVT_BUTTON(VqMessageDialog::kIdSecondButton, VqMessageDialog::OnButton2)
wxEND_EVENT_TABLE()

VqMessageDialog::VqMessageDialog(wxWindow* parent, wxWindowID id, wxBitmap* icon, const wxString& message,
                                 const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxDialogNameStr), icon_(icon) {
    // wxDialog's constructor has created the window by now, so the children get a parent; being
    // called from the constructor, this runs VqMessageDialog::Create even in a subclass that
    // overrides it.
    Create(message);
}

VqMessageDialog::~VqMessageDialog() { delete icon_; }

void VqMessageDialog::Create(const wxString& message) {
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    // With no icon passed in, the information image is loaded and then owned like a passed one.
    if (!icon_) icon_ = ImageUtil::GetBitmapResourceP("image/base/information.png", wxBITMAP_TYPE_PNG);
    // A null or invalid bitmap is shown as an empty wxBitmap.
    const wxBitmap shown = icon_ && icon_->IsOk() ? *icon_ : wxBitmap();
    auto* picture = new wxStaticBitmap(this, kIdDecoration, shown);
    auto* text = new wxStaticText(this, wxID_ANY, message);
    top->Add(picture, 0, wxLEFT | wxTOP | wxBOTTOM, 20);
    top->Add(text, 0, wxALL | wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 20);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    okButton_ = new wxButton(this, kIdFirstButton, "ok");
    cancelButton_ = new wxButton(this, kIdSecondButton, "cancel");
    auto* line = new wxStaticLine(this, kIdDecoration, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    buttons->Add(okButton_, 0, wxALL, 5);
    buttons->Add(cancelButton_, 0, wxALL, 5);

    main->Add(top, 0, 0, 0);
    main->Add(line, 0, wxEXPAND | wxALL, 0);
    main->Add(buttons, 0, wxALIGN_RIGHT, 0);
    SetSizer(main);
    // Fit sizes the dialog to the sizer's minimum and SetSizeHints forbids shrinking below it;
    // centring comes last so it uses the final size.
    main->Fit(this);
    main->SetSizeHints(this);
    CentreOnScreen(wxBOTH);
}

void VqMessageDialog::SetOKCancelLabels(const wxString& ok, const wxString& cancel) {
    okButton_->SetLabel(ok);
    cancelButton_->SetLabel(cancel);
}

// The result is the button's id, not wxID_OK or wxID_CANCEL.
void VqMessageDialog::OnButton1(wxCommandEvent&) { EndModal(kIdFirstButton); }

void VqMessageDialog::OnButton2(wxCommandEvent&) { EndModal(kIdSecondButton); }
