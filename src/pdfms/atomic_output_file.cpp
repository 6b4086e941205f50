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

// mkstemp makes its files 0600; a finished output gets the usual mode.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "Umask:") != 0) continue;
        return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return 022;
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(std::string target) : target_(std::move(target)) {}

AtomicOutputFile::~AtomicOutputFile() {
    if (!committed_) Discard();
}

bool AtomicOutputFile::Open() {
    std::string folder = FolderOf(target_);
    if (CreateTemporary(folder + "/." + NameOf(target_) + ".XXXXXX" + kSuffix)) return true;
    // A name near the length limit leaves no room for the decoration.
    return errno == ENAMETOOLONG && CreateTemporary(folder + "/.pdfms.XXXXXX" + kSuffix);
}

bool AtomicOutputFile::CreateTemporary(const std::string& pattern) {
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemps(name.data(), sizeof kSuffix - 1, O_CLOEXEC);
    if (fd < 0) return false;
    fd_ = fd;
    temporary_ = name.data();
    ::fchmod(fd_, 0666 & ~CurrentUmask());
    pipeline_ = std::make_unique<ChunkedFdPipeline>(fd_);
    return true;
}

bool AtomicOutputFile::Close() {
    if (fd_ < 0 || pipeline_->failed()) return false;
    pipeline_->finish();
    if (pipeline_->failed()) return false;
    bool ok = ::fsync(fd_) == 0;
    ok = ::close(fd_) == 0 && ok;
    fd_ = -1;
    return ok;
}

bool AtomicOutputFile::Commit() {
    if (fd_ >= 0 || temporary_.empty()) return false;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
    committed_ = true;
    return true;
}

void AtomicOutputFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

}  // namespace pdfms
