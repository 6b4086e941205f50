/*
 * A check box drawn entirely by its own handlers. Erasing copies the background bitmap. Painting
 * draws the native box at the top-left and the label to its right, centred vertically. Create sets
 * the defaults and then sizes the control through Pack. Clicks and double clicks both go through
 * ToggleByClick, which is the only path that queues the event; the code setters change state and
 * repaint silently, and the text and background setters do neither.
 */
#include "window/base/wz_check_box.h"

#include <algorithm>
#include <cstdlib>

#include <wx/dcclient.h>
#include <wx/renderer.h>

#include "window/base/kit_event.h"
#include "window/base/kit_paint.h"
#include "window/base/kit_text.h"

wxDEFINE_EVENT(wxEVT_WZ_CHECKBOX, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(WzCheckBox, wxControl);

wxBEGIN_EVENT_TABLE(WzCheckBox, wxControl)
    EVT_PAINT(WzCheckBox::OnPaint)
    EVT_ERASE_BACKGROUND(WzCheckBox::OnEraseBackground)
    EVT_LEFT_DOWN(WzCheckBox::OnLeftDown)
    EVT_LEFT_DCLICK(WzCheckBox::OnDbClick)
    EVT_LEFT_UP(WzCheckBox::OnUp)
wxEND_EVENT_TABLE()

namespace {

// The label's left edge is this far right of the box, whatever the gap.
const int kLabelOffset = 6;

}  // namespace

WzCheckBox::WzCheckBox() = default;

WzCheckBox::WzCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                       const wxSize& size, long style, const wxValidator& validator) {
    Create(parent, id, label, pos, size, style, validator);
}

WzCheckBox::~WzCheckBox() = default;

bool WzCheckBox::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                        const wxSize& size, long style, const wxValidator& validator) {
    if (!wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr)) return false;
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    label_ = label;
    checked_ = false;
    // Placeholders until Pack measures the label.
    textWidth_ = textHeight_ = 0;
    gap_ = 6;
    enabled_ = true;
    // Pack replaces any size passed to Create.
    Pack();
    return true;
}

void WzCheckBox::Pack() {
    const wxSize box = wxRendererNative::Get().GetCheckBoxSize(this);
    const wxSize text = MeasureText(label_, GetFont());
    textWidth_ = text.x;
    textHeight_ = text.y;
    // Example: a 13x13 box, gap 6 and a 40x15 label give a 59x15 control; the height is the larger
    // of box and text.
    SetSize(wxSize(box.x + gap_ + textWidth_, std::max(box.y, textHeight_)));
}

WzCheckBox* WzCheckBox::Check(bool checked) {
    checked_ = checked;
    Refresh(true);
    return this;
}

void WzCheckBox::SetValue() {
    checked_ = true;
    Refresh(true);
}

void WzCheckBox::Enable() {
    enabled_ = true;
    Refresh(true);
}

void WzCheckBox::Disable() {
    enabled_ = false;
    Refresh(true);
}

WzCheckBox* WzCheckBox::SetText(const wxString& label) {
    label_ = label;
    return this;
}

WzCheckBox* WzCheckBox::SetBackgroundBitmap(const wxBitmap& background) {
    background_ = background;
    return this;
}

int WzCheckBox::BoxFlags() const {
    if (!enabled_) return wxCONTROL_DISABLED;
    // Disabled takes precedence, so a disabled box is drawn without its check mark whatever
    // checked_ holds.
    return checked_ ? static_cast<int>(wxCONTROL_CHECKED) : 0;
}

void WzCheckBox::PaintBackground(wxDC& dc) const {
    DrawBackgroundCopy(dc, background_);
}

void WzCheckBox::PaintFace(wxDC& dc) {
    const wxSize box = wxRendererNative::Get().GetCheckBoxSize(this);
    wxRendererNative::Get().DrawCheckBox(this, dc, wxRect(0, 0, box.x, box.y), BoxFlags());
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    // Example: text 11 high in a 15-high control is drawn at y=2; abs keeps y from going negative
    // when the text is taller.
    dc.DrawText(label_, box.x + kLabelOffset, std::abs(GetSize().y - textHeight_) / 2);
}

void WzCheckBox::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintFace(dc);
}

void WzCheckBox::OnEraseBackground(wxEraseEvent& event) {
    // With no DC in the event, nothing is drawn here.
    if (wxDC* dc = event.GetDC()) PaintBackground(*dc);
}

void WzCheckBox::ToggleByClick() {
    // A disabled box ignores the click: no toggle, no repaint, no event.
    if (!enabled_) return;
    checked_ = !checked_;
    Refresh(true);
    // The event is queued, so its handlers run after this one returns and read the new value.
    QueueKitEvent(*this, wxEVT_WZ_CHECKBOX);
}

void WzCheckBox::OnLeftDown(wxMouseEvent&) { ToggleByClick(); }

// The second click of a quick pair arrives as a double click rather than a press, so handling it
// too makes that click toggle again.
void WzCheckBox::OnDbClick(wxMouseEvent&) { ToggleByClick(); }

// Handling left-up without Skip stops it from travelling further.
void WzCheckBox::OnUp(wxMouseEvent&) {}
