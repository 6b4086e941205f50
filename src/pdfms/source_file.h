// A source PDF opened for reading, but only when it is a regular file.  A
// FIFO, a device, a socket or a folder (or a link to one) is turned away by
// its type before any open that could block, and the descriptor is checked
// again after the open, so a path swapped in between is caught too.  The
// file's identity at opening lets a caller tell whether it changed later.
#ifndef PDFMS_SOURCE_FILE_H
#define PDFMS_SOURCE_FILE_H

#include <sys/stat.h>
#include <sys/types.h>

namespace pdfms {

class SourceFile {
public:
    enum class OpenResult { kOk, kMissing, kNotRegular };

    SourceFile() = default;
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    OpenResult Open(const char* path);
    int fd() const { return fd_; }
    off_t size() const { return opened_.st_size; }
    mode_t mode() const { return opened_.st_mode & 07777; }
    const char* path() const { return path_; }
    // False when the file at the path is no longer the one opened, or the
    // opened file's size or times differ from those at opening.
    bool Unchanged() const;

private:
    int fd_ = -1;
    const char* path_ = nullptr;
    struct stat opened_ {};
};

}  // namespace pdfms

#endif
