// The text colour of the window's own light theme.  The window paints its
// light images and white fields whatever the desktop's theme is, so the
// texts drawn on them take their colour from here, never from the desktop
// (whose dark theme would make them white on white).
#ifndef WINDOW_MAIN_THEME_COLOURS_H
#define WINDOW_MAIN_THEME_COLOURS_H

#include <wx/colour.h>

class wxWindow;

extern const wxColour kThemeTextColour;

// A text field in the theme's look: white, with the theme's text colour.
void UseThemeFieldColours(wxWindow* field);

#endif
