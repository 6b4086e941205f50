// A tiny in-memory document that carries exactly the encryption dictionary
// we want (revision, key length, permission word, /O and /U for the given
// passwords and a fresh /ID).  QPDFWriter copies its parameters, which lets
// every permission bit be written as requested, where libqpdf's own setter
// for revision 4 always grants copying for accessibility.
#ifndef PDFMS_ENCRYPTION_TEMPLATE_H
#define PDFMS_ENCRYPTION_TEMPLATE_H

#include <cstdint>
#include <memory>
#include <string>

#include <qpdf/QPDF.hh>

#include "pdfms/permission_bits.h"

namespace pdfms {

class EncryptionTemplate {
public:
    // Passwords are bytes as the handler uses them (PDFDocEncoding for these
    // revisions).  An empty owner password means the user password.
    EncryptionTemplate(const EncryptionScheme& scheme, int32_t permissions, const std::string& user,
                       const std::string& owner);
    EncryptionTemplate(const EncryptionTemplate&) = delete;
    EncryptionTemplate& operator=(const EncryptionTemplate&) = delete;

    QPDF& document() { return pdf_; }

private:
    std::string text_;  // must outlive pdf_, which reads from it
    QPDF pdf_;
};

}  // namespace pdfms

#endif
