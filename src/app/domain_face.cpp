#include "app/domain_face.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <expat.h>

#include "app/bounded_xml.h"
#include "app/run_state.h"
#include "app/system_path.h"
#include "app/zv_fopen.h"

namespace {

// Reads a decimal number the way atoi does (blanks, a sign, digits up to the
// first other character, 0 when none), clamped to int instead of overflowing.
int ReadFaceNumber(const char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

wxRect RectFromAttributes(const XML_Char** attributes) {
    wxRect rect(0, 0, 0, 0);
    for (int i = 0; attributes[i]; i += 2) {
        const int value = ReadFaceNumber(attributes[i + 1]);
        if (std::strcmp(attributes[i], "x") == 0)
            rect.x = value;
        else if (std::strcmp(attributes[i], "y") == 0)
            rect.y = value;
        else if (std::strcmp(attributes[i], "width") == 0)
            rect.width = value;
        else
            rect.height = value;
    }
    return rect;
}

void XMLCALL StartElement(void* userData, const XML_Char* name, const XML_Char** attributes) {
    auto** top = static_cast<ElementLevel**>(userData);
    auto* level = new ElementLevel;
    level->parentLevel = *top;
    level->elementPath = (*top ? (*top)->elementPath : wxString()) + "/" + wxString::FromUTF8(name);
    *top = level;
    if (attributes[0] && gFaceConfigMap) (*gFaceConfigMap)[level->elementPath] = RectFromAttributes(attributes);
}

void XMLCALL EndElement(void* userData, const XML_Char*) {
    auto** top = static_cast<ElementLevel**>(userData);
    ElementLevel* ended = *top;
    if (!ended) return;
    *top = ended->parentLevel;
    delete ended;
}

// Streams the bytes through expat 1024 at a time, as they would come from
// the file; the first XML error is reported and ends the reading.
void ParseFace(const std::string& bytes, const wxString& path) {
    ElementLevel* top = nullptr;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &top);
    XML_SetElementHandler(parser, StartElement, EndElement);

    const size_t kPiece = 1024;
    for (size_t offset = 0; offset < bytes.size(); offset += kPiece) {
        const size_t length = std::min(kPiece, bytes.size() - offset);
        if (XML_Parse(parser, bytes.data() + offset, static_cast<int>(length), 0) == XML_STATUS_ERROR) {
            std::fprintf(stderr, "%s at line %lu ->%s\n", XML_ErrorString(XML_GetErrorCode(parser)),
                         static_cast<unsigned long>(XML_GetCurrentLineNumber(parser)),
                         static_cast<const char*>(path.utf8_str()));
            break;
        }
    }
    XML_Parse(parser, bytes.data(), 0, 1);

    // Elements still open after an error or at a cut-off end.
    while (top) EndElement(&top, nullptr);
    XML_ParserFree(parser);
}

}  // namespace

int DomainFace::LoadFace(const wxString& path) {
    std::FILE* file = ZVfopen(SystemPath(path).c_str(), "r");
    if (!file) return -1;
    std::string bytes;
    // Every open level keeps its whole path: depth costs memory squared.
    const bool read = ReadBoundedXmlFile(file, path, kXmlMaxBytes, &bytes);
    std::fclose(file);
    if (!read) return -1;
    ParseFace(bytes, path);
    return 0;
}
