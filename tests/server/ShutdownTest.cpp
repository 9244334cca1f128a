// SIGTERM stops the server at once, however many clients keep connections open,
// and a call it cuts short is answered as one to send again.
#include "RawSocket.h"
#include "ServerHarness.h"
#include "World.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <future>
#include <thread>
#include <vector>

using namespace test;
using namespace std::chrono_literals;

TEST(Shutdown, ExitsPromptlyWithTwoThousandKeepAliveConnections)
{
    rlimit rl{};
    getrlimit(RLIMIT_NOFILE, &rl);
    if (rl.rlim_cur < 4500 && rl.rlim_max >= 4500) {
        rl.rlim_cur = rl.rlim_max;
        setrlimit(RLIMIT_NOFILE, &rl);
    }
    if (rl.rlim_cur < 4500)
        GTEST_SKIP() << "too few file descriptors allowed";

    Server server("max_connections_per_address = 5000\n");
    std::vector<int> fds;
    const std::string ask
        = "POST /datasnap/rest/TMetodos/GetSession HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n[]";
    for (int i = 0; i < 2000; ++i) {
        const int fd = dial(server.port());
        ASSERT_GE(fd, 0) << i;
        ::send(fd, ask.data(), ask.size(), MSG_NOSIGNAL);
        fds.push_back(fd);
    }
    // Every one answered and kept open, as a polling client leaves it.
    int answered = 0;
    for (int fd : fds)
        answered += statusOf(exchange(fd, {}, 5s)) == 200;
    EXPECT_EQ(answered, 2000);
    int open = 0;
    for (int fd : fds)
        open += !closedByPeer(fd);
    EXPECT_EQ(open, 2000);

    const auto took = server.stop();
    std::printf("exit after SIGTERM with 2000 connections: %lld ms\n", (long long)took.count());
    EXPECT_LT(took, 2s);
    for (int fd : fds)
        ::close(fd);
}

TEST(Shutdown, ACallTheStopCutsShortIsAnsweredAsOneToSendAgain)
{
    World w("statement_timeout_ms = 120000\n");
    w.server.captureErrors();
    w.server.restart();
    // Nine million characters rewritten again and again in one statement: far longer
    // than the test waits, unless the stop cuts it short.
    std::string e = "REPLACE(REPLACE('" + std::string(100, 'a') + "', 'a', '" + std::string(300, 'a') + "'), 'a', '"
        + std::string(300, 'a') + "')";
    for (int i = 0; i < 24; ++i)
        e = "REPLACE(" + e + (i % 2 ? ", 'b', 'a')" : ", 'a', 'b')");
    std::string colunas = "LENGTH(" + e + ")";
    for (int i = 0; i < 15; ++i)
        colunas += ", LENGTH(" + e + ")";
    auto longCall = std::async(std::launch::async, [&] {
        Session master(w.server.port(), w.tMestre);
        return master.call("Select", {colunas, "campanha", "campanha", "ID = " + w.s(w.cmp), ""});
    });
    if (longCall.wait_for(1s) != std::future_status::timeout)
        FAIL() << "the statement did not run long: " << longCall.get().body;
    const auto took = w.server.stop();
    const HttpReply r = longCall.get();
    EXPECT_EQ(r.status, 503) << r.body;
    EXPECT_EQ(r.json().value("error", std::string()), "Servidor encerrando. Tente novamente em instantes.");
    EXPECT_LT(took, 5s);
    // Logged as what it was, not in the engine's words for the interruption.
    const std::string log = w.server.errorLog();
    EXPECT_NE(log.find("tavro-server: Select: cut short by the stop\n"), std::string::npos) << log;
    for (const char *engineWords : {"out of memory", "interrupt", "cancel"})
        EXPECT_EQ(log.find(engineWords), std::string::npos) << log;
}
