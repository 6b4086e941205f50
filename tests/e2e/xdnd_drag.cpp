/*
 * Performs a file drop the way a file manager would, acting as an XDND drag source on the display
 * of $DISPLAY. DropFiles opens a connection, creates an unmapped 1x1 source window and turns the
 * paths into a text/uri-list. Drop then finds the accepting window under the point, takes
 * ownership of XdndSelection, and sends Enter and Position. Once Status accepts, it sends Drop and
 * waits for Finished, answering the target's requests for the data in the meantime. A single
 * deadline covers both waits; any failure or interruption is reported as text in *error, and the
 * source window and connection are destroyed whatever the outcome.
 */
#include "e2e/xdnd_drag.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace xdnd {
namespace {

using Clock = std::chrono::steady_clock;

// This is the highest protocol version sent in Enter; a target that announces a higher one is
// capped to it.
const long kVersion = 5;

// All atoms are interned once per connection and shared by every step of one drop.
struct Atoms {
    explicit Atoms(Display* d)
        : aware(XInternAtom(d, "XdndAware", False)),
          selection(XInternAtom(d, "XdndSelection", False)),
          enter(XInternAtom(d, "XdndEnter", False)),
          position(XInternAtom(d, "XdndPosition", False)),
          status(XInternAtom(d, "XdndStatus", False)),
          drop(XInternAtom(d, "XdndDrop", False)),
          finished(XInternAtom(d, "XdndFinished", False)),
          leave(XInternAtom(d, "XdndLeave", False)),
          copy(XInternAtom(d, "XdndActionCopy", False)),
          uriList(XInternAtom(d, "text/uri-list", False)),
          stamp(XInternAtom(d, "VANTELIX_TEST_STAMP", False)) {}
    Atom aware, selection, enter, position, status, drop, finished, leave, copy, uriList, stamp;
};

// These bytes stay literal in a file URI; '/' is kept so that path separators survive, and every
// other byte is percent-encoded.
bool IsUnreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

// The XDND version the window speaks, or 0 when it takes no drops.
long AwareVersion(Display* d, const Atoms& atoms, Window window) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long version = 0;
    // XdndAware holds one atom-typed value, and that value is the version number.
    if (XGetWindowProperty(d, window, atoms.aware, 0, 1, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        data && count == 1)
        version = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return version;
}

// The outermost window under the point that takes drops (the toolkit marks
// its top-level windows).
Window TargetAt(Display* d, const Atoms& atoms, int x, int y, long* version) {
    // Walks down from the root: each XTranslateCoordinates yields the child of `window` that
    // contains the point. The walk stops at the first window that has XdndAware, or returns None
    // once no child is left.
    Window root = DefaultRootWindow(d), window = root, child = None;
    int localX = 0, localY = 0;
    while (XTranslateCoordinates(d, root, window, x, y, &localX, &localY, &child) && child != None) {
        window = child;
        *version = AwareVersion(d, atoms, window);
        if (*version > 0) return window;
    }
    return None;
}

// A server timestamp, read from a property change on our own window.
Time ServerTime(Display* d, const Atoms& atoms, Window source) {
    // Appending zero bytes still produces a PropertyNotify carrying the server's time.
    // XWindowEvent blocks until that event arrives, so this needs no deadline of its own.
    XSelectInput(d, source, PropertyChangeMask);
    unsigned char nothing = 0;
    XChangeProperty(d, source, atoms.stamp, XA_STRING, 8, PropModeAppend, &nothing, 0);
    XEvent event;
    XWindowEvent(d, source, PropertyChangeMask, &event);
    return event.xproperty.time;
}

// Every XDND message is a format-32 client message with five long fields, and is flushed at once
// so the target sees it without delay.
void Send(Display* d, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = d;
    event.xclient.window = target;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    const long data[5] = {l0, l1, l2, l3, l4};
    for (int i = 0; i < 5; ++i) event.xclient.data.l[i] = data[i];
    XSendEvent(d, target, False, NoEventMask, &event);
    XFlush(d);
}

// Gives the requestor the URI list, as any selection owner answers.
void AnswerRequest(Display* d, const Atoms& atoms, const XSelectionRequestEvent& request, const std::string& uris) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.display = d;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    // A reply with property None tells the requestor the request was refused, which is what any
    // target other than text/uri-list, or a request without a property, gets.
    reply.xselection.property = None;
    if (request.target == atoms.uriList && request.property != None) {
        XChangeProperty(d, request.requestor, request.property, atoms.uriList, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(uris.data()), static_cast<int>(uris.size()));
        reply.xselection.property = request.property;
    }
    XSendEvent(d, request.requestor, False, NoEventMask, &reply);
    XFlush(d);
}

// Waits for a client message of this type to the source, answering every
// request for the data meanwhile; false after the deadline.
struct Wait {
    Clock::time_point deadline;
    // This is held by reference, so the caller's Interruption must outlive the Wait.
    const Interruption& interruption;
    std::string* error;
};

bool WaitForMessage(Display* d, const Atoms& atoms, Window source, Atom type, const std::string& uris,
                    const Wait& wait, XClientMessageEvent* message) {
    // Events that are neither a data request nor the awaited message are read and dropped.
    while (Clock::now() < wait.deadline) {
        while (XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type == SelectionRequest) AnswerRequest(d, atoms, event.xselectionrequest, uris);
            if (event.type == ClientMessage && event.xclient.message_type == type &&
                event.xclient.window == source) {
                *message = event.xclient;
                return true;
            }
        }
        // An empty interruption callable counts as "no reason". A non-empty reason ends the wait
        // and is stored in *error, which lets callers tell an interruption from a timeout.
        const std::string reason = wait.interruption ? wait.interruption() : std::string();
        if (!reason.empty()) return *wait.error = reason, false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

bool Drop(Display* d, const Atoms& atoms, Window source, const std::string& uris, int x, int y, int timeoutMs,
          const Interruption& interruption, std::string* error) {
    long version = 0;
    const Window target = TargetAt(d, atoms, x, y, &version);
    if (target == None) return *error = "no window takes drops at the point", false;
    // For example, a target announcing version 6 is spoken to with 5.
    if (version > kVersion) version = kVersion;
    // Selection ownership, Position and Drop carry this server time rather than CurrentTime.
    const Time time = ServerTime(d, atoms, source);
    XSetSelectionOwner(d, atoms.selection, source, time);
    // Ownership is checked, because another client may hold the selection with a later time.
    if (XGetSelectionOwner(d, atoms.selection) != source) return *error = "cannot own the drag selection", false;

    const Wait wait{Clock::now() + std::chrono::milliseconds(timeoutMs), interruption, error};
    XClientMessageEvent answer{};
    // The version sits in bits 24 to 31 of l1. Bit 0 is left clear, meaning the types are the ones
    // listed in l2 to l4, here text/uri-list alone.
    Send(d, target, atoms.enter, static_cast<long>(source), version << 24, static_cast<long>(atoms.uriList), 0, 0);
    // The point goes in root coordinates as x << 16 | y; for example, (100, 50) gives 6553600 + 50
    // = 6553650.
    Send(d, target, atoms.position, static_cast<long>(source), 0, (static_cast<long>(x) << 16) | y,
         static_cast<long>(time), static_cast<long>(atoms.copy));
    if (!WaitForMessage(d, atoms, source, atoms.status, uris, wait, &answer))
        return error->empty() ? (*error = "the target never answered the drag's position", false) : false;
    // Bit 0 of Status l1 is the target's accept flag. A refusal is followed by Leave, so the
    // target ends the drag session.
    if ((answer.data.l[1] & 1) == 0) {
        Send(d, target, atoms.leave, static_cast<long>(source), 0, 0, 0, 0);
        return *error = "the target refuses the drop at the point", false;
    }
    Send(d, target, atoms.drop, static_cast<long>(source), 0, static_cast<long>(time), 0, 0);
    // While it waits for Finished, the target's request for the URI list is answered inside
    // WaitForMessage.
    if (!WaitForMessage(d, atoms, source, atoms.finished, uris, wait, &answer))
        return error->empty() ? (*error = "the target did not finish the drop in time", false) : false;
    return true;
}

}  // namespace

std::string UriList(const std::vector<std::string>& paths) {
    std::string list;
    for (const std::string& path : paths) {
        list += "file://";
        for (unsigned char c : path) {
            char escaped[4];
            // Four bytes are enough: '%', two hex digits and the NUL, since an unsigned char never
            // needs more than two digits.
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            list += IsUnreserved(c) ? std::string(1, static_cast<char>(c)) : std::string(escaped);
        }
        list += "\r\n";
    }
    return list;
}

bool DropFiles(const std::vector<std::string>& paths, int screenX, int screenY, int timeoutMs,
               const Interruption& interruption, std::string* error) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return *error = "no display", false;
    const Atoms atoms(d);
    // The source window is never mapped. It only owns the selection and receives the target's
    // replies.
    const Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const bool dropped = Drop(d, atoms, source, UriList(paths), screenX, screenY, timeoutMs, interruption, error);
    XDestroyWindow(d, source);
    XCloseDisplay(d);
    return dropped;
}

}  // namespace xdnd
