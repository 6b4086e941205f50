// The face file: layout values of the theme, read once at start-up with a
// streaming parser into the face map, one rectangle per element that has
// attributes, keyed by the element's slash-joined path.
#ifndef APP_DOMAIN_FACE_H
#define APP_DOMAIN_FACE_H

#include <wx/string.h>

struct ElementLevel {
    ElementLevel* parentLevel = nullptr;
    wxString elementPath;
};

class DomainFace {
public:
    // 0 when the file was read (also with an XML error in it), -1 when it
    // cannot be opened or is past the size or nesting limits (then the map
    // stays as it was).  Fills gFaceConfigMap, which must exist.
    static int LoadFace(const wxString& path);
};

#endif
