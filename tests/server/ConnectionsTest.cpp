// What the server does with clients that hold connections without calling:
// floods of idle sockets, headers sent a byte at a time, ambiguous framing.
#include "RawSocket.h"
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>
#include <vector>

using namespace test;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

struct Flood {
    std::vector<int> fds;
    ~Flood()
    {
        for (int fd : fds)
            ::close(fd);
    }
    int closed() const
    {
        int n = 0;
        for (int fd : fds)
            n += closedByPeer(fd);
        return n;
    }
    // Waits up to `wait` for at least n of the sockets to be closed.
    int waitClosed(int n, std::chrono::milliseconds wait) const
    {
        const auto until = Clock::now() + wait;
        int c = closed();
        while (c < n && Clock::now() < until) {
            std::this_thread::sleep_for(50ms);
            c = closed();
        }
        return c;
    }
};

}

TEST(Connections, AnIdleSocketFloodIsCutWhileANormalCallAnswers)
{
    const struct {
        const char *name;
        std::string conf;
        const char *floodFrom;
        int cap;
    } cases[] = {
        // One address may hold 50; the callers behind it still get in.
        {"per address", "max_connections_per_address = 50\nheader_timeout = 60\n", "127.0.0.1", 50},
        // The whole server holds 40; a caller from elsewhere still gets in.
        {"whole server", "max_connections = 40\nmax_connections_per_address = 1000\nheader_timeout = 60\n",
         "127.0.0.2", 40},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Server server(c.conf);
        Flood flood;
        for (int i = 0; i < 400; ++i) {
            const int fd = dial(server.port(), c.floodFrom);
            ASSERT_GE(fd, 0) << i;
            flood.fds.push_back(fd);
        }
        const int cut = flood.waitClosed(400 - c.cap, 5s);
        EXPECT_GE(cut, 400 - c.cap);

        const auto t0 = Clock::now();
        HttpClient http(server.port());
        EXPECT_EQ(http.request("GET", "/health").status, 200);
        EXPECT_EQ(callMethod(http, "GetSession", nlohmann::json::array()).status, 200);
        EXPECT_LT(Clock::now() - t0, 2s);
    }
}

TEST(Connections, AFullCapPassesOverAConnectionWhoseNextCallIsArriving)
{
    Server server("max_connections_per_address = 3\nheader_timeout = 60\n");
    const std::string call = "POST /datasnap/rest/TMetodos/GetSession HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n[]";
    const std::string head = call.substr(0, call.find("Content-Length"));
    // The connection idle the longest has finished a call...
    const int busy = dial(server.port(), "127.0.0.3");
    ASSERT_EQ(statusOf(exchange(busy, call)), 200);
    Flood idle;
    for (int i = 0; i < 2; ++i) {
        // Apart, so the server's threads take them in this order.
        std::this_thread::sleep_for(100ms);
        idle.fds.push_back(dial(server.port(), "127.0.0.3"));
        ASSERT_GE(idle.fds.back(), 0);
    }
    std::this_thread::sleep_for(100ms);
    // ...and is sending its next one when a newcomer goes over the cap.
    ASSERT_EQ(::send(busy, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
    idle.fds.push_back(dial(server.port(), "127.0.0.3"));
    EXPECT_EQ(idle.waitClosed(1, 3s), 1);
    EXPECT_TRUE(closedByPeer(idle.fds[0]));
    EXPECT_FALSE(closedByPeer(busy));
    EXPECT_EQ(statusOf(test::exchange(busy, call.substr(head.size()))), 200);
    ::close(busy);
}

TEST(Connections, TheRequestHeaderHasADeadlineButAnIdleKeepAliveConnectionStays)
{
    Server server("header_timeout = 2\n");
    // A finished call leaves a keep-alive connection that may stay silent.
    const std::string call = "POST /datasnap/rest/TMetodos/GetSession HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n[]";
    const int idle = dial(server.port());
    ASSERT_EQ(statusOf(exchange(idle, call)), 200);
    // A new connection that sends its header a byte every half second.
    const int slow = dial(server.port());
    const std::string header = "POST /datasnap/rest/TMetodos/GetSession HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: "
        + std::string(200, 'a') + "\r\n\r\n";
    const auto t0 = Clock::now();
    std::chrono::milliseconds cutAfter{};
    for (size_t i = 0; i < header.size() && Clock::now() - t0 < 8s; ++i) {
        if (::send(slow, &header[i], 1, MSG_NOSIGNAL) != 1 || closedByPeer(slow)) {
            cutAfter = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0);
            break;
        }
        // A normal call meanwhile is not held up.
        if (i == 2) {
            HttpClient http(server.port());
            EXPECT_EQ(callMethod(http, "GetSession", nlohmann::json::array()).status, 200);
        }
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_GE(cutAfter, 1900ms);
    EXPECT_LT(cutAfter, 4s);
    ::close(slow);

    EXPECT_FALSE(closedByPeer(idle));
    EXPECT_EQ(statusOf(exchange(idle, call)), 200);
    ::close(idle);
}

TEST(Connections, AmbiguousBodyFramingIsRefusedAtOnce)
{
    Server server;
    const std::string head = "POST /datasnap/rest/TMetodos/GetSession HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const struct {
        const char *name;
        std::string request;
        int status;
    } cases[] = {
        {"two lengths", head + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n[]", 400},
        {"two different lengths", head + "Content-Length: 2\r\nContent-Length: 40\r\n\r\n[]", 400},
        {"a length list", head + "Content-Length: 2, 2\r\n\r\n[]", 400},
        {"length and chunked", head + "Content-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n[]\r\n0\r\n\r\n", 400},
        {"gzip", head + "Transfer-Encoding: gzip\r\n\r\n[]", 501},
        {"gzip then chunked", head + "Transfer-Encoding: gzip, chunked\r\n\r\n2\r\n[]\r\n0\r\n\r\n", 501},
        {"chunked with a blank before its colon, and a length",
         head + "Transfer-Encoding : chunked\r\nContent-Length: 2\r\n\r\n2\r\n[]\r\n0\r\n\r\n", 400},
        {"a length folded onto a second line", head + "Content-Length: 2\r\n 0\r\n\r\n[]", 400},
        {"chunked", head + "Transfer-Encoding: chunked\r\n\r\n2\r\n[]\r\n0\r\n\r\n", 200},
        {"one length", head + "Content-Length: 2\r\n\r\n[]", 200},
    };
    for (const auto &c : cases) {
        const int fd = dial(server.port());
        const auto t0 = Clock::now();
        const std::string answer = exchange(fd, c.request, 3s);
        EXPECT_EQ(statusOf(answer), c.status) << c.name << ": " << answer;
        EXPECT_LT(Clock::now() - t0, 1s) << c.name;
        // Nothing after an ambiguous header can be trusted to be a next call.
        if (c.status == 400)
            EXPECT_TRUE(closedWithin(fd, 3s)) << c.name;
        ::close(fd);
    }
}

TEST(Connections, ARequestHasADeadlineForItsBodyAndOpenMethodsTakeOnlySmallBodies)
{
    Server server("request_timeout = 2\n");
    server.addAccount("corpo@example.com", "Corpo", "senha-corpo");
    const std::string token = signIn(server.port(), "corpo@example.com", "senha-corpo");
    ASSERT_FALSE(token.empty());
    const std::string entrar = "POST /datasnap/rest/TMetodos/Entrar HTTP/1.1\r\nHost: x\r\n";

    // A body trickling in far below the minimum rate is cut, however long it has left.
    const int slow = dial(server.port());
    ASSERT_GE(slow, 0);
    const std::string head = entrar + "Content-Length: 60000\r\n\r\n[";
    ASSERT_EQ(::send(slow, head.data(), head.size(), MSG_NOSIGNAL), ssize_t(head.size()));
    bool cut = false;
    for (int i = 0; i < 200 && !cut; ++i) {
        ::send(slow, " ", 1, MSG_NOSIGNAL);
        cut = closedWithin(slow, 100ms);
    }
    EXPECT_TRUE(cut);
    ::close(slow);

    // Methods open before sign-in take at most 64 KiB, announced or sent in chunks.
    const std::string seventyK = "[\"" + std::string(70000, 'a') + "\"]";
    const std::string sixtyK = "[\"a@example.com\", \"" + std::string(60000, 'a') + "\"]";
    auto chunked = [](const std::string &body) {
        char size[16];
        std::snprintf(size, sizeof size, "%zx", body.size());
        return "Transfer-Encoding: chunked\r\n\r\n" + std::string(size) + "\r\n" + body + "\r\n0\r\n\r\n";
    };
    const struct {
        const char *name;
        std::string request;
        int status;
    } cases[] = {
        {"announced", entrar + "Content-Length: 70000\r\n\r\n[", 413},
        {"chunked", entrar + chunked(seventyK), 413},
        {"within the bound", entrar + "Content-Length: " + std::to_string(sixtyK.size()) + "\r\n\r\n" + sixtyK, 200},
        {"with a session", "POST /datasnap/rest/TMetodos/Sair HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token
             + "\r\n" + chunked("[" + std::string(70000, ' ') + "]"), 200},
    };
    for (const auto &c : cases) {
        const int fd = dial(server.port());
        ASSERT_GE(fd, 0);
        const std::string answer = exchange(fd, c.request);
        EXPECT_EQ(statusOf(answer), c.status) << c.name << ": " << answer.substr(0, 300);
        ::close(fd);
    }
}
