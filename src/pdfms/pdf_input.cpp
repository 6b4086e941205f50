#include "pdfms/pdf_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>

#include <qpdf/Buffer.hh>
#include <qpdf/BufferInputSource.hh>
#include <qpdf/FileInputSource.hh>

#include "pdfms/inflate_budget.h"
#include "pdfms/xref_chain.h"

namespace pdfms {
namespace {

// Up to this size every file is read whole.
constexpr off_t kAlwaysInMemory = off_t(32) << 20;
// Larger files are read whole when their objects average at most this
// size (text pages run under 1 KB an object, scanned pages near 1 MB)...
constexpr long long kDenseObjectBytes = 16 * 1024;
// ...and the file takes at most this share of the machine's memory.
constexpr long long kMemoryShare = 4;

long long PhysicalMemory() {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? static_cast<long long>(pages) * pageSize : 0;
}

// Read through a descriptor of the file already checked, never the path
// again: it may meanwhile name something else.
std::shared_ptr<InputSource> OpenFromDisk(const SourceFile& file) {
    int copy = ::dup(file.fd());
    FILE* stream = copy < 0 ? nullptr : ::fdopen(copy, "rb");
    if (!stream) {
        if (copy >= 0) ::close(copy);
        throw std::runtime_error("cannot read the source file");
    }
    return std::make_shared<FileInputSource>(file.path(), stream, true);
}

// Whether the file is made of many small objects, as its newest trailer
// declares them.  A false /Size only changes where the bytes are read from.
bool ManySmallObjects(const std::shared_ptr<InputSource>& disk, off_t size) {
    QPDF context;
    long long objects = FindXrefChain(disk, context).declaredObjects;
    return objects > 0 && size / objects <= kDenseObjectBytes;
}

bool WorthReadingWhole(const std::shared_ptr<InputSource>& disk, off_t size) {
    if (size <= kAlwaysInMemory) return true;
    if (size > PhysicalMemory() / kMemoryShare) return false;
    return ManySmallObjects(disk, size);
}

// The whole file, or null when it cannot be had in memory, is unreadable
// or changed size while being read.  Plain reads, not a mapping: a file cut
// short by someone else then cannot fault the process.
std::unique_ptr<Buffer> ReadWholeFile(int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    std::unique_ptr<Buffer> buffer;
    try {
        buffer = std::make_unique<Buffer>(static_cast<size_t>(info.st_size));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    size_t size = buffer->getSize();
    size_t got = 0;
    while (got < size) {
        ssize_t n = ::pread(fd, buffer->getBuffer() + got, size - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got != size) buffer.reset();
    return buffer;
}

std::shared_ptr<InputSource> MakeInputSource(const SourceFile& file) {
    std::shared_ptr<InputSource> disk = file.size() > kAlwaysInMemory ? OpenFromDisk(file) : nullptr;
    if (!disk || WorthReadingWhole(disk, file.size())) {
        std::unique_ptr<Buffer> whole = ReadWholeFile(file.fd());
        if (whole) return std::make_shared<BufferInputSource>(file.path(), whole.release(), true);
    }
    return disk ? disk : OpenFromDisk(file);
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
