// Placeholder until the file list lands: creates the panel only.
#include "window/main/select_window.h"

wxIMPLEMENT_DYNAMIC_CLASS(SelectWindow, JxPieceWindow);

wxBEGIN_EVENT_TABLE(SelectWindow, JxPieceWindow)
wxEND_EVENT_TABLE()

SelectWindow::SelectWindow() = default;
SelectWindow::~SelectWindow() = default;

bool SelectWindow::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                          long style) {
    SetBackground(background);
    return JxPieceWindow::Create(parent, background, id, pos, size, style, "panel");
}

SelectWindow* SelectWindow::SetDrawProgressColumn(int column) {
    m_drawProgressColumn = column;
    return this;
}

SelectWindow* SelectWindow::SetTransform(bool mark) {
    m_transform = mark;
    return this;
}

void SelectWindow::AddFiles(const wxString&) {}
int SelectWindow::GetItemCount() { return 0; }
int SelectWindow::GetSelections(wxArrayInt&) { return 0; }
wxString SelectWindow::GetString(int, int) { return wxString(); }
wxString SelectWindow::GetMergeFileName() { return wxString(); }
void SelectWindow::OnChangeConvertingCellValue(wxCommandEvent&) {}
void SelectWindow::OnRefreshCell(FjGridCellRenderCommandEvent&) {}
