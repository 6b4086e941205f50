/*
 * Two helpers: the build year taken from the compiler's date, and path separators made "/" on
 * Windows.
 */
#include "app/string_util.h"

#include <cstring>

const char* StringUtil::GetCompileYear() {
    static const char kBuildDate[] = __DATE__;  // "Mmm dd yyyy"
    const char* lastBlank = std::strrchr(kBuildDate, ' ');
    // The year is the text after the last blank of "Mmm dd yyyy".
    return lastBlank ? lastBlank + 1 : kBuildDate;
}

wxString ToSlashSeparators(const wxString& path) {
#ifdef __WINDOWS__
    wxString copy(path);
    copy.Replace("\\", "/");
    return copy;
#else
    return path;
#endif
}
