/*
 * Builds the run's window events and hands each to QueueRunEvent, which is the one gate that drops
 * them once kConvertBreakForClose is set. SendDisableWindowEvent goes around that gate and queues
 * straight to the top window. Log lines go to FileUtil::WriteToLogFile with no gate.
 */
#include "job/run_reports.h"

#include <wx/app.h>
#include <wx/window.h>

#include "app/app_events.h"
#include "app/file_util.h"
#include "app/run_state.h"

void QueueRunEvent(wxEvtHandler* handler, wxEvent* event) {
    // QueueEvent would take ownership of the event, so an event that is not queued has to be
    // deleted here or it leaks.
    if (!handler || kConvertBreakForClose.load()) {
        delete event;
        return;
    }
    handler->QueueEvent(event);
}

void SendCellRender(ConvertRunInput* input, int row, int renderType, int percent) {
    auto* event = new FjGridCellRenderCommandEvent(wxEVT_REFRESH_CELL, kIdFileList);
    event->SetRow(row).SetColumn(input->statusColumn).SetRenderType(renderType);
    // The percentage rides in the event's int; every render type except kRenderProgress keeps the
    // default 0.
    event->SetInt(percent);
    QueueRunEvent(input->listHandler, event);
}

void SendToDrawConvertingProgressBar(ConvertRunInput* input, int row) {
    auto* event = new wxCommandEvent(wxEVT_CHANGE_CELL_VALUE, kIdFileList);
    event->SetInt(row);
    QueueRunEvent(input->listHandler, event);
}

void HandleStopConvert(ConvertRunInput* input) {
    SendCellRender(input, input->currentRow, kRenderStop);
}

void SendDisableButtonEvent(ConvertRunInput* input) {
    QueueRunEvent(input->outputPaneHandler, new wxCommandEvent(wxEVT_DISABLE_BUTTON, kIdDisableButton));
}

void SendEnableButtonEvent(ConvertRunInput* input) {
    QueueRunEvent(input->outputPaneHandler, new wxCommandEvent(wxEVT_ENABLE_BUTTON, kIdEnableButton));
}

void SendEnableEvent(ConvertRunInput* input) {
    auto* event = new wxCommandEvent(wxEVT_ENABLE_CONVERT, input->topWindowId);
    event->SetInt(0);
    QueueRunEvent(input->topWindowHandler, event);
}

void SendDisableWindowEvent() {
    // With no app or no top window nothing is queued; the event is built only after that check, so
    // nothing leaks.
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!top) return;
    top->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_DISABLE_CONVERT, top->GetId()));
}

// Example: tag "Fail", text "a.pdf" and code -3 give the line "Fail [a.pdf] [-3]".
void WriteMsgToLogFile(wxString tag, wxString text, int code) {
    FileUtil::WriteToLogFile(tag + " [" + text + "] [" + wxString::Format("%d", code) + "]\n");
}
