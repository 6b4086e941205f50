// File names between the program's texts and the system.  Linux names are
// bytes in no fixed encoding; the toolkit's file-name conversion keeps bytes
// that are no UTF-8 as characters of their own and gives them back unchanged,
// so a path the toolkit handed us (a drop, a dialog, a folder listing) always
// reaches the system and the PDF engine as the same bytes.  Every path given
// to the system or to the engine goes through here; texts that are no paths
// (passwords, messages) stay UTF-8.
#ifndef APP_SYSTEM_PATH_H
#define APP_SYSTEM_PATH_H

#include <string>

#include <wx/string.h>

// The path's bytes for the system; for a name in UTF-8 these are its UTF-8
// bytes.  Empty when the text cannot be a file name.
std::string SystemPath(const wxString& path);

// A path the system gave (an environment variable, a file name).
wxString PathFromSystem(const char* bytes);

#endif
