// Which product this is and where its files lie: the compiled-in identity,
// the install folder (the program's own folder) and the per-user folder
// chosen at start-up, and the paths built from them.
#ifndef APP_PRODUCT_H
#define APP_PRODUCT_H

#include <cstdint>

#include <wx/string.h>

class wxWindow;

wxString GetProductAlias();
wxString GetWholeProductAlias();
wxString GetDialogTitle();
// A modal information box (OK button, information icon) with the dialog
// title as caption, over `parent` (none: the toolkit's choice); a text too
// large for the screen is shortened to fit it.
void ShowInfo(const wxString& text, wxWindow* parent = nullptr);
wxString GetProductVersion();
wxString GetProductName();
wxString GetCorporation();
wxString GetProductDefaultOutputDir();

// The per-user folder: kAppSupportDir as start-up set it.
wxString GetProductWorkingDir();
wxString GetProductOptionFile();
wxString GetProductInterfaceFile();
wxString GetProductConfigFile();
wxString GetTemplateDataPath();
wxString GetPersonalDir();
wxString _GetProductDir(const wxString& name);

// The size text of the file list: "%.1f" with B, KB, MB or GB.
wxString QKGetFormatSizeFromBytes(std::uint64_t bytes);

// The identifier under which per-user data is kept.
extern const char kBundleIdentifier[];

#endif
