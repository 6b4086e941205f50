// Placeholder until the output pane lands: creates the panel only.
#include "window/main/output_window.h"

wxIMPLEMENT_DYNAMIC_CLASS(OutputWindow, JxPieceWindow);

OutputWindow::OutputWindow() { Init(); }

OutputWindow::OutputWindow(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size) {
    Init();
    Create(background, parent, id, pos, size);
}

OutputWindow::~OutputWindow() = default;

void OutputWindow::Init() {}

OutputWindow* OutputWindow::SetOutputDirTextFontSize(int size) {
    m_outputDirTextFontSize = size;
    return this;
}
OutputWindow* OutputWindow::SetOutputDirTextBold(bool bold) {
    m_outputDirTextBold = bold;
    return this;
}
OutputWindow* OutputWindow::SetTextCtrlOffsetX(int offset) {
    m_textCtrlOffsetX = offset;
    return this;
}
OutputWindow* OutputWindow::SetButtonOffsetY(int offset) {
    m_buttonOffsetY = offset;
    return this;
}
void OutputWindow::ModifyOutputDirTextColor(const wxColour&) {}

bool OutputWindow::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size) {
    return JxPieceWindow::Create(parent, background, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel");
}

wxString OutputWindow::GetFolderPath() const { return wxString(); }
