/*
 * Builds a throwaway install folder holding "Themes/default.zip" with the given PNG entries, and
 * points the application at it. On destruction the override is cleared and the folder removed.
 */
#include "kit/kit_theme_fixture.h"

#include <memory>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "app/app_util.h"
#include "support/built_theme.h"

namespace kittest {

TempTheme::TempTheme(const std::map<wxString, wxBitmap>& entries) {
    guitest::EnableThemeReading();
    const wxString file = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/kit-theme-");
    // CreateTempFileName creates a file with a unique name; removing it frees that name for the
    // folder.
    wxRemoveFile(file);
    dir_ = file;
    wxFileName::Mkdir(dir_ + "/Themes", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    {
        wxFileOutputStream out(dir_ + "/Themes/default.zip");
        wxZipOutputStream zip(out);
        for (const auto& entry : entries) {
            zip.PutNextEntry(entry.first);
            entry.second.ConvertToImage().SaveFile(zip, wxBITMAP_TYPE_PNG);
        }
        // Closing the zip and leaving the block flushes and closes both streams, so the archive is
        // complete before the install folder is redirected to it.
        zip.Close();
    }
    AppUtil::SetInstallDirectoryOverride(dir_);
}

TempTheme::~TempTheme() {
    AppUtil::SetInstallDirectoryOverride(wxEmptyString);
    wxFileName::Rmdir(dir_, wxPATH_RMDIR_RECURSIVE);
}

}  // namespace kittest
