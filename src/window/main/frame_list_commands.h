// The command ids that the file list window (id 2007) handles, as the menus,
// the toolbar and the list's own context menu send them.
#ifndef WINDOW_MAIN_FRAME_LIST_COMMANDS_H
#define WINDOW_MAIN_FRAME_LIST_COMMANDS_H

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

#endif
