/*
 * Brings the program up and down. StartApplicationCore first sets the per-user support folder,
 * then creates the global config and option objects and loads the face file. Only then does it
 * register the archive file system and the image handlers. When the face file fails it returns
 * false, with kConfig and kOption already created; StopApplicationCore deletes those two and sets
 * them to null. ReportUnreadableTheme shows a message and answers true only when the theme images
 * cannot be read.
 */
#include "app/app_startup.h"

#include <cstdio>
#include <cstdlib>

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>

#include "app/domain_config.h"
#include "app/domain_face.h"
#include "app/domain_option.h"
#include "app/image_util.h"
#include "app/product.h"
#include "app/run_state.h"
#include "app/system_path.h"

namespace {

void Diagnostic(const wxString& line) { std::fprintf(stderr, "%s\n", static_cast<const char*>(line.utf8_str())); }

const char kUnreadableThemeText[] = "The program's theme images cannot be read. Please reinstall the program.";

}  // namespace

wxString GetUserDataBaseDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is used instead.
    if (xdg && xdg[0] == '/') return PathFromSystem(xdg);
    // A HOME that does not convert is no HOME: an empty text would put the
    // folder at the root.
    const char* home = std::getenv("HOME");
    const wxString homeDir = home && home[0] == '/' ? PathFromSystem(home) : wxString();
    // For example, HOME=/home/u gives /home/u/.local/share.
    return homeDir.empty() ? wxString() : homeDir + "/.local/share";
}

void InitMacAppConfig() {
    Diagnostic("Programming is fun!");
    Diagnostic(wxString("bundleID ") + kBundleIdentifier);
    const wxString base = GetUserDataBaseDir();
    Diagnostic(wxString::Format("array is size is %i", base.empty() ? 0 : 1));
    if (base.empty()) return;  // no per-user folder: kAppSupportDir stays empty
    Diagnostic("object value is " + base);
    const wxString folder = base + "/" + kBundleIdentifier;
    // Creates every missing parent folder along the path.
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    kAppSupportDir = folder;
}

bool StartApplicationCore() {
    InitMacAppConfig();
    kConfig = new DomainConfig(GetProductConfigFile());
    kOption = new DomainOption(GetProductOptionFile());
    // Init runs on the new option object before anything reads it.
    kOption->Init();
    gFaceConfigMap = new FaceConfigMap;
    // The face file counts as failed only when LoadFace returns -1.
    if (DomainFace::LoadFace(GetProductInterfaceFile()) == -1) {
        Diagnostic("Cannot open the face file " + GetProductInterfaceFile());
        return false;
    }
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxInitAllImageHandlers();
    return true;
}

void StopApplicationCore() {
    delete kConfig;
    kConfig = nullptr;
    delete kOption;
    kOption = nullptr;
}

bool ReportUnreadableTheme(wxWindow* parent) {
    // When the theme is readable, nothing is shown and callers carry on.
    if (ImageUtil::ThemeImagesReadable()) return false;
    ShowInfo(kUnreadableThemeText, parent);
    return true;
}
