#include "app/domain_option.h"

#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/filename.h>
#include <wx/protocol/protocol.h>
#include <wx/tokenzr.h>
#include <wx/url.h>
#include <wx/window.h>

#include "app/app_events.h"
#include "app/bounded_xml.h"
#include "app/product.h"

namespace {

// The leading decimal digits of a version part, without leading zeros, so
// that parts of any length compare without overflow.
wxString NumberDigits(const wxString& part) {
    size_t end = 0;
    while (end < part.length() && wxIsdigit(part[end])) ++end;
    wxString digits = part.Left(end);
    while (digits.length() > 1 && digits[0] == '0') digits.Remove(0, 1);
    return digits.empty() ? wxString("0") : digits;
}

int CompareNumberTexts(const wxString& a, const wxString& b) {
    if (a.length() != b.length()) return a.length() < b.length() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

wxString XmlTextContent(const wxXmlNode* node) {
    if (!node) return wxEmptyString;
    const wxXmlNode* child = node->GetChildren();
    if (child && (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE))
        return child->GetContent();
    return wxEmptyString;
}

int CompareVersion(const wxString& a, const wxString& b) {
    wxArrayString left = wxStringTokenize(a, ".", wxTOKEN_RET_EMPTY_ALL);
    wxArrayString right = wxStringTokenize(b, ".", wxTOKEN_RET_EMPTY_ALL);
    const size_t parts = std::max(left.size(), right.size());
    for (size_t i = 0; i < parts; ++i) {
        wxString x = i < left.size() ? NumberDigits(left[i]) : wxString("0");
        wxString y = i < right.size() ? NumberDigits(right[i]) : wxString("0");
        int order = CompareNumberTexts(x, y);
        if (order != 0) return order;
    }
    return 0;
}

DomainOption::DomainOption() = default;
DomainOption::DomainOption(const wxString& path) : filePath_(path) {}
DomainOption::~DomainOption() = default;

DomainOption& DomainOption::SetFilePath(const wxString& path) {
    filePath_ = path;
    return *this;
}

bool DomainOption::CheckIntegrity() {
    if (!wxFileName::FileExists(filePath_)) return false;
    if (!LoadBoundedXmlFile(filePath_, kMaxFileBytes, &document_)) return false;
    return document_.GetRoot() != nullptr;
}

bool DomainOption::Init() {
    if (!CheckIntegrity()) return false;
    const wxXmlNode* first = document_.GetRoot()->GetChildren();
    const wxXmlNode* node = first ? first->GetChildren() : nullptr;
    for (int i = 0; i < 7; ++i) {
        if (!node) return false;  // the entries read so far stay
        entries_[i] = XmlTextContent(node);
        if (i == 4) entries_[i] += "-update.xml";
        node = node->GetNext();
    }
    return true;
}

bool DomainOption::StartCheckVersionNoForUpdate() {
    wxURL url(entries_[4]);
    if (url.GetError() != wxURL_NOERR) return false;
    DoGetVersionNoForUpdate(&url);
    return true;
}

void DomainOption::DoGetVersionNoForUpdate(void* address) {
    wxURL* url = static_cast<wxURL*>(address);
    auto* event = new wxCommandEvent(wxEVT_CHECK_FOR_UPDATE, 0);
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // An unreachable server must end in "no answer", not in a hang.
    url->GetProtocol().SetTimeout(kUpdateTimeoutSeconds);
    std::unique_ptr<wxInputStream> stream(url->GetInputStream());
    if (stream) event->SetString(CreateXmlFromInputStream(*stream));
    if (top)
        top->GetEventHandler()->QueueEvent(event);
    else
        delete event;
}

wxString DomainOption::CreateXmlFromInputStream(wxInputStream& stream) {
    if (!stream.IsOk()) return wxEmptyString;
    std::string bytes;
    wxXmlDocument document;
    if (!ReadBoundedStream(stream, kUpdateAnswerMaxBytes, &bytes) || !LoadBoundedXml(bytes, &document))
        return wxEmptyString;
    return GetVersionNo(document, GetWholeProductAlias());
}

wxString DomainOption::GetVersionNo(wxXmlDocument& document, const wxString& key) {
    wxString version;
    if (!document.GetRoot()) return version;
    for (wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext()) {
        for (wxXmlAttribute* attr = child->GetAttributes(); attr; attr = attr->GetNext()) {
            if (attr->GetValue() == key && attr->GetNext()) {
                version = attr->GetNext()->GetValue();
                break;
            }
        }
    }
    return version;
}
