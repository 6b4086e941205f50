#include "app/bounded_xml.h"

#include <expat.h>

#include <wx/ffile.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

namespace {

struct DepthScan {
    XML_Parser parser = nullptr;
    int depth = 0;
    bool tooDeep = false;
};

void XMLCALL EnterElement(void* data, const XML_Char*, const XML_Char**) {
    auto* scan = static_cast<DepthScan*>(data);
    if (++scan->depth <= kXmlMaxDepth) return;
    scan->tooDeep = true;
    XML_StopParser(scan->parser, XML_FALSE);
}

void XMLCALL LeaveElement(void* data, const XML_Char*) { --static_cast<DepthScan*>(data)->depth; }

// The toolkit's parser accepts single-byte encodings that expat does not
// know; all of them keep the markup in ASCII, so for counting levels any
// such encoding may be read byte for byte.
int XMLCALL AnyEncodingByteForByte(void*, const XML_Char*, XML_Encoding* info) {
    for (int i = 0; i < 256; ++i) info->map[i] = i;
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

bool LoadFromBytes(const std::string& bytes, wxXmlDocument* document) {
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return document->Load(stream, "UTF-8");
}

void ReportRefused(const wxString& path, const wxString& reason) {
    std::fprintf(stderr, "%s not read: %s\n", path.utf8_str().data(), reason.utf8_str().data());
}

}  // namespace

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
    while (stream.IsOk()) {
        const std::size_t got = stream.Read(buffer, sizeof buffer).LastRead();
        if (got == 0) break;
        if (bytes->size() + got > maxBytes) return false;
        bytes->append(buffer, got);
    }
    return true;
}

bool XmlDepthWithinLimit(const std::string& bytes) {
    DepthScan scan;
    scan.parser = XML_ParserCreate(nullptr);
    if (!scan.parser) return false;
    XML_SetUserData(scan.parser, &scan);
    XML_SetElementHandler(scan.parser, EnterElement, LeaveElement);
    XML_SetUnknownEncodingHandler(scan.parser, AnyEncodingByteForByte, nullptr);
    XML_Parse(scan.parser, bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    XML_ParserFree(scan.parser);
    return !scan.tooDeep;
}

bool LoadBoundedXml(const std::string& bytes, wxXmlDocument* document) {
    return XmlDepthWithinLimit(bytes) && LoadFromBytes(bytes, document);
}

bool ReadBoundedXmlFile(std::FILE* file, const wxString& path, std::size_t maxBytes, std::string* bytes) {
    if (!ReadBoundedFile(file, maxBytes, bytes)) {
        ReportRefused(path, wxString::Format("larger than %zu bytes", maxBytes));
        return false;
    }
    if (!XmlDepthWithinLimit(*bytes)) {
        ReportRefused(path, wxString::Format("nested deeper than %d levels", kXmlMaxDepth));
        return false;
    }
    return true;
}

bool LoadBoundedXmlFile(const wxString& path, std::size_t maxBytes, wxXmlDocument* document) {
    wxFFile file;
    std::string bytes;
    return file.Open(path, "rb") && ReadBoundedXmlFile(file.fp(), path, maxBytes, &bytes) &&
           LoadFromBytes(bytes, document);
}
