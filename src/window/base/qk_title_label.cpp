/*
 * Moves a window by dragging a handle window, using mouse capture. A left press captures the mouse
 * and records the offset from the moved window's origin to the pointer's screen position. Each
 * left-button motion while captured moves the window to the pointer minus that offset. Release or
 * destruction gives the capture back. The pointer_drag steps keep no state; QkTitleLabel keeps the
 * offset between press and motion.
 */
#include "window/base/qk_title_label.h"

#include "window/base/kit_assert.h"

namespace pointer_drag {

void Grab(wxWindow& handle) {
    if (!handle.HasCapture()) handle.CaptureMouse();
}

// Example: a pointer at client (5,3) on a handle whose client origin is at screen (100,40) is at
// screen (105,43); with the window at (90,20) the offset is (15,23).
wxSize OffsetFrom(const wxWindow& handle, const wxPoint& clientPos, const wxWindow& moved) {
    const wxPoint screen = handle.ClientToScreen(clientPos);
    const wxPoint origin = moved.GetPosition();
    return wxSize(screen.x - origin.x, screen.y - origin.y);
}

bool IsDrag(const wxWindow& handle, const wxMouseEvent& event) {
    // Requiring the capture means motion after it was released or lost moves nothing.
    return event.Dragging() && event.LeftIsDown() && handle.HasCapture();
}

void Follow(const wxWindow& handle, const wxPoint& clientPos, wxWindow& moved, const wxSize& offset) {
    const wxPoint screen = handle.ClientToScreen(clientPos);
    // Continuing the example, a pointer at screen (205,143) moves the window to (190,120), so the
    // grabbed point stays under the pointer.
    moved.Move(screen.x - offset.x, screen.y - offset.y);
}

void Release(wxWindow& handle) {
    if (handle.HasCapture()) handle.ReleaseMouse();
}

}  // namespace pointer_drag

wxBEGIN_EVENT_TABLE(QkTitleLabel, QkStaticLabel)
    EVT_LEFT_DOWN(QkTitleLabel::OnLeftDown)
    EVT_LEFT_UP(QkTitleLabel::OnLeftUp)
    EVT_MOTION(QkTitleLabel::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(QkTitleLabel::OnMouseCaptureLost)
wxEND_EVENT_TABLE()

namespace {

const KitAssertSite kLeftDownSite{"qk_title_label", "QkTitleLabel", "OnLeftDown"};
const KitAssertSite kMouseMoveSite{"qk_title_label", "QkTitleLabel", "OnMouseMove"};

}  // namespace

QkTitleLabel::QkTitleLabel(wxWindow* top_window, wxBitmap* parent_background, const wxString& label,
                           wxWindow* parent, int id, const wxPoint& pos, const wxFont& font, const wxColour& colour)
    : QkStaticLabel(parent_background, label, parent, id, pos, font, colour), top_window_(top_window) {}

// Gives back a capture still held, so it does not outlive the window.
QkTitleLabel::~QkTitleLabel() { pointer_drag::Release(*this); }

void QkTitleLabel::OnLeftDown(wxMouseEvent& event) {
    // The capture is taken before the check, so a press holds it until release even with no top
    // window.
    pointer_drag::Grab(*this);
    if (!KitCheck(top_window_ != nullptr, kLeftDownSite, __LINE__, "top_window_ != NULL")) return;
    // The offset is measured against the top window, so where the label sits inside it does not
    // matter.
    drag_offset_ = pointer_drag::OffsetFrom(*this, event.GetPosition(), *top_window_);
}

void QkTitleLabel::OnMouseMove(wxMouseEvent& event) {
    if (!pointer_drag::IsDrag(*this, event)) return;
    if (!KitCheck(top_window_ != nullptr, kMouseMoveSite, __LINE__, "top_window_ != NULL")) return;
    pointer_drag::Follow(*this, event.GetPosition(), *top_window_, drag_offset_);
}

void QkTitleLabel::OnLeftUp(wxMouseEvent&) { pointer_drag::Release(*this); }

// The toolkit has already taken the capture away; motion needs it, so the
// drag ends here.
void QkTitleLabel::OnMouseCaptureLost(wxMouseCaptureLostEvent&) {}
