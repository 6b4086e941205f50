// Reading the program's small XML documents (the settings, option and face
// files, the update answer) with limits on size and nesting.  A document
// past them is refused before any tree is built: the toolkit's XML tree is
// freed recursively, so a deeply nested document overflows the stack, and a
// huge text value takes minutes to build; neither heals by itself.
#ifndef APP_BOUNDED_XML_H
#define APP_BOUNDED_XML_H

#include <cstddef>
#include <cstdio>
#include <string>

#include <wx/stream.h>
#include <wx/string.h>

class wxXmlDocument;

// Deeper than any of our documents will ever be.
const int kXmlMaxDepth = 64;
// Larger than any of them will ever be: the settings file's two folder
// paths, escaped, and the option, face and update documents, each a few
// hundred bytes, fit many times over.
const std::size_t kXmlMaxBytes = 64 * 1024;

// At most maxBytes of the file into `bytes`; false when it holds more.  A
// read error ends the bytes as the end of the file would.
bool ReadBoundedFile(std::FILE* file, std::size_t maxBytes, std::string* bytes);
// The same for a stream.
bool ReadBoundedStream(wxInputStream& stream, std::size_t maxBytes, std::string* bytes);

// True when no element lies more than kXmlMaxDepth levels deep.  A document
// that is not well-formed is measured up to its first error, which whoever
// parses it next reports.
bool XmlDepthWithinLimit(const std::string& bytes);

// Loads the document from the bytes when they are nested within the limit.
bool LoadBoundedXml(const std::string& bytes, wxXmlDocument* document);

// The bytes of an XML file that holds at most maxBytes and is nested within
// the limit; a file refused for either is named on standard error.
bool ReadBoundedXmlFile(std::FILE* file, const wxString& path, std::size_t maxBytes, std::string* bytes);
// Loads the file when it can be opened (the toolkit reports when it cannot)
// and is within the limits.
bool LoadBoundedXmlFile(const wxString& path, std::size_t maxBytes, wxXmlDocument* document);

#endif
