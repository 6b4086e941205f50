// What the two toolbars share: their three image buttons (loaded from the
// theme, created over a piece of the toolbar's background) and the queuing
// of a button's list command to the file list.
#ifndef WINDOW_MAIN_TOOL_BAR_BUTTONS_H
#define WINDOW_MAIN_TOOL_BAR_BUTTONS_H

#include <wx/bitmap.h>
#include <wx/window.h>

class FjBitmapButton;

namespace toolbar {

// The images of one button; null where the theme lacks one.
struct ButtonImages {
    wxBitmap* normal = nullptr;
    wxBitmap* pressed = nullptr;
    wxBitmap* current = nullptr;
    // The normal image's size; empty without one.
    wxSize Size() const;
};

// "image/toolbar/<name>-normal.png", "-pressed.png", "-current.png".
ButtonImages LoadButtonImages(const char* name);

// A button as large as its normal image at `pos`, which takes the images
// (its disable image is the normal one) and paints the piece of
// `background` under it.
FjBitmapButton* CreateImageButton(wxWindow* parent, int id, const wxPoint& pos, const ButtonImages& images,
                                  wxBitmap* background);

// Queues a menu command with this id to the file list (2007), if it exists.
void QueueListCommand(int command);

}  // namespace toolbar

#endif
