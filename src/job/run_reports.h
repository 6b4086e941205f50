// How a run reports: the events queued to the windows and the tagged lines of
// the daily log.  Once the main window is being closed every event is
// dropped instead of queued; log lines are still written.
#ifndef JOB_RUN_REPORTS_H
#define JOB_RUN_REPORTS_H

#include <wx/event.h>
#include <wx/string.h>

#include "job/convert_run_input.h"

// Hands the event to the handler's thread-safe queue, or deletes it when
// there is no handler or the main window is being closed.
void QueueRunEvent(wxEvtHandler* handler, wxEvent* event);

// A row's status cell: kRenderProgress (with the percentage), kRenderStop,
// kRenderFail or kRenderFinished.
void SendCellRender(ConvertRunInput* input, int row, int renderType, int percent = 0);
// The row starts: its cell shows "Processing...".
void SendToDrawConvertingProgressBar(ConvertRunInput* input, int row);
// The current row shows "Stop".
void HandleStopConvert(ConvertRunInput* input);
// The output pane's browse button off (start of a run) and on (end).
void SendDisableButtonEvent(ConvertRunInput* input);
void SendEnableButtonEvent(ConvertRunInput* input);
// The run has ended: the top window restores its controls.
void SendEnableEvent(ConvertRunInput* input);
// GUI thread, when a run is started: the top window disables its controls.
void SendDisableWindowEvent();

// One line "<tag> [<text>] [<code>]" in the daily log.  Safe on any thread.
void WriteMsgToLogFile(wxString tag, wxString text, int code);

#endif
