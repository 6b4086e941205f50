#include "window/base/kit_event.h"

#include <wx/window.h>

void QueueKitEvent(wxWindow& control, wxEventType type, int value) {
    auto* event = new wxCommandEvent(type, control.GetId());
    event->SetEventObject(&control);
    event->SetInt(value);
    // The toolkit owns the event from here on.
    control.GetEventHandler()->QueueEvent(event);
}
