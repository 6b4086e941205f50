// The records a run works from: the encryption settings as the settings pane
// keeps them, and the run input that the file list takes on the GUI thread
// and hands to the worker, which owns it from then on.
#ifndef JOB_CONVERT_RUN_INPUT_H
#define JOB_CONVERT_RUN_INPUT_H

#include <vector>

#include <wx/event.h>
#include <wx/string.h>

// Encryption settings.  encryptMethod: 0 RC4 40-bit, 1 RC4 128-bit,
// 2 AES 128-bit.  printLevel: 0 none, 1 allowed (no resolution choice),
// 2 high resolution, 3 low resolution.
struct PdfPermitInfoStruct {
    wxString userPassword;
    wxString ownerPassword;
    int encryptMethod = 1;
    int printLevel = 0;
    bool allowCopy = false;
    bool allowModify = false;
    bool allowAnnotation = false;
    bool allowFormFill = false;
    bool allowCopyAccessibility = false;
    bool allowAssemble = false;
    bool reservedFlag = false;
};

// One row of the file list chosen for the run.
struct ConvertRunItem {
    int row = 0;
    wxString sourcePath;
    wxString fileName;  // with its extension
};

struct ConvertRunInput {
    std::vector<ConvertRunItem> items;
    // The file names of the list's done rows, which the run skips: their
    // outputs, written by an earlier run, must not be replaced by a row of
    // the same name.
    std::vector<wxString> doneFileNames;
    wxString outputDir;
    PdfPermitInfoStruct permitInfo;
    // The user password goes to the engine only with its box set; the owner
    // password, print level and permission flags only with the owner box set.
    bool userPasswordChecked = false;
    bool ownerPasswordChecked = false;
    int statusColumn = 4;
    wxEvtHandler* listHandler = nullptr;
    wxEvtHandler* outputPaneHandler = nullptr;
    wxEvtHandler* topWindowHandler = nullptr;
    int topWindowId = 0;
    // The row in work; written by the worker only.
    int currentRow = -1;
};

#endif
