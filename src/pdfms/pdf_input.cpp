#include "pdfms/pdf_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/FileInputSource.hh>

#include "pdfms/inflate_budget.h"

namespace pdfms {
namespace {

constexpr off_t kInMemoryLimit = off_t(32) << 20;

// The whole file, or null when it is too large, unreadable or changed size
// while being read.
std::unique_ptr<Buffer> ReadWholeFile(int fd) {
    std::unique_ptr<Buffer> buffer;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kInMemoryLimit) {
        buffer = std::make_unique<Buffer>(static_cast<size_t>(info.st_size));
        size_t size = buffer->getSize();
        size_t got = 0;
        while (got < size) {
            ssize_t n = ::pread(fd, buffer->getBuffer() + got, size - got, static_cast<off_t>(got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        if (got != size) buffer.reset();
    }
    return buffer;
}

std::shared_ptr<InputSource> MakeInputSource(const SourceFile& file) {
    std::unique_ptr<Buffer> whole = ReadWholeFile(file.fd());
    if (whole) return std::make_shared<BufferInputSource>(file.path(), whole.release(), true);
    // Read through a descriptor of the file already checked, never the path
    // again: it may meanwhile name something else.
    int copy = ::dup(file.fd());
    FILE* stream = copy < 0 ? nullptr : ::fdopen(copy, "rb");
    if (!stream) {
        if (copy >= 0) ::close(copy);
        throw std::runtime_error("cannot read the source file");
    }
    return std::make_shared<FileInputSource>(file.path(), stream, true);
}

}  // namespace

void OpenPdfDocument(QPDF& pdf, const SourceFile& file) {
    std::shared_ptr<InputSource> source = MakeInputSource(file);
    InflateBudget budget(InflateBudgetFor(file.size()));
    budget.CheckXrefStreams(source);
    pdf.processInputSource(source);
    budget.CheckObjectStreams(pdf, source);
}

}  // namespace pdfms
