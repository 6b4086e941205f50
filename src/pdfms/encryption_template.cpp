#include "pdfms/encryption_template.h"

#include <cstdio>
#include <vector>

#include <qpdf/QUtil.hh>

namespace pdfms {
namespace {

std::string RandomFileId() {
    unsigned char bytes[16];
    QUtil::initializeWithRandomBytes(bytes, sizeof bytes);
    return std::string(reinterpret_cast<char*>(bytes), sizeof bytes);
}

std::string Hex(const std::string& bytes) {
    return "<" + QUtil::hex_encode(bytes) + ">";
}

std::string EncryptDictionary(const EncryptionScheme& scheme, int32_t permissions,
                              const std::string& o, const std::string& u) {
    std::string dict = "<< /Filter /Standard /V " + std::to_string(scheme.V) + " /R " +
                       std::to_string(scheme.R) + " /Length " +
                       std::to_string(scheme.keyBytes * 8) + " /P " +
                       std::to_string(permissions) + " /O " + Hex(o) + " /U " + Hex(u);
    if (scheme.aes) {
        dict += " /CF << /StdCF << /AuthEvent /DocOpen /CFM /AESV2 /Length 16 >> >>"
                " /StmF /StdCF /StrF /StdCF /EncryptMetadata true";
    }
    return dict + " >>";
}

// A complete one-file PDF with an empty page tree, written with an exact
// cross-reference table so that qpdf opens it without repair.
std::string MinimalPdf(const std::string& encryptDictionary, const std::string& fileId) {
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [ ] /Count 0 >>",
        encryptDictionary,
    };
    std::string text = "%PDF-1.6\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(text.size());
        text += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    size_t xref = text.size();
    text += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        text += entry;
    }
    text += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
            " /Root 1 0 R /Encrypt 3 0 R /ID [ " + Hex(fileId) + " " + Hex(fileId) +
            " ] >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return text;
}

}  // namespace

EncryptionTemplate::EncryptionTemplate(const EncryptionScheme& scheme, int32_t permissions,
                                       const std::string& user, const std::string& owner) {
    std::string fileId = RandomFileId();
    std::string o;
    std::string u;
    QPDF::compute_encryption_O_U(user.c_str(), owner.c_str(), scheme.V, scheme.R, scheme.keyBytes,
                                 permissions, true, fileId, o, u);
    text_ = MinimalPdf(EncryptDictionary(scheme, permissions, o, u), fileId);
    pdf_.setSuppressWarnings(true);
    // qpdf keeps the password it opens a document with for the document's
    // life, where we cannot wipe it.  The writer derives the key from the
    // user password alone, so the owner password is never handed over, and
    // an empty user password opens the template without any.
    pdf_.processMemoryFile("encryption template", text_.data(), text_.size(),
                           user.empty() ? nullptr : user.c_str());
}

}  // namespace pdfms
