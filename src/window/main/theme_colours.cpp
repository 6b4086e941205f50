/*
 * Holds the theme's text colour and gives a text field a white background with it.
 */
#include "window/main/theme_colours.h"

#include <wx/window.h>

const wxColour kThemeTextColour(0x1F, 0x29, 0x33);

void UseThemeFieldColours(wxWindow* field) {
    field->SetBackgroundColour(*wxWHITE);
    field->SetForegroundColour(kThemeTextColour);
}
