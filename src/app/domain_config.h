// The per-user settings file: remembers the folder files were last added
// from and the output folder last chosen.  Read (or created from a template)
// when the object is made; written back only when it is deleted at a normal
// exit.
#ifndef APP_DOMAIN_CONFIG_H
#define APP_DOMAIN_CONFIG_H

#include <wx/string.h>

class wxXmlDocument;
class wxXmlNode;

class DomainConfig {
public:
    DomainConfig();
    explicit DomainConfig(const wxString& file);
    virtual ~DomainConfig();

    DomainConfig& SetFile(const wxString& file);
    wxString GetLastConvertDir() const { return lastConvertDir_; }
    wxString GetLastOutputDir() const { return lastOutputDir_; }
    DomainConfig& SetLastConvertDir(const wxString& dir);
    DomainConfig& SetLastOutputDir(const wxString& dir);

    bool init();
    bool CheckIntegrity();
    bool CreateConfigFile(bool force);
    bool WriteToFile();
    static void SetNodeTextContent(wxXmlNode* node, const wxString& text);

private:
    // The settings file as a document, unless it is past the size or
    // nesting limits or not XML.
    bool Load(wxXmlDocument* document) const;

    wxString file_;
    wxString lastConvertDir_;
    wxString lastOutputDir_;
};

#endif
