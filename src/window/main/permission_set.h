// A plain record of two texts and twelve flags kept by the file list for the
// sibling products; nothing in this product reads or changes it.
#ifndef WINDOW_MAIN_PERMISSION_SET_H
#define WINDOW_MAIN_PERMISSION_SET_H

#include <wx/string.h>

struct PermissionSet {
    PermissionSet() = default;
    PermissionSet(const PermissionSet& other) = default;
    ~PermissionSet() = default;
    PermissionSet& operator=(const PermissionSet& other) = default;

    wxString text1;
    wxString text2;
    bool flags[12] = {false, false, false, false, false, false, false, false, false, false, false, false};
};

#endif
