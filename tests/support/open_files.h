// What a process is writing right now, seen from its open descriptors: an
// output being written may have no name in its folder yet (an unnamed
// temporary file shows as "<folder>/#<n> (deleted)"), so tests that must
// act in the middle of a write look here rather than at the folder.
#ifndef TESTS_SUPPORT_OPEN_FILES_H
#define TESTS_SUPPORT_OPEN_FILES_H

#include <sys/types.h>

#include <string>

namespace fixtures {

// True when the process holds a file open inside `folder` (not below it).
bool HoldsFileOpenIn(pid_t pid, const std::string& folder);

}  // namespace fixtures

#endif
