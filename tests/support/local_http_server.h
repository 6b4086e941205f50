// A small HTTP server on 127.0.0.1 for tests of the update check: it serves
// one fixed document at one path and answers "not found" to any other; with
// an empty document it takes each request and never answers.  Its pace can
// be slowed: a pause before the answer, or the answer sent a byte at a time.
#ifndef TESTS_SUPPORT_LOCAL_HTTP_SERVER_H
#define TESTS_SUPPORT_LOCAL_HTTP_SERVER_H

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace fixtures {

struct HttpPace {
    int delayMs = 0;         // pause between the request and the answer
    int byteIntervalMs = 0;  // above 0: the answer trickles, one byte per interval
};

class LocalHttpServer {
public:
    LocalHttpServer(std::string path, std::string body, HttpPace pace = {});
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // Requests received so far.
    int requests() const { return requests_.load(); }

private:
    void Serve();
    void Answer(int client, const std::string& reply);
    // Sleeps, but wakes early when the server is going; false then.
    bool Pause(int ms);
    std::string path_;
    std::string body_;
    HttpPace pace_;
    std::vector<int> silent_;
    std::atomic<int> requests_{0};
    std::atomic<bool> stopping_{false};
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// An update answer of a few hundred bytes whose version expands through
// `levels` nested entities to 10^(levels + 1) digits.
std::string EntityExpandingAnswer(int levels);

// A socket bound to an ephemeral port of 127.0.0.1, not yet listening; its
// port in `port`.
int BindLoopback(int* port);

// A port on 127.0.0.1 on which nobody listens: bound, never listened to,
// then closed.
int UnusedLocalPort();

}  // namespace fixtures

#endif
