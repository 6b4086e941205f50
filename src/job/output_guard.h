// Keeps a run from writing an output file over one of the run's own source
// files, or over an output that an earlier file of the same run wrote (or
// a done row that the run skips, which the run claims before it starts).
// Paths are compared made absolute and cleaned of "." and ".." parts, and
// where the file exists also by device and inode, so a link or a second
// spelling of a path is caught too.
#ifndef JOB_OUTPUT_GUARD_H
#define JOB_OUTPUT_GUARD_H

#include <set>
#include <utility>
#include <vector>

#include <sys/types.h>

#include <wx/string.h>

class OutputGuard {
public:
    explicit OutputGuard(const std::vector<wxString>& sourcePaths);

    // 0 when the output path may be written, else kFailOutputIsSource or
    // kFailOutputTaken.
    int Check(const wxString& outputPath) const;
    // Records an output path the run has written or must keep.
    void Claim(const wxString& outputPath);

private:
    typedef std::pair<dev_t, ino_t> FileKey;
    struct PathSet {
        std::set<wxString> paths;
        std::set<FileKey> files;
        void Add(const wxString& path);
        bool Holds(const wxString& normalised, bool exists, const FileKey& key) const;
    };

    PathSet sources_;
    PathSet outputs_;
};

#endif
