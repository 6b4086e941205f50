/*
 * Draws an image radio button with a label and lets its FjRadioManager keep one radio selected.
 * Create stores the images and label, then sizes the control to fit them. The erase handler paints
 * the background copy and the paint handler draws the current state's image and the label. A left
 * click on an unselected radio in a group asks the manager to move the selection, then queues the
 * selected event. The manager sets the flag through InternalSetValue; code outside the group uses
 * SetValue.
 */
#include "window/base/fj_radio_button.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/settings.h>

#include "window/base/fj_radio_manager.h"
#include "window/base/kit_event.h"
#include "window/base/kit_paint.h"
#include "window/base/kit_text.h"
#include "window/base/one_of_group.h"

wxDEFINE_EVENT(wxEVT_FJ_RADIO_BUTTON_SELECTED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(FjRadioButton, wxControl);

wxBEGIN_EVENT_TABLE(FjRadioButton, wxControl)
    EVT_ERASE_BACKGROUND(FjRadioButton::OnErase)
    EVT_PAINT(FjRadioButton::OnPaint)
    EVT_LEFT_DOWN(FjRadioButton::OnLeftDown)
wxEND_EVENT_TABLE()

namespace {

// A missing image takes no room.
wxSize ImageSize(const wxBitmap& image) { return image.IsOk() ? image.GetSize() : wxSize(0, 0); }

}  // namespace

FjRadioButton::FjRadioButton() = default;

FjRadioButton::FjRadioButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& selected,
                             const wxString& label, const wxPoint& pos, const wxSize& size, long style,
                             const wxValidator& validator) {
    Create(parent, id, normal, selected, label, pos, size, style, validator);
}

bool FjRadioButton::Create(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxBitmap& selected,
                           const wxString& label, const wxPoint& pos, const wxSize& size, long style,
                           const wxValidator& validator) {
    // The background style is set before the window exists, so the erase handler governs painting
    // from the first paint.
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    if (!wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr)) return false;
    normal_ = normal;
    selected_ = selected;
    label_ = label;
    value_ = false;
    index_ = -1;
    distance_ = 6;
    // The label defaults to the system window-text colour until SetTextColour changes it.
    textColour_ = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    // The initial size uses the font the control has at this point; SetTextFont resizes again
    // later.
    CalcControlSize();
    return true;
}

// Nothing here repaints the radio; the group is told of the new value through its index.
void FjRadioButton::SetValue(bool value) {
    value_ = value;
    one_of_group::PassValue(group_, index_, value);
}

FjRadioButton* FjRadioButton::InternalSetValue(bool value) {
    value_ = value;
    return this;
}

FjRadioButton* FjRadioButton::SetRadioManager(FjRadioManager* group) {
    group_ = group;
    return this;
}

FjRadioButton* FjRadioButton::SetRadioIndex(int index) {
    index_ = index;
    return this;
}

// The pointer refers to a member, so it stays valid only as long as this radio.
wxBitmap* FjRadioButton::GetCurrentStatusImage() { return value_ ? &selected_ : &normal_; }

wxSize FjRadioButton::GetTextSize() const { return MeasureText(label_, GetFont()); }

// Worked example: a selected image of 16x16, a distance of 6 and a label of 50x15 give a control
// of 72x16. A missing selected image counts as 0x0.
void FjRadioButton::CalcControlSize() {
    const wxSize image = ImageSize(selected_);
    const wxSize text = GetTextSize();
    SetSize(wxSize(image.x + distance_ + text.x, std::max(image.y, text.y)));
}

void FjRadioButton::SetTextFont(const wxFont& font) {
    SetFont(font);
    CalcControlSize();
}

// Only stores the colour; the next paint uses it.
void FjRadioButton::SetTextColour(const wxColour& colour) { textColour_ = colour; }

// Does not resize the control; call CalcControlSize afterwards so the width includes the new
// distance.
FjRadioButton* FjRadioButton::SetImageTextDistance(int distance) {
    distance_ = distance;
    return this;
}

void FjRadioButton::SetBackgroundImage(const wxBitmap& background) { background_ = background; }

void FjRadioButton::PaintBackground(wxDC& dc) const {
    DrawBackgroundCopy(dc, background_);
}

void FjRadioButton::PaintFace(wxDC& dc) {
    const int height = GetSize().y;
    const wxBitmap* image = GetCurrentStatusImage();
    const wxSize imageSize = ImageSize(*image);
    // The image is centred vertically: a height of 20 and an image 16 high give y 2.
    if (image->IsOk()) dc.DrawBitmap(*image, 0, (height - imageSize.y) / 2, true);
    dc.SetFont(GetFont());
    // The label is measured with the DC after its font is set, so the centring matches what is
    // drawn.
    const wxSize text = dc.GetTextExtent(label_);
    dc.SetTextForeground(textColour_);
    // The text x follows the image currently shown, while the control width came from the selected
    // image.
    dc.DrawText(label_, distance_ + imageSize.x, (height - text.y) / 2);
}

void FjRadioButton::OnErase(wxEraseEvent& event) {
    if (wxDC* dc = event.GetDC()) PaintBackground(*dc);
}

void FjRadioButton::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintFace(dc);
}

void FjRadioButton::OnLeftDown(wxMouseEvent&) {
    // A radio outside any group has nobody to move the selection.
    if (value_ || !group_ || index_ < 0) return;
    // The group moves the selection before the event is queued, so listeners already see this
    // radio selected.
    group_->AcceptStatusChange(index_);
    QueueKitEvent(*this, wxEVT_FJ_RADIO_BUTTON_SELECTED);
}
