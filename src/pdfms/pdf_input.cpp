#include "pdfms/pdf_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>

namespace pdfms {
namespace {

constexpr off_t kInMemoryLimit = off_t(32) << 20;

// The whole file, or null when it is too large, unreadable or changed size
// while being read.
std::unique_ptr<Buffer> ReadWholeFile(const char* path) {
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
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
    ::close(fd);
    return buffer;
}

}  // namespace

void OpenPdfDocument(QPDF& pdf, const char* path) {
    std::unique_ptr<Buffer> whole = ReadWholeFile(path);
    if (!whole) {
        pdf.processFile(path);
        return;
    }
    auto source = std::make_shared<BufferInputSource>(path, whole.release(), true);
    pdf.processInputSource(source);
}

}  // namespace pdfms
