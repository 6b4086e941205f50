#include "pdfms/pdf_encryptor.h"

#include <string.h>

#include <exception>
#include <new>
#include <string>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFSystemError.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include "pdfms/atomic_output_file.h"
#include "pdfms/encryption_template.h"
#include "pdfms/page_tree.h"
#include "pdfms/pdf_file_facts.h"
#include "pdfms/pdf_input.h"
#include "pdfms/permission_bits.h"
#include "pdfms/progress_relay.h"

namespace pdfms {
namespace {

// The request with its passwords copied; the copies are wiped on the way out.
struct EncryptRequest {
    PermissionRequest permissions;
    std::string user;
    std::string owner;

    ~EncryptRequest() {
        Wipe(user);
        Wipe(owner);
    }
    static void Wipe(std::string& text) { explicit_bzero(text.data(), text.size()); }
};

bool ParamsValid(const PdfSourceDesc* source, const char* outputPath,
                 const PdfEncryptParams* params) {
    if (!source || !source->path || !outputPath || !*outputPath || !params) return false;
    if (!params->userPassword || !params->ownerPassword) return false;
    if (params->method < kMethodRc4Bits40 || params->method > kMethodAesBits128) return false;
    return params->printLevel >= kPrintNone && params->printLevel <= kPrintLowRes;
}

// Revisions 2 to 4 take passwords in PDFDocEncoding; a password with a
// character it cannot hold goes as its UTF-8 bytes.
void ToHandlerEncoding(const char* utf8, std::string& out) {
    std::string input(utf8);
    if (!QUtil::utf8_to_pdf_doc(input, out)) out = input;
    EncryptRequest::Wipe(input);
}

// Byte i of a password as these revisions use it: its first 32 bytes,
// padded to 32 with the standard padding string.  Read in place so that no
// copy of the password is left in freed memory.
char PaddedByte(const std::string& password, size_t i) {
    static const unsigned char kPadding[32] = {
        0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E, 0x56, 0xFF, 0xFA, 0x01, 0x08,
        0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68, 0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};
    if (i < password.size()) return password[i];
    return static_cast<char>(kPadding[i - password.size()]);
}

// A user password that the methods cannot tell from the owner password
// would open the document with the owner's rights.
bool PasswordsAlike(const EncryptRequest& request) {
    if (request.user.empty() || request.owner.empty()) return false;
    for (size_t i = 0; i < 32; ++i) {
        if (PaddedByte(request.user, i) != PaddedByte(request.owner, i)) return false;
    }
    return true;
}

void ReadRequest(const PdfEncryptParams& params, EncryptRequest& request) {
    PermissionRequest& p = request.permissions;
    p.method = static_cast<int>(params.method);
    p.printLevel = static_cast<int>(params.printLevel);
    p.copy = params.permissions[kPdfPermitCopy] != 0;
    p.modify = params.permissions[kPdfPermitModify] != 0;
    p.annotate = params.permissions[kPdfPermitAnnotate] != 0;
    p.fillForms = params.permissions[kPdfPermitFillForms] != 0;
    p.accessibility = params.permissions[kPdfPermitAccessibility] != 0;
    p.assemble = params.permissions[kPdfPermitAssemble] != 0;
    ToHandlerEncoding(params.userPassword, request.user);
    ToHandlerEncoding(params.ownerPassword, request.owner);
}

int OpenSource(const char* path, SourceFile& file, QPDF& pdf) {
    switch (OpenPdfSource(path, file)) {
    case HeaderState::kUnreadable:
        return kPdfErrSourceMissing;
    case HeaderState::kNotPdf:
        return kPdfErrDamaged;
    case HeaderState::kPdf:
        break;
    }
    try {
        pdf.setSuppressWarnings(true);
        OpenPdfDocument(pdf, file);
    } catch (const QPDFExc& error) {
        bool encrypted = error.getErrorCode() == qpdf_e_password ||
                         error.getErrorCode() == qpdf_e_unsupported;
        return encrypted ? kPdfErrEncryptedSource : kPdfErrDamaged;
    } catch (const QPDFSystemError&) {
        return kPdfErrSourceMissing;
    }
    if (pdf.isEncrypted()) return kPdfErrEncryptedSource;
    // Checked before the writer walks the tree.
    return CountPageTree(pdf).sound ? kPdfEncryptOk : kPdfErrDamaged;
}

// Streams are copied as they are: no decoding, no recompression.
void WriteEncrypted(QPDF& source, EncryptionTemplate& encryption, AtomicOutputFile& output,
                    const std::shared_ptr<ProgressRelay>& relay) {
    QPDFWriter writer(source);
    writer.setOutputPipeline(&output.pipeline());
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.copyEncryptionParameters(encryption.document());
    writer.registerProgressReporter(relay);
    writer.write();
}

// Warnings qpdf gives, instead of failing, when it cannot read a stream's
// bytes (the source shrank or the disk failed); the stream is then written
// empty.
bool StreamDataLost(QPDF& source, size_t warningsBefore) {
    static const char* const kLostData[] = {"unable to recover stream data", "unexpected EOF",
                                            "error while getting stream data"};
    std::vector<QPDFExc> warnings = source.getWarnings();
    for (size_t i = warningsBefore; i < warnings.size(); ++i) {
        const std::string text = warnings[i].what();
        for (const char* lost : kLostData) {
            if (text.find(lost) != std::string::npos) return true;
        }
    }
    return false;
}

int CommitResult(AtomicOutputFile::Result result) {
    switch (result) {
    case AtomicOutputFile::Result::kOk:
        return kPdfEncryptOk;
    case AtomicOutputFile::Result::kTargetReadOnly:
        return kPdfErrOutputReadOnly;
    case AtomicOutputFile::Result::kFailed:
        break;
    }
    return kPdfErrWrite;
}

int WriteAndCommit(QPDF& source, const SourceFile& file, const EncryptRequest& request,
                   const char* outputPath, void* context, PdfProgressCallback progress) {
    const PermissionRequest& permissions = request.permissions;
    EncryptionTemplate encryption(SchemeForMethod(permissions.method), PermissionBits(permissions),
                                  request.user, request.owner);
    AtomicOutputFile output(outputPath, file.mode());
    int opened = CommitResult(output.Open());
    if (opened != kPdfEncryptOk) return opened;
    auto relay = std::make_shared<ProgressRelay>(progress, context,
                                                 [&output] { return output.pipeline().failed(); });
    const size_t warningsBefore = source.numWarnings();
    try {
        WriteEncrypted(source, encryption, output, relay);
    } catch (const ProgressRelay::AbortRequested&) {
        return kPdfErrAborted;
    } catch (const ProgressRelay::OutputFailed&) {
        return kPdfErrWrite;
    }
    if (!output.Close()) return kPdfErrWrite;
    if (!file.Unchanged() || StreamDataLost(source, warningsBefore)) return kPdfErrSourceChanged;
    if (!relay->ReportComplete()) return kPdfErrAborted;
    return CommitResult(output.Commit());
}

}  // namespace

int EncryptPdf(const PdfSourceDesc* source, const char* outputPath, const PdfEncryptParams* params,
               void* context, PdfProgressCallback progress) {
    if (!ParamsValid(source, outputPath, params)) return kPdfErrBadParams;
    if (!*params->userPassword && !*params->ownerPassword) return kPdfErrNoPassword;
    try {
        SourceFile file;
        QPDF pdf;
        int opened = OpenSource(source->path, file, pdf);
        if (opened != kPdfEncryptOk) return opened;
        EncryptRequest request;
        ReadRequest(*params, request);
        if (PasswordsAlike(request)) return kPdfErrPasswordsAlike;
        return WriteAndCommit(pdf, file, request, outputPath, context, progress);
    } catch (const std::bad_alloc&) {
        return kPdfErrInternal;
    } catch (const std::exception&) {
        // Damage that only shows when an object is read while writing.
        return kPdfErrDamaged;
    } catch (...) {
        return kPdfErrInternal;
    }
}

}  // namespace pdfms
