#include "pdfms/pdf_file_facts.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>

#include "pdfms/page_tree.h"
#include "pdfms/pdf_input.h"

namespace pdfms {
namespace {

constexpr size_t kHeaderWindow = 1024;
constexpr long long kMaxPlausiblePages = 10 * 1000 * 1000;

// Whether following the first kids from the root reaches a page, so the
// tree's count is backed by a tree that holds pages at all.  No deeper
// than the walk of the whole tree goes (root at depth 1, a page one below
// the deepest inner node).
bool FirstLeafIsPage(QPDFObjectHandle node) {
    for (int depth = 1; depth <= kMaxPageTreeDepth + 1; ++depth) {
        if (!node.isDictionary()) return false;
        QPDFObjectHandle kids = node.getKey("/Kids");
        if (!kids.isArray()) return node.getKey("/Type").isNameAndEquals("/Page");
        if (kids.getArrayNItems() == 0) return false;
        node = kids.getArrayItem(0);
    }
    return false;
}

// The page tree's own count, as other readers take it, when it is
// plausible; otherwise the tree is walked, which reads every page object
// (about 10 us a page and more to free again).  -1 when the tree is damaged.
int CountPages(QPDF& pdf) {
    QPDFObjectHandle root = pdf.getRoot().getKey("/Pages");
    QPDFObjectHandle count = root.isDictionary() ? root.getKey("/Count") : QPDFObjectHandle();
    if (count.isInteger() && root.getKey("/Kids").isArray()) {
        long long pages = count.getIntValue();
        bool empty = root.getKey("/Kids").getArrayNItems() == 0;
        if (pages == 0 && empty) return 0;
        if (pages > 0 && pages <= kMaxPlausiblePages && FirstLeafIsPage(root)) {
            return static_cast<int>(pages);
        }
    }
    PageTreeCount walked = CountPageTree(pdf);
    if (!walked.sound) return -1;
    return static_cast<int>(std::min(walked.pages, kMaxPlausiblePages));
}

void ReadOpenedFile(QPDF& pdf, PdfFileFacts& facts) {
    facts.encrypted = pdf.isEncrypted();
    facts.pageCount = CountPages(pdf);
    if (facts.pageCount < 0) {
        facts.check = kPdfCheckDamaged;
    } else if (facts.encrypted) {
        facts.check = kPdfCheckEncrypted;
    } else {
        facts.check = pdf.anyWarnings() ? kPdfCheckRepaired : kPdfCheckOk;
    }
}

void ClassifyOpenError(const QPDFExc& error, PdfFileFacts& facts) {
    switch (error.getErrorCode()) {
    case qpdf_e_password:
        facts.encrypted = true;
        facts.check = kPdfCheckEncrypted;
        break;
    case qpdf_e_unsupported:
        // Raised at open only for encryption qpdf cannot handle.
        facts.encrypted = true;
        facts.check = kPdfCheckUnsupported;
        break;
    default:
        facts.check = kPdfCheckDamaged;
        break;
    }
    facts.pageCount = -1;
}

}  // namespace

HeaderState OpenPdfSource(const char* path, SourceFile& file) {
    switch (file.Open(path)) {
    case SourceFile::OpenResult::kMissing:
        return HeaderState::kUnreadable;
    case SourceFile::OpenResult::kNotRegular:
        return HeaderState::kNotPdf;
    case SourceFile::OpenResult::kOk:
        break;
    }
    char head[kHeaderWindow];
    ssize_t got = ::pread(file.fd(), head, sizeof head, 0);
    if (got < 0) return HeaderState::kUnreadable;
    static const char kMagic[] = "%PDF-";
    bool found = memmem(head, static_cast<size_t>(got), kMagic, sizeof kMagic - 1) != nullptr;
    return found ? HeaderState::kPdf : HeaderState::kNotPdf;
}

PdfFileFacts ReadPdfFileFacts(const char* path) {
    PdfFileFacts facts;
    SourceFile file;
    if (OpenPdfSource(path, file) != HeaderState::kPdf) return facts;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        OpenPdfDocument(pdf, file);
        ReadOpenedFile(pdf, facts);
    } catch (const QPDFExc& error) {
        ClassifyOpenError(error, facts);
    } catch (...) {
        facts = PdfFileFacts();
    }
    return facts;
}

}  // namespace pdfms
