#include "app/http_get.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "support/local_http_server.h"

namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

const char kPath[] = "/doc.xml";

HttpAddress At(const fixtures::LocalHttpServer& server, const std::string& path = kPath) {
    return HttpAddress{"127.0.0.1", std::to_string(server.port()), path};
}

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

TEST(HttpGetTest, NobodyListeningIsNoAnswer) {
    std::string body;
    EXPECT_FALSE(HttpGet(HttpAddress{"127.0.0.1", std::to_string(fixtures::UnusedLocalPort()), kPath},
                         milliseconds(5000), 1000, &body));
}

}  // namespace
