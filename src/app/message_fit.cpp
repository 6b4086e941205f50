#include "app/message_fit.h"

#include <algorithm>

#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

namespace {

const wxString kEllipsis = wxString::FromUTF8("\xe2\x80\xa6");

// What a message box adds around its text on this desktop (measured: 70
// pixels across, 64 down), with as much again to spare.
const int kBoxChromeWidth = 2 * 70;
const int kBoxChromeHeight = 2 * 64;
// The box wraps a breakable line at about 60 average characters; counting
// rows at 40 leaves room for the space word wrapping wastes.
const int kWrapCharacters = 40;

wxString Shortened(const wxString& line, size_t kept) {
    const size_t head = kept - kept / 2;
    return line.Left(head) + kEllipsis + line.Right(kept / 2);
}

// The line with as many characters of its middle replaced as it takes to
// fit `width`.
wxString ElidedLine(const wxString& line, const TextWidth& widthOf, int width) {
    if (widthOf(line) <= width) return line;
    // No character is narrower than a pixel: this many can never fit.
    size_t low = 0, high = std::min(line.length(), static_cast<size_t>(std::max(width, 0)));
    while (low < high) {  // the most characters kept that still fit
        const size_t middle = (low + high + 1) / 2;
        if (widthOf(Shortened(line, middle)) <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return Shortened(line, low);
}

int RowsOf(const wxString& line, const TextWidth& widthOf, int wrapWidth) {
    const int width = widthOf(line);
    if (wrapWidth <= 0 || width <= wrapWidth) return 1;
    return (width + wrapWidth - 1) / wrapWidth;
}

}  // namespace

wxString FitMessage(const wxString& text, const TextWidth& widthOf, const MessageRoom& room) {
    const wxArrayString lines = wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    wxArrayString fitted;
    int rows = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const wxString line = ElidedLine(lines[i], widthOf, room.lineWidth);
        const int lineRows = RowsOf(line, widthOf, room.wrapWidth);
        const bool last = i + 1 == lines.size();
        // One row stays free for the ellipsis line while more lines follow.
        if (rows + lineRows > room.rows - (last ? 0 : 1)) {
            fitted.push_back(kEllipsis);
            break;
        }
        fitted.push_back(line);
        rows += lineRows;
    }
    return wxJoin(fitted, '\n', '\0');
}

wxString FitMessageToScreen(const wxString& text, const wxWindow* near) {
    const int found = near ? wxDisplay::GetFromWindow(near) : wxNOT_FOUND;
    const wxRect screen = wxDisplay(found == wxNOT_FOUND ? 0u : static_cast<unsigned>(found)).GetClientArea();
    wxScreenDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    MessageRoom room;
    room.lineWidth = screen.width - kBoxChromeWidth;
    room.wrapWidth = kWrapCharacters * dc.GetCharWidth();
    room.rows = (screen.height - kBoxChromeHeight) / std::max(dc.GetCharHeight(), 1);
    return FitMessage(text, [&dc](const wxString& line) { return dc.GetTextExtent(line).x; }, room);
}
