// An output file that appears only complete.  Data goes to an unnamed file
// in the target's folder (O_TMPFILE), which Commit() links in under the
// target's name after the data has been written, synced and closed without
// error; a process killed before that leaves nothing behind.  Where the
// file system has no unnamed files, a hidden named one is used instead
// (".<name>.XXXXXX.part", which no "*.pdf" folder scan picks up) and renamed
// at commit.  Until then an earlier file at the target stays as it was, and
// a file never committed is removed when the object goes.  An earlier file
// its owner made read-only is never replaced.
#ifndef PDFMS_ATOMIC_OUTPUT_FILE_H
#define PDFMS_ATOMIC_OUTPUT_FILE_H

#include <sys/types.h>

#include <memory>
#include <string>

#include "pdfms/chunked_fd_pipeline.h"

namespace pdfms {

class AtomicOutputFile {
public:
    enum class Result { kOk, kTargetReadOnly, kFailed };

    // Group and others get what `mode` gives them, masked by the umask;
    // the owner may always read and write the file, so that a later output
    // can replace it.
    AtomicOutputFile(std::string target, mode_t mode);
    ~AtomicOutputFile();
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

    // Creates the temporary file; kFailed when the folder is missing or not writable.
    Result Open();
    // Where the content goes, once Open() succeeded.
    ChunkedFdPipeline& pipeline() { return *pipeline_; }
    // Flushes, syncs and closes the temporary file (an unnamed one stays
    // open until committed, or it would vanish); false on any error.
    bool Close();
    // Puts the closed temporary file in place of the target.
    Result Commit();

private:
    bool CreateUnnamed(const std::string& folder);
    bool CreateTemporary(const std::string& pattern);
    void Started(int fd);
    bool LinkUnnamedAs(const std::string& path);
    bool LinkUnnamedHidden();
    void Discard();

    std::string target_;
    mode_t mode_;
    std::string temporary_;  // empty for an unnamed file
    int fd_ = -1;  // an unnamed file's stays open from Close() to Commit(), to link it in
    bool closed_ = false;
    bool committed_ = false;
    std::unique_ptr<ChunkedFdPipeline> pipeline_;
};

}  // namespace pdfms

#endif
