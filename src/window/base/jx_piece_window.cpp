/*
 * Implements the piece panel. Create stores the bitmap only after the panel itself exists, and the
 * paint handler draws it through PaintBackground. The destructor deletes whichever bitmap is held
 * at that point.
 */
#include "window/base/jx_piece_window.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(JxPieceWindow, wxPanel);

wxBEGIN_EVENT_TABLE(JxPieceWindow, wxPanel)
    EVT_PAINT(JxPieceWindow::OnPaint)
wxEND_EVENT_TABLE()

JxPieceWindow::JxPieceWindow() = default;

JxPieceWindow::JxPieceWindow(wxWindow* parent, wxBitmap* background, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style, const wxString& name) {
    Create(parent, background, id, pos, size, style, name);
}

JxPieceWindow::~JxPieceWindow() { delete background_; }

bool JxPieceWindow::Create(wxWindow* parent, wxBitmap* background, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style, const wxString& name) {
    // When creation fails the bitmap is not stored, so freeing it stays with the caller.
    if (!wxPanel::Create(parent, id, pos, size, style, name)) return false;
    background_ = background;
    return true;
}

JxPieceWindow* JxPieceWindow::SetBackground(wxBitmap* background) {
    background_ = background;
    return this;
}

void JxPieceWindow::PaintBackground(wxDC& dc) const {
    // A null or invalid bitmap draws nothing and leaves the area as the toolkit erased it.
    if (background_ && background_->IsOk()) dc.DrawBitmap(*background_, 0, 0, true);
}

void JxPieceWindow::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintBackground(dc);
}

void JxPieceWindow::OnErase(wxEraseEvent& event) {
    if (wxDC* dc = event.GetDC()) PaintBackground(*dc);
}
