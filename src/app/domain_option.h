// The installed option file: the product's web addresses (help, support,
// update base, product page), read by position; and the update check, which
// fetches the update document and reports the published version to the top
// window as a queued wxEVT_CHECK_FOR_UPDATE.
#ifndef APP_DOMAIN_OPTION_H
#define APP_DOMAIN_OPTION_H

#include <chrono>

#include <wx/stream.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

class DomainOption {
public:
    DomainOption();
    explicit DomainOption(const wxString& path);
    virtual ~DomainOption();

    DomainOption& SetFilePath(const wxString& path);
    // True when the fifth, sixth and seventh entries were present.
    bool Init();
    bool CheckIntegrity();

    wxString GetHelpUrl() const { return entries_[0]; }
    wxString GetSupportUrl() const { return entries_[2]; }
    wxString GetProductUrl() const { return entries_[5]; }
    wxString GetUpdateUrl() const { return entries_[4]; }

    // False when the update address is not a valid address; otherwise the
    // document is fetched at once and the answer queued to the top window.
    bool StartCheckVersionNoForUpdate();
    void DoGetVersionNoForUpdate(void* url);
    // Empty for a document past the limits, and for a version that is not
    // one (IsPublishableVersion).
    wxString CreateXmlFromInputStream(wxInputStream& stream);
    wxString GetVersionNo(wxXmlDocument& document, const wxString& key);

    // Seconds the whole update fetch may take, from the connection to the
    // last byte of the answer.
    static const int kUpdateTimeoutSeconds = 10;

    // For tests, which cannot wait the full time.
    void SetUpdateTimeout(std::chrono::milliseconds timeout) { updateTimeout_ = timeout; }

private:
    wxString filePath_;
    wxXmlDocument document_;
    wxString entries_[7];
    std::chrono::milliseconds updateTimeout_{std::chrono::seconds(kUpdateTimeoutSeconds)};
};

// The longest version text an update answer may publish.
const size_t kMaxVersionLength = 32;

// True for a text a version can be: 1 to kMaxVersionLength ASCII letters,
// digits, ".", "-", "_" and "+".  Anything else in an answer is no answer:
// it comes from the network and is shown in a box.
bool IsPublishableVersion(const wxString& version);

// Negative when version a is older than version b.  Dot-separated parts are
// compared as numbers from the left; a missing part counts as 0.
int CompareVersion(const wxString& a, const wxString& b);

// The text of the node's first text or CDATA child, or empty.
wxString XmlTextContent(const wxXmlNode* node);

#endif
