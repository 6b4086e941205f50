// An output file that appears only complete.  Data goes to a hidden
// temporary file next to the target (".<name>.XXXXXX.part", which no "*.pdf"
// folder scan picks up); Commit() puts it in place with one rename after the
// data has been written, synced and closed without error.  Until then an
// earlier file at the target stays as it was, and a file never committed has
// its temporary removed when the object goes.
#ifndef PDFMS_ATOMIC_OUTPUT_FILE_H
#define PDFMS_ATOMIC_OUTPUT_FILE_H

#include <memory>
#include <string>

#include "pdfms/chunked_fd_pipeline.h"

namespace pdfms {

class AtomicOutputFile {
public:
    explicit AtomicOutputFile(std::string target);
    ~AtomicOutputFile();
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;

    // Creates the temporary file; false when the folder is missing or not writable.
    bool Open();
    // Where the content goes, once Open() succeeded.
    ChunkedFdPipeline& pipeline() { return *pipeline_; }
    // Flushes, syncs and closes the temporary file; false on any error.
    bool Close();
    // Renames the closed temporary file over the target.
    bool Commit();

private:
    bool CreateTemporary(const std::string& pattern);
    void Discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool committed_ = false;
    std::unique_ptr<ChunkedFdPipeline> pipeline_;
};

}  // namespace pdfms

#endif
