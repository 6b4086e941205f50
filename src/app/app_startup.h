// The start-up steps that prepare everything the windows rely on: the
// per-user folder, the settings and option objects, the face map, the
// archive handler and the image decoders; and the shut-down that writes the
// settings back.  Kept apart from the application object so they can be run
// and checked on their own.
#ifndef APP_APP_STARTUP_H
#define APP_APP_STARTUP_H

#include <wx/string.h>

class wxWindow;

// The per-user data folder: $XDG_DATA_HOME when it is an absolute path,
// else $HOME/.local/share; empty when neither exists.
wxString GetUserDataBaseDir();
// Creates the per-user folder (data folder + bundle identifier) with its
// missing parents and stores it in kAppSupportDir.
void InitMacAppConfig();

// Steps 1 to 6 of start-up.  False when the face file cannot be opened; the
// reason has been written to standard error.
bool StartApplicationCore();
// Deletes kConfig (which writes the settings file), then kOption.
void StopApplicationCore();

// When the theme's images cannot be read (a missing, empty or damaged
// archive), says so in an information box over `parent` and returns true;
// otherwise shows nothing.  Runs after StartApplicationCore.
bool ReportUnreadableTheme(wxWindow* parent);

#endif
