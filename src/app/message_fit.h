// Message texts made to fit the screen.  A text that names things from
// outside (file paths, versions, lists of files) can hold a line wider than
// the screen, which the desktop's message box cannot break, or more lines
// than the screen is tall; the box then grows past the screen and its button
// with it.  Such a line is shortened in its middle, so that its beginning and
// its end still show, and the lines past a screenful are left out.
#ifndef APP_MESSAGE_FIT_H
#define APP_MESSAGE_FIT_H

#include <functional>

#include <wx/string.h>

class wxWindow;

// The room a message box's text may take, in pixels, and in rows of text.
struct MessageRoom {
    int lineWidth = 0;  // the widest a line may be
    int wrapWidth = 0;  // below the width at which the box wraps a breakable line
    int rows = 0;       // the most rows of text, wrapped rows included
};

// The width of a text in pixels.
using TextWidth = std::function<int(const wxString&)>;

// The text unchanged when it fits the room; otherwise every line wider than
// the room loses characters in its middle, replaced by an ellipsis, and
// the lines after the last that fits are replaced by one ellipsis line.
wxString FitMessage(const wxString& text, const TextWidth& widthOf, const MessageRoom& room);

// The text fitted to the screen of `near` (the first screen without one), as
// the toolkit's message box shows it.
wxString FitMessageToScreen(const wxString& text, const wxWindow* near = nullptr);

#endif
