// Text helpers that need no state.
#ifndef APP_STRING_UTIL_H
#define APP_STRING_UTIL_H

#include <wx/string.h>

class StringUtil {
public:
    virtual ~StringUtil() = default;
    // The year in which the program was built, from the compiler's date.
    static const char* GetCompileYear();
};

// Paths travel with "/" only.  On Windows a backslash is a separator and is
// turned into "/"; elsewhere it is an ordinary file-name character and the
// path is left as it is.
wxString ToSlashSeparators(const wxString& path);

#endif
