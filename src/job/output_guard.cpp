/*
 * Keeps two path sets, the sources filled when the guard is built and the outputs filled by Claim.
 * Check compares a candidate path against both, first by its normalised text and then, when the
 * file exists, by device and inode.
 */
#include "job/output_guard.h"

#include <sys/stat.h>

#include <wx/filename.h>

#include "app/system_path.h"
#include "job/run_fail_codes.h"

namespace {

wxString NormalisedPath(const wxString& path) {
    wxFileName name(path);
    // A relative path is made absolute against the current folder, and "." and ".." parts are
    // folded away.
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

bool FileKeyOf(const wxString& path, std::pair<dev_t, ino_t>* key) {
    struct stat info;
    // stat follows links, so a link to a source yields the source's own key.
    if (::stat(SystemPath(path).c_str(), &info) != 0) return false;
    *key = std::make_pair(info.st_dev, info.st_ino);
    return true;
}

}  // namespace

void OutputGuard::PathSet::Add(const wxString& path) {
    paths.insert(NormalisedPath(path));
    FileKey key{};
    // A path that does not exist yet is recorded by its text only.
    if (FileKeyOf(path, &key)) files.insert(key);
}

bool OutputGuard::PathSet::Holds(const wxString& normalised, bool exists, const FileKey& key) const {
    // The key is compared only when the file exists, because it is otherwise left zeroed.
    return paths.count(normalised) != 0 || (exists && files.count(key) != 0);
}

OutputGuard::OutputGuard(const std::vector<wxString>& sourcePaths) {
    for (const wxString& path : sourcePaths) sources_.Add(path);
}

int OutputGuard::Check(const wxString& outputPath) const {
    const wxString normalised = NormalisedPath(outputPath);
    FileKey key{};
    const bool exists = FileKeyOf(outputPath, &key);
    // Sources are checked first, so a path held by both sets gets kFailOutputIsSource.
    if (sources_.Holds(normalised, exists, key)) return kFailOutputIsSource;
    if (outputs_.Holds(normalised, exists, key)) return kFailOutputTaken;
    return 0;
}

void OutputGuard::Claim(const wxString& outputPath) { outputs_.Add(outputPath); }
