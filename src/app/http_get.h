// A plain HTTP/1.0 GET bounded as a whole: one deadline for the lookup's
// aftermath, the connection, the request and the whole answer, and a cap on
// the answer's size.  It waits without running the event loop, so nothing
// else happens in the program while it waits.
#ifndef APP_HTTP_GET_H
#define APP_HTTP_GET_H

#include <chrono>
#include <cstddef>
#include <string>

struct HttpAddress {
    std::string host;
    std::string port;  // a number or a service name
    std::string path;  // with its query, starting with "/"
};

// The body of a successful (2xx) answer in `body`.  False when the server
// cannot be reached, answers with another status or not as HTTP, sends more
// than maxBytes in all, or has not finished within `timeout`.
bool HttpGet(const HttpAddress& address, std::chrono::milliseconds timeout, std::size_t maxBytes,
             std::string* body);

#endif
