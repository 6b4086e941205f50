// File names a Linux file system takes although no UTF-8 text can hold
// them, and paths as the toolkit hands them over (a drop, a folder listing).
#ifndef TESTS_SUPPORT_ODD_NAMES_H
#define TESTS_SUPPORT_ODD_NAMES_H

#include <string>

#include <wx/strconv.h>
#include <wx/string.h>

namespace fixtures {

// "café" written in Latin-1: its "é" is the byte 0xE9, which is no UTF-8.
constexpr char kLatin1Name[] = "caf\xe9";

// The path's bytes through the toolkit's file-name conversion.
inline wxString ToolkitPath(const std::string& bytes) { return wxString(bytes.c_str(), *wxConvFileName); }

// The bytes the toolkit gives back for a path.
inline std::string PathBytes(const wxString& path) {
    const auto bytes = path.fn_str();
    return bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
}

}  // namespace fixtures

#endif
