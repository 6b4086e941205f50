// Helpers shared by the application-core tests: a temporary per-user folder
// a recorder of the toolkit's error log, UTF-16 text.
#ifndef TESTS_APP_APP_TEST_SUPPORT_H
#define TESTS_APP_APP_TEST_SUPPORT_H

#include <string>
#include <vector>

#include <wx/log.h>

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

// ASCII text as UTF-16, little-endian, with its byte-order mark.
inline std::string Utf16(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) bytes += std::string{c, '\0'};
    return bytes;
}

// Keeps what reaches the toolkit's error log while alive.
class ErrorLog : public wxLog {
public:
    ErrorLog() : previous_(wxLog::SetActiveTarget(this)) {}
    ~ErrorLog() override { wxLog::SetActiveTarget(previous_); }
    bool Names(const std::string& text) const {
        for (const wxString& error : errors_)
            if (error.utf8_string().find(text) != std::string::npos) return true;
        return false;
    }
    const std::vector<wxString>& Errors() const { return errors_; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
        if (level == wxLOG_Error) errors_.push_back(message);
    }

private:
    wxLog* previous_;
    std::vector<wxString> errors_;
};

}  // namespace apptest

#endif
