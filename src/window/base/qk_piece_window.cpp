/*
 * Sizes a panel from its bitmap when the panel is created and draws that bitmap at the origin on
 * every paint.
 */
#include "window/base/qk_piece_window.h"

#include <wx/dcclient.h>

#include "window/base/kit_assert.h"
#include "window/base/kit_paint.h"

wxBEGIN_EVENT_TABLE(QKPieceWindow, wxPanel)
    EVT_PAINT(QKPieceWindow::OnPaint)
wxEND_EVENT_TABLE()

QKPieceWindow::QKPieceWindow(wxBitmap* background, wxWindow* parent, wxWindowID id, const wxPoint& pos, long style)
    : background_(background) {
    // background_ is set in the initialiser list, before Create reads it for the size.
    Create(parent, id, pos, style);
}

QKPieceWindow::~QKPieceWindow() { delete background_; }

bool QKPieceWindow::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, long style) {
    const KitAssertSite site{"qk_piece_window", "qkPieceWindow", "Create"};
    wxSize size(kMissingImageSide, kMissingImageSide);
    // A missing or invalid bitmap is reported here and leaves the panel as the 16-pixel square.
    if (KitCheckImage(background_, site, __LINE__, "background")) size = background_->GetSize();
    return wxPanel::Create(parent, id, pos, size, style, wxPanelNameStr);
}

void QKPieceWindow::DoSetShape(const wxBitmap&) {}

void QKPieceWindow::PaintBackground(wxDC& dc) const {
    // Draws with the bitmap's mask; nothing is drawn when Usable rejects the bitmap.
    if (Usable(background_)) dc.DrawBitmap(*background_, 0, 0, true);
}

void QKPieceWindow::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PaintBackground(dc);
}
