/*
 * Runs one blocking HTTP/1.0 GET on a nonblocking socket, with a single deadline fixed in HttpGet
 * and passed down to every wait. Connect tries the resolved addresses in turn until one connects,
 * and SendAll writes the whole request. ReceiveAnswer then reads until the server closes, the
 * announced body is complete, the deadline passes or the size cap would be exceeded. BodyOf parses
 * the head again and cuts out the body. ReadHead is rerun on the whole answer received so far
 * after every chunk, so no parsing state is kept between reads.
 */
#include "app/http_get.h"

#include <netdb.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// Turns the time left into poll's int timeout: 0 once the deadline is past, so poll returns at
// once, and clamped to INT_MAX. A deadline 2.5 s away gives 2500.
int MillisecondsLeft(Clock::time_point deadline) {
    const long long left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return 0;
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

// True once the socket is ready for `events` (or has failed, which the next
// call finds out); false when the deadline has passed first.
bool WaitUntilReady(int fd, short events, Clock::time_point deadline) {
    // After EINTR the loop asks again with the time then left, so an interrupted wait still ends
    // at the deadline.
    for (;;) {
        pollfd entry{fd, events, 0};
        // poll also reports POLLERR and POLLHUP in revents, so a failed socket counts as ready
        // here.
        const int ready = poll(&entry, 1, MillisecondsLeft(deadline));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

int ConnectOne(const addrinfo& address, Clock::time_point deadline) {
    // Nonblocking, so connect returns at once and the wait for it is bounded by the deadline.
    const int fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                          address.ai_protocol);
    if (fd < 0) return -1;
    if (connect(fd, address.ai_addr, address.ai_addrlen) == 0) return fd;
    if (errno == EINPROGRESS && WaitUntilReady(fd, POLLOUT, deadline)) {
        int error = 0;
        socklen_t length = sizeof error;
        // A socket can be writable after a failed connect too; SO_ERROR holds the connection's
        // actual result.
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) return fd;
    }
    close(fd);
    return -1;
}

int Connect(const HttpAddress& address, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Every candidate address shares the one deadline, so a slow first address can use up the time
    // of the later ones. The loop stops at the first address that connects.
    if (getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found) != 0) return -1;
    int fd = -1;
    for (const addrinfo* candidate = found; candidate && fd < 0; candidate = candidate->ai_next)
        fd = ConnectOne(*candidate, deadline);
    freeaddrinfo(found);
    return fd;
}

bool SendAll(int fd, const std::string& data, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL makes a closed peer return an EPIPE error instead of raising SIGPIPE.
        const ssize_t written = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (written > 0) {
            sent += static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitUntilReady(fd, POLLOUT, deadline)) return false;
        } else {
            // A zero-byte write or any other error ends the send as failed.
            return false;
        }
    }
    return true;
}

// The head of an answer: status, where the body starts, its announced length.
struct AnswerHead {
    bool complete = false;  // the blank line after the headers has come
    int status = 0;
    std::size_t bodyStart = 0;
    long long contentLength = -1;  // not announced
};

std::string Line(const std::string& text, std::size_t start, std::size_t end) {
    // Drops a trailing CR, so lines ending in CRLF and in a bare LF read the same.
    if (end > start && text[end - 1] == '\r') --end;
    return text.substr(start, end - start);
}

AnswerHead ReadHead(const std::string& answer) {
    AnswerHead head;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t end = answer.find('\n', start);
        // Without a full line the head stays incomplete, and ReceiveAnswer keeps reading.
        if (end == std::string::npos) return head;
        const std::string line = Line(answer, start, end);
        start = end + 1;
        if (first) {
            if (line.compare(0, 5, "HTTP/") != 0) return head;
            const std::size_t blank = line.find(' ');
            // "HTTP/1.1 204 No Content" gives atoi("204 No Content") = 204; a status line with no
            // space leaves 0.
            head.status = blank == std::string::npos ? 0 : std::atoi(line.c_str() + blank + 1);
        } else if (line.empty()) {
            head.complete = true;
            head.bodyStart = start;
            return head;
        } else if (strncasecmp(line.c_str(), "Content-Length:", 15) == 0) {
            // atoll skips the space after the colon: "Content-Length: 42" gives 42. A repeated
            // header keeps the last value.
            head.contentLength = std::atoll(line.c_str() + 15);
        }
    }
}

bool BodyComplete(const std::string& answer) {
    const AnswerHead head = ReadHead(answer);
    // Without a Content-Length this stays false, so the answer ends only when the server closes
    // the connection.
    return head.complete && head.contentLength >= 0 &&
           answer.size() - head.bodyStart >= static_cast<unsigned long long>(head.contentLength);
}

// Everything the server sends until it closes the connection or the
// announced body is complete; false past the deadline or the size cap.
bool ReceiveAnswer(int fd, Clock::time_point deadline, std::size_t maxBytes, std::string* answer) {
    char buffer[4096];
    while (!BodyComplete(*answer)) {
        if (Clock::now() >= deadline || !WaitUntilReady(fd, POLLIN, deadline)) return false;
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            return false;
        }
        // The cap is checked before appending, so the answer never grows past maxBytes.
        if (answer->size() + static_cast<std::size_t>(got) > maxBytes) return false;
        answer->append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

bool BodyOf(const std::string& answer, std::string* body) {
    const AnswerHead head = ReadHead(answer);
    if (!head.complete || head.status < 200 || head.status > 299) return false;
    const std::size_t length = answer.size() - head.bodyStart;
    // A body shorter than the announced length is refused; bytes beyond that length are dropped.
    if (head.contentLength >= 0 && static_cast<unsigned long long>(head.contentLength) > length) return false;
    *body = answer.substr(head.bodyStart,
                          head.contentLength >= 0 ? static_cast<std::size_t>(head.contentLength) : length);
    return true;
}

}  // namespace

bool HttpGet(const HttpAddress& address, std::chrono::milliseconds timeout, std::size_t maxBytes,
             std::string* body) {
    const Clock::time_point deadline = Clock::now() + timeout;
    const int fd = Connect(address, deadline);
    if (fd < 0) return false;
    // The port is added to Host only when it is not "80"; "Connection: close" lets the server's
    // close mark the end of the answer.
    const std::string request = "GET " + address.path + " HTTP/1.0\r\nHost: " + address.host +
                                (address.port == "80" ? "" : ":" + address.port) +
                                "\r\nConnection: close\r\n\r\n";
    std::string answer;
    // A failed send skips the receive; the socket is closed on both paths.
    const bool received = SendAll(fd, request, deadline) && ReceiveAnswer(fd, deadline, maxBytes, &answer);
    close(fd);
    return received && BodyOf(answer, body);
}
