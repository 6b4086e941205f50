/*
 * Builds PDFs in memory with qpdf and writes them out. BuildPlain starts an empty document, makes
 * one shared Helvetica font object and appends text pages through AddTextPage. The writers differ
 * only in what follows: encryption settings, or cutting the written file. The remaining helpers
 * write or read raw bytes, and TempDir owns a mkdtemp folder that it deletes recursively.
 */
#include "support/pdf_fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace fixtures {
namespace {

void AddTextPage(QPDF& pdf, QPDFPageDocumentHelper& pages, QPDFObjectHandle font, int number) {
    // Selects font F1 at 24 points, moves to (72, 720) on a 612×792-point media box and shows
    // "Page N".
    std::string content = "BT /F1 24 Tf 72 720 Td (Page " + std::to_string(number) + ") Tj ET\n";
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, content);
    QPDFObjectHandle resources = QPDFObjectHandle::parse("<< /Font << >> >>");
    // The page refers to the one indirect font object, so every page shares it.
    resources.getKey("/Font").replaceKey("/F1", font);
    QPDFObjectHandle page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    page.replaceKey("/Contents", stream);
    page.replaceKey("/Resources", resources);
    // False appends the page at the end, so pages stay in number order.
    pages.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
}

void BuildPlain(QPDF& pdf, int pages) {
    pdf.emptyPDF();
    QPDFObjectHandle font = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    QPDFPageDocumentHelper helper(pdf);
    for (int i = 1; i <= pages; ++i) AddTextPage(pdf, helper, font, i);
}

}  // namespace

void WritePlainPdf(const std::string& path, int pages) {
    QPDF pdf;
    BuildPlain(pdf, pages);
    QPDFWriter writer(pdf, path.c_str());
    writer.write();
}

void WriteProtectedPdf(const std::string& path, const std::string& user, const std::string& owner) {
    QPDF pdf;
    BuildPlain(pdf, 1);
    QPDFWriter writer(pdf, path.c_str());
    // The six false flags and qpdf_r3p_none deny every permission, including printing; the two
    // trailing trues encrypt the metadata and select AES.
    writer.setR4EncryptionParametersInsecure(user.c_str(), owner.c_str(), false, false, false, false,
                                             false, false, qpdf_r3p_none, true, true);
    writer.write();
}

void WriteTruncatedPdf(const std::string& path, int pages, int keepPercent) {
    WritePlainPdf(path, pages);
    auto size = std::filesystem::file_size(path);
    // Integer arithmetic rounds down, so a 1000-byte file at 50 percent keeps 500 bytes and at 33
    // percent keeps 330.
    std::filesystem::resize_file(path, size * keepPercent / 100);
}

void WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

void WriteNoiseFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    // Deterministic: byte i is (131·i + 17) mod 251, giving 17, 148 and 28 for i = 0, 1 and 2, so
    // every run writes the same file.
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 131 + 17) % 251));
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TempDir::TempDir() {
    // mkdtemp rewrites the six X's in place, which is why the pattern is a mutable string and
    // path_ is taken from it afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "vantelix-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace fixtures
