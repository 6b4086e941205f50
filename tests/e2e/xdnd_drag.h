// A drag source of our own for the real program: drops files on the window
// under a point of the screen through the X drag-and-drop protocol (XDND),
// as a file manager does, so that the drop goes through the toolkit's own
// handling.  Offers the files as a text/uri-list of file:// addresses, the
// bytes of their names percent-encoded.
#ifndef TESTS_E2E_XDND_DRAG_H
#define TESTS_E2E_XDND_DRAG_H

#include <functional>
#include <string>
#include <vector>

namespace xdnd {

// What ends the wait for the target's answers early: a non-empty reason
// (say, a modal box the drop opened, which holds the answer back).
typedef std::function<std::string()> Interruption;

// Drops the files (their paths' bytes) at the screen point.  True once the
// target said it finished the drop in time; `error` says what went wrong
// otherwise.
bool DropFiles(const std::vector<std::string>& paths, int screenX, int screenY, int timeoutMs,
               const Interruption& interruption, std::string* error);

// The text/uri-list the drop offers for these paths.
std::string UriList(const std::vector<std::string>& paths);

}  // namespace xdnd

#endif
