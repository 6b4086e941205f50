/*
 * Lists the links in /proc/<pid>/fd and compares each target's parent folder with the canonical
 * form of the folder. If the listing itself fails, the result is false, while a link that cannot
 * be read is skipped.
 */
#include "support/open_files.h"

#include <filesystem>
#include <system_error>

namespace fixtures {

bool HoldsFileOpenIn(pid_t pid, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path dir = fs::weakly_canonical(folder, error);
    const fs::path fds = fs::path("/proc") / std::to_string(pid) / "fd";
    for (fs::directory_iterator it(fds, error), end; !error && it != end; it.increment(error)) {
        std::error_code linkError;
        const fs::path target = fs::read_symlink(it->path(), linkError);
        // The parent of a target like "<folder>/#12 (deleted)" is still the folder, so unnamed
        // temporary files count too.
        if (!linkError && target.parent_path() == dir) return true;
    }
    return false;
}

}  // namespace fixtures
