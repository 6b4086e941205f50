// The toolkit's file and folder dialogs, read by the bytes of the names they
// show.  On GTK the toolkit reads a chosen name as UTF-8 and gives no path
// for one that is not, and the dialog matches its name patterns against the
// name it displays, which for such a name ends in " (invalid encoding)".
// Here the dialog's own names are taken through the one file-name
// conversion (PathFromSystem) and matched by their bytes.
#ifndef APP_FILE_CHOOSER_H
#define APP_FILE_CHOOSER_H

#include <wx/arrstr.h>
#include <wx/string.h>

class wxDialog;

// The paths chosen in a file or folder dialog that ended with OK.
// `toolkitPaths`, what the toolkit itself gives, stand when the dialog
// holds no choice of its own (it was answered without being shown).
wxArrayString ChosenPaths(const wxDialog& dialog, const wxArrayString& toolkitPaths);
// The one path chosen in a folder dialog, the same way.
wxString ChosenPath(const wxDialog& dialog, const wxString& toolkitPath);

// Gives the dialog, built with this wildcard, filters of the same names
// that list the files whose names match a pattern of theirs by their bytes,
// in any case of the letters.
void MatchPatternsOnNameBytes(wxDialog& dialog, const wxString& wildcard);

#endif
