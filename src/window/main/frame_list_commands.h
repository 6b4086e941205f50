// The command ids that the menus and the toolbar send to the file list
// window (id 2007).
#ifndef WINDOW_MAIN_FRAME_LIST_COMMANDS_H
#define WINDOW_MAIN_FRAME_LIST_COMMANDS_H

namespace listcmd {

enum {
    kAddFiles = 2016,
    kAddFolder = 2017,
    kClearAll = 2018,
    kDeleteSelected = 2019,
    kMoveUp = 2020,
    kMoveDown = 2021
};

}  // namespace listcmd

#endif
