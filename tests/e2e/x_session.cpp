/*
 * Every call here opens its own connection to the X display named by $DISPLAY, queries or sends,
 * and closes it again, so no state is kept between calls and callers can poll them freely from
 * loops. ShownWindows picks the root's viewable children whose _NET_WM_PID matches the process,
 * and WaitForWindow and WaitForWindowGone repeat it every 50 ms until a deadline. Geometry,
 * ScreenGeometry and Capture read a window's absolute place, the screen's size and a window's
 * pixels, SendDeleteWindow sends the close message, and Xdotool runs the xdotool command under a
 * time limit.
 */
#include "e2e/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

#include "support/external_reader.h"

namespace xsession {
namespace {

using Clock = std::chrono::steady_clock;

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

Display* Open() { return XOpenDisplay(nullptr); }

long WindowPid(Display* display, Window window) {
    // Passing True asks only for an atom that already exists: when no client has ever interned
    // _NET_WM_PID, no window can carry it, so -1 is returned and matches no process.
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) return -1;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = -1;
    // Only a single CARDINAL item is accepted. Xlib hands back format-32 data as an array of C
    // longs, which is why it is read as unsigned long rather than as a 32-bit integer.
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    // Xlib may hand back a buffer even when the count check fails, so it is freed in every case.
    if (data) XFree(data);
    return pid;
}

std::string WindowTitle(Display* display, Window window) {
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    // Reads up to 1024 32-bit units of the UTF-8 title; for format-8 data, count is the number of
    // bytes.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    // Windows without _NET_WM_NAME, or with an empty one, fall back to the classic WM_NAME
    // property.
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) title = name;
        if (name) XFree(name);
    }
    return title;
}

// Returning 0 makes Xlib carry on. A window destroyed between XQueryTree and the next query raises
// BadWindow, and the default handler would end the whole test process.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::vector<WindowInfo> ShownWindows(pid_t pid) {
    std::vector<WindowInfo> shown;
    Display* display = Open();
    if (!display) return shown;
    // The handler is global to the process and stays installed after this call returns.
    XSetErrorHandler(IgnoreErrors);
    Window root = DefaultRootWindow(display), parent, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
            // IsViewable needs the window and all its ancestors mapped, so windows that are only
            // created or that are withdrawn are left out.
            if (attributes.map_state != IsViewable || WindowPid(display, children[i]) != pid) continue;
            shown.push_back(WindowInfo{children[i], WindowTitle(display, children[i]), attributes.x, attributes.y,
                                       attributes.width, attributes.height});
        }
    }
    if (children) XFree(children);
    XCloseDisplay(display);
    return shown;
}

// The do-while checks at least once even with a timeout of 0. Windows no wider than 1 pixel are
// never taken as the one being waited for.
unsigned long WaitForWindow(pid_t pid, const std::string& title, int timeoutMs, unsigned long except) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        for (const WindowInfo& w : ShownWindows(pid))
            if (w.title == title && w.id != except && w.width > 1) return w.id;
        Sleep(50);
    } while (Clock::now() < end);
    return 0;
}

bool WaitForWindowGone(pid_t pid, unsigned long window, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        bool present = false;
        // The window counts as gone when it is destroyed, unmapped, or no longer carries the
        // process's pid.
        for (const WindowInfo& w : ShownWindows(pid)) present = present || w.id == window;
        if (!present) return true;
        Sleep(50);
    } while (Clock::now() < end);
    return false;
}

// On failure, the id stays 0 and every size field stays 0.
WindowInfo Geometry(unsigned long window) {
    WindowInfo info;
    Display* display = Open();
    if (!display) return info;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes)) {
        Window child;
        // The attribute x and y are relative to the parent, so the window's origin is translated
        // to root coordinates to get its place on the screen.
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &info.x, &info.y, &child);
        info.id = window;
        info.width = attributes.width;
        info.height = attributes.height;
    }
    XCloseDisplay(display);
    return info;
}

// This is a WM_PROTOCOLS client message with the WM_DELETE_WINDOW atom in l[0] and CurrentTime in
// l[1]. With NoEventMask it goes to the window's creating client. True only means the event was
// sent, not that the program acted on it.
bool SendDeleteWindow(unsigned long window) {
    Display* display = Open();
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XFlush(display);
    XCloseDisplay(display);
    return sent;
}

WindowInfo ScreenGeometry() {
    WindowInfo screen;
    Display* display = Open();
    if (!display) return screen;
    screen.id = DefaultRootWindow(display);
    // Both values are taken from the default screen, which is the one the root window belongs to.
    screen.width = DisplayWidth(display, DefaultScreen(display));
    screen.height = DisplayHeight(display, DefaultScreen(display));
    XCloseDisplay(display);
    return screen;
}

// On any failure, the result is empty and *width and *height are left untouched.
std::vector<unsigned> Capture(unsigned long window, int* width, int* height) {
    std::vector<unsigned> pixels;
    Display* display = Open();
    if (!display) return pixels;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes)) {
        XImage* image =
            XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
        if (image) {
            *width = attributes.width;
            *height = attributes.height;
            pixels.reserve(static_cast<size_t>(*width) * *height);
            for (int y = 0; y < *height; ++y)
                for (int x = 0; x < *width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return pixels;
}

bool Xdotool(const std::vector<std::string>& args) {
    // A "--sync" that never sees its change must not hang the test.
    std::vector<std::string> argv{"timeout", "15", "xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    // timeout kills xdotool after 15 seconds and then exits with a non-zero code, so a hung call
    // reads as a failure.
    return reader::RunCommand(argv).exitCode == 0;
}

}  // namespace xsession
