#include "window/base/qk_button.h"

#include <wx/dcclient.h>

#include "window/base/kit_assert.h"
#include "window/base/kit_paint.h"
#include "window/base/parent_background_piece.h"
#include "window/base/qk_decoration_button.h"

wxIMPLEMENT_DYNAMIC_CLASS(QkButton, wxControl);

wxBEGIN_EVENT_TABLE(QkButton, wxControl)
    EVT_PAINT(QkButton::OnPaint)
    EVT_ERASE_BACKGROUND(QkButton::OnEraseBackground)
    EVT_SET_FOCUS(QkButton::OnFocusChanged)
    EVT_KILL_FOCUS(QkButton::OnFocusChanged)
    EVT_ENTER_WINDOW(QkButton::OnEnterWindow)
    EVT_LEAVE_WINDOW(QkButton::OnLeaveWindow)
    EVT_LEFT_DOWN(QkButton::OnLeftDown)
    EVT_LEFT_UP(QkButton::OnLeftUp)
wxEND_EVENT_TABLE()

namespace {

const KitAssertSite kCreateSite{"qk_button", "QkButton", "Create"};
const KitAssertSite kPaintSite{"qk_button", "QkButton", "OnPaint"};
const KitAssertSite kEraseSite{"qk_button", "QkButton", "OnEraseBackground"};
const KitAssertSite kBestSizeSite{"qk_button", "QkButton", "DoGetBestSize"};

// The size of a button that has no usable normal image.
const wxSize kSizeWithoutImage(16, 16);

// Reports a missing or broken normal image at `site`; true when usable.
bool CheckNormal(const wxBitmap* normal, const KitAssertSite& site, int line) {
    return KitCheckImage(normal, site, line, "normal");
}

// Draws a present overlay with its mask, reporting it when it is broken.
void DrawOverlay(wxDC& dc, const wxBitmap* image, int line, const char* condition) {
    DrawOptionalImage(dc, image, kPaintSite, line, condition);
}

}  // namespace

QkButton::QkButton() { Init(); }

QkButton::QkButton(wxBitmap* parent_background, wxBitmap* normal, wxBitmap* current, wxBitmap* pressed,
                   wxWindow* parent, int id, const wxPoint& pos, wxBitmap* focus, wxBitmap* disabled) {
    parent_background_ = parent_background;
    state_ = kNormal;
    images_[kNormalImage] = normal;
    images_[kCurrentImage] = current;
    images_[kPressedImage] = pressed;
    images_[kFocusImage] = focus;
    images_[kDisabledImage] = disabled;
    Create(parent, id, pos);
}

QkButton::~QkButton() {
    // The same image may have been handed in for several states.
    UniquePArray(images_, kImageCount);
    for (wxBitmap* image : images_) delete image;
}

void QkButton::Init() {
    parent_background_ = nullptr;
    state_ = kNormal;
    for (wxBitmap*& image : images_) image = nullptr;
}

bool QkButton::Create(wxWindow* parent, int id, const wxPoint& pos) {
    const wxBitmap* normal = images_[kNormalImage];
    const wxSize size = CheckNormal(normal, kCreateSite, __LINE__) ? normal->GetSize() : kSizeWithoutImage;
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE, wxDefaultValidator, wxControlNameStr)) return false;
    if (Usable(normal)) DoSetShape(*normal);
    return true;
}

wxSize QkButton::DoGetBestSize() const {
    const wxBitmap* normal = images_[kNormalImage];
    return CheckNormal(normal, kBestSizeSite, __LINE__) ? normal->GetSize() : kSizeWithoutImage;
}

bool QkButton::Enable(bool enable) {
    const bool changed = wxControl::Enable(enable);
    Update();
    Refresh(true);
    return changed;
}

QkButton* QkButton::set_parent_background(wxBitmap* background) {
    parent_background_ = background;
    return this;
}

QkButton* QkButton::set_state(int state) {
    state_ = state;
    return this;
}

wxBitmap* QkButton::background(int index) const {
    return index >= 0 && index < kImageCount ? images_[index] : nullptr;
}

void QkButton::set_background(int index, wxBitmap* image) {
    if (index >= 0 && index < kImageCount) images_[index] = image;
}

void QkButton::PaintFace(wxDC& dc, bool focused) const {
    const wxBitmap* normal = images_[kNormalImage];
    if (CheckNormal(normal, kPaintSite, __LINE__)) dc.DrawBitmap(*normal, 0, 0, true);
    if (!IsThisEnabled()) {
        DrawOverlay(dc, images_[kDisabledImage], __LINE__, "disabled->IsOk()");
        return;
    }
    if (state_ == kPressed)
        DrawOverlay(dc, images_[kPressedImage], __LINE__, "pressed->IsOk()");
    else if (state_ == kCurrent)
        DrawOverlay(dc, images_[kCurrentImage], __LINE__, "current->IsOk()");
    else if (focused)
        DrawOverlay(dc, images_[kFocusImage], __LINE__, "focus->IsOk()");
}

void QkButton::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintFace(dc, HasFocus());
}

void QkButton::OnEraseBackground(wxEraseEvent& event) {
    EraseWithParentBackgroundPiece(*this, event, parent_background_, kEraseSite, __LINE__);
}

void QkButton::Repaint() {
    Refresh(true);
    Update();
}

void QkButton::SetStateAndRepaint(int state) {
    state_ = state;
    Repaint();
}

void QkButton::OnFocusChanged(wxFocusEvent&) { Repaint(); }

void QkButton::OnEnterWindow(wxMouseEvent&) { SetStateAndRepaint(kCurrent); }

void QkButton::OnLeaveWindow(wxMouseEvent&) { SetStateAndRepaint(kNormal); }

void QkButton::OnLeftDown(wxMouseEvent&) { SetStateAndRepaint(kPressed); }

// No capture: leaving resets the state, so a release away from the button,
// or after leaving and coming back, sends nothing.  GTK still brings the
// release of a press on the button when the pointer has left it; the button
// then shows its normal face, not the one for the pointer over it.
void QkButton::OnLeftUp(wxMouseEvent& event) {
    if (state_ == kPressed) SendClick();
    const bool pointerOver = wxRect(GetClientSize()).Contains(event.GetPosition());
    SetStateAndRepaint(pointerOver ? kCurrent : kNormal);
}

void QkButton::SendClick() {
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, GetId());
    click.SetEventObject(this);
    GetEventHandler()->ProcessEvent(click);
}
