// Driving the real program from outside, as a user at the display would:
// the program runs as its own process (fixtures::ChildProcess); its windows are found on the X
// display of $DISPLAY (there is no window manager under Xvfb, so top-level
// windows are the root's children) and closed as a window manager closes
// them, by a WM_DELETE_WINDOW message.
#ifndef TESTS_E2E_X_SESSION_H
#define TESTS_E2E_X_SESSION_H

#include <sys/types.h>

#include <string>
#include <vector>

namespace xsession {

struct WindowInfo {
    unsigned long id = 0;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
};

// The shown top-level windows of the process.
std::vector<WindowInfo> ShownWindows(pid_t pid);
// Waits until a shown window of the process has this title and is not
// `except`; its id, or 0 after the timeout.
unsigned long WaitForWindow(pid_t pid, const std::string& title, int timeoutMs, unsigned long except = 0);
// True once none of the process's shown windows is `window`.
bool WaitForWindowGone(pid_t pid, unsigned long window, int timeoutMs);
WindowInfo Geometry(unsigned long window);
// The whole screen: the root window's size.
WindowInfo ScreenGeometry();
// What a window manager sends when the user clicks the close box.
bool SendDeleteWindow(unsigned long window);
// The window's pixels, rows of 0xRRGGBB, width * height of them.
std::vector<unsigned> Capture(unsigned long window, int* width, int* height);

// Runs "xdotool" with these arguments for at most 15 seconds; true when it
// succeeded.
bool Xdotool(const std::vector<std::string>& args);

}  // namespace xsession

#endif
