/*
 * Serves one loopback HTTP client an XML body on its own thread until limit bytes have gone out.
 * The destructor shuts the socket before joining so a waiting accept returns; Sent joins first so
 * its count is final.
 */
#include "support/flooding_http_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/local_http_server.h"

namespace fixtures {

FloodingServer::FloodingServer(long long limit) : limit_(limit) {
    fd_ = BindLoopback(&port_);
    listen(fd_, 1);
    thread_ = std::thread([this] { Serve(); });
}

FloodingServer::~FloodingServer() {
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    if (thread_.joinable()) thread_.join();
}

long long FloodingServer::Sent() {
    if (thread_.joinable()) thread_.join();
    return sent_;
}

void FloodingServer::Serve() {
    const int client = accept(fd_, nullptr, nullptr);
    if (client < 0) return;
    char request[4096];
    (void)recv(client, request, sizeof request, 0);
    const std::string head = "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n";
    const std::vector<char> chunk(1 << 16, 'x');
    ssize_t written = send(client, head.data(), head.size(), MSG_NOSIGNAL);
    // Counts body bytes in 64 KiB chunks, so it can pass the limit by under one chunk: a limit of
    // 100000 stops at 131072.
    while (written > 0 && sent_ < limit_) {
        // MSG_NOSIGNAL makes a closed client end the loop with an error instead of a SIGPIPE.
        written = send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (written > 0) sent_ += written;
    }
    close(client);
}

}  // namespace fixtures
