// What the probe needs to know about one file, found by reading it once:
// whether it opens (cleanly or after repair), whether it is encrypted, and
// how many pages its page tree holds.
#ifndef PDFMS_PDF_FILE_FACTS_H
#define PDFMS_PDF_FILE_FACTS_H

#include "pdfms/pdf_ms_service.h"
#include "pdfms/source_file.h"

namespace pdfms {

enum class HeaderState { kUnreadable, kNotPdf, kPdf };

// Opens the file (regular files only: anything else is kNotPdf) and looks
// for "%PDF-" in its first 1024 bytes, so that a large file of another kind
// is turned away before the parser would scan all of it.
HeaderState OpenPdfSource(const char* path, SourceFile& file);

struct PdfFileFacts {
    int check = kPdfCheckDamaged;  // a PdfCheckResult
    int pageCount = -1;            // -1 when unknown
    bool encrypted = false;
};

PdfFileFacts ReadPdfFileFacts(const char* path);

}  // namespace pdfms

#endif
