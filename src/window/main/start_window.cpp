// Placeholder until the start/stop pane lands: creates the panel only.
#include "window/main/start_window.h"

wxIMPLEMENT_DYNAMIC_CLASS(StartWindow, JxPieceWindow);

StartWindow::StartWindow() = default;

StartWindow::StartWindow(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size) {
    Create(background, parent, id, pos, size);
}

StartWindow::~StartWindow() = default;

bool StartWindow::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size) {
    return JxPieceWindow::Create(parent, background, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
}

StartWindow* StartWindow::ChangeButton() { return this; }
StartWindow* StartWindow::ResetButton() { return this; }
wxSize StartWindow::GetButtonSize() const { return wxSize(); }
