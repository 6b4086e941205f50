// Opens a PDF file into a QPDF object.  qpdf seeks before reading every
// object, and on a stdio file each seek costs system calls that dominate
// the time for documents of many small objects; so a file up to a modest
// size is read whole into memory first and parsed from there.  Larger files
// (mostly big image streams) are read from disk as qpdf does by itself.
#ifndef PDFMS_PDF_INPUT_H
#define PDFMS_PDF_INPUT_H

#include <qpdf/QPDF.hh>

#include "pdfms/source_file.h"

namespace pdfms {

// Throws what QPDF::processFile throws.
void OpenPdfDocument(QPDF& pdf, const SourceFile& file);

}  // namespace pdfms

#endif
