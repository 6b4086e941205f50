/*
 * Measures text on a scratch 1x1 memory DC, with the system GUI font used when the given font is
 * invalid.
 */
#include "window/base/kit_text.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

wxSize MeasureText(const wxString& text, const wxFont& font) {
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(font.IsOk() ? font : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    wxSize extent = dc.GetTextExtent(text);
    dc.SelectObject(wxNullBitmap);
    return extent;
}
