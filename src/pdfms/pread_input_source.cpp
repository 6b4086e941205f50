#include "pdfms/pread_input_source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <qpdf/QPDFSystemError.hh>

namespace pdfms {
namespace {

// qpdf jumps between objects far apart, and every jump out of the blocks
// reads one again: small blocks copy less than large ones save in calls.
// Blocks start on multiples of their size, so that a walk backwards through
// the file (qpdf resolves objects in descending order too) stays as long
// inside a block as a walk forwards; a read across two blocks finds both.
constexpr size_t kBlockBytes = 16 * 1024;

}  // namespace

PreadInputSource::PreadInputSource(std::string name, int fd)
    : name_(std::move(name)), fd_(fd) {
    for (Block& block : blocks_) block.bytes.resize(kBlockBytes);
}

PreadInputSource::~PreadInputSource() {
    ::close(fd_);
}

qpdf_offset_t PreadInputSource::FileSize() const {
    struct stat info;
    return ::fstat(fd_, &info) == 0 ? static_cast<qpdf_offset_t>(info.st_size) : 0;
}

void PreadInputSource::seek(qpdf_offset_t offset, int whence) {
    qpdf_offset_t base = whence == SEEK_CUR ? offset_ : whence == SEEK_END ? FileSize() : 0;
    if (base + offset < 0) throw std::runtime_error(name_ + ": seek before the start of the file");
    offset_ = base + offset;
}

void PreadInputSource::unreadCh(char) {
    if (offset_ > 0) --offset_;
}

size_t PreadInputSource::ReadAt(qpdf_offset_t offset, char* buffer, size_t length) {
    size_t done = 0;
    while (done < length) {
        ssize_t n = ::pread(fd_, buffer + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw QPDFSystemError(name_ + ": read", errno);
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

PreadInputSource::Block* PreadInputSource::CachedBlock(qpdf_offset_t offset) {
    for (Block& block : blocks_) {
        if (offset >= block.start && offset - block.start < static_cast<qpdf_offset_t>(block.length)) {
            block.lastUse = ++uses_;
            return &block;
        }
    }
    return nullptr;
}

const PreadInputSource::Block* PreadInputSource::ReadBlock(qpdf_offset_t offset) {
    Block& oldest = *std::min_element(blocks_.begin(), blocks_.end(),
        [](const Block& a, const Block& b) { return a.lastUse < b.lastUse; });
    const qpdf_offset_t start = offset - offset % static_cast<qpdf_offset_t>(kBlockBytes);
    oldest.start = -1;  // stays unused if the read throws
    oldest.length = ReadAt(start, oldest.bytes.data(), kBlockBytes);
    oldest.start = start;
    oldest.lastUse = ++uses_;
    return offset - start < static_cast<qpdf_offset_t>(oldest.length) ? &oldest : nullptr;
}

size_t PreadInputSource::read(char* buffer, size_t length) {
    last_offset = offset_;
    size_t done = 0;
    while (done < length) {
        const Block* block = CachedBlock(offset_);
        if (!block && length - done >= kBlockBytes) {
            // A large read (stream data) goes straight to the caller.
            size_t n = ReadAt(offset_, buffer + done, length - done);
            done += n;
            offset_ += static_cast<qpdf_offset_t>(n);
            break;
        }
        if (!block && !(block = ReadBlock(offset_))) break;
        const size_t inBlock = static_cast<size_t>(offset_ - block->start);
        const size_t take = std::min(length - done, block->length - inBlock);
        std::memcpy(buffer + done, block->bytes.data() + inBlock, take);
        done += take;
        offset_ += static_cast<qpdf_offset_t>(take);
    }
    if (done == 0 && length > 0) {
        // At the end, as qpdf's file reader leaves it.
        offset_ = FileSize();
        last_offset = offset_;
    }
    return done;
}

qpdf_offset_t PreadInputSource::findAndSkipNextEOL() {
    char chunk[4096];
    for (;;) {
        qpdf_offset_t at = offset_;
        size_t got = read(chunk, sizeof chunk);
        if (got == 0) return offset_;
        char* end = chunk + got;
        char* eol = std::find_if(chunk, end, [](char c) { return c == '\r' || c == '\n'; });
        if (eol == end) continue;
        qpdf_offset_t result = at + (eol - chunk);
        // Past every \r and \n that follow.
        offset_ = result + 1;
        char c;
        while (read(&c, 1) == 1) {
            if (c != '\r' && c != '\n') {
                unreadCh(c);
                break;
            }
        }
        return result;
    }
}

}  // namespace pdfms
