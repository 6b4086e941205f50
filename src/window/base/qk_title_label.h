// A label that moves a window, normally the top-level window holding it,
// while the user drags the label with the left mouse button: the point of
// the window under the pointer at the press stays under the pointer.
// Also the pointer-drag steps that the round dialogs' title band shares.
#ifndef WINDOW_BASE_QK_TITLE_LABEL_H
#define WINDOW_BASE_QK_TITLE_LABEL_H

#include <wx/event.h>
#include <wx/window.h>

#include "window/base/qk_static_label.h"

// Dragging `moved` by a handle window that holds the mouse capture while
// the left button is down.  The handle must also handle the capture-lost
// event (the drag simply ends with the capture).
namespace pointer_drag {

// Captures the mouse to the handle unless it holds it already.
void Grab(wxWindow& handle);
// The pointer's screen position minus `moved`'s position.
wxSize OffsetFrom(const wxWindow& handle, const wxPoint& clientPos, const wxWindow& moved);
// A motion with the left button down while the handle holds the capture.
bool IsDrag(const wxWindow& handle, const wxMouseEvent& event);
// Moves `moved` to the pointer's screen position minus the offset.
void Follow(const wxWindow& handle, const wxPoint& clientPos, wxWindow& moved, const wxSize& offset);
// Releases the capture when the handle holds it.
void Release(wxWindow& handle);

}  // namespace pointer_drag

class QkTitleLabel : public QkStaticLabel {
public:
    // `top_window` is not owned.
    QkTitleLabel(wxWindow* top_window, wxBitmap* parent_background, const wxString& label, wxWindow* parent, int id,
                 const wxPoint& pos, const wxFont& font, const wxColour& colour);
    ~QkTitleLabel() override;

    wxWindow* top_window() const { return top_window_; }
    wxSize drag_offset() const { return drag_offset_; }

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);

private:
    wxWindow* top_window_ = nullptr;
    wxSize drag_offset_;

    wxDECLARE_EVENT_TABLE();
};

#endif
