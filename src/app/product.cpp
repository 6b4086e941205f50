/*
 * Supplies the product's names, version and corporation, the files and folders derived from the
 * install folder and the per-user folder, an information box sized to the screen, and a byte-count
 * formatter. The config file and the log both depend on the per-user folder and give up when it is
 * empty.
 */
#include "app/product.h"

#include <sys/stat.h>

#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "app/app_util.h"
#include "app/message_fit.h"
#include "app/run_state.h"
#include "app/string_util.h"
#include "app/system_path.h"

const char kBundleIdentifier[] = "com.maroquil.VERANTH_KELD";

wxString GetProductAlias() {
    wxString alias("Maroquil+PDF+Vantelix");
    // Gives the alias "Maroquil PDF Vantelix".
    alias.Replace("+", " ");
    return alias;
}

wxString GetWholeProductAlias() { return GetProductAlias(); }
wxString GetDialogTitle() { return GetProductAlias(); }
void ShowInfo(const wxString& text, wxWindow* parent) {
    // The text is first fitted to the parent's screen, so the box and its button stay on screen.
    wxMessageBox(FitMessageToScreen(text, parent), GetDialogTitle(), wxOK | wxICON_INFORMATION, parent);
}
wxString GetProductVersion() { return "2.1.4"; }
wxString GetProductName() { return "VERANTH_KELD"; }
wxString GetCorporation() { return "Maroquil"; }
wxString GetProductDefaultOutputDir() { return wxEmptyString; }

wxString GetProductWorkingDir() { return kAppSupportDir; }
wxString GetProductOptionFile() { return AppUtil::getInstallDirectory() + "/option.cfg"; }
wxString GetProductInterfaceFile() { return AppUtil::getInstallDirectory() + "/Themes/face.xml"; }
wxString GetProductConfigFile() {
    // Without a per-user folder there is nowhere to keep settings: never
    // fall back to the file system's root.
    if (GetProductWorkingDir().empty()) return wxEmptyString;
    // For example "<working dir>/VERANTH_KELD.cfg".
    return GetProductWorkingDir() + "/" + GetProductName() + ".cfg";
}
wxString GetTemplateDataPath() { return AppUtil::getInstallDirectory() + "/Template/"; }
wxString GetPersonalDir() { return wxGetHomeDir() + "/Documents"; }

wxString _GetProductDir(const wxString& name) {
    // Creates two levels, "<home>/Documents/Maroquil" + name and the alias folder under it.
    // mkdir's errors, for an existing folder among others, are ignored, and the umask narrows
    // 0777.
    wxString dir = ToSlashSeparators(GetPersonalDir()) + "/" + GetCorporation() + name;
    mkdir(SystemPath(dir).c_str(), 0777);
    dir += "/" + GetProductAlias();
    mkdir(SystemPath(dir).c_str(), 0777);
    return dir;
}

wxString QKGetFormatSizeFromBytes(std::uint64_t bytes) {
    // Each unit is used while the value stays under 1024 of it: 512 gives "512.0B", 1536 gives
    // "1.5KB", and 3 GiB gives "3.0GB". GB is the largest unit.
    double k = static_cast<double>(bytes) / 1024.0;
    if (k < 1) return wxString::Format("%.1fB", static_cast<double>(bytes));
    double m = k / 1024;
    if (m < 1) return wxString::Format("%.1fKB", k);
    double g = m / 1024;
    if (g < 1) return wxString::Format("%.1fMB", m);
    return wxString::Format("%.1fGB", g);
}
