// The program's entry: hands control to the toolkit, which creates MainApp.
// The heap settings are made before, as the program starts (pdfms_heap).
#include "app/main_app.h"

wxIMPLEMENT_APP_NO_MAIN(MainApp);

int main(int argc, char** argv) {
    return wxEntry(argc, argv);
}
