/*
 * Hands events to the window found by kIdFileList at the time of the call; a queued event passes
 * to that handler, while a sent one stays with the caller.
 */
#include "window/main/frame_list_commands.h"

#include <wx/event.h>
#include <wx/window.h>

#include "app/app_events.h"

void QueueToFileList(wxEvent* event) {
    if (wxWindow* list = wxWindow::FindWindowById(kIdFileList))
        list->GetEventHandler()->QueueEvent(event);
    else
        delete event;
}

void SendToFileList(wxEvent& event) {
    if (wxWindow* list = wxWindow::FindWindowById(kIdFileList)) list->GetEventHandler()->ProcessEvent(event);
}

void QueueListCommand(int command) { QueueToFileList(new wxCommandEvent(wxEVT_COMMAND_MENU_SELECTED, command)); }
