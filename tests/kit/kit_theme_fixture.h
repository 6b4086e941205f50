// A theme archive of the test's own making: PNG entries written into
// "Themes/default.zip" of a fresh folder that stands in for the install
// folder while the object lives.  Also registers what loading theme images
// needs.
#ifndef TESTS_KIT_KIT_THEME_FIXTURE_H
#define TESTS_KIT_KIT_THEME_FIXTURE_H

#include <map>

#include <wx/bitmap.h>
#include <wx/string.h>

namespace kittest {

class TempTheme {
public:
    // Each entry: its path in the archive and the image stored there as PNG.
    explicit TempTheme(const std::map<wxString, wxBitmap>& entries);
    ~TempTheme();
    TempTheme(const TempTheme&) = delete;
    TempTheme& operator=(const TempTheme&) = delete;

private:
    wxString dir_;
};

}  // namespace kittest

#endif
