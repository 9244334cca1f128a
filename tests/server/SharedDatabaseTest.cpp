// Several server processes on one database, as behind one address: the
// channel hands every command to exactly one poller across the processes
// (each queue served by one of them at a time), also when one of them dies
// and comes back, and the sign-in slow-down counts
// failures made on any of them.
#include "World.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

using namespace test;
using nlohmann::json;

TEST(SharedDatabase, SignInSlowDownCountsFailuresOnEveryProcess)
{
    Server a;
    Server b(a);
    a.addAccount("ana@example.com", "Ana", "certa");
    // Three failures (the threshold) alternating between the processes: each
    // process alone has seen fewer than three.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(signIn((i % 2 ? b : a).port(), "ana@example.com", "errada"), "") << i;
    EXPECT_EQ(signIn(b.port(), "ana@example.com", "certa"), "") << "held back on the other process too";
    EXPECT_EQ(signIn(a.port(), "ana@example.com", "certa"), "");
}

TEST(SharedDatabase, ASessionEndedOnOneProcessIsRefusedByTheOtherSoon)
{
    Server a;
    Server b(a);
    a.addAccount("ana@example.com", "Ana", "certa");
    const std::string token = signIn(a.port(), "ana@example.com", "certa");
    ASSERT_FALSE(token.empty());
    Session onA(a.port(), token), onB(b.port(), token);
    // Any answer but 401 means the session was accepted.
    const auto status = [](Session &s) { return s.call("GetNome", {"logins", "usuario", "NOME", "0"}).status; };
    // Known to both processes...
    ASSERT_NE(status(onB), 401);
    ASSERT_NE(status(onA), 401);
    // ...ended on one: at once there, and on the other as soon as it reads the ended sessions.
    ASSERT_EQ(onA.call("Sair", json::array()).status, 200);
    EXPECT_EQ(status(onA), 401);
    const auto ended = std::chrono::steady_clock::now();
    int last = 0;
    while ((last = status(onB)) != 401 && std::chrono::steady_clock::now() - ended < std::chrono::seconds(3))
        std::this_thread::yield();
    EXPECT_EQ(last, 401);
    EXPECT_LT(std::chrono::steady_clock::now() - ended, std::chrono::seconds(1));
}

TEST(SharedDatabase, PollersOnTwoProcessesTakeEveryCommandOnceAcrossAKilledProcess)
{
    World w;
    Server b(w.server);
    std::array<std::atomic<int>, 2> ports;
    ports[0] = w.server.port();
    ports[1] = b.port();
    constexpr int kCommands = 300;
    constexpr int kPollers = 8;
    std::thread sender([&] {
        Session s(ports[0], w.tJog1);
        for (int i = 0; i < kCommands; ++i)
            s.ok("CallBack", {"E", "MST", w.s(w.cmp), "0", "|CMD|" + std::to_string(i) + "|"});
    });
    std::mutex m;
    std::multiset<std::string> got;
    std::atomic<bool> drained{false};
    std::vector<std::thread> pollers;
    for (int p = 0; p < kPollers; ++p)
        pollers.emplace_back([&, p] {
            // Behind one address, each call of a copy may land on either process.
            std::array<int, 2> port{};
            std::array<std::unique_ptr<Session>, 2> s;
            std::string last;
            for (int call = p; !drained; ++call) {
                const int side = call % 2;
                if (port[side] != ports[side] || !s[side]) {
                    port[side] = ports[side];
                    s[side] = std::make_unique<Session>(port[side], w.tMestre);
                }
                const auto r =
                    s[side]->call("CallBack", {"R", "MST", w.s(w.cmp), "0", "", "copia-" + std::to_string(p), last});
                if (r.status != 200) {
                    // The process is down: the copy keeps its name and its receipt.
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    continue;
                }
                const json j = r.json();
                const std::string cmd = j["result"];
                last = j.value("id", "");
                if (cmd.empty()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    continue;
                }
                std::lock_guard lock(m);
                got.insert(cmd);
            }
        });
    // Kill one process while commands flow, then bring it back on a new port.
    for (;;) {
        {
            std::lock_guard lock(m);
            if (got.size() >= kCommands / 3)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    b.kill();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    b.start();
    ports[1] = b.port();
    sender.join();
    // Only one process serves the queue at a time: the pollers on the other
    // find nothing until it is theirs.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (w.server.scalar("SELECT COUNT(*) FROM campanha.callback") != "0" && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    drained = true;
    for (auto &t : pollers)
        t.join();
    EXPECT_EQ(got.size(), size_t(kCommands));
    for (int i = 0; i < kCommands; ++i)
        EXPECT_EQ(got.count("|CMD|" + std::to_string(i) + "|"), 1u) << i;
    EXPECT_EQ(w.server.scalar("SELECT COUNT(*) FROM campanha.callback"), "0");
}
