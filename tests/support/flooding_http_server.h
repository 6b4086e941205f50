// A hostile HTTP server on 127.0.0.1: it answers one request with a success
// head and then sends without end, until the other side hangs up or `limit`
// bytes are out.  What it could send tells how far past its size cap a
// client read.
#ifndef TESTS_SUPPORT_FLOODING_HTTP_SERVER_H
#define TESTS_SUPPORT_FLOODING_HTTP_SERVER_H

#include <thread>

namespace fixtures {

class FloodingServer {
public:
    explicit FloodingServer(long long limit);
    ~FloodingServer();
    FloodingServer(const FloodingServer&) = delete;
    FloodingServer& operator=(const FloodingServer&) = delete;

    int port() const { return port_; }
    // Bytes the client took before it hung up; waits until the flood ends.
    long long Sent();

private:
    void Serve();
    long long limit_;
    long long sent_ = 0;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace fixtures

#endif
