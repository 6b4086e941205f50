/*
 * Opens a path only when an earlier stat and the descriptor's fstat both show the same regular
 * file, and keeps the descriptor and the fstat record. Unchanged later compares that record with
 * fresh fstat and stat results.
 */
#include "pdfms/source_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace pdfms {
namespace {

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool SameContentMarks(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && SameTime(a.st_mtim, b.st_mtim) && SameTime(a.st_ctim, b.st_ctim);
}

}  // namespace

SourceFile::~SourceFile() {
    if (fd_ >= 0) ::close(fd_);
}

SourceFile::OpenResult SourceFile::Open(const char* path) {
    struct stat before;
    if (::stat(path, &before) != 0) return OpenResult::kMissing;
    if (!S_ISREG(before.st_mode)) return OpenResult::kNotRegular;
    // O_NONBLOCK: should the path have become a FIFO since the stat, the
    // open returns at once instead of waiting for a writer.
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return OpenResult::kMissing;
    struct stat after;
    // Device and inode must match the earlier stat; otherwise the path was replaced between the
    // two calls.
    if (::fstat(fd, &after) != 0 || !S_ISREG(after.st_mode) || !SameFile(before, after)) {
        ::close(fd);
        return OpenResult::kNotRegular;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    path_ = path;
    opened_ = after;
    return OpenResult::kOk;
}

bool SourceFile::Unchanged() const {
    if (fd_ < 0) return false;
    struct stat now;
    if (::fstat(fd_, &now) != 0 || !SameContentMarks(opened_, now)) return false;
    struct stat atPath;
    // Content marks come from the open descriptor and identity from the path, so both a rewrite in
    // place and a rename over the path are seen.
    return ::stat(path_, &atPath) == 0 && SameFile(opened_, atPath);
}

}  // namespace pdfms
