/*
 * A wxControl drawn from caller-supplied bitmaps, one per mouse state, over either a copied
 * background bitmap or a solid colour. Mouse events set state_ through SetStateAndRepaint.
 * PaintFace picks that state's bitmap and falls back to a native push button with the label. A
 * button-clicked event is sent on release only when the state is still down.
 */
#include "window/base/fj_bitmap_button.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "window/base/kit_paint.h"

wxIMPLEMENT_DYNAMIC_CLASS(FjBitmapButton, wxControl);

wxBEGIN_EVENT_TABLE(FjBitmapButton, wxControl)
    EVT_PAINT(FjBitmapButton::OnPaint)
    EVT_ENTER_WINDOW(FjBitmapButton::OnEnter)
    EVT_LEAVE_WINDOW(FjBitmapButton::OnLeave)
    EVT_LEFT_DOWN(FjBitmapButton::OnDown)
    EVT_LEFT_DCLICK(FjBitmapButton::OnDClick)
    EVT_LEFT_UP(FjBitmapButton::OnUp)
wxEND_EVENT_TABLE()

FjBitmapButton::FjBitmapButton() = default;

FjBitmapButton::FjBitmapButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               long style, const wxValidator& validator) {
    Create(parent, id, pos, size, style, validator);
}

// The comparisons keep an image shared by normal_, enter_ or down_ from being deleted twice.
FjBitmapButton::~FjBitmapButton() {
    // The same image may have been handed in for several states.
    delete normal_;
    if (enter_ != normal_) delete enter_;
    if (down_ != normal_ && down_ != enter_) delete down_;
}

bool FjBitmapButton::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                            const wxValidator& validator) {
    normal_ = down_ = enter_ = disable_ = nullptr;
    if (!wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr)) return false;
    // The control starts with the solid background colour until set_background is called.
    use_background = false;
    return true;
}

FjBitmapButton* FjBitmapButton::set_normal_bitmap(wxBitmap* bitmap) {
    normal_ = bitmap;
    return this;
}

FjBitmapButton* FjBitmapButton::set_down_bitmap(wxBitmap* bitmap) {
    down_ = bitmap;
    return this;
}

FjBitmapButton* FjBitmapButton::set_enter_bitmap(wxBitmap* bitmap) {
    enter_ = bitmap;
    return this;
}

FjBitmapButton* FjBitmapButton::set_disable_bitmap(wxBitmap* bitmap) {
    disable_ = bitmap;
    return this;
}

FjBitmapButton* FjBitmapButton::set_background(const wxBitmap& background) {
    background_ = background;
    use_background = true;
    return this;
}

// Setting a colour switches from the background bitmap back to a solid fill.
bool FjBitmapButton::SetBackgroundColour(const wxColour& colour) {
    use_background = false;
    return wxControl::SetBackgroundColour(colour);
}

bool FjBitmapButton::Enable(bool enable) {
    // The state is set and painted before the base class changes the enabled flag.
    state_ = enable ? kStateNormal : kStateDisabled;
    Refresh(false);
    Update();
    return wxControl::Enable(enable);
}

bool FjBitmapButton::Disable() { return Enable(false); }

// The best size is the control's current size, so a sizer keeps the size it was given.
wxSize FjBitmapButton::DoGetBestSize() const { return GetSize(); }

void FjBitmapButton::DrawBackground(wxDC& dc) {
    if (use_background) {
        DrawBackgroundCopy(dc, background_);
        return;
    }
    const wxColour colour = GetBackgroundColour();
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    const wxSize size = GetSize();
    dc.DrawRectangle(0, 0, size.x, size.y);
}

// Draws the preferred bitmap if Usable accepts it, otherwise the fallback, using its mask. Returns
// false when neither could be drawn.
bool FjBitmapButton::DrawExistBitmap(wxDC& dc, const wxBitmap* preferred, const wxBitmap* fallback) {
    if (Usable(preferred))
        dc.DrawBitmap(*preferred, 0, 0, true);
    else if (Usable(fallback))
        dc.DrawBitmap(*fallback, 0, 0, true);
    else
        return false;
    return true;
}

void FjBitmapButton::DrawPlainFace(wxDC& dc) {
    int flags = 0;
    if (state_ == kStateEnter) flags |= wxCONTROL_CURRENT;
    if (state_ == kStateDown) flags |= wxCONTROL_PRESSED;
    if (state_ == kStateDisabled) flags |= wxCONTROL_DISABLED;
    const wxRect face(wxPoint(0, 0), GetSize());
    // The native renderer draws a push button over the whole face, with flags that match state_.
    wxRendererNative::Get().DrawPushButton(this, dc, face, flags);
    // A memory DC starts with another font and colour than a paint DC.
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(state_ == kStateDisabled ? wxSYS_COLOUR_GRAYTEXT
                                                                                : wxSYS_COLOUR_BTNTEXT));
    dc.DrawLabel(GetLabel(), face, wxALIGN_CENTRE);
}

void FjBitmapButton::PaintFace(wxDC& dc) {
    DrawBackground(dc);
    bool drawn = true;
    switch (state_) {
    case kStateEnter:
        // An enter bitmap that is set but not usable is not replaced by normal_; the plain face is
        // drawn instead.
        if (enter_) {
            drawn = DrawExistBitmap(dc, enter_, nullptr);
        } else if (Usable(normal_)) {
            // Without an enter bitmap, hovering draws only a red outline over the background, not
            // the normal bitmap.
            dc.SetPen(*wxRED_PEN);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            const wxSize size = DoGetBestSize();
            dc.DrawRectangle(0, 0, size.x, size.y);
        } else {
            drawn = false;
        }
        break;
    case kStateDown:
        drawn = DrawExistBitmap(dc, down_, normal_);
        break;
    case kStateDisabled:
        drawn = DrawExistBitmap(dc, disable_, normal_);
        break;
    default:
        drawn = DrawExistBitmap(dc, normal_, nullptr);
        break;
    }
    if (!drawn) DrawPlainFace(dc);
}

void FjBitmapButton::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintFace(dc);
}

void FjBitmapButton::SetStateAndRepaint(int state, bool erase) {
    state_ = state;
    // Update paints at once, so the new face shows before the event handler returns.
    Refresh(erase);
    Update();
}

void FjBitmapButton::OnEnter(wxMouseEvent&) { SetStateAndRepaint(kStateEnter, true); }

void FjBitmapButton::OnLeave(wxMouseEvent&) {
    // A disabled button keeps its disabled face when the pointer leaves.
    if (IsEnabled()) SetStateAndRepaint(kStateLeave, true);
}

void FjBitmapButton::OnDown(wxMouseEvent&) { SetStateAndRepaint(kStateDown, true); }

// A double click counts as a press but repaints without erasing.
void FjBitmapButton::OnDClick(wxMouseEvent&) { SetStateAndRepaint(kStateDown, false); }

void FjBitmapButton::OnUp(wxMouseEvent&) {
    // A click is sent only while the state is still down. A press that left the button and came
    // back, which sets kStateEnter, sends none.
    if (state_ != kStateDown) return;
    SetStateAndRepaint(kStateUp, true);
    SendClick();
}

void FjBitmapButton::SendClick() {
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, GetId());
    click.SetEventObject(this);
    // This control's handler chain handles the click before OnUp returns.
    GetEventHandler()->ProcessEvent(click);
}
