#include "pdfms/pdf_input.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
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

// A copy of a file's bytes in memory of its own, asking the system for huge
// pages: read into small pages, a file of 100 MB costs more in page faults
// than in the copy itself.  Plain reads, not a mapping of the file: a file
// cut short by someone else then cannot fault the process.
class FileImage {
public:
    // Null when the memory cannot be had, the file is unreadable or empty,
    // or it changed size while being read.
    static std::unique_ptr<FileImage> Read(int fd);
    ~FileImage() { ::munmap(memory_, length_); }
    FileImage(const FileImage&) = delete;
    FileImage& operator=(const FileImage&) = delete;

    unsigned char* data() const { return static_cast<unsigned char*>(memory_); }
    size_t size() const { return size_; }

private:
    FileImage(void* memory, size_t length, size_t size) : memory_(memory), length_(length), size_(size) {}

    void* memory_;
    size_t length_;
    size_t size_;
};

std::unique_ptr<FileImage> FileImage::Read(int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) return nullptr;
    const size_t size = static_cast<size_t>(info.st_size);
    void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return nullptr;
    ::madvise(memory, size, MADV_HUGEPAGE);  // only a hint: small pages serve as well
    std::unique_ptr<FileImage> image(new FileImage(memory, size, size));
    size_t got = 0;
    while (got < size) {
        ssize_t n = ::pread(fd, image->data() + got, size - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    if (got != size) image.reset();
    return image;
}

// qpdf's reader of a buffer, over a file image that it keeps alive.
class FileImageInputSource : public BufferInputSource {
public:
    FileImageInputSource(const std::string& description, std::unique_ptr<FileImage> image)
        : BufferInputSource(description, new Buffer(image->data(), image->size()), true),
          image_(std::move(image)) {}

private:
    std::unique_ptr<FileImage> image_;
};

std::shared_ptr<InputSource> MakeInputSource(const SourceFile& file) {
    std::shared_ptr<InputSource> disk = file.size() > kAlwaysInMemory ? OpenFromDisk(file) : nullptr;
    if (!disk || WorthReadingWhole(disk, file.size())) {
        std::unique_ptr<FileImage> image = FileImage::Read(file.fd());
        if (image) return std::make_shared<FileImageInputSource>(file.path(), std::move(image));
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
