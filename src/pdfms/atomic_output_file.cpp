#include "pdfms/atomic_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace pdfms {
namespace {

constexpr char kSuffix[] = ".part";

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "Umask:") != 0) continue;
        return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return 022;
}

// Whether an existing file at the path denies us writing by its mode bits.
// access() would not do: it lets root write anything.
bool IsReadOnlyFile(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    mode_t writeBit = S_IWOTH;
    if (info.st_uid == ::geteuid()) {
        writeBit = S_IWUSR;
    } else if (info.st_gid == ::getegid()) {
        writeBit = S_IWGRP;
    }
    return (info.st_mode & writeBit) == 0;
}

std::string ProcFdPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(std::string target, mode_t mode)
    : target_(std::move(target)), mode_(S_IRUSR | S_IWUSR | (mode & 0066 & ~CurrentUmask())) {}

AtomicOutputFile::~AtomicOutputFile() {
    Discard();
}

AtomicOutputFile::Result AtomicOutputFile::Open() {
    if (IsReadOnlyFile(target_)) return Result::kTargetReadOnly;
    std::string folder = FolderOf(target_);
    if (CreateUnnamed(folder)) return Result::kOk;
    if (CreateTemporary(folder + "/." + NameOf(target_) + ".XXXXXX" + kSuffix)) return Result::kOk;
    // A name near the length limit leaves no room for the decoration.
    bool made = errno == ENAMETOOLONG && CreateTemporary(folder + "/.pdfms.XXXXXX" + kSuffix);
    return made ? Result::kOk : Result::kFailed;
}

bool AtomicOutputFile::CreateUnnamed(const std::string& folder) {
    // It is linked in through /proc at commit, so without /proc it is no use.
    if (::access("/proc/self/fd", X_OK) != 0) return false;
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_);
    if (fd < 0) return false;
    Started(fd);
    return true;
}

bool AtomicOutputFile::CreateTemporary(const std::string& pattern) {
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemps(name.data(), sizeof kSuffix - 1, O_CLOEXEC);
    if (fd < 0) return false;
    temporary_ = name.data();
    Started(fd);
    return true;
}

void AtomicOutputFile::Started(int fd) {
    fd_ = fd;
    ::fchmod(fd_, mode_);
    pipeline_ = std::make_unique<ChunkedFdPipeline>(fd_);
}

bool AtomicOutputFile::Close() {
    if (fd_ < 0 || closed_ || !pipeline_->FlushAll()) return false;
    closed_ = true;
    bool ok = ::fsync(fd_) == 0;
    // An unnamed file vanishes with its last descriptor: it stays open
    // until Commit() has linked it in.
    if (!temporary_.empty()) {
        ok = ::close(fd_) == 0 && ok;
        fd_ = -1;
    }
    return ok;
}

AtomicOutputFile::Result AtomicOutputFile::Commit() {
    if (!closed_) return Result::kFailed;
    // The user may have protected an earlier output while we wrote.
    if (IsReadOnlyFile(target_)) return Result::kTargetReadOnly;
    if (temporary_.empty()) {
        if (LinkUnnamedAs(target_)) {
            committed_ = true;
            return Result::kOk;
        }
        if (errno != EEXIST || !LinkUnnamedHidden()) return Result::kFailed;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Result::kFailed;
    committed_ = true;
    temporary_.clear();
    return Result::kOk;
}

bool AtomicOutputFile::LinkUnnamedAs(const std::string& path) {
    return ::linkat(AT_FDCWD, ProcFdPath(fd_).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// An earlier output is in the way: the unnamed file gets a hidden name next
// to it first, so that one rename replaces it atomically.
bool AtomicOutputFile::LinkUnnamedHidden() {
    const std::string pattern = FolderOf(target_) + "/." + NameOf(target_) + ".XXXXXX" + kSuffix;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // Only to pick a free name: the empty file is replaced by the link.
        int placeholder = ::mkostemps(name.data(), sizeof kSuffix - 1, O_CLOEXEC);
        if (placeholder < 0) return false;
        ::close(placeholder);
        ::unlink(name.data());
        if (LinkUnnamedAs(name.data())) {
            temporary_ = name.data();
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

void AtomicOutputFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

}  // namespace pdfms
