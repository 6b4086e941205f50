// The end of QPDFWriter's pipeline: gathers its many small writes (the AES
// filter hands over 16 bytes at a time) into large chunks and writes them to
// a file descriptor, checking every write.  It never throws: qpdf writes to
// it from destructors too, where an exception would end the process.  After
// the first failed write it drops further data and failed() tells so; the
// writer is then stopped from the progress reporter.  qpdf calls finish()
// at the end of every stream, which for a document of many small streams
// would mean a system call per stream: data is written out only when a chunk
// is full and at FlushAll(), which the owner calls once at the end.
#ifndef PDFMS_CHUNKED_FD_PIPELINE_H
#define PDFMS_CHUNKED_FD_PIPELINE_H

#include <cstddef>
#include <vector>

#include <qpdf/Pipeline.hh>

namespace pdfms {

class ChunkedFdPipeline : public Pipeline {
public:
    explicit ChunkedFdPipeline(int fd, size_t chunkSize = size_t(1) << 20);

    void write(unsigned char const* data, size_t len) override;
    // Keeps the data buffered; see FlushAll().
    void finish() override {}
    // Writes out everything buffered; false when any write so far failed.
    bool FlushAll();
    bool failed() const { return failed_; }

private:
    void Flush();
    void WriteAll(unsigned char const* data, size_t len);

    int fd_;
    std::vector<unsigned char> buffer_;
    size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace pdfms

#endif
