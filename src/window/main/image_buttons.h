// The image buttons of the toolbars and panes: their three images loaded
// from the theme, and an FjBitmapButton made over a piece of its parent's
// background.
#ifndef WINDOW_MAIN_IMAGE_BUTTONS_H
#define WINDOW_MAIN_IMAGE_BUTTONS_H

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class FjBitmapButton;
class wxWindow;

// The images of one button; null where the theme lacks one.
struct ButtonImages {
    wxBitmap* normal = nullptr;
    wxBitmap* pressed = nullptr;
    wxBitmap* current = nullptr;
    // The normal image's size; `imageless` without one.
    wxSize SizeOr(const wxSize& imageless) const;
    // The normal image's size; empty without one.
    wxSize Size() const { return SizeOr(wxSize(0, 0)); }
};

// The place a pane gives a button whose normal image the theme lacks.
extern const wxSize kImagelessButtonSize;

// "<base>-normal.png", "<base>-pressed.png", "<base>-current.png".
ButtonImages LoadButtonImages(const wxString& base);

// A button at `place` that takes the images (its disable image is the
// normal one) and paints the piece of `background` under it.
FjBitmapButton* CreateImageButton(wxWindow* parent, int id, const wxRect& place, const ButtonImages& images,
                                  wxBitmap* background);

#endif
