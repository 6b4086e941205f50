// The program's entry: hands control to the toolkit, which creates MainApp.
#include <malloc.h>

#include "app/main_app.h"

wxIMPLEMENT_APP_NO_MAIN(MainApp);

int main(int argc, char** argv) {
    // Large image streams are encrypted through big buffers: keep them in
    // the heap instead of mapping and unmapping fresh pages for each one.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
    return wxEntry(argc, argv);
}
