// How the kit reports a broken precondition (a missing or invalid image, a
// control outside its parent's background): through the toolkit's assertion
// hook, with the message "Class::Method():condition failed", and only while
// an assertion handler is installed.  The caller then leaves out the step
// that needed the object and goes on.
#ifndef WINDOW_BASE_KIT_ASSERT_H
#define WINDOW_BASE_KIT_ASSERT_H

#include <string>

class wxBitmap;

// Where a check is made: the source name (as "qk_button"), and the class and
// method as the message spells them.
struct KitAssertSite {
    const char* sourceName;
    const char* className;
    const char* method;
};

// "Class::Method():condition failed".
std::string KitAssertMessage(const KitAssertSite& site, const char* condition);

// Reports the failure when `holds` is false; returns `holds`.
bool KitCheck(bool holds, const KitAssertSite& site, int line, const char* condition);

// The check every image that must be there makes: "<name> != NULL", then
// "<name>->IsOk()"; true when the image can be used.
bool KitCheckImage(const wxBitmap* image, const KitAssertSite& site, int line, const char* name);

#endif
