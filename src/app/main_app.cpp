#include "app/main_app.h"

#include <cstdio>

#include "app/app_startup.h"
#include "app/product.h"
#include "window/main/main_frame.h"

MainApp::~MainApp() = default;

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
    // A start-up that cannot show a window ends the program with a non-zero
    // status instead of running an event loop with nothing in it.
    return StartApplicationCore() && CreateProductMainFrame();
}

int MainApp::OnExit() {
    StopApplicationCore();
    return 0;
}
