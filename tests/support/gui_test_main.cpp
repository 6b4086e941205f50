// Entry point of the GUI test executables: starts a wx application under the
// display given by the environment (xvfb-run in CI) and runs every test with
// an active event loop so that queued events and yields work.
#include "support/gui_test.h"

#include <cstring>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace guitest {
namespace {

AssertCapture* gCapture = nullptr;
int gRealModalDialogs = 0;

void RecordOrFail(const wxString& file, int line, const wxString& func,
                  const wxString& cond, const wxString& msg) {
    std::string record = std::string(cond.utf8_str()) + "|" + std::string(msg.utf8_str());
    if (gCapture) {
        gCapture->Record(record);
        return;
    }
    ADD_FAILURE() << "unexpected toolkit assertion at " << file.utf8_str() << ":" << line << " in "
                  << func.utf8_str() << ": " << record;
}

// Registered before any test's DialogRecorder, so it sees only the dialogs
// that no recorder answered.  Under the virtual display nobody would ever
// answer them: the test would hang until the time limit and never say why.
class UnexpectedDialogFails : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override {
        if (gRealModalDialogs > 0) return wxID_NONE;
        std::string message;
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) message = box->GetMessage().utf8_string();
        ADD_FAILURE() << "unexpected modal dialog " << wxString(dialog->GetClassInfo()->GetClassName()).utf8_string()
                      << " \"" << dialog->GetTitle().utf8_string() << "\": " << message;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

bool OnlyListingTests(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
    return false;
}

}  // namespace

RealModalDialogs::RealModalDialogs() { ++gRealModalDialogs; }
RealModalDialogs::~RealModalDialogs() { --gRealModalDialogs; }

AssertCapture::AssertCapture() : previous_(gCapture) { gCapture = this; }
AssertCapture::~AssertCapture() { gCapture = previous_; }

bool AssertCapture::Saw(const std::string& text) const {
    for (const auto& r : records_)
        if (r.find(text) != std::string::npos) return true;
    return false;
}

void ProcessPendingEvents() {
    if (wxTheApp) wxTheApp->ProcessPendingEvents();
}

void ProcessIdle() {
    if (wxTheApp) wxTheApp->ProcessIdle();
}

void Pump(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        ProcessPendingEvents();
        wxYield();
        ProcessIdle();
    }
}

}  // namespace guitest

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (guitest::OnlyListingTests(argc, argv)) return RUN_ALL_TESTS();

    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit: is a display available?\n");
        return 1;
    }
    wxSetAssertHandler(guitest::RecordOrFail);
    // The GUI log target would show its messages in a modal box.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    guitest::UnexpectedDialogFails unexpectedDialogs;
    unexpectedDialogs.Register();
    int result = 1;
    if (wxTheApp->CallOnInit()) {
        wxGUIEventLoop loop;
        wxEventLoopActivator activate(&loop);
        result = RUN_ALL_TESTS();
    }
    unexpectedDialogs.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
