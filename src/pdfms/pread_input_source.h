// qpdf's input from a file descriptor through a few blocks of the file read
// with pread().  qpdf seeks before nearly every read, and on a stdio file
// each seek drops the stream's buffer and costs system calls; here a seek
// only moves an offset and reads are served from the blocks while they
// fall inside them.  A file cut short simply reads short, as at its end;
// at the end and on errors it behaves as qpdf's own file reader.
#ifndef PDFMS_PREAD_INPUT_SOURCE_H
#define PDFMS_PREAD_INPUT_SOURCE_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <qpdf/InputSource.hh>

namespace pdfms {

class PreadInputSource : public InputSource {
public:
    // Takes over the descriptor and closes it.
    PreadInputSource(std::string name, int fd);
    ~PreadInputSource() override;
    PreadInputSource(const PreadInputSource&) = delete;
    PreadInputSource& operator=(const PreadInputSource&) = delete;

    qpdf_offset_t findAndSkipNextEOL() override;
    std::string const& getName() const override { return name_; }
    qpdf_offset_t tell() override { return offset_; }
    // Throws std::runtime_error for an offset before the start.
    void seek(qpdf_offset_t offset, int whence) override;
    void rewind() override { offset_ = 0; }
    size_t read(char* buffer, size_t length) override;
    void unreadCh(char ch) override;

private:
    // Reads up to `length` bytes, fewer only at the end of the file; throws
    // QPDFSystemError on a read error, as qpdf's file reader does.
    size_t ReadAt(qpdf_offset_t offset, char* buffer, size_t length);
    struct Block {
        qpdf_offset_t start = -1;
        size_t length = 0;
        std::uint64_t lastUse = 0;
        std::vector<char> bytes;
    };
    // The block already read that holds `offset`, or null.
    Block* CachedBlock(qpdf_offset_t offset);
    // Reads the block holding `offset` in place of the least recently used
    // one; null when `offset` lies at or past the end of the file.
    const Block* ReadBlock(qpdf_offset_t offset);
    qpdf_offset_t FileSize() const;

    static constexpr size_t kBlockCount = 4;
    std::string name_;
    int fd_;
    qpdf_offset_t offset_ = 0;
    std::array<Block, kBlockCount> blocks_;
    std::uint64_t uses_ = 0;
};

}  // namespace pdfms

#endif
