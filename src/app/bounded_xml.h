// Reading the program's small XML documents (the settings, option and face
// files, the update answer) with limits on size and nesting.  A document
// past them is refused before any tree is built: the toolkit's XML tree is
// freed recursively, so a deeply nested document overflows the stack, and a
// huge text value takes minutes to build; neither heals by itself.  None of
// our documents needs entities, and a few hundred bytes of nested entity
// declarations expand to megabytes, so a document that declares any is
// refused the same way.  Our reading decides what a refused or broken
// document means: the toolkit's parser stays silent while it reads them.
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

enum class XmlLimit { kNone, kTooDeep, kDeclaresEntities };

// The limit the document is past first: an element more than kXmlMaxDepth
// levels deep, or an entity declaration.  A document that is not
// well-formed is scanned up to its first error.
XmlLimit XmlLimitPassed(const std::string& bytes);
bool XmlWithinLimits(const std::string& bytes);

// Loads the document from the bytes when they are within the limits.
bool LoadBoundedXml(const std::string& bytes, wxXmlDocument* document);

// The bytes of an XML file that holds at most maxBytes and is within the
// limits; a file refused for any of them is named on standard error.
bool ReadBoundedXmlFile(std::FILE* file, const wxString& path, std::size_t maxBytes, std::string* bytes);
// Loads the file when it can be opened (the toolkit reports when it cannot)
// and is within the limits; a file that is not well-formed is named on
// standard error.
bool LoadBoundedXmlFile(const wxString& path, std::size_t maxBytes, wxXmlDocument* document);

#endif
