// The command ids that the file list window (id 2007) handles, as the menus,
// the toolbar and the list's own context menu send them, and the two ways of
// handing the list an event.
#ifndef WINDOW_MAIN_FRAME_LIST_COMMANDS_H
#define WINDOW_MAIN_FRAME_LIST_COMMANDS_H

class wxEvent;

namespace listcmd {

enum {
    kAddFiles = 2016,
    kAddFolder = 2017,  // no handler in this product
    kClearAll = 2018,
    kDeleteSelected = 2019,
    kMoveUp = 2020,
    kMoveDown = 2021,
    kEncryptSelected = 2022
};

}  // namespace listcmd

// Queues the event to the file list, which takes it over; without a list
// the event is deleted.
void QueueToFileList(wxEvent* event);
// Has the file list process the event at once; nothing without a list.
void SendToFileList(wxEvent& event);
// Queues a menu command with this id to the file list, as a toolbar button
// does.
void QueueListCommand(int command);

#endif
