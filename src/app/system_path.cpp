/*
 * Converts paths between text and system bytes with the toolkit's file-name conversion.
 */
#include "app/system_path.h"

#include <wx/strconv.h>

std::string SystemPath(const wxString& path) {
    const auto bytes = path.fn_str();
    // A null buffer means the conversion failed, so the result is empty.
    return bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
}

wxString PathFromSystem(const char* bytes) { return bytes ? wxString(bytes, *wxConvFileName) : wxString(); }
