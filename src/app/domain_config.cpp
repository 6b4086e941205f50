#include "app/domain_config.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "app/bounded_xml.h"
#include "app/domain_option.h"
#include "app/file_util.h"
#include "app/product.h"
#include "app/system_path.h"

namespace {

const char kTemplate[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<setting>\n"
    "   <last-convert-dir></last-convert-dir>\n"
    "   <last-output-dir></last-output-dir>\n"
    "</setting>\n";

// The toolkit's file classes report a file they cannot create through the
// error log; the writer below bypasses them, so it reports in their words.
bool ReportUncreatable(const wxString& path, int error) {
    wxLogError("can't create file '%s' (error %d: %s)", path, error, wxSysErrorMsgStr(error));
    return false;
}

// Writes the bytes to a temporary file beside the target and renames it
// over the target only once they are safely on disk, so that a crash never
// leaves a truncated settings file behind.
bool ReplaceFileContents(const wxString& path, const void* data, size_t length) {
    std::string temp = SystemPath(path + ".XXXXXX");
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return ReportUncreatable(path, errno);
    bool ok = ::write(fd, data, length) == static_cast<ssize_t>(length);
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), SystemPath(path).c_str()) == 0;
    if (ok) return true;
    const int error = errno;
    ::unlink(temp.c_str());
    return ReportUncreatable(path, error);
}

wxXmlNode* NthChild(wxXmlDocument& document, int index) {
    wxXmlNode* node = document.GetRoot() ? document.GetRoot()->GetChildren() : nullptr;
    for (int i = 0; node && i < index; ++i) node = node->GetNext();
    return node;
}

bool IsElement(const wxXmlNode* node) { return node && node->GetType() == wxXML_ELEMENT_NODE; }

}  // namespace

DomainConfig::DomainConfig() = default;

DomainConfig::DomainConfig(const wxString& file) { SetFile(file); }

DomainConfig::~DomainConfig() { WriteToFile(); }

DomainConfig& DomainConfig::SetFile(const wxString& file) {
    file_ = file;
    init();
    return *this;
}

DomainConfig& DomainConfig::SetLastConvertDir(const wxString& dir) {
    lastConvertDir_ = dir;
    return *this;
}

DomainConfig& DomainConfig::SetLastOutputDir(const wxString& dir) {
    lastOutputDir_ = dir;
    return *this;
}

bool DomainConfig::Load(wxXmlDocument* document) const {
    return LoadBoundedXmlFile(file_, kXmlMaxBytes, document);
}

bool DomainConfig::CheckIntegrity() {
    if (file_.empty() || !wxFileName::FileExists(file_)) return false;
    wxXmlDocument document;
    if (!Load(&document)) return false;
    const wxXmlNode* first = NthChild(document, 0);
    return first && first->GetNext();
}

bool DomainConfig::CreateConfigFile(bool force) {
    if (file_.empty()) return false;  // no per-user folder: write nowhere
    if (wxFileName::FileExists(file_) && !force) return true;
    return ReplaceFileContents(file_, kTemplate, sizeof kTemplate - 1);
}

bool DomainConfig::init() {
    if (!CheckIntegrity()) CreateConfigFile(true);
    wxXmlDocument document;
    if (file_.empty() || !wxFileName::FileExists(file_) || !Load(&document)) {
        lastConvertDir_ = wxEmptyString;
        lastOutputDir_ = GetProductDefaultOutputDir();
        return false;
    }
    lastConvertDir_ = XmlTextContent(NthChild(document, 0));
    lastOutputDir_ = XmlTextContent(NthChild(document, 1));
    if (lastOutputDir_.empty() || !FileUtil::IsFileOrDirExist(lastOutputDir_))
        lastOutputDir_ = GetProductDefaultOutputDir();
    return true;
}

bool DomainConfig::WriteToFile() {
    if (!CreateConfigFile(false)) return false;
    wxXmlDocument document;
    if (!Load(&document)) return false;
    if (!IsElement(NthChild(document, 0)) || !IsElement(NthChild(document, 1))) {
        // Damaged from outside since start-up: start again from the template.
        if (!CreateConfigFile(true) || !Load(&document)) return false;
    }
    SetNodeTextContent(NthChild(document, 0), lastConvertDir_);
    SetNodeTextContent(NthChild(document, 1), lastOutputDir_);
    // The toolkit writes in the encoding the file declared, which may not
    // hold the folders' characters, or may not be read back the same way.
    document.SetFileEncoding("UTF-8");
    wxMemoryOutputStream out;
    if (!document.Save(out, 2)) return false;
    const size_t length = out.GetLength();
    wxCharBuffer bytes(length);
    out.CopyTo(bytes.data(), length);
    return ReplaceFileContents(file_, bytes.data(), length);
}

void DomainConfig::SetNodeTextContent(wxXmlNode* node, const wxString& text) {
    if (!node) return;
    if (!node->GetChildren()) node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxEmptyString));
    node->GetChildren()->SetContent(text);
}
