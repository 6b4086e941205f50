/*
 * A radio button drawn by its own handlers and tied to a group through a WzRadioManager pointer
 * and an index set from outside. A user click on an enabled, unselected radio that has both passes
 * its index to the group's AcceptStatusChange and queues the selection event. SetValue stores the
 * flag and reaches the group too, but queues nothing. InternalSetValue only stores the flag. The
 * size comes from the native check-box metric, the distance and the label.
 */
#include "window/base/wz_radio_button.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "window/base/kit_event.h"
#include "window/base/kit_paint.h"
#include "window/base/kit_text.h"
#include "window/base/wz_radio_manager.h"

wxDEFINE_EVENT(wxEVT_WZ_RADIO_BUTTON_SELECTED, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(WzRadioButton, wxControl);

wxBEGIN_EVENT_TABLE(WzRadioButton, wxControl)
    EVT_ERASE_BACKGROUND(WzRadioButton::OnErase)
    EVT_PAINT(WzRadioButton::OnPaint)
    EVT_LEFT_DOWN(WzRadioButton::OnLeftDown)
wxEND_EVENT_TABLE()

WzRadioButton::WzRadioButton() = default;

WzRadioButton::WzRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                             const wxSize& size, long style, const wxValidator& validator) {
    Create(parent, id, label, pos, size, style, validator);
}

WzRadioButton::~WzRadioButton() = default;

bool WzRadioButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                           const wxSize& size, long style, const wxValidator& validator) {
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    if (!wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr)) return false;
    label_ = label;
    selected_ = false;
    // -1 marks a radio with no place in a group; OnLeftDown and SetValue then leave the group
    // alone.
    index_ = -1;
    distance_ = 6;
    // Stays the system window-text colour until SetTextColour is called.
    textColour_ = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    enabled_ = true;
    // Replaces any size passed to Create.
    CalcControlSize();
    return true;
}

void WzRadioButton::CalcControlSize() {
    // The check-box metric also gives the rectangle PaintFace draws the round box in.
    const wxSize box = wxRendererNative::Get().GetCheckBoxSize(this);
    const wxSize text = GetTextSize();
    // Example: a 13x13 box, distance 6 and a 50x16 label give a 69x16 control.
    SetSize(wxSize(box.x + distance_ + text.x, std::max(box.y, text.y)));
}

wxSize WzRadioButton::GetTextSize() const { return MeasureText(label_, GetFont()); }

void WzRadioButton::SetTextFont(const wxFont& font) {
    SetFont(font);
    // Only the font setter resizes; the colour and distance setters neither resize nor repaint.
    CalcControlSize();
}

WzRadioButton* WzRadioButton::SetTextColour(const wxColour& colour) {
    textColour_ = colour;
    return this;
}

WzRadioButton* WzRadioButton::SetImageTextDistance(int distance) {
    // The size is not recomputed here; CalcControlSize uses the new distance when it is next
    // called.
    distance_ = distance;
    return this;
}

WzRadioButton* WzRadioButton::InternalSetValue(bool selected) {
    selected_ = selected;
    return this;
}

void WzRadioButton::SetValue(bool selected) {
    selected_ = selected;
    // The flag is stored before the group is told, and the group is reached only when both the
    // pointer and the index are set.
    if (group_ && index_ >= 0) group_->AcceptStatusChange(index_);
}

void WzRadioButton::Enable() {
    enabled_ = true;
    Refresh(true);
}

void WzRadioButton::Disable() {
    enabled_ = false;
    Refresh(true);
}

WzRadioButton* WzRadioButton::SetBackgroundImage(const wxBitmap& background) {
    background_ = background;
    return this;
}

WzRadioButton* WzRadioButton::SetRadioManager(WzRadioManager* group) {
    group_ = group;
    return this;
}

WzRadioButton* WzRadioButton::SetRadioIndex(int index) {
    index_ = index;
    return this;
}

int WzRadioButton::BoxFlags() const {
    if (!enabled_) return wxCONTROL_DISABLED;
    // Disabled takes precedence, so a disabled radio is drawn unselected whatever selected_ holds.
    return selected_ ? static_cast<int>(wxCONTROL_CHECKED) : 0;
}

void WzRadioButton::PaintBackground(wxDC& dc) const {
    DrawBackgroundCopy(dc, background_);
}

void WzRadioButton::PaintFace(wxDC& dc) {
    // Example: a 13-high box in a 16-high control puts the label at y=1, from (16-13)/2.
    const wxSize box = wxRendererNative::Get().GetCheckBoxSize(this);
    wxRendererNative::Get().DrawRadioBitmap(this, dc, wxRect(0, 0, box.x, box.y), BoxFlags());
    dc.SetFont(GetFont());
    dc.SetTextForeground(textColour_);
    // The label's place follows the box height, not the label's.
    dc.DrawText(label_, box.x + distance_, (GetSize().y - box.y) / 2);
}

void WzRadioButton::OnErase(wxEraseEvent& event) {
    // With no DC in the event, nothing is drawn here.
    if (wxDC* dc = event.GetDC()) PaintBackground(*dc);
}

void WzRadioButton::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintFace(dc);
}

void WzRadioButton::OnLeftDown(wxMouseEvent&) {
    // A radio outside any group has nobody to switch the selection.
    if (!enabled_ || selected_ || !group_ || index_ < 0) return;
    // The group is told before the event is queued, and queued handlers run only after this
    // handler returns.
    group_->AcceptStatusChange(index_);
    QueueKitEvent(*this, wxEVT_WZ_RADIO_BUTTON_SELECTED);
}
