/*
 * Runs a one-thread loopback HTTP server. The constructor binds an ephemeral port, listens and
 * starts Serve, which accepts one client at a time and reads a single recv of its request. Serve
 * then either parks the socket unanswered or answers with the document or a 404 through Answer.
 * Answer and Pause poll the atomic stopping_ flag, so the destructor can set it, shut the
 * listening socket to wake accept, join the thread and only then close the parked sockets.
 */
#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace fixtures {

// Port 0 in the zeroed address lets the kernel choose a free port, and getsockname reads back
// which one it chose.
int BindLoopback(int* port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

LocalHttpServer::LocalHttpServer(std::string path, std::string body, HttpPace pace)
    : path_(std::move(path)), body_(std::move(body)), pace_(pace) {
    fd_ = BindLoopback(&port_);
    // A backlog of 4 lets further connections queue while Serve is busy with one client.
    listen(fd_, 4);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // Set before the shutdown so that a Pause in progress gives up within about 10 ms, while
    // accept fails on the shut socket and Serve returns.
    stopping_ = true;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    thread_.join();
    // Parked clients are closed only after the join, when Serve can no longer append to the
    // vector.
    for (int client : silent_) close(client);
}

void LocalHttpServer::Serve() {
    for (;;) {
        const int client = accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        char request[4096];
        const ssize_t got = recv(client, request, sizeof request, 0);
        // Counted before the empty-body check, so requests() also counts requests that never get
        // an answer.
        ++requests_;
        if (body_.empty()) {
            silent_.push_back(client);  // closed when the server goes
            continue;
        }
        // A failed or empty recv leaves asked empty, which matches no path and gets the 404.
        const std::string asked(request, got > 0 ? static_cast<size_t>(got) : 0);
        // A prefix test with a trailing space: for path "/v.xml", "GET /v.xml HTTP/1.1" matches,
        // but "GET /v.xml?x HTTP/1.1" and "HEAD /v.xml" do not.
        const bool found = asked.rfind("GET " + path_ + " ", 0) == 0;
        const std::string reply = found ? "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
                                              std::to_string(body_.size()) + "\r\n\r\n" + body_
                                        : "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n";
        Answer(client, reply);
        close(client);
    }
}

void LocalHttpServer::Answer(int client, const std::string& reply) {
    // A stop during the opening delay sends nothing at all.
    if (!Pause(pace_.delayMs)) return;
    if (pace_.byteIntervalMs <= 0) {
        const ssize_t sent = send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        (void)sent;
        return;
    }
    // Trickle mode pauses after every single-byte send, so a 100-byte reply at 50 ms takes about
    // five seconds. The loop ends at the first send that fails, such as after the client hung up,
    // and MSG_NOSIGNAL keeps that from raising SIGPIPE.
    for (char byte : reply) {
        if (send(client, &byte, 1, MSG_NOSIGNAL) != 1 || !Pause(pace_.byteIntervalMs)) return;
    }
}

bool LocalHttpServer::Pause(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Sleeps in 10 ms steps so a stop is seen quickly; a ms of 0 or less skips the loop and only
    // reports the flag.
    while (std::chrono::steady_clock::now() < end) {
        if (stopping_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !stopping_;
}

// Each e_i holds ten references to e_(i-1), and e0 holds ten digits. With levels 2, for example,
// e2 gives 10 × e1, which is 100 × e0, which is 1000 digits.
std::string EntityExpandingAnswer(int levels) {
    std::string xml = "<!DOCTYPE versions [<!ENTITY e0 \"9999999999\">";
    for (int i = 1; i <= levels; ++i) {
        xml += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) xml += "&e" + std::to_string(i - 1) + ";";
        xml += "\">";
    }
    return xml + "]><versions><product name=\"Maroquil PDF Vantelix\" version=\"&e" + std::to_string(levels) +
           ";\"/></versions>";
}

// Binding takes a port the kernel considers free, and closing the socket at once leaves that port
// unclaimed.
int UnusedLocalPort() {
    int port = 0;
    close(BindLoopback(&port));
    return port;
}

}  // namespace fixtures
