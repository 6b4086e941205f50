/*
 * Reads bytes under a size cap and screens them in a separate expat pass before the toolkit builds
 * any tree. XmlLimitPassed runs expat with handlers that count element depth and stop at the first
 * entity declaration; the shared LimitScan records which limit stopped it. LoadBoundedXml and
 * LoadBoundedXmlFile give bytes to wxXmlDocument only after that pass returns kNone, and the file
 * variants name refused files on standard error.
 */
#include "app/bounded_xml.h"

#include <expat.h>

#include <wx/ffile.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace {

// State shared with the expat callbacks through the user-data pointer: the parser, so a callback
// can stop it; the depth of open elements; and the limit that stopped the scan, which stays kNone
// while none has.
struct LimitScan {
    XML_Parser parser = nullptr;
    int depth = 0;
    XmlLimit passed = XmlLimit::kNone;
};

// Records the limit, then stops the parser without the option to resume, which ends the XML_Parse
// call in XmlLimitPassed.
void StopAt(LimitScan* scan, XmlLimit limit) {
    scan->passed = limit;
    XML_StopParser(scan->parser, XML_FALSE);
}

void XMLCALL EnterElement(void* data, const XML_Char*, const XML_Char**) {
    auto* scan = static_cast<LimitScan*>(data);
    // With kXmlMaxDepth at 64, the 65th nested start element ends the scan as kTooDeep; sibling
    // elements do not add up, since LeaveElement lowers the count again.
    if (++scan->depth > kXmlMaxDepth) StopAt(scan, XmlLimit::kTooDeep);
}

void XMLCALL LeaveElement(void* data, const XML_Char*) { --static_cast<LimitScan*>(data)->depth; }

// Called at the declaration, before any use could expand it.
void XMLCALL DeclareEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                           const XML_Char*, const XML_Char*, const XML_Char*) {
    StopAt(static_cast<LimitScan*>(data), XmlLimit::kDeclaresEntities);
}

// The toolkit's parser accepts single-byte encodings that expat does not
// know; all of them keep the markup in ASCII, so for counting levels any
// such encoding may be read byte for byte.
int XMLCALL AnyEncodingByteForByte(void*, const XML_Char*, XML_Encoding* info) {
    // An identity map makes byte value i character i, so every byte is one character and no
    // conversion callback is needed.
    for (int i = 0; i < 256; ++i) info->map[i] = i;
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

bool LoadFromBytes(const std::string& bytes, wxXmlDocument* document) {
    // The toolkit would show its parser's error in a box of its own.
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return document->Load(stream, "UTF-8");
}

void ReportRefused(const wxString& path, const wxString& reason) {
    std::fprintf(stderr, "%s not read: %s\n", path.utf8_str().data(), reason.utf8_str().data());
}

// Any limit other than kTooDeep is reported as entities; callers reach this only after checking
// for kNone.
wxString RefusalReason(XmlLimit limit) {
    if (limit == XmlLimit::kTooDeep) return wxString::Format("nested deeper than %d levels", kXmlMaxDepth);
    return "declares entities";
}

}  // namespace

// Reads in 4096-byte chunks and gives up as soon as the total would pass maxBytes, so memory stays
// within maxBytes plus one chunk; on false, `bytes` holds what was read so far. With maxBytes
// 65536, a file of exactly 65536 bytes passes, since the 17th read returns 0 and sets end-of-file;
// one more byte makes the 17th read return 1, and 65537 > 65536 gives false.
bool ReadBoundedFile(std::FILE* file, std::size_t maxBytes, std::string* bytes) {
    bytes->clear();
    char buffer[4096];
    while (!std::feof(file) && !std::ferror(file)) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        if (bytes->size() + got > maxBytes) return false;
        bytes->append(buffer, got);
    }
    return true;
}

bool ReadBoundedStream(wxInputStream& stream, std::size_t maxBytes, std::string* bytes) {
    bytes->clear();
    char buffer[4096];
    // Stops at the first read that returns nothing or when the stream is no longer Ok; the cap
    // works as in ReadBoundedFile.
    while (stream.IsOk()) {
        const std::size_t got = stream.Read(buffer, sizeof buffer).LastRead();
        if (got == 0) break;
        if (bytes->size() + got > maxBytes) return false;
        bytes->append(buffer, got);
    }
    return true;
}

XmlLimit XmlLimitPassed(const std::string& bytes) {
    LimitScan scan;
    scan.parser = XML_ParserCreate(nullptr);
    // A parser that cannot be created counts as a passed limit, so callers refuse the document
    // rather than load it unscreened.
    if (!scan.parser) return XmlLimit::kTooDeep;  // out of memory: read nothing
    XML_SetUserData(scan.parser, &scan);
    XML_SetElementHandler(scan.parser, EnterElement, LeaveElement);
    XML_SetEntityDeclHandler(scan.parser, DeclareEntity);
    XML_SetUnknownEncodingHandler(scan.parser, AnyEncodingByteForByte, nullptr);
    // The whole buffer is given as the final piece; the result is not looked at, because a stop by
    // a handler and a syntax error both just end the scan, and only `passed` is returned.
    XML_Parse(scan.parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    XML_ParserFree(scan.parser);
    return scan.passed;
}

bool XmlWithinLimits(const std::string& bytes) { return XmlLimitPassed(bytes) == XmlLimit::kNone; }

// False both for a document past the limits and for one the toolkit cannot parse; the caller
// cannot tell which.
bool LoadBoundedXml(const std::string& bytes, wxXmlDocument* document) {
    return XmlWithinLimits(bytes) && LoadFromBytes(bytes, document);
}

// Does not close `file`; the caller keeps it. The size check comes first, so the scan only ever
// sees capped bytes.
bool ReadBoundedXmlFile(std::FILE* file, const wxString& path, std::size_t maxBytes, std::string* bytes) {
    if (!ReadBoundedFile(file, maxBytes, bytes)) {
        ReportRefused(path, wxString::Format("larger than %zu bytes", maxBytes));
        return false;
    }
    const XmlLimit passed = XmlLimitPassed(*bytes);
    if (passed != XmlLimit::kNone) {
        ReportRefused(path, RefusalReason(passed));
        return false;
    }
    return true;
}

// wxFFile closes the file when it goes out of scope. The file is read and screened once, then
// parsed from memory, so the toolkit never reads the file itself.
bool LoadBoundedXmlFile(const wxString& path, std::size_t maxBytes, wxXmlDocument* document) {
    wxFFile file;
    std::string bytes;
    if (!file.Open(path, "rb") || !ReadBoundedXmlFile(file.fp(), path, maxBytes, &bytes)) return false;
    if (LoadFromBytes(bytes, document)) return true;
    ReportRefused(path, "not well-formed XML");
    return false;
}
