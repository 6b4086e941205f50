// Opens a PDF file into a QPDF object.  qpdf seeks before reading every
// object, and on a stdio file each seek costs system calls that dominate
// the time for documents of many small objects; so such a file is read
// whole into memory first and parsed from there: any file up to a modest
// size, and a larger one when its trailer declares many objects for its
// size and it fits well in the machine's memory.  Files of a few big
// streams (scanned images) are read from disk as qpdf does by itself, which
// keeps their memory small.
#ifndef PDFMS_PDF_INPUT_H
#define PDFMS_PDF_INPUT_H

#include <qpdf/QPDF.hh>

#include "pdfms/source_file.h"

namespace pdfms {

// Throws what QPDF::processFile throws.
void OpenPdfDocument(QPDF& pdf, const SourceFile& file);

}  // namespace pdfms

#endif
