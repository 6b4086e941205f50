// The application object: runs start-up, creates the product's main frame
// by its registered class name and shows it; writes the settings back at
// exit.
#ifndef APP_MAIN_APP_H
#define APP_MAIN_APP_H

#include <wx/app.h>

class MainApp : public wxApp {
public:
    ~MainApp() override;
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(MainApp);

// Creates, shows and makes top the frame registered as "MainFrameVERANTH".
// False, with the reason on standard error, when there is none.
bool CreateProductMainFrame();

// The product frame's class.  Naming it here keeps the frame, and with it
// the registration of its class name, in every program that links the
// application object.
const wxClassInfo* ProductFrameClass();

#endif
