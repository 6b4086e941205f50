/*
 * Collects writes in buffer_ up to used_ bytes and goes to the descriptor only on overflow or
 * FlushAll. WriteAll retries after EINTR and continues after a partial write; any other error, or
 * a write of zero bytes, sets failed_ for good.
 */
#include "pdfms/chunked_fd_pipeline.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pdfms {

ChunkedFdPipeline::ChunkedFdPipeline(int fd, size_t chunkSize)
    : Pipeline("chunked output", nullptr), fd_(fd), buffer_(chunkSize) {}

void ChunkedFdPipeline::write(unsigned char const* data, size_t len) {
    if (failed_) return;
    // Example with a 1 MiB chunk: 900 KiB used plus 200 KiB new flushes the 900 KiB and then
    // buffers the 200 KiB; 2 MiB new goes straight out after the flush.
    if (used_ + len > buffer_.size()) {
        Flush();
        if (len >= buffer_.size()) {
            WriteAll(data, len);
            return;
        }
    }
    std::memcpy(buffer_.data() + used_, data, len);
    used_ += len;
}

bool ChunkedFdPipeline::FlushAll() {
    Flush();
    return !failed_;
}

void ChunkedFdPipeline::Flush() {
    size_t pending = used_;
    // Reset before the write, so after a failure the buffer stays empty.
    used_ = 0;
    WriteAll(buffer_.data(), pending);
}

void ChunkedFdPipeline::WriteAll(unsigned char const* data, size_t len) {
    while (len > 0 && !failed_) {
        ssize_t done = ::write(fd_, data, len);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            failed_ = true;
            return;
        }
        data += done;
        len -= static_cast<size_t>(done);
    }
}

}  // namespace pdfms
