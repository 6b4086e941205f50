// Placeholder until the file list lands: creates the panel only.
#include "window/main/select_window_veranth.h"

wxIMPLEMENT_DYNAMIC_CLASS(SelectWindowVERANTH, SelectWindow);

wxBEGIN_EVENT_TABLE(SelectWindowVERANTH, SelectWindow)
wxEND_EVENT_TABLE()

SelectWindowVERANTH::SelectWindowVERANTH() : m_titles(new std::vector<wxString>) {}

SelectWindowVERANTH::SelectWindowVERANTH(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : m_titles(new std::vector<wxString>) {
    Create(background, parent, id, pos, size, style);
}

SelectWindowVERANTH::~SelectWindowVERANTH() { delete m_titles; }

bool SelectWindowVERANTH::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos,
                                 const wxSize& size, long style) {
    return SelectWindow::Create(background, parent, id, pos, size, style);
}

wxString SelectWindowVERANTH::AddTitle(wxString title, int, bool) { return title; }
void SelectWindowVERANTH::ChangeGridColumnName(int, wxString) {}
SelectWindowVERANTH* SelectWindowVERANTH::AddDefaultOutputType(const wxString& type) {
    m_outputTypes.Add(type);
    return this;
}
SelectWindowVERANTH* SelectWindowVERANTH::ClearOutputType() {
    m_outputTypes.Clear();
    return this;
}
SelectWindowVERANTH* SelectWindowVERANTH::SetFileProcessCallback(FileProcessCallback callback) {
    m_fileProcessCallback = callback;
    return this;
}
SelectWindowVERANTH* SelectWindowVERANTH::Append(const wxArrayString&) { return this; }
void SelectWindowVERANTH::AddFiles(const wxString&) {}
int SelectWindowVERANTH::GetItemCount() { return 0; }
int SelectWindowVERANTH::GetSelections(wxArrayInt&) { return 0; }
wxString SelectWindowVERANTH::GetString(int, int) { return wxString(); }
void SelectWindowVERANTH::SelectAll(wxCommandEvent&) {}
void SelectWindowVERANTH::SelectInvert(wxCommandEvent&) {}
void SelectWindowVERANTH::SetSelection(int) {}
void SelectWindowVERANTH::ExchangeRow(int, int) {}
void SelectWindowVERANTH::DeleteItem(int) {}
SelectWindowVERANTH* SelectWindowVERANTH::DisableMenuItem() {
    m_menuDisabled = true;
    return this;
}
SelectWindowVERANTH* SelectWindowVERANTH::EnableMenuItem() {
    m_menuDisabled = false;
    return this;
}
void SelectWindowVERANTH::ConvertFile(int) {}
void SelectWindowVERANTH::OnAddFile(wxCommandEvent&) {}
void SelectWindowVERANTH::OnMenuDeleteFile(wxCommandEvent&) {}
void SelectWindowVERANTH::OnMenuClearFiles(wxCommandEvent&) {}
void SelectWindowVERANTH::OnMenuMoveUp(wxCommandEvent&) {}
void SelectWindowVERANTH::OnMenuMoveDown(wxCommandEvent&) {}
void SelectWindowVERANTH::OnSelectedConvert(wxCommandEvent&) {}
void SelectWindowVERANTH::OnAllConvert(wxCommandEvent&) {}
void SelectWindowVERANTH::OnRefreshSelectStatus(wxCommandEvent&) {}
void SelectWindowVERANTH::OnSelectCell(wxGridEvent&) {}
void SelectWindowVERANTH::OnChangeCell(wxGridEvent&) {}
void SelectWindowVERANTH::OnCellLeftDown(wxGridEvent&) {}
void SelectWindowVERANTH::OnKeyProcess(wxKeyEvent&) {}
void SelectWindowVERANTH::OnMouseRight(wxMouseEvent&) {}
void SelectWindowVERANTH::OnTextGridScrollChange(wxScrollWinEvent&) {}
void SelectWindowVERANTH::OnOK(wxCommandEvent&) {}
