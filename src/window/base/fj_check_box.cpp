/*
 * Draws an image check box, toggles it on a completed click and tells the rest of the program
 * about the change. The erase handler paints the background copy and the paint handler then draws
 * the state image and label over it. A left press or double-click marks the box pressed and
 * captures the mouse. The release toggles the box, repaints it and queues the change event only if
 * it lands inside the client area. Pack must follow any change of images or label, because nothing
 * else measures or resizes.
 */
#include "window/base/fj_check_box.h"

#include <algorithm>
#include <cstdlib>

#include <wx/dcclient.h>

#include "window/base/kit_event.h"
#include "window/base/kit_paint.h"
#include "window/base/kit_text.h"

// The event type listeners bind to; its integer carries the new state.
wxDEFINE_EVENT(wxEVT_FJ_CHECKBOX, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(FjCheckBox, wxControl);

wxBEGIN_EVENT_TABLE(FjCheckBox, wxControl)
    EVT_PAINT(FjCheckBox::OnPaint)
    EVT_ERASE_BACKGROUND(FjCheckBox::OnEraseBackground)
    EVT_LEFT_DOWN(FjCheckBox::OnDown)
    EVT_LEFT_DCLICK(FjCheckBox::OnDbClick)
    EVT_LEFT_UP(FjCheckBox::OnUp)
    EVT_MOUSE_CAPTURE_LOST(FjCheckBox::OnCaptureLost)
wxEND_EVENT_TABLE()

FjCheckBox::FjCheckBox() = default;

// Two-phase construction: all setup happens in Create, so the default constructor plus a later
// Create gives the same result.
FjCheckBox::FjCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                       const wxSize& size, long style, const wxValidator& validator) {
    Create(parent, id, label, pos, size, style, validator);
}

// A box destroyed between press and release must not keep the mouse captured, so the capture is
// released before the images are freed.
FjCheckBox::~FjCheckBox() {
    ReleaseHeldMouse();
    // The same image may have been handed in for both states.
    if (checked_image_ != normal_) delete checked_image_;
    delete normal_;
}

bool FjCheckBox::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                        const wxSize& size, long style, const wxValidator& validator) {
    if (!wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr)) return false;
    // With erase style the toolkit sends the erase event before each paint, so the background copy
    // is always laid down under the images and text.
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    label_ = label;
    normal_ = checked_image_ = nullptr;
    checked_ = pressed_ = false;
    textWidth_ = textHeight_ = 0;
    // Pack uses this gap between the image and the label when it sizes the box.
    gap_ = 6;
    return true;
}

// Neither repaints nor resizes; call Pack and Refresh after changing the images.
FjCheckBox* FjCheckBox::SetCheckNormalBitmap(wxBitmap* bitmap) {
    normal_ = bitmap;
    return this;
}

FjCheckBox* FjCheckBox::SetCheckCheckedBitmap(wxBitmap* bitmap) {
    checked_image_ = bitmap;
    return this;
}

// Worked example: a 16x16 normal image, a gap of 6 and a label measuring 40x14 give a box of
// 62x16. With no usable normal image the width is just 6 plus the label width.
FjCheckBox* FjCheckBox::Pack() {
    const wxSize text = MeasureText(label_, GetFont());
    textWidth_ = text.x;
    textHeight_ = text.y;
    const wxSize image = Usable(normal_) ? normal_->GetSize() : wxSize(0, 0);
    // Only the normal image counts here, so a checked image taller than it is cut off at the box
    // height.
    SetSize(wxSize(image.x + gap_ + textWidth_, std::max(image.y, textHeight_)));
    return this;
}

FjCheckBox* FjCheckBox::SetText(const wxString& label) {
    label_ = label;
    return this;
}

FjCheckBox* FjCheckBox::SetBackgroundBitmap(const wxBitmap& background) {
    background_ = background;
    return this;
}

// Refresh(true) erases first, so the background reappears under masked or transparent parts of the
// new image.
FjCheckBox* FjCheckBox::Check(bool checked) {
    checked_ = checked;
    Refresh(true);
    return this;
}

void FjCheckBox::PaintBackground(wxDC& dc) const {
    DrawBackgroundCopy(dc, background_);
}

void FjCheckBox::PaintFace(wxDC& dc) {
    const wxBitmap* image = checked_ ? checked_image_ : normal_;
    if (Usable(image)) dc.DrawBitmap(*image, 0, 0, true);
    // Without the image of its state the label keeps the place the packed
    // size gave it, next to where the normal image is.
    const wxBitmap* placing = Usable(image) ? image : normal_;
    const int imageWidth = Usable(placing) ? placing->GetWidth() : 0;
    dc.SetFont(GetFont());
    // The label's y centres it vertically, and abs keeps y non-negative when the text is taller
    // than the box. A box 16 high with text 14 high gives y 1; a box 10 high with text 14 high
    // gives abs(-4)/2 = 2.
    dc.DrawText(label_, imageWidth + 6, std::abs(GetSize().y - textHeight_) / 2);
}

void FjCheckBox::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintFace(dc);
}

void FjCheckBox::OnEraseBackground(wxEraseEvent& event) {
    // When the erase event carries no DC, nothing is painted here.
    if (wxDC* dc = event.GetDC()) PaintBackground(*dc);
}

// Capturing the mouse sends the release here even when the pointer has left the box, so the press
// always ends in OnUp.
void FjCheckBox::Press() {
    pressed_ = true;
    // Only a window on screen can hold the mouse.
    if (!HasCapture() && IsShownOnScreen()) CaptureMouse();
}

void FjCheckBox::ReleaseHeldMouse() {
    if (HasCapture()) ReleaseMouse();
}

void FjCheckBox::OnDown(wxMouseEvent&) { Press(); }

// The second click of a quick pair arrives as a double-click rather than a left-down, and it has
// to start a press too or fast clicking would skip toggles.
void FjCheckBox::OnDbClick(wxMouseEvent&) { Press(); }

void FjCheckBox::OnUp(wxMouseEvent& event) {
    // The capture is released before any early return, so a stray release never leaves the mouse
    // held.
    ReleaseHeldMouse();
    if (!pressed_) return;
    pressed_ = false;
    // Event positions are in client coordinates, so this tests whether the release happened over
    // the box itself.
    if (!wxRect(GetClientSize()).Contains(event.GetPosition())) return;
    checked_ = !checked_;
    Refresh(true);
    // The event is queued rather than handled at once, so listeners run after this handler returns
    // and see the already-toggled state.
    QueueKitEvent(*this, wxEVT_FJ_CHECKBOX, checked_ ? 1 : 0);
}

void FjCheckBox::OnCaptureLost(wxMouseCaptureLostEvent&) {
    // The toolkit has already taken the capture back; only the press ends.
    pressed_ = false;
}
