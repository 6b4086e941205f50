// A small HTTP server on 127.0.0.1 for tests of the update check: it serves
// one fixed document at one path and answers "not found" to any other; with
// an empty document it takes each request and never answers.
#ifndef TESTS_SUPPORT_LOCAL_HTTP_SERVER_H
#define TESTS_SUPPORT_LOCAL_HTTP_SERVER_H

#include <string>
#include <thread>
#include <vector>

namespace fixtures {

class LocalHttpServer {
public:
    LocalHttpServer(std::string path, std::string body);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }

private:
    void Serve();
    std::string path_;
    std::string body_;
    std::vector<int> silent_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A port on 127.0.0.1 on which nobody listens: bound, never listened to,
// then closed.
int UnusedLocalPort();

}  // namespace fixtures

#endif
