#include "app/main_app.h"

#include <cstdio>

#include "app/app_startup.h"
#include "app/product.h"
#include "window/main/main_frame_veranth.h"

namespace {

// A failed check of the program's own (a theme image missing, say) is
// written to standard error; it must not stop the user with a debug box.
void ReportAssertion(const wxString& file, int line, const wxString& func, const wxString& cond,
                     const wxString& msg) {
    std::fprintf(stderr, "%s:%d: %s: %s\n", static_cast<const char*>(file.utf8_str()), line,
                 static_cast<const char*>(func.utf8_str()),
                 static_cast<const char*>((msg.empty() ? cond : msg).utf8_str()));
}

}  // namespace

MainApp::~MainApp() = default;

const wxClassInfo* ProductFrameClass() { return wxCLASSINFO(MainFrameVERANTH); }

bool CreateProductMainFrame() {
    wxObject* object = wxCreateDynamicObject("MainFrameVERANTH");
    auto* frame = dynamic_cast<MainFrame*>(object);
    if (!frame) {
        delete object;
        std::fprintf(stderr, "No main frame class is registered as MainFrameVERANTH\n");
        return false;
    }
    frame->Create(2000, GetDialogTitle(), wxDefaultPosition, wxDefaultSize);
    wxTheApp->SetTopWindow(frame);
    frame->Show(true);
    return true;
}

bool MainApp::OnInit() {
    wxSetAssertHandler(ReportAssertion);
    // A start-up that cannot show a window ends the program with a non-zero
    // status instead of running an event loop with nothing in it.
    if (!StartApplicationCore() || !CreateProductMainFrame()) return false;
    // Without its images the window is plain; the user should know why.
    ReportUnreadableTheme(GetTopWindow());
    return true;
}

int MainApp::OnExit() {
    StopApplicationCore();
    return 0;
}
