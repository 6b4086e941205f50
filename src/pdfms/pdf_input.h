// Opens a PDF file into a QPDF object.  qpdf seeks before reading every
// object; the file is read through a few blocks (PreadInputSource) in which a
// seek costs nothing, so documents of many small objects parse at memory
// speed while memory stays small for files of big streams.
#ifndef PDFMS_PDF_INPUT_H
#define PDFMS_PDF_INPUT_H

#include <qpdf/QPDF.hh>

#include "pdfms/source_file.h"

namespace pdfms {

// Throws what QPDF::processFile throws.
void OpenPdfDocument(QPDF& pdf, const SourceFile& file);

}  // namespace pdfms

#endif
