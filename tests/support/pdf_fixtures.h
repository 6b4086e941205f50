// Small real PDF files for tests, written with libqpdf: plain documents of
// any page count, password-protected ones, and broken ones.
#ifndef TESTS_SUPPORT_PDF_FIXTURES_H
#define TESTS_SUPPORT_PDF_FIXTURES_H

#include <string>

namespace fixtures {

// A readable PDF with `pages` pages, each showing its number as text.
void WritePlainPdf(const std::string& path, int pages = 1);
// A PDF protected with AES-128 (R4).  An empty user password makes a file
// that opens without a password but carries owner restrictions.
void WriteProtectedPdf(const std::string& path, const std::string& user, const std::string& owner);
// A plain PDF cut to `keepPercent` percent of its bytes.
void WriteTruncatedPdf(const std::string& path, int pages = 3, int keepPercent = 50);
void WriteTextFile(const std::string& path, const std::string& text);
// 4 KB of bytes that are no known file format: a damaged file.
void WriteNoiseFile(const std::string& path);
// The file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace fixtures

#endif
