#include "app/http_get.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/flooding_http_server.h"
#include "support/local_http_server.h"

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

const char kPath[] = "/doc.xml";

HttpAddress At(const fixtures::LocalHttpServer& server, const std::string& path = kPath) {
    return HttpAddress{"127.0.0.1", std::to_string(server.port()), path};
}

// A listener whose accept queue is full and that never accepts: the system
// then drops further connection requests unanswered, as a firewall that
// drops packets does, and a connection attempt waits for its handshake.
class FullBacklogListener {
public:
    FullBacklogListener() {
        fd_ = fixtures::BindLoopback(&port_);
        listen(fd_, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port_));
        // A queue of backlog 0 takes one connection; a few more make sure.
        for (int i = 0; i < 4; ++i) {
            const int client = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            (void)connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
            clients_.push_back(client);
        }
        std::this_thread::sleep_for(milliseconds(200));
    }
    ~FullBacklogListener() {
        for (int client : clients_) close(client);
        close(fd_);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> clients_;
};

TEST(HttpGetTest, GivesTheBodyOfTheAnswer) {
    fixtures::LocalHttpServer server(kPath, "<doc/>");
    std::string body;
    ASSERT_TRUE(HttpGet(At(server), milliseconds(5000), 1000, &body));
    EXPECT_EQ(body, "<doc/>");
}

TEST(HttpGetTest, AnAnswerOtherThanSuccessIsNoAnswer) {
    fixtures::LocalHttpServer server(kPath, "<doc/>");
    std::string body;
    EXPECT_FALSE(HttpGet(At(server, "/elsewhere"), milliseconds(5000), 1000, &body));
}

// The cap counts the whole answer, status line and headers included.
TEST(HttpGetTest, AnAnswerPastTheCapIsNoAnswer) {
    const std::string head = "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 500\r\n\r\n";
    fixtures::LocalHttpServer server(kPath, std::string(500, 'x'));
    std::string body;
    EXPECT_TRUE(HttpGet(At(server), milliseconds(5000), head.size() + 500, &body));
    EXPECT_FALSE(HttpGet(At(server), milliseconds(5000), head.size() + 499, &body));
}

// Refused answers must not be read to their end first: a hostile server
// could send without end, and the program would hold all of it.
TEST(HttpGetTest, AnEndlessAnswerIsLeftSoonAfterTheCap) {
    const long long flood = 500LL << 20;
    fixtures::FloodingServer server(flood);
    std::string body;
    EXPECT_FALSE(HttpGet(HttpAddress{"127.0.0.1", std::to_string(server.port()), kPath}, milliseconds(20000),
                         64 * 1024, &body));
    // What the loopback's buffers took in besides the cap.
    EXPECT_LT(server.Sent(), 32LL << 20) << "the answer was read far past the cap";
    EXPECT_LT(body.size(), 64u * 1024);
}

// Each byte comes well within any per-read wait; only a deadline for the
// whole exchange ends it.
TEST(HttpGetTest, ATricklingServerIsGivenUpAtTheDeadline) {
    fixtures::LocalHttpServer server(kPath, "<doc/>", fixtures::HttpPace{0, 700});
    std::string body;
    const auto start = Clock::now();
    EXPECT_FALSE(HttpGet(At(server), milliseconds(1500), 1000, &body));
    EXPECT_LT(Clock::now() - start, milliseconds(2500));
}

TEST(HttpGetTest, ASilentServerIsGivenUpAtTheDeadline) {
    fixtures::LocalHttpServer server(kPath, "");
    std::string body;
    const auto start = Clock::now();
    EXPECT_FALSE(HttpGet(At(server), milliseconds(1000), 1000, &body));
    EXPECT_LT(Clock::now() - start, milliseconds(2000));
    EXPECT_EQ(server.requests(), 1);
}

// A server behind a firewall that drops packets never completes the
// handshake; the system would retry for about two minutes.
TEST(HttpGetTest, AHandshakeThatNeverCompletesIsGivenUpAtTheDeadline) {
    FullBacklogListener listener;
    std::string body;
    const auto start = Clock::now();
    EXPECT_FALSE(HttpGet(HttpAddress{"127.0.0.1", std::to_string(listener.port()), kPath}, milliseconds(1000),
                         1000, &body));
    EXPECT_LT(Clock::now() - start, milliseconds(2500));
}

TEST(HttpGetTest, NobodyListeningIsNoAnswer) {
    std::string body;
    EXPECT_FALSE(HttpGet(HttpAddress{"127.0.0.1", std::to_string(fixtures::UnusedLocalPort()), kPath},
                         milliseconds(5000), 1000, &body));
}

}  // namespace
