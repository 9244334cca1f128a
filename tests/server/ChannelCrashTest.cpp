// The live channel across crashes: the server killed at random moments while
// commands are sent and fetched, started again on the same data each time.
// Whatever a send was answered 200 for is run exactly once; a send whose
// answer the crash took may have been stored or not, but runs at most once.
// With two processes, the one that serves a queue is the only one to hand it
// out, and when it dies the other takes the queue over.
#include "World.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

using namespace test;
using nlohmann::json;

namespace {

// The port of the server's current run: each start after a kill picks a new one.
class Lines {
public:
    explicit Lines(int port) : m_port(port) {}
    int port() const { return m_port; }
    void moveTo(int port) { m_port = port; }

private:
    std::atomic<int> m_port;
};

// A session that follows the server to its new port, reconnecting after any
// call the crash broke.
class Follower {
public:
    Follower(const Lines &lines, std::string token) : m_lines(lines), m_token(std::move(token)) {}
    HttpReply call(const json &params)
    {
        if (!m_session || m_port != m_lines.port()) {
            m_port = m_lines.port();
            m_session = std::make_unique<Session>(m_port, m_token);
        }
        HttpReply r = m_session->call("CallBack", params);
        if (r.status == 0)
            m_session.reset();
        return r;
    }

private:
    const Lines &m_lines;
    std::string m_token;
    int m_port = 0;
    std::unique_ptr<Session> m_session;
};

}

TEST(ChannelCrash, AKilledServerLosesNoAcknowledgedCommandAndRunsNoneTwice)
{
    World w;
    Lines lines(w.server.port());
    const std::string cmp = w.s(w.cmp);
    constexpr int kPerSender = 100;
    constexpr int kKills = 5;

    std::mutex m;
    std::set<std::string> acknowledged, uncertain;
    std::map<std::string, int> runs;   // command -> copies that ran it

    struct Sender {
        std::string token, dest, idDest, name;
    };
    const Sender senders[] = {
        {w.tJog1, "MST", "0", "jog1"},
        {w.tJog2, "MST", "0", "jog2"},
        {w.tMestre, "PDJ", w.s(w.per1), "mestre"},
    };
    std::vector<std::thread> threads;
    std::atomic<int> sendersLeft{int(std::size(senders))};
    for (const Sender &s : senders)
        threads.emplace_back([&, s] {
            Follower link(lines, s.token);
            for (int i = 0; i < kPerSender; ++i) {
                const std::string cmd = "|CMD|" + s.name + "-" + std::to_string(i) + "|";
                const HttpReply r = link.call({"E", s.dest, cmp, s.idDest, cmd});
                std::lock_guard lock(m);
                if (r.status == 200) {
                    acknowledged.insert(cmd);
                } else {
                    // Not answered: the crash may have come before or after the commit.
                    EXPECT_EQ(r.status, 0) << cmd << ": " << r.body;
                    uncertain.insert(cmd);
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
            --sendersLeft;
        });

    // Each copy runs a command once, as the program does: an id it has seen
    // already (handed again after an answer it lost) is confirmed, not run.
    struct Copy {
        std::string token, dest, idDest, name;
    };
    const Copy copies[] = {
        {w.tMestre, "MST", "0", "mesa"},
        {w.tMestre, "MST", "0", "notebook"},
        {w.tJog1, "PDJ", w.s(w.per1), "jog1"},
    };
    std::atomic<bool> polling{true};
    for (const Copy &c : copies)
        threads.emplace_back([&, c] {
            Follower link(lines, c.token);
            std::set<std::string> seen;
            std::string last;
            while (polling) {
                const HttpReply r = link.call({"R", c.dest, cmp, c.idDest, "", c.name, last});
                if (r.status != 200) {
                    EXPECT_EQ(r.status, 0) << r.body;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    continue;
                }
                const json j = r.json();
                const std::string cmd = j.value("result", "");
                last = j.value("id", "");
                if (cmd.empty()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    continue;
                }
                if (seen.insert(last).second) {
                    std::lock_guard lock(m);
                    ++runs[cmd];
                }
            }
        });

    // Spread over the sending, each at a random moment past its share of the commands.
    const size_t total = size_t(kPerSender) * std::size(senders);
    std::mt19937 rng(20261217u);
    std::uniform_int_distribution<int> pause(0, 15);
    for (int k = 0; k < kKills; ++k) {
        const size_t mark = total * size_t(k + 1) / (kKills + 1);
        for (;;) {
            {
                std::lock_guard lock(m);
                if (acknowledged.size() + uncertain.size() >= mark)
                    break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(rng)));
        w.server.kill();
        w.server.start();
        lines.moveTo(w.server.port());
    }
    // Everything sent is fetched and confirmed: the queue ends empty.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((sendersLeft > 0 || w.server.scalar("SELECT COUNT(*) FROM campanha.callback") != "0")
           && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    polling = false;
    for (auto &t : threads)
        t.join();

    EXPECT_EQ(w.server.scalar("SELECT COUNT(*) FROM campanha.callback"), "0");
    EXPECT_EQ(acknowledged.size() + uncertain.size(), total);
    EXPECT_GT(acknowledged.size(), size_t(kPerSender)) << "the kills left too little to check";
    for (const auto &cmd : acknowledged)
        EXPECT_EQ(runs[cmd], 1) << cmd << " was acknowledged";
    for (const auto &[cmd, n] : runs) {
        EXPECT_LE(n, 1) << cmd;
        EXPECT_TRUE(acknowledged.count(cmd) || uncertain.count(cmd)) << cmd << " was never sent";
    }
}

// A stop (SIGTERM) under sends: the sends it cuts short are answered as ones to
// send again and are not stored; every send answered 200 is.
TEST(ChannelCrash, AStopUnderSendsKeepsWhatItAnsweredAndNothingItRefused)
{
    World w;
    std::mutex m;
    std::vector<std::string> stored, refused;
    std::atomic<int> answered{0};
    std::vector<std::thread> senders;
    for (const auto &[token, name] : {std::pair{w.tJog1, "jog1"}, std::pair{w.tJog2, "jog2"},
                                      std::pair{w.tMestre, "mestre"}})
        senders.emplace_back([&, token = token, name = std::string(name)] {
            Session s(w.server.port(), token);
            for (int i = 0;; ++i) {
                const std::string cmd = "|CMD|" + name + "-" + std::to_string(i) + "|";
                const HttpReply r = s.call("CallBack", {"E", "MST", w.s(w.cmp), "0", cmd});
                if (r.status == 0)
                    return;   // the server is gone
                std::lock_guard lock(m);
                if (r.status == 200) {
                    stored.push_back(cmd);
                    ++answered;
                } else {
                    EXPECT_EQ(r.status, 503) << r.body;
                    EXPECT_EQ(r.json().value("error", std::string()), "Servidor encerrando. Tente novamente em instantes.");
                    refused.push_back(cmd);
                }
            }
        });
    while (answered < 150)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    w.server.stop();
    for (auto &t : senders)
        t.join();

    auto count = [&](const std::string &cmd) {
        return w.server.scalar("SELECT COUNT(*) FROM campanha.callback WHERE COMANDO = '" + cmd + "'");
    };
    for (const auto &cmd : stored)
        EXPECT_EQ(count(cmd), "1") << cmd;
    for (const auto &cmd : refused)
        EXPECT_EQ(count(cmd), "0") << cmd;
}

// Two processes on one database: the first a copy polls serves the queue, the
// other hands none of it out and passes what is sent to it on through the
// database; killed, the first leaves the queue to the other, which loses no
// acknowledged command and runs none twice.
TEST(ChannelCrash, AQueueIsServedByOneProcessAndTakenOverWhenItDies)
{
    World w;
    Server holder(w.server);
    Lines lines(holder.port());
    const std::string cmp = w.s(w.cmp);
    constexpr int kCommands = 150;

    std::mutex m;
    std::set<std::string> acknowledged, uncertain;
    std::map<std::string, int> runs;
    std::atomic<bool> killed{false};
    std::atomic<int> handedByOther{0};
    std::atomic<bool> polling{true};
    std::vector<std::thread> threads;

    // One copy follows the serving process; the other polls the second one all along.
    auto copy = [&](std::function<HttpReply(const json &)> call, const std::string &name, bool other) {
        std::set<std::string> seen;
        std::string last;
        while (polling) {
            const HttpReply r = call({"R", "MST", cmp, "0", "", name, last});
            if (r.status != 200) {
                EXPECT_EQ(r.status, 0) << r.body;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                continue;
            }
            const json j = r.json();
            const std::string cmd = j.value("result", "");
            last = j.value("id", "");
            if (cmd.empty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            if (other && !killed)
                ++handedByOther;
            if (seen.insert(last).second) {
                std::lock_guard lock(m);
                ++runs[cmd];
            }
        }
    };
    // The holder claims the queue by handing out its first command (a queue
    // with nothing queued is claimed by nobody).
    Follower mesa(lines, w.tMestre);
    ASSERT_EQ(Session(w.server.port(), w.tJog1).call("CallBack", {"E", "MST", cmp, "0", "|PRIMEIRO|"}).status, 200);
    const HttpReply first = mesa.call({"R", "MST", cmp, "0", "", "mesa", ""});
    ASSERT_EQ(first.status, 200) << first.body;
    ASSERT_EQ(first.json().value("result", ""), "|PRIMEIRO|");
    ASSERT_EQ(mesa.call({"R", "MST", cmp, "0", "", "mesa", first.json().value("id", "")}).status, 200);
    ASSERT_EQ(w.server.scalar("SELECT COUNT(*) FROM campanha.callback"), "0");
    threads.emplace_back([&] { copy([&](const json &p) { return mesa.call(p); }, "mesa", false); });
    threads.emplace_back([&] {
        Session notebook(w.server.port(), w.tMestre);
        copy([&](const json &p) { return notebook.call("CallBack", p); }, "notebook", true);
    });
    // Every command is sent to the other process.
    std::atomic<int> sent{0};
    threads.emplace_back([&] {
        Session s(w.server.port(), w.tJog1);
        for (int i = 0; i < kCommands; ++i) {
            const std::string cmd = "|CMD|" + std::to_string(i) + "|";
            const HttpReply r = s.call("CallBack", {"E", "MST", cmp, "0", cmd});
            std::lock_guard lock(m);
            (r.status == 200 ? acknowledged : uncertain).insert(cmd);
            EXPECT_EQ(r.status, 200) << cmd << ": " << r.body;
            ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    // Killed in the middle, while its copy has commands in hand.
    while (sent < kCommands / 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    killed = true;
    holder.kill();
    lines.moveTo(w.server.port());

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((sent < kCommands || w.server.scalar("SELECT COUNT(*) FROM campanha.callback") != "0")
           && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    polling = false;
    for (auto &t : threads)
        t.join();

    EXPECT_EQ(handedByOther, 0) << "the other process handed out a queue it does not serve";
    EXPECT_EQ(w.server.scalar("SELECT COUNT(*) FROM campanha.callback"), "0");
    EXPECT_EQ(acknowledged.size(), size_t(kCommands));
    for (const auto &cmd : acknowledged)
        EXPECT_EQ(runs[cmd], 1) << cmd << " was acknowledged";
    for (const auto &[cmd, n] : runs)
        EXPECT_LE(n, 1) << cmd;
}
