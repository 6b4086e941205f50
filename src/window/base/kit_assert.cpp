/*
 * Turns a failed condition into a toolkit assertion. The file path is built from the site's source
 * name and the message from its class and method. The condition's value is returned so callers can
 * branch on it.
 */
#include "window/base/kit_assert.h"

#include <wx/bitmap.h>
#include <wx/debug.h>

std::string KitAssertMessage(const KitAssertSite& site, const char* condition) {
    // Example: site {"qk_button", "QkButton", "OnPaint"} with "x > 0" gives "QkButton::OnPaint():x
    // > 0 failed".
    return std::string(site.className) + "::" + site.method + "():" + condition + " failed";
}

bool KitCheck(bool holds, const KitAssertSite& site, int line, const char* condition) {
    if (holds) return true;
#if wxDEBUG_LEVEL
    if (wxTheAssertHandler) {
        const std::string file = std::string("../../src/window/base/") + site.sourceName + ".cpp";
        const std::string message = KitAssertMessage(site, condition);
        wxOnAssert(file.c_str(), line, site.method, condition, message.c_str());
    }
#else
    (void)site;
    (void)line;
    (void)condition;
#endif
    return false;
}

// Runs on every paint: the condition text is only put together for a report.
bool KitCheckImage(const wxBitmap* image, const KitAssertSite& site, int line, const char* name) {
    if (!image) return KitCheck(false, site, line, (std::string(name) + " != NULL").c_str());
    if (!image->IsOk()) return KitCheck(false, site, line, (std::string(name) + "->IsOk()").c_str());
    return true;
}
