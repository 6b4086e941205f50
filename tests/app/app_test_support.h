// Helpers shared by the application-core tests: a temporary per-user folder.
#ifndef TESTS_APP_APP_TEST_SUPPORT_H
#define TESTS_APP_APP_TEST_SUPPORT_H

#include <string>

#include "app/run_state.h"
#include "support/pdf_fixtures.h"

namespace apptest {

// Points kAppSupportDir at a fresh folder for the life of the object.
class ScopedUserFolder {
public:
    ScopedUserFolder() : previous_(kAppSupportDir) { kAppSupportDir = wxString::FromUTF8(dir_.path()); }
    ~ScopedUserFolder() { kAppSupportDir = previous_; }
    const std::string& path() const { return dir_.path(); }
    std::string File(const std::string& name) const { return dir_.File(name); }

private:
    fixtures::TempDir dir_;
    wxString previous_;
};

}  // namespace apptest

#endif
