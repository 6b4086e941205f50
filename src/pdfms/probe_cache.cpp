/*
 * Serves a file's PdfFileFacts from a per-thread record of the last file read, reading again only
 * when the path's stat identity differs. ReleaseProbeCache empties that record.
 */
#include "pdfms/probe_cache.h"

#include <sys/stat.h>

#include <string>

namespace pdfms {
namespace {

struct FileIdentity {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    // The path is part of the key, so the same file reached through another path is read again.
    bool operator==(const FileIdentity& other) const {
        return path == other.path && device == other.device && inode == other.inode &&
               size == other.size && SameTime(modified, other.modified) &&
               SameTime(changed, other.changed);
    }
    static bool SameTime(const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }
};

struct CachedProbe {
    bool valid = false;
    FileIdentity identity;
    PdfFileFacts facts;
};

thread_local CachedProbe tCache;

bool IdentifyFile(const char* path, FileIdentity& identity) {
    struct stat info;
    if (stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    identity.path = path;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modified = info.st_mtim;
    identity.changed = info.st_ctim;
    return true;
}

}  // namespace

PdfFileFacts ProbePdfFile(const char* path) {
    FileIdentity identity;
    // A path that is missing or is not a regular file drops the record and yields default facts.
    if (!IdentifyFile(path, identity)) {
        ReleaseProbeCache();
        return PdfFileFacts();
    }
    if (tCache.valid && tCache.identity == identity) return tCache.facts;
    // The record is marked invalid while reading, so a throw from ReadPdfFileFacts cannot leave
    // old facts under a new identity.
    tCache.valid = false;
    tCache.facts = ReadPdfFileFacts(path);
    tCache.identity = identity;
    tCache.valid = true;
    return tCache.facts;
}

void ReleaseProbeCache() {
    tCache = CachedProbe();
}

}  // namespace pdfms
