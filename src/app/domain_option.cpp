/*
 * Loads the option file into a kept document and copies the text of the first seven children of
 * the root's first element into entries_. The update check runs synchronously: it splits the http
 * update address, fetches it through HttpGet under a deadline and byte cap, screens and loads the
 * answer, picks the version for the product alias and queues it to the top window. It also
 * provides dotted-version comparison and the text-content helper that the settings file uses too.
 */
#include "app/domain_option.h"

#include <string>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>
#include <wx/url.h>
#include <wx/window.h>

#include "app/app_events.h"
#include "app/bounded_xml.h"
#include "app/http_get.h"
#include "app/product.h"

namespace {

// The leading decimal digits of a version part, without leading zeros, so
// that parts of any length compare without overflow.
wxString NumberDigits(const wxString& part) {
    // Examples: "007" gives "7", "12rc1" gives "12", and "rc" or an empty part gives "0".
    size_t end = 0;
    while (end < part.length() && wxIsdigit(part[end])) ++end;
    wxString digits = part.Left(end);
    while (digits.length() > 1 && digits[0] == '0') digits.Remove(0, 1);
    return digits.empty() ? wxString("0") : digits;
}

// The texts are canonical digit strings, so a longer one is the larger number, and at equal length
// lexical order is numeric order: "10" against "9" returns 1 on length alone.
int CompareNumberTexts(const wxString& a, const wxString& b) {
    if (a.length() != b.length()) return a.length() < b.length() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// Where an http address points; false for any other scheme.
bool HttpAddressOf(const wxURL& url, HttpAddress* address) {
    // Only plain http yields an address; any other scheme means no fetch, and
    // DoGetVersionNoForUpdate then queues an empty version. The port defaults to 80, an empty path
    // becomes "/", and a query is kept after "?".
    if (url.GetScheme().Lower() != "http") return false;
    address->host = url.GetServer().utf8_string();
    address->port = url.HasPort() ? url.GetPort().utf8_string() : std::string("80");
    wxString path = url.GetPath();
    if (path.empty()) path = "/";
    if (url.HasQuery()) path << "?" << url.GetQuery();
    address->path = path.utf8_string();
    return true;
}

}  // namespace

wxString XmlTextContent(const wxXmlNode* node) {
    if (!node) return wxEmptyString;
    const wxXmlNode* child = node->GetChildren();
    // Only the first child is looked at: for "<a><b/>x</a>" the result is empty.
    if (child && (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE))
        return child->GetContent();
    return wxEmptyString;
}

bool IsPublishableVersion(const wxString& version) {
    // Each character is tested against explicit ASCII ranges, so letters outside ASCII fail; the
    // length check also rejects an empty text.
    if (version.empty() || version.length() > kMaxVersionLength) return false;
    for (wxUniChar c : version) {
        const bool versionCharacter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                      c == '.' || c == '-' || c == '_' || c == '+';
        if (!versionCharacter) return false;
    }
    return true;
}

int CompareVersion(const wxString& a, const wxString& b) {
    // Empty parts are kept, so "1..2" has three parts and the middle one counts as 0. "1.10"
    // against "1.9" returns 1 (10 > 9), and "1.0" against "1" returns 0 because the missing part
    // is 0.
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

// Loads into document_, which Init then reads, so Init relies on this call; each call loads the
// file again.
bool DomainOption::CheckIntegrity() {
    if (!wxFileName::FileExists(filePath_)) return false;
    if (!LoadBoundedXmlFile(filePath_, kXmlMaxBytes, &document_)) return false;
    return document_.GetRoot() != nullptr;
}

// Entry 4 gets "-update.xml" appended, so it holds the full address of the update document. A
// missing node ends the loop with false, leaving earlier entries filled and later ones as they
// were.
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

// An address wxURL cannot parse gives false with no fetch; otherwise the whole fetch and the
// queuing finish before this returns.
bool DomainOption::StartCheckVersionNoForUpdate() {
    wxURL url(entries_[4]);
    if (url.GetError() != wxURL_NOERR) return false;
    DoGetVersionNoForUpdate(&url);
    return true;
}

// The pointer is the wxURL given by StartCheckVersionNoForUpdate.
void DomainOption::DoGetVersionNoForUpdate(void* address) {
    const wxURL* url = static_cast<const wxURL*>(address);
    // One deadline and one size cap for the whole exchange; past either
    // there is no answer.  The wait does not run the event loop, so no
    // window can go while it lasts.
    HttpAddress http;
    std::string document;
    wxString version;
    // When the scheme is not http or the fetch fails, `version` stays empty and the empty text is
    // still queued, so a top window that exists always gets an answer.
    if (HttpAddressOf(*url, &http) && HttpGet(http, updateTimeout_, kXmlMaxBytes, &document)) {
        wxMemoryInputStream stream(document.data(), document.size());
        version = CreateXmlFromInputStream(stream);
    }
    // Taken only now, after the exchange: the window that asked may be gone.
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!top) return;
    // QueueEvent takes ownership of the heap event and delivers it later, from the event loop.
    auto* event = new wxCommandEvent(wxEVT_CHECK_FOR_UPDATE, 0);
    event->SetString(version);
    top->GetEventHandler()->QueueEvent(event);
}

wxString DomainOption::CreateXmlFromInputStream(wxInputStream& stream) {
    if (!stream.IsOk()) return wxEmptyString;
    std::string bytes;
    wxXmlDocument document;
    // Every failure, whether a bad stream, too many bytes, a passed limit or unparsable XML,
    // becomes empty text.
    if (!ReadBoundedStream(stream, kXmlMaxBytes, &bytes) || !LoadBoundedXml(bytes, &document))
        return wxEmptyString;
    const wxString version = GetVersionNo(document, GetWholeProductAlias());
    return IsPublishableVersion(version) ? version : wxString();
}

// For each child of the root, the first attribute whose value equals `key` supplies the value of
// the attribute after it; a later matching child overrides an earlier one. It matches on attribute
// values, not names: with key "K", a child with attributes a="K" b="2.1" gives "2.1".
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
