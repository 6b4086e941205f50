/*
 * Shows a run's progress in the file list's status cells and records which rows are finished.
 * Reports reach the list either through its event table or through the private ReportQueue, which
 * counts what it holds so that ApplyPendingReports can apply exactly those reports before rows
 * change. Both routes end in OnChangeConvertingCellValue or OnRefreshCell, which check that the
 * cell exists, set its JxGridCellRenderer and redraw only that cell. A Finished report sets the
 * row's done flag.
 */
#include "window/main/select_window.h"

#include "window/base/jx_grid_cell_renderer.h"
#include "window/base/vq_grid.h"

wxIMPLEMENT_DYNAMIC_CLASS(SelectWindow, JxPieceWindow);

wxBEGIN_EVENT_TABLE(SelectWindow, JxPieceWindow)
    EVT_COMMAND(wxID_ANY, wxEVT_REFRESH_CELL, SelectWindow::DispatchRefreshCell)
    EVT_COMMAND(wxID_ANY, wxEVT_CHANGE_CELL_VALUE, SelectWindow::DispatchChangeCellValue)
wxEND_EVENT_TABLE()

namespace {

const wxColour kProcessingBarColour(255, 255, 255);
const wxColour kProgressBarColour(252, 156, 0);

// What one report does to a status cell; true when it marks the row done.
bool ApplyCellRender(JxGridCellRenderer& renderer, int renderType, int percent) {
    switch (renderType) {
        case kRenderProcessing:
            renderer.SetBrushColor(kProcessingBarColour);
            renderer.SetDrawStr("Processing...");
            return false;
        case kRenderProgress:
            renderer.SetBrushColor(kProgressBarColour);
            renderer.progressPercent = percent;
            renderer.SetDrawStr(wxString::Format("%d%%", percent));
            return false;
        case kRenderStop:
            renderer.SetBrushColor(kProgressBarColour);
            renderer.SetDrawStr("Stop");
            return false;
        case kRenderFail:
            renderer.SetDrawStr("Fail");
            return false;
        case kRenderFinished:
            renderer.SetDrawStr("Finished");
            return true;
        case kRenderClear:
            renderer.SetDrawStr(wxEmptyString);
            return false;
        default:
            return false;
    }
}

}  // namespace

// The queue hands its reports to the same dispatchers as the event table; the destructor removes
// these bindings.
SelectWindow::SelectWindow() {
    m_reportQueue.Bind(wxEVT_REFRESH_CELL, &SelectWindow::DispatchRefreshCell, this);
    m_reportQueue.Bind(wxEVT_CHANGE_CELL_VALUE, &SelectWindow::DispatchChangeCellValue, this);
}

SelectWindow::~SelectWindow() {
    m_reportQueue.Unbind(wxEVT_REFRESH_CELL, &SelectWindow::DispatchRefreshCell, this);
    m_reportQueue.Unbind(wxEVT_CHANGE_CELL_VALUE, &SelectWindow::DispatchChangeCellValue, this);
}

// The background is set before the base Create, so the panel holds it even when creation fails.
bool SelectWindow::Create(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                          long style) {
    SetBackground(background);
    if (!JxPieceWindow::Create(parent, background, id, pos, size, style, "panel")) return false;
    m_drawProgressColumn = 0;
    m_menuDisabled = false;
    return true;
}

SelectWindow* SelectWindow::SetDrawProgressColumn(int column) {
    m_drawProgressColumn = column;
    return this;
}

SelectWindow* SelectWindow::SetTransform(bool mark) {
    m_transform = mark;
    return this;
}

// Placeholders give 0 or empty, so the base list acts as an empty one.
void SelectWindow::AddFiles(const wxString&) {}
int SelectWindow::GetItemCount() { return 0; }
int SelectWindow::GetSelections(wxArrayInt&) { return 0; }
wxString SelectWindow::GetString(int, int) { return wxString(); }
wxString SelectWindow::GetMergeFileName() { return wxString(); }

// A missing grid counts as having no cells.
bool SelectWindow::HasCell(int row, int col) const {
    return m_grid && row >= 0 && row < m_grid->GetNumberRows() && col >= 0 && col < m_grid->GetNumberCols();
}

// The row comes from the event's int; the cell is blanked and then drawn as Processing through the
// same path as a queued report.
void SelectWindow::OnChangeConvertingCellValue(wxCommandEvent& event) {
    const int row = event.GetInt();
    const int col = m_drawProgressColumn;
    if (!HasCell(row, col)) return;
    m_grid->SetCellValue(row, col, " ");
    FjGridCellRenderCommandEvent report(wxEVT_REFRESH_CELL, GetId());
    report.SetRow(row).SetColumn(col).SetRenderType(kRenderProcessing);
    OnRefreshCell(report);
}

void SelectWindow::OnRefreshCell(FjGridCellRenderCommandEvent& event) {
    const int row = event.GetRow();
    const int col = event.GetColumn();
    // A report for a row the list no longer has, or for a cell without a
    // progress renderer, has nothing to draw on.
    if (!HasCell(row, col)) return;
    auto* renderer = dynamic_cast<JxGridCellRenderer*>(m_grid->GetCellRenderer(row, col));
    if (!renderer) return;
    // Only a Finished report sets the flag, and only for a row the flag vector covers; a row
    // beyond it is still drawn.
    if (ApplyCellRender(*renderer, event.GetRenderType(), event.GetInt()) &&
        row < static_cast<int>(m_doneFlags.size()))
        m_doneFlags[row] = 1;
    m_grid->RefreshAppointCell(row, col);
}

void SelectWindow::ApplyPendingReports() {
    // Each call applies one event; the bound keeps a queue whose events the
    // toolkit holds back (inside a yield) from spinning for ever.
    for (int i = 0; i < 10000 && m_reportQueue.HasPending(); ++i) m_reportQueue.ProcessPendingEvents();
}

void SelectWindow::ReportQueue::QueueEvent(wxEvent* event) {
    // Counted once it is in the queue, so a count above 0 always has an
    // event behind it.
    wxEvtHandler::QueueEvent(event);
    ++m_queued;
}

// Decremented before the event is handled, so HasPending stops counting a report as soon as it is
// being applied.
bool SelectWindow::ReportQueue::ProcessEvent(wxEvent& event) {
    // Only queued events reach this private handler.
    --m_queued;
    return wxEvtHandler::ProcessEvent(event);
}

// A report of another event class with this type is ignored, since only
// FjGridCellRenderCommandEvent carries row, column and render type.
void SelectWindow::DispatchRefreshCell(wxCommandEvent& event) {
    if (auto* report = dynamic_cast<FjGridCellRenderCommandEvent*>(&event)) OnRefreshCell(*report);
}

void SelectWindow::DispatchChangeCellValue(wxCommandEvent& event) { OnChangeConvertingCellValue(event); }
