// Text measuring for the kit's controls.  A window's own text extent is 0x0
// before its native window exists, so the kit measures with a memory DC that
// has the font selected.
#ifndef WINDOW_BASE_KIT_TEXT_H
#define WINDOW_BASE_KIT_TEXT_H

#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

wxSize MeasureText(const wxString& text, const wxFont& font);

#endif
