// How a kit control tells its owner about a user action in the queued way:
// a new command event with the control's id and the control as its object,
// queued on the control's own handler, so that the owner gets it after the
// control's handler has returned.
#ifndef WINDOW_BASE_KIT_EVENT_H
#define WINDOW_BASE_KIT_EVENT_H

#include <wx/event.h>

class wxWindow;

// `value` is the event's integer (0 when the event carries none).
void QueueKitEvent(wxWindow& control, wxEventType type, int value = 0);

#endif
