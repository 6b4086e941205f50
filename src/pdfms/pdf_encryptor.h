// Writes a password-protected copy of a PDF file: checks the request and
// the source, then streams the document through QPDFWriter with the chosen
// encryption into an AtomicOutputFile.  Answers a PdfEncryptResult.
#ifndef PDFMS_PDF_ENCRYPTOR_H
#define PDFMS_PDF_ENCRYPTOR_H

#include "pdfms/pdf_ms_service.h"

namespace pdfms {

int EncryptPdf(const PdfSourceDesc* source, const char* outputPath, const PdfEncryptParams* params,
               void* context, PdfProgressCallback progress);

}  // namespace pdfms

#endif
