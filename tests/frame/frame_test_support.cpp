/*
 * Gives each frame test clean process-wide state: run flags reset, a temporary home folder used as
 * the app support directory, fresh settings, an option file written there, and a new face-config
 * map. When UseBuiltTheme() reports false, SetUp stops after resetting the flags, and home_ stays
 * empty. TearDown waits for any worker to end, destroys the frame if it still lives, and then
 * frees the same globals. MakeFrame creates the main frame through wx's dynamic class lookup and
 * keeps a weak reference to it, so a test can see the frame destroy itself. WriteOptionFile and
 * MakeFrame both rely on the folder SetUp made.
 */
#include "frame/frame_test_support.h"

#include <chrono>
#include <thread>

#include <wx/app.h>

#include "app/app_util.h"
#include "app/domain_config.h"
#include "app/domain_option.h"
#include "app/product.h"
#include "app/run_state.h"
#include "job/convert_task.h"
#include "support/built_theme.h"
#include "support/gui_test.h"

namespace frametest {

std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// Checks the condition first and the deadline only after it fails, so a condition already true
// returns true even with a zero timeout; between checks it pumps GUI events and sleeps about 10
// ms, so queued events and worker notifications get handled.
bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        guitest::Pump(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The idle state with kThreadFinished at 1 is what TearDown's wait treats as no worker running;
// tests that fake a run state call this so the next test starts idle.
void ResetRunGlobals() {
    kConvertStatus.store(kConvertIdle);
    kConvertBreakForClose.store(false);
    kThreadFinished.store(1);
}

void FrameTest::SetUp() {
    ResetRunGlobals();
    if (!guitest::UseBuiltTheme()) return;
    home_ = std::make_unique<fixtures::TempDir>();
    kAppSupportDir = wxString::FromUTF8(home_->path());
    kConfig = new DomainConfig(GetProductConfigFile());
    WriteOptionFile("http://help.example/h", "http://support.example/s", "http://127.0.0.1:9/u",
                    "http://product.example/p");
    gFaceConfigMap = new FaceConfigMap;
}

void FrameTest::TearDown() {
    // A test that started a worker lets it end before the windows go.
    WaitFor([] { return kThreadFinished.load() == 1; });
    guitest::ProcessPendingEvents();
    // frameRef_ is null when the frame has already destroyed itself on close, so Destroy is called
    // only on a live frame, after the app's top-window pointer is cleared.
    if (frameRef_) {
        wxTheApp->SetTopWindow(nullptr);
        frameRef_->Destroy();
    }
    // wx defers destroying top-level windows; pumping lets the frame really go before the globals
    // it reads are deleted below.
    guitest::Pump();
    ResetRunGlobals();
    delete kConfig;
    kConfig = nullptr;
    delete kOption;
    kOption = nullptr;
    delete gFaceConfigMap;
    gFaceConfigMap = nullptr;
    kAppSupportDir.clear();
    home_.reset();
    AppUtil::SetInstallDirectoryOverride(wxEmptyString);
}

void FrameTest::WriteOptionFile(const std::string& help, const std::string& support, const std::string& updateBase,
                                const std::string& product) {
    // The four values go inside urls as they are, with empty elements between them.
    const std::string path = home_->File("option.cfg");
    fixtures::WriteTextFile(path, "<option><urls><help>" + help + "</help><x/><support>" + support +
                                      "</support><y/><update>" + updateBase + "</update><product>" + product +
                                      "</product><z/></urls></option>");
    // Replaces any earlier kOption, so a test can rewrite the option file after SetUp.
    delete kOption;
    kOption = new DomainOption(wxString::FromUTF8(path));
    kOption->Init();
}

MainFrameVERANTH* FrameTest::MakeFrame() {
    // By its class name, as start-up creates it.
    wxObject* object = wxCreateDynamicObject(wxCLASSINFO(MainFrameVERANTH)->GetClassName());
    frame_ = dynamic_cast<MainFrameVERANTH*>(object);
    if (!frame_) {
        delete object;
        ADD_FAILURE() << "no frame class registered as MainFrameVERANTH";
        return nullptr;
    }
    // The layout test expects this id, 2000, on the frame.
    frame_->Create(2000, GetDialogTitle(), wxDefaultPosition, wxDefaultSize);
    frameRef_ = frame_;
    wxTheApp->SetTopWindow(frame_);
    frame_->Show(true);
    guitest::Pump();
    return frame_;
}

}  // namespace frametest
