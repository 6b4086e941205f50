/*
 * Draws a two-image toggle button that a JxButtonManager keeps one-of-N. The erase handler paints
 * the background copy and the paint handler draws the current state's image at the top-left
 * corner. A click on an unselected button first has the click event processed at once. Only if the
 * event's integer is still nonzero afterwards does the group move the selection. The manager sets
 * the flag through InternalSetValue; code outside the group uses SetValue.
 */
#include "window/base/jx_button.h"

#include <wx/dcclient.h>

#include "window/base/jx_button_manager.h"
#include "window/base/kit_paint.h"
#include "window/base/one_of_group.h"

wxDEFINE_EVENT(wxEVT_JX_BUTTON_CLICK, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(JxButton, wxControl);

wxBEGIN_EVENT_TABLE(JxButton, wxControl)
    EVT_ERASE_BACKGROUND(JxButton::OnErase)
    EVT_PAINT(JxButton::OnPaint)
    EVT_LEFT_DOWN(JxButton::OnLeftDown)
wxEND_EVENT_TABLE()

JxButton::JxButton() = default;

JxButton::JxButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& selected,
                   const wxPoint& pos, const wxSize& size, long style, const wxValidator& validator) {
    Create(parent, id, normal, selected, pos, size, style, validator);
}

bool JxButton::Create(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& selected,
                      const wxPoint& pos, const wxSize& size, long style, const wxValidator& validator) {
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    // The control's size comes only from the pos and size arguments; the images do not set it.
    if (!wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr)) return false;
    normal_ = normal;
    selected_ = selected;
    value_ = false;
    index_ = -1;
    return true;
}

void JxButton::SetValue(bool value) {
    value_ = value;
    one_of_group::PassValue(group_, index_, value);
}

JxButton* JxButton::InternalSetValue(bool value) {
    value_ = value;
    return this;
}

JxButton* JxButton::SetButtonManager(JxButtonManager* group) {
    group_ = group;
    return this;
}

JxButton* JxButton::SetButtonIndex(int index) {
    index_ = index;
    return this;
}

wxBitmap* JxButton::GetCurrentStatusImage() { return value_ ? &selected_ : &normal_; }

void JxButton::SetBackgroundImage(const wxBitmap& background) { background_ = background; }

void JxButton::PaintBackground(wxDC& dc) const {
    DrawBackgroundCopy(dc, background_);
}

void JxButton::PaintFace(wxDC& dc) {
    const wxBitmap* image = GetCurrentStatusImage();
    // A missing image draws nothing, leaving only the background copy.
    if (image->IsOk()) dc.DrawBitmap(*image, 0, 0, true);
}

void JxButton::OnErase(wxEraseEvent& event) {
    if (wxDC* dc = event.GetDC()) PaintBackground(*dc);
}

void JxButton::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintFace(dc);
}

void JxButton::OnLeftDown(wxMouseEvent&) {
    if (value_) return;
    // The click is sent with this button's id and integer 1; a handler that clears the integer
    // refuses the change.
    wxCommandEvent click(wxEVT_JX_BUTTON_CLICK, GetId());
    click.SetInt(1);
    // The event is processed synchronously, so the handlers' answer is known before the group is
    // asked. A command event also travels up to the parent windows.
    GetEventHandler()->ProcessEvent(click);
    // A button outside any group has nobody to move the selection.
    if (click.GetInt() != 0 && group_ && index_ >= 0) group_->AcceptStatusChange(index_);
}
