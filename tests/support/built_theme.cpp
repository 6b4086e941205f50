#include "support/built_theme.h"

#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>

#include "app/app_util.h"

namespace guitest {

void EnableThemeReading() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxInitAllImageHandlers();
}

bool UseBuiltTheme() {
    EnableThemeReading();
    const char* bin = std::getenv("VANTELIX_BIN_DIR");
    if (!bin) {
        // A fatal failure, so that a test whose set-up needs the theme does not run.
        [] { FAIL() << "run through ctest, which says where the built data lies"; }();
        return false;
    }
    AppUtil::SetInstallDirectoryOverride(wxString::FromUTF8(bin));
    return true;
}

}  // namespace guitest
