/*
 * Draws a push button made only of images and turns mouse and focus events into a state that picks
 * the overlay. Each pointer, button and focus handler stores a state in state_ and repaints at
 * once. The paint handler draws the normal image first, then one overlay chosen from whether the
 * button is enabled, its state and its focus. A press followed by a release, while the state is
 * still pressed, sends the button click command through the window's own handler. UniquePArray
 * lets the destructor delete each distinct image once.
 */
#include "window/base/qk_decoration_button.h"

#include <wx/dcclient.h>

#include "window/base/kit_assert.h"
#include "window/base/kit_paint.h"

wxIMPLEMENT_DYNAMIC_CLASS(QKDecorationButton, wxControl);

wxBEGIN_EVENT_TABLE(QKDecorationButton, wxControl)
    EVT_PAINT(QKDecorationButton::OnPaint)
    EVT_SET_FOCUS(QKDecorationButton::OnFocusChanged)
    EVT_KILL_FOCUS(QKDecorationButton::OnFocusChanged)
    EVT_ENTER_WINDOW(QKDecorationButton::OnEnterWindow)
    EVT_LEAVE_WINDOW(QKDecorationButton::OnLeaveWindow)
    EVT_LEFT_DOWN(QKDecorationButton::OnLeftDown)
    EVT_LEFT_UP(QKDecorationButton::OnLeftUp)
wxEND_EVENT_TABLE()

void UniquePArray(void* array, int count) {
    // The array is read as plain pointers, and a null entry never counts as a repeat. Example: {A,
    // B, A, 0, B, 0} becomes {A, B, 0, 0, 0, 0}.
    auto** pointers = static_cast<void**>(array);
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < i; ++j)
            if (pointers[j] && pointers[j] == pointers[i]) {
                pointers[i] = nullptr;
                break;
            }
}

namespace {

// Each call builds the report site anew, naming the method that reported.
KitAssertSite Site(const char* method) { return KitAssertSite{"qk_decoration_button", "qkDecorationButton", method}; }

// Draws an optional image: a null one silently, an invalid one reported.
void DrawOptional(wxDC& dc, const wxBitmap* image, const char* condition, int line) {
    DrawOptionalImage(dc, image, Site("OnPaint"), line, condition);
}

}  // namespace

QKDecorationButton::QKDecorationButton() { Init(); }

QKDecorationButton::QKDecorationButton(wxBitmap* normal, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       long style, const wxValidator& validator) {
    // All slots are cleared before the normal image goes in, so Create sees only that one.
    Init();
    images_[kSlotNormal] = normal;
    Create(parent, id, pos, style, validator);
}

QKDecorationButton::~QKDecorationButton() {
    // Without this, an image handed in for two slots would be deleted twice.
    UniquePArray(images_, kSlotCount);
    for (wxBitmap*& image : images_) {
        delete image;
        image = nullptr;
    }
}

void QKDecorationButton::Init() {
    state_ = kStateNormal;
    for (wxBitmap*& image : images_) image = nullptr;
}

bool QKDecorationButton::CheckNormal(const char* method, int line) const {
    return KitCheckImage(images_[kSlotNormal], Site(method), line, "normal");
}

bool QKDecorationButton::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, long style,
                                const wxValidator& validator) {
    // The 16-pixel square stays when the normal image is missing or invalid; CheckNormal reports
    // that case.
    wxSize size(kMissingImageSide, kMissingImageSide);
    const bool usable = CheckNormal("Create", __LINE__);
    if (usable) size = images_[kSlotNormal]->GetSize();
    if (!wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr)) return false;
    if (usable) DoSetShape(*images_[kSlotNormal]);
    return true;
}

void QKDecorationButton::DoSetShape(const wxBitmap&) {}

wxBitmap* QKDecorationButton::GetBackground(int slot) const {
    return slot >= 0 && slot < kSlotCount ? images_[slot] : nullptr;
}

void QKDecorationButton::SetBackground(int slot, wxBitmap* bitmap) {
    if (slot >= 0 && slot < kSlotCount) images_[slot] = bitmap;
}

void QKDecorationButton::SetBackground(wxBitmap* normal, wxBitmap* current, wxBitmap* pressed, wxBitmap* unused) {
    images_[kSlotNormal] = normal;
    images_[kSlotCurrent] = current;
    images_[kSlotPressed] = pressed;
    images_[kSlotUnused] = unused;
}

QKDecorationButton* QKDecorationButton::SetState(int state) {
    state_ = state;
    return this;
}

bool QKDecorationButton::Enable(bool enable) {
    wxControl::Enable(enable);
    Update();
    Refresh();
    return true;
}

bool QKDecorationButton::Disable() { return Enable(false); }

wxSize QKDecorationButton::DoGetBestSize() const {
    if (!CheckNormal("DoGetBestSize", __LINE__)) return wxSize(kMissingImageSide, kMissingImageSide);
    return images_[kSlotNormal]->GetSize();
}

void QKDecorationButton::PaintFace(wxDC& dc, bool hasFocus) {
    if (CheckNormal("OnPaint", __LINE__)) dc.DrawBitmap(*images_[kSlotNormal], 0, 0, true);
    // A disabled button shows only the disabled overlay over the normal image, whatever its state
    // or focus.
    if (!IsThisEnabled()) {
        DrawOptional(dc, images_[kSlotDisabled], "disabled->IsOk()", __LINE__);
        return;
    }
    // The focus overlay appears only in the normal state. A released button, or any other state
    // value, gets no overlay at all.
    switch (state_) {
    case kStateCurrent:
        DrawOptional(dc, images_[kSlotCurrent], "current->IsOk()", __LINE__);
        break;
    case kStatePressed:
        DrawOptional(dc, images_[kSlotPressed], "pressed->IsOk()", __LINE__);
        break;
    case kStateNormal:
        if (hasFocus) DrawOptional(dc, images_[kSlotFocus], "focus->IsOk()", __LINE__);
        break;
    default:
        break;
    }
}

void QKDecorationButton::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintFace(dc, HasFocus());
}

void QKDecorationButton::SetStateAndRepaint(int state) {
    state_ = state;
    // Refresh then Update paints at once, before the next event, so the face follows the pointer
    // without delay.
    Refresh();
    Update();
}

// Keeps the state as it is; only the focus overlay can change.
void QKDecorationButton::OnFocusChanged(wxFocusEvent&) { SetStateAndRepaint(state_); }

void QKDecorationButton::OnEnterWindow(wxMouseEvent&) { SetStateAndRepaint(kStateCurrent); }

void QKDecorationButton::OnLeaveWindow(wxMouseEvent&) { SetStateAndRepaint(kStateNormal); }

void QKDecorationButton::OnLeftDown(wxMouseEvent&) { SetStateAndRepaint(kStatePressed); }

void QKDecorationButton::OnLeftUp(wxMouseEvent&) {
    // A release that did not follow a press on this button sends nothing. That includes a release
    // after the pointer left, because leaving reset the state to normal.
    if (state_ != kStatePressed) return;
    // The state is set before the click is processed, so a handler reading GetState sees it as
    // released. The button then shows the bare normal image until the pointer leaves or presses
    // again.
    state_ = kStateReleased;
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, GetId());
    click.SetEventObject(this);
    // ProcessEvent runs the handlers synchronously, so they finish before the button repaints.
    GetEventHandler()->ProcessEvent(click);
    Refresh();
    Update();
}
