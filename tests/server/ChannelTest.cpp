// The live channel: who may queue and fetch what, delivery exactly once
// across concurrent pollers, and a queue that outlives a restart.
#include "World.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

using namespace test;
using nlohmann::json;

namespace {

class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override { w = std::make_unique<World>(); }
    json cb(const std::string &token, const std::string &op, const std::string &dest, const std::string &idDest,
            const std::string &cmd = "", int64_t cmp = 0)
    {
        Session s(w->server.port(), token);
        const auto r = s.call("CallBack", {op, dest, w->s(cmp ? cmp : w->cmp), idDest, cmd});
        json j = r.json();
        j["status"] = r.status;
        return j;
    }
    std::unique_ptr<World> w;
};

}

TEST_F(ChannelTest, PlayerToMasterArrivesOnceWithSlashesEscapedAndTheSender)
{
    EXPECT_EQ(cb(w->tJog1, "E", "MST", "0", "|VTT|IMG|<URL>http://x/a.png</URL>")["status"], 200);
    EXPECT_EQ(cb(w->tJog2, "E", "MST", "0", "|RSP|DN|")["status"], 200);
    const json first = cb(w->tMestre, "R", "MST", "0");
    EXPECT_EQ(first["result"], "|VTT|IMG|<URL>http:\\/\\/x\\/a.png<\\/URL>");
    EXPECT_EQ(first["sender"], (json{{"id", w->s(w->jog1)}, {"mestre", false}}));
    EXPECT_EQ(cb(w->tMestre, "R", "MST", "0")["result"], "|RSP|DN|");
    const json none = cb(w->tMestre, "R", "MST", "0");
    EXPECT_EQ(none["result"], "");
    EXPECT_FALSE(none.contains("sender"));
}

TEST_F(ChannelTest, GroupCommandReachesMasterAndEveryPlayerCharacter)
{
    EXPECT_EQ(cb(w->tMestre, "L", "GRP", "", "|ALL|NEW|")["status"], 200);
    for (auto [token, dest, id] : {std::tuple{w->tMestre, "MST", std::string("0")},
                                   std::tuple{w->tJog1, "PDJ", w->s(w->per1)},
                                   std::tuple{w->tJog2, "PDJ", w->s(w->per2)}}) {
        const json got = cb(token, "R", dest, id);
        EXPECT_EQ(got["result"], "|ALL|NEW|") << dest << id;
        EXPECT_EQ(got["sender"]["mestre"], true);
        EXPECT_EQ(cb(token, "R", dest, id)["result"], "");
    }
    // The other campaign's queue is untouched.
    EXPECT_EQ(cb(w->tOutsider, "R", "PDJ", w->s(w->perOther), "", w->otherCmp)["result"], "");
}

TEST_F(ChannelTest, RefusedCalls)
{
    const std::string p1 = w->s(w->per1), p2 = w->s(w->per2);
    struct Case {
        const char *what;
        std::string token, op, dest, idDest;
        int64_t cmp;
        int status;
    };
    const Case cases[] = {
        {"a player reads the master's queue", w->tJog1, "R", "MST", "0", 0, 403},
        {"a player reads another player's character", w->tJog2, "R", "PDJ", p1, 0, 403},
        {"a player broadcasts", w->tJog1, "L", "GRP", "", 0, 403},
        {"an outsider sends into the campaign", w->tOutsider, "E", "MST", "0", 0, 403},
        {"an outsider reads a character", w->tOutsider, "R", "PDJ", p1, 0, 403},
        {"a character of another campaign", w->tMestre, "E", "PDJ", w->s(w->perOther), 0, 404},
        {"a campaign that does not exist", w->tMestre, "E", "MST", "0", 999999, 404},
        {"a campaign id that is not a number", w->tMestre, "E", "MST", "0", -1, 400},
        {"an unknown operation", w->tMestre, "X", "MST", "0", 0, 400},
        {"an unknown addressee kind", w->tMestre, "R", "ABC", "0", 0, 400},
        {"no token", "", "E", "MST", "0", 0, 401},
    };
    for (const auto &c : cases) {
        Session s(w->server.port(), c.token);
        const std::string cmp = c.cmp == -1 ? "1 or 1=1" : w->s(c.cmp ? c.cmp : w->cmp);
        const auto r = s.call("CallBack", {c.op, c.dest, cmp, c.idDest, "|X|"});
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
        EXPECT_TRUE(r.json().contains("error")) << c.what;
    }
    EXPECT_EQ(w->server.scalar("SELECT COUNT(*) FROM campanha.callback"), "0");
    // What is allowed: the master reads a player's queue; any member sends to a character.
    EXPECT_EQ(cb(w->tJog2, "E", "PDJ", p1, "|MSG|oi|")["status"], 200);
    EXPECT_EQ(cb(w->tMestre, "R", "PDJ", p1)["result"], "|MSG|oi|");
}

TEST_F(ChannelTest, ConcurrentPollersTakeEachCommandExactlyOnce)
{
    constexpr int kCommands = 400;
    constexpr int kPollers = 8;
    std::thread sender([&] {
        Session s(w->server.port(), w->tJog1);
        for (int i = 0; i < kCommands; ++i)
            s.ok("CallBack", {"E", "MST", w->s(w->cmp), "0", "|CMD|" + std::to_string(i) + "|"});
    });
    std::mutex m;
    std::multiset<std::string> got;
    std::vector<std::thread> pollers;
    std::atomic<bool> sending{true};
    for (int p = 0; p < kPollers; ++p)
        pollers.emplace_back([&] {
            Session s(w->server.port(), w->tMestre);
            int empty = 0;
            while (sending || empty < 3) {
                const auto r = s.call("CallBack", {"R", "MST", w->s(w->cmp), "0", ""});
                ASSERT_EQ(r.status, 200) << r.body;
                const std::string cmd = r.json()["result"];
                if (cmd.empty()) {
                    ++empty;
                    continue;
                }
                empty = 0;
                std::lock_guard lock(m);
                got.insert(cmd);
            }
        });
    sender.join();
    sending = false;
    for (auto &t : pollers)
        t.join();
    ASSERT_EQ(got.size(), size_t(kCommands));
    for (int i = 0; i < kCommands; ++i)
        EXPECT_EQ(got.count("|CMD|" + std::to_string(i) + "|"), 1u) << i;
}

TEST_F(ChannelTest, QueuedCommandsSurviveARestartInOrder)
{
    for (int i = 0; i < 3; ++i)
        cb(w->tJog1, "E", "MST", "0", "|N|" + std::to_string(i) + "|");
    w->server.stop();
    w->server.start();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cb(w->tMestre, "R", "MST", "0")["result"], "|N|" + std::to_string(i) + "|");
    EXPECT_EQ(cb(w->tMestre, "R", "MST", "0")["result"], "");
}

TEST_F(ChannelTest, AllyCommandGoesToItsOwnersPoller)
{
    const auto ally = w->server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES ("
                                       + w->s(w->jog2) + ", " + w->s(w->cmp) + ", 'ALI', 'Lobo')");
    EXPECT_EQ(cb(w->tMestre, "E", "ALI", w->s(ally), "|ROLA|")["status"], 200);
    EXPECT_EQ(cb(w->tJog2, "R", "PDJ", w->s(w->per2))["result"], "|ROLA|");
    EXPECT_EQ(cb(w->tJog1, "R", "PDJ", w->s(w->per1))["result"], "");
}
