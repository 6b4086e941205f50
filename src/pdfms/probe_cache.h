// Remembers the facts of the last file probed on this thread, so the three
// probe entries (check, encrypted, page count) parse a file only once.  The
// record is keyed by path and the file's identity, size and times, so a file
// changed in between is read again.
#ifndef PDFMS_PROBE_CACHE_H
#define PDFMS_PROBE_CACHE_H

#include "pdfms/pdf_file_facts.h"

namespace pdfms {

PdfFileFacts ProbePdfFile(const char* path);
void ReleaseProbeCache();

}  // namespace pdfms

#endif
