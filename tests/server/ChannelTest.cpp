// The live channel: who may queue and fetch what, delivery exactly once
// across concurrent pollers and over a link that loses calls, and a queue
// that outlives a restart.
#include "World.h"

#include <Channel.h>
#include <Despachante.h>
#include <ICallbackSink.h>
#include <SqliteStorage.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace test;
using nlohmann::json;

namespace {

// Each test gets a World of its own, with its own server and an empty queue, so what one test
// queues or changes never reaches another. Calls go through cb, which returns the answer and its
// HTTP status in one object, or through cbSoon where the change was written behind the server's
// back. Tests that need receipts open a Session themselves, since cb sends none.
class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override { w = std::make_unique<World>(); }
    // A `cmp` of 0 stands for the World's usual campaign. The session is opened afresh for each
    // call, so cb also works after the server was restarted.
    json cb(const std::string &token, const std::string &op, const std::string &dest, const std::string &idDest,
            const std::string &cmd = "", int64_t cmp = 0)
    {
        Session s(w->server.port(), token);
        const auto r = s.call("CallBack", {op, dest, w->s(cmp ? cmp : w->cmp), idDest, cmd});
        json j = r.json();
        // Added to the parsed answer, so a test can check the status and the content from one
        // value.
        j["status"] = r.status;
        return j;
    }
    // Another process's commit reaches this server's counters at once on SQLite and
    // by notification on PostgreSQL, a moment later: until then a poll may still
    // answer "nothing waiting", never more.
    json cbSoon(const std::function<bool(const json &)> &done, const std::string &token, const std::string &op,
                const std::string &dest, const std::string &idDest, int64_t cmp = 0)
    {
        // Real time, not a number of tries: a notice that never comes ends the wait after two
        // seconds and the caller's check then fails on the last answer.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        for (;;) {
            json j = cb(token, op, dest, idDest, "", cmp);
            // On SQLite the first answer is returned whatever it is, so a change seen late fails
            // the test there. The repeats are for PostgreSQL alone.
            if (done(j) || !onPostgres() || std::chrono::steady_clock::now() > until)
                return j;
            // An answer not yet the awaited one must be an empty queue. A wrong command fails
            // here, and so does an unexpected error, whose missing "result" reads as null and not
            // as "".
            EXPECT_EQ(j["result"], "") << "only an empty answer may be late";
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::unique_ptr<World> w;
};

}

TEST_F(ChannelTest, PlayerToMasterArrivesOnceWithSlashesEscapedAndTheSender)
{
    EXPECT_EQ(cb(w->tJog1, "E", "MST", "0", "|VTT|IMG|<URL>http://x/a.png</URL>")["status"], 200);
    EXPECT_EQ(cb(w->tJog2, "E", "MST", "0", "|RSP|DN|")["status"], 200);
    const json first = cb(w->tMestre, "R", "MST", "0");
    // cb has already parsed the JSON, so these backslashes are part of the command's own text: the
    // "</URL>" that was sent comes back as "<\/URL>".
    EXPECT_EQ(first["result"], "|VTT|IMG|<URL>http:\\/\\/x\\/a.png<\\/URL>");
    EXPECT_EQ(first["sender"], (json{{"id", w->s(w->jog1)}, {"mestre", false}}));
    EXPECT_EQ(cb(w->tMestre, "R", "MST", "0")["result"], "|RSP|DN|");
    // A fetch without a receipt removes what it hands out, so after two commands the third poll
    // finds nothing, and an empty answer names no sender.
    const json none = cb(w->tMestre, "R", "MST", "0");
    EXPECT_EQ(none["result"], "");
    EXPECT_FALSE(none.contains("sender"));
}

TEST_F(ChannelTest, GroupCommandReachesMasterAndEveryPlayerCharacter)
{
    // The group send names no addressee id. It queues a separate copy for the master and for each
    // player character, so one reader's fetch leaves the others' copies in place.
    EXPECT_EQ(cb(w->tMestre, "L", "GRP", "", "|ALL|NEW|")["status"], 200);
    for (auto [token, dest, id] : {std::tuple{w->tMestre, "MST", std::string("0")},
                                   std::tuple{w->tJog1, "PDJ", w->s(w->per1)},
                                   std::tuple{w->tJog2, "PDJ", w->s(w->per2)}}) {
        const json got = cb(token, "R", dest, id);
        EXPECT_EQ(got["result"], "|ALL|NEW|") << dest << id;
        EXPECT_EQ(got["sender"]["mestre"], true);
        // The second poll shows that the reader had one copy, not one for each member of the
        // group.
        EXPECT_EQ(cb(token, "R", dest, id)["result"], "");
    }
    // The other campaign's queue is untouched.
    EXPECT_EQ(cb(w->tOutsider, "R", "PDJ", w->s(w->perOther), "", w->otherCmp)["result"], "");
}

// A restart's first polls find most queues empty: those are answered without
// claiming the queue, which is claimed by the first poll that has something
// to hand out.
TEST_F(ChannelTest, AQueueIsClaimedOnlyOnceSomethingIsQueuedForIt)
{
    const std::string claims = "SELECT COUNT(*) FROM campanha.canal_dono";
    // Two rounds, so that both a first poll and a repeated one on an empty queue are shown to
    // claim nothing.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cb(w->tMestre, "R", "MST", "0")["result"], "");
        EXPECT_EQ(cb(w->tJog1, "R", "PDJ", w->s(w->per1))["result"], "");
    }
    EXPECT_EQ(w->server.scalar(claims), "0");
    ASSERT_EQ(cb(w->tJog1, "E", "MST", "0", "|UM|")["status"], 200);
    EXPECT_EQ(w->server.scalar(claims), "0") << "a send claims nothing";
    EXPECT_EQ(cbSoon([](const json &j) { return j["result"] != ""; }, w->tMestre, "R", "MST", "0")["result"], "|UM|");
    // Read together with the count below: the one claim is the master's, and the player's queue
    // that was polled empty still has none.
    EXPECT_EQ(w->server.scalar("SELECT DEST FROM campanha.canal_dono"), "MST");
    EXPECT_EQ(w->server.scalar(claims), "1");
}

// On PostgreSQL the other processes hear of what a committed batch queued in
// one notice naming every queue it added to, not one per command.
TEST_F(ChannelTest, ABatchIsAnnouncedInOneNotice)
{
    if (!onPostgres())
        GTEST_SKIP() << "notices are PostgreSQL's";
    // A connection of the test's own, beside the server's. It must be listening before the group
    // command is sent, because PostgreSQL delivers a notice just to sessions that were listening
    // when it was committed.
    PGconn *listener = PQconnectdb(w->server.conninfo().c_str());
    ASSERT_EQ(PQstatus(listener), CONNECTION_OK) << PQerrorMessage(listener);
    PQclear(PQexec(listener, "LISTEN tavro_mudou"));
    ASSERT_EQ(cb(w->tMestre, "L", "GRP", "", "|ALL|")["status"], 200);
    // A group send adds one row to each queue it reaches, so the number of rows is also the number
    // of queues the notice has to name: the master's and the two players' at least.
    const int queued = std::stoi(w->server.scalar("SELECT COUNT(*) FROM campanha.callback"));
    ASSERT_GE(queued, 3);
    // A later send's notice comes after every notice of the group's commit.
    ASSERT_EQ(cb(w->tJog1, "E", "MST", "0", "|UM|")["status"], 200);
    std::vector<std::string> notices;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Ends at two notices or after five seconds. The inner loop takes all that has arrived, so a
    // surplus notice read along with the second is kept and fails the count below.
    while (notices.size() < 2 && std::chrono::steady_clock::now() < until) {
        // Reads what the socket has without waiting for more; PQnotifies then hands the notices
        // out one by one, and each has to be freed with PQfreemem.
        PQconsumeInput(listener);
        while (PGnotify *n = PQnotifies(listener)) {
            notices.emplace_back(n->extra);
            PQfreemem(n);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Closed before the assertions, which return from the test when they fail.
    PQfinish(listener);
    ASSERT_EQ(notices.size(), 2u);
    // Splits a notice at its semicolons and drops what stands before the first.
    // "p;F|1|MST|0;F|1|PDJ|5" gives the two entries "F|1|MST|0" and "F|1|PDJ|5". At the last entry
    // `end` is npos, so substr runs to the end of the text and the loop stops.
    const auto entries = [](const std::string &n) {
        std::set<std::string> out;
        for (size_t at = n.find(';'); at != std::string::npos && at + 1 < n.size();) {
            const size_t end = n.find(';', at + 1);
            out.insert(n.substr(at + 1, end - at - 1));
            at = end;
        }
        return out;
    };
    const std::string cmp = w->s(w->cmp);
    const auto group = entries(notices[0]);
    // A set merges repeats, so equal sizes mean that no queue is named twice and none is left out.
    EXPECT_EQ(group.size(), size_t(queued)) << notices[0];
    EXPECT_TRUE(group.count("F|" + cmp + "|MST|0")) << notices[0];
    EXPECT_TRUE(group.count("F|" + cmp + "|PDJ|" + w->s(w->per1))) << notices[0];
    EXPECT_EQ(entries(notices[1]), std::set<std::string>{"F|" + cmp + "|MST|0"}) << notices[1];
}

TEST_F(ChannelTest, RefusedCalls)
{
    const std::string p1 = w->s(w->per1), p2 = w->s(w->per2);
    struct Case {
        const char *what;
        std::string token, op, dest, idDest;
        // 0 takes the World's usual campaign, and -1 sends a text that is not a number.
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
        // The text begins with a digit on purpose: it has to be refused as a whole, not read as
        // campaign 1.
        const std::string cmp = c.cmp == -1 ? "1 or 1=1" : w->s(c.cmp ? c.cmp : w->cmp);
        const auto r = s.call("CallBack", {c.op, c.dest, cmp, c.idDest, "|X|"});
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.body;
        EXPECT_TRUE(r.json().contains("error")) << c.what;
    }
    // Checked before the allowed calls below queue anything, so a row here could come just from a
    // send that was refused.
    EXPECT_EQ(w->server.scalar("SELECT COUNT(*) FROM campanha.callback"), "0");
    // What is allowed: the master reads a player's queue; any member sends to a character.
    EXPECT_EQ(cb(w->tJog2, "E", "PDJ", p1, "|MSG|oi|")["status"], 200);
    EXPECT_EQ(cb(w->tMestre, "R", "PDJ", p1)["result"], "|MSG|oi|");
}

// Polls of a known poller on an empty queue are answered from memory: every
// change of who may poll, whoever writes it (here another process on the same
// database), refuses the very next one (on PostgreSQL the first once its notice is in).
TEST_F(ChannelTest, AKnownPollerIsRefusedAsSoonAsItsRightIsGone)
{
    // Adds a character by SQL and gives its id as text. The changes below cannot be taken back
    // within the test, so each of these cases gets a character of its own.
    const auto character = [&](int64_t user) {
        return w->s(w->server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES ("
                                     + w->s(user) + ", " + w->s(w->cmp) + ", 'PDJ', 'X')"));
    };
    const std::string given = character(w->jog1), moved = character(w->jog1), gone = character(w->jog1);
    // A poll that only confirms what it was handed is refused, and the
    // command stays for the new owner.
    const std::string lent = character(w->jog1);
    ASSERT_EQ(cb(w->tMestre, "E", "PDJ", lent, "|X|")["status"], 200);
    // A session of its own, as cb cannot send the two receipt parameters: the copy's name and the
    // id being confirmed.
    Session jog1(w->server.port(), w->tJog1);
    const json handed = jog1.call("CallBack", {"R", "PDJ", w->s(w->cmp), lent, "", "copia", ""}).json();
    ASSERT_EQ(handed["result"], "|X|");
    w->server.sql("UPDATE campanha.personagem SET ID_USU = " + w->s(w->jog2) + " WHERE ID = " + lent);
    // The right is checked before the confirmation is carried out; the other way round the row
    // would be gone although the caller was refused. This is a plain call, without cbSoon's wait,
    // so the refusal must come at once on both engines.
    EXPECT_EQ(jog1.call("CallBack", {"R", "PDJ", w->s(w->cmp), lent, "", "copia", handed["id"]}).status, 403);
    EXPECT_EQ(w->server.scalar("SELECT COUNT(*) FROM campanha.callback WHERE ID_DEST = " + lent), "1");

    struct Case {
        const char *what;
        std::string token, dest, idDest;
        int64_t cmp;
        std::string change;
        int status;
    };
    // The order matters, as the changes add up in one database. A character is moved into otherCmp
    // first, and the last case deletes that campaign. Its poll then answers 404 because the
    // campaign is gone, where the others answer 403 for a right that was lost.
    const Case cases[] = {
        {"the character is given to another player", w->tJog1, "PDJ", given, 0,
         "UPDATE campanha.personagem SET ID_USU = " + w->s(w->jog2) + " WHERE ID = " + given, 403},
        {"the character moves to another campaign", w->tJog1, "PDJ", moved, 0,
         "UPDATE campanha.personagem SET ID_CMP = " + w->s(w->otherCmp) + " WHERE ID = " + moved, 403},
        {"the character is deleted", w->tJog1, "PDJ", gone, 0, "DELETE FROM campanha.personagem WHERE ID = " + gone,
         403},
        {"the campaign gets another master", w->tMestre, "MST", "0", 0,
         "UPDATE campanha.campanha SET ID_USU = " + w->s(w->jog2) + " WHERE ID = " + w->s(w->cmp), 403},
        {"the campaign is deleted", w->tOutsider, "PDJ", w->s(w->perOther), w->otherCmp,
         "DELETE FROM campanha.campanha WHERE ID = " + w->s(w->otherCmp), 404},
    };
    for (const auto &c : cases) {
        // Repeated so that the caller is a known poller of a queue seen empty, the state in which
        // the server may answer without reading the database.
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(cb(c.token, "R", c.dest, c.idDest, "", c.cmp)["status"], 200) << c.what;
        w->server.sql(c.change);
        // cbSoon repeats the poll on PostgreSQL until this holds. Meanwhile the old right may
        // still get an empty answer, but no command.
        const auto refused = [&](const json &j) { return j["status"] == c.status; };
        EXPECT_EQ(cbSoon(refused, c.token, "R", c.dest, c.idDest, c.cmp)["status"], c.status) << c.what;
    }
    // Player two, given the first character, polls it now.
    EXPECT_EQ(cb(w->tJog2, "R", "PDJ", given)["status"], 200);
}

// A queue seen empty hands out a command queued afterwards at the next poll,
// whether this server or another process on the same database queued it.
TEST_F(ChannelTest, AQueueSeenEmptyHandsOutTheNextCommandAtOnce)
{
    const std::string p1 = w->s(w->per1);
    // Leaves the queue remembered as empty before the send. That memory has to give way to the new
    // command at the very next poll.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(cb(w->tJog1, "R", "PDJ", p1)["result"], "");
    EXPECT_EQ(cb(w->tMestre, "E", "PDJ", p1, "|UM|")["status"], 200);
    EXPECT_EQ(cb(w->tJog1, "R", "PDJ", p1)["result"], "|UM|");
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(cb(w->tJog1, "R", "PDJ", p1)["result"], "");
    // Written straight into the table, so this server's own send path never sees it, as with a
    // command that another process queued.
    w->server.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, ID_PER, COMANDO, ID_REM) VALUES ("
                  + w->s(w->cmp) + ", 'PDJ', " + p1 + ", " + p1 + ", '|DOIS|', " + w->s(w->mestre) + ")");
    const auto handed = [](const json &j) { return j["result"] != ""; };
    EXPECT_EQ(cbSoon(handed, w->tJog1, "R", "PDJ", p1)["result"], "|DOIS|");
    // The master's queue and the other player's were never touched.
    EXPECT_EQ(cb(w->tMestre, "R", "MST", "0")["result"], "");
    // A change to one queue must not make the others hand anything out.
    EXPECT_EQ(cb(w->tJog2, "R", "PDJ", w->s(w->per2))["result"], "");
}

// Half the pollers fetch with receipts, half without: a command held for one
// copy is never taken by another, and the confirmed ones leave the queue.
TEST_F(ChannelTest, ConcurrentPollersTakeEachCommandExactlyOnce)
{
    constexpr int kCommands = 400;
    constexpr int kPollers = 8;
    // Sends while the pollers are fetching, so hand-outs and new commands overlap.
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
        pollers.emplace_back([&, p] {
            Session s(w->server.port(), w->tMestre);
            // Pollers 0, 2, 4 and 6 use receipts, each under a copy name of its own. The odd ones
            // leave the two parameters out.
            const bool receipts = p % 2 == 0;
            std::string last;
            int empty = 0;
            // A poller stays while commands are still being sent. A command sets `empty` back to
            // 0, so once sending is over at least three polls follow the last one received, and
            // the first of them confirms it.
            while (sending || empty < 3) {
                json params = {"R", "MST", w->s(w->cmp), "0", ""};
                if (receipts) {
                    params.push_back("copia-" + std::to_string(p));
                    // Empty on the first poll, when there is nothing to confirm yet; afterwards
                    // the id from the previous answer.
                    params.push_back(last);
                }
                const auto r = s.call("CallBack", params);
                ASSERT_EQ(r.status, 200) << r.body;
                const json j = r.json();
                const std::string cmd = j["result"];
                // Falls back to "" when the answer carries no id, which the next poll sends as
                // nothing to confirm.
                last = j.value("id", "");
                if (cmd.empty()) {
                    ++empty;
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    continue;
                }
                empty = 0;
                // Taken after the call has returned, so the lock guards the shared set without
                // making the polls wait for one another.
                std::lock_guard lock(m);
                got.insert(cmd);
            }
        });
    // The sender is joined before the flag is lowered. Otherwise the pollers could leave while
    // commands were still to be queued.
    sender.join();
    sending = false;
    for (auto &t : pollers)
        t.join();
    // A multiset keeps repeats, so a command taken twice raises the size and one that was lost
    // lowers it. The counts below catch the case where one of each would cancel out.
    ASSERT_EQ(got.size(), size_t(kCommands));
    for (int i = 0; i < kCommands; ++i)
        EXPECT_EQ(got.count("|CMD|" + std::to_string(i) + "|"), 1u) << i;
    // Shows that the held commands were confirmed as well: a command fetched with a receipt stays
    // in the table until then.
    EXPECT_EQ(w->server.scalar("SELECT COUNT(*) FROM campanha.callback"), "0");
}

namespace {

// Loses one fetch in three on the way: half before the server sees it, half
// after it has answered.
class LossyLink : public ICallbackSink {
public:
    // A fixed seed gives the link the same series of draws on every run.
    LossyLink(int port, const std::string &token, unsigned seed) : m_session(port, token), m_rng(seed) {}
    // Throws a logic_error, which the test's catch of runtime_error does not swallow, so a send
    // through this link would surface as a failure.
    TRespostaCanal CallBack(const QString &, const QString &, const QString &, const QString &,
                            const QString &) override
    {
        throw std::logic_error("only fetches here");
    }
    TRespostaCanal Buscar(const QString &kind, const QString &idCmp, const QString &idDest,
                          const TRecibo &recibo) override
    {
        // One draw of six decides both places: 0 loses the request, 1 loses the answer, and 2 to 5
        // let the call through. It is drawn before the call, so a lost request never reaches the
        // server.
        const unsigned roll = m_rng() % 6;
        if (roll == 0)
            throw std::runtime_error("pedido perdido");
        const auto r = m_session.call("CallBack", {"R", kind.toStdString(), idCmp.toStdString(),
                                                   idDest.toStdString(), "", recibo.copia.toStdString(),
                                                   recibo.ultimo.toStdString()});
        if (r.status != 200)
            throw std::runtime_error(r.body);
        // By now the server has confirmed the last command and handed out the next, while the
        // caller learns of neither. Its next fetch repeats the old receipt and must be given the
        // same command again.
        if (roll == 1) {
            ++lostReplies;
            throw std::runtime_error("resposta perdida");
        }
        const json j = r.json();
        TRespostaCanal out;
        out.texto = QString::fromStdString(j["result"]);
        // Stays empty when nothing was handed out.
        out.id = QString::fromStdString(j.value("id", ""));
        if (j.contains("sender"))
            out.remetente = {QString::fromStdString(j["sender"]["id"]), j["sender"]["mestre"], true};
        return out;
    }
    int lostReplies = 0;

private:
    Session m_session;
    std::mt19937 m_rng;
};

}

TEST_F(ChannelTest, OverALossyLinkEveryCommandRunsExactlyOnce)
{
    constexpr int kCommands = 150;
    constexpr int kCopies = 3;   // the master's program open three times
    // Shared by the three copies, so a command run by two of them counts 2. It needs no lock
    // because the copies take turns on one thread.
    std::map<std::string, int> runs;
    struct Copy {
        std::unique_ptr<LossyLink> link;
        // Supplies the receipt that LossyLink::Buscar passes on, so it has to live as long as its
        // copy and not just for one fetch.
        Canal::TEntrega entrega;
        Canal::TDespachante despachante{QStringLiteral("Teste.Retorno")};
    };
    std::vector<Copy> copies(kCopies);
    for (int k = 0; k < kCopies; ++k) {
        // Seeds 7, 8 and 9: the copies lose different calls, yet the same draws come back in each
        // run.
        copies[size_t(k)].link = std::make_unique<LossyLink>(w->server.port(), w->tMestre, 7u + unsigned(k));
        // Field 0 is the key, so it has to differ for each command. The sender puts the running
        // number there.
        copies[size_t(k)].despachante.Registrar({"CMD"}, [&](const Canal::TComando &c, const TRemetente &) {
            ++runs[c.Campo(0).toStdString()];
        });
    }
    Session sender(w->server.port(), w->tJog1);
    const QString cmp = QString::number(w->cmp);
    int queued = 0;
    // A bound in place of an endless loop: a command that never arrives ends in a failed assertion
    // and not in a hang.
    for (int round = 0; round < 2000; ++round) {
        // Two commands a round, so the 150 are queued over the first 75 rounds and sends mix with
        // the losses.
        for (int i = 0; i < 2 && queued < kCommands; ++i, ++queued)
            sender.ok("CallBack", {"E", "MST", w->s(w->cmp), "0", "|CMD|" + std::to_string(queued) + "|"});
        for (auto &c : copies) {
            try {
                // When Buscar throws, Despachar is not reached, so a lost answer runs nothing in
                // that round.
                c.despachante.Despachar(c.entrega.Buscar(*c.link, "MST", cmp, "0"));
            } catch (const std::runtime_error &) {
                // The poller's next tick tries again.
            }
        }
        // Having run every command is not enough: the last ones may still wait for a confirmation.
        // The table is read last, so the query is made just when the two cheap checks hold.
        if (queued == kCommands && runs.size() == size_t(kCommands)
            && w->server.scalar("SELECT COUNT(*) FROM campanha.callback") == "0")
            break;
    }
    ASSERT_EQ(runs.size(), size_t(kCommands));
    for (const auto &[cmd, n] : runs)
        EXPECT_EQ(n, 1) << cmd;
    EXPECT_EQ(w->server.scalar("SELECT COUNT(*) FROM campanha.callback"), "0");
    int lost = 0;
    for (const auto &c : copies)
        lost += c.link->lostReplies;
    // Guards the test itself: without enough answers lost after the server had acted, the exact
    // counts above would prove little.
    EXPECT_GT(lost, 10);
}

TEST_F(ChannelTest, ReceiptParameters)
{
    struct Case {
        // What follows the five usual parameters: the copy's name, then the id of the last command
        // it received.
        json extra;
        int status;
    };
    // Either value may be empty or left out, and spaces around the number are accepted. A space
    // inside the name, a name of 65 characters, an id that is not a number or is negative, and a
    // third extra value are each answered 400.
    const Case cases[] = {
        {{"", ""}, 200},                         // no copy: fetched the old way
        {{"a1-B_{x}"}, 200},
        {{"c", " 12 "}, 200},
        {{"com espaço", ""}, 400},
        {{std::string(65, 'a'), ""}, 400},
        {{"c", "x"}, 400},
        {{"c", "-1"}, 400},
        {{"c", "1", "a mais"}, 400},
    };
    for (const auto &c : cases) {
        json params = {"R", "MST", w->s(w->cmp), "0", ""};
        for (const auto &e : c.extra)
            params.push_back(e);
        Session s(w->server.port(), w->tMestre);
        const auto r = s.call("CallBack", params);
        EXPECT_EQ(r.status, c.status) << params.dump() << ": " << r.body;
    }
}

// Hand-outs and confirmations against the queue itself, on a clock the test moves.
TEST(ChannelReceipts, AHeldCommandWaitsForItsCopyOrItsLeaseToRunOut)
{
    QTemporaryDir dir;
    srv::SqliteStorage storage(dir.path().toStdString());
    int64_t cmp = 0;
    {
        auto c = storage.acquire();
        c->exec("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (1, 'C')", {});
        cmp = c->lastInsertId();
    }
    int64_t now = 1'000'000;
    // The channel asks the lambda for the time, so changing `now` moves its clock without waiting.
    // A hand-out is held for 1000 of the same units.
    srv::Channel ch(storage, [&] { return now; }, 1000);
    // User 1 is the ID_USU of the campaign inserted above, which makes this caller its master.
    const srv::Caller mestre{1, 0, 1};
    const std::string id = std::to_string(cmp);
    // Fetches as the named copy, confirming command `ack` first. 0 confirms nothing.
    auto fetch = [&](const char *copy, int64_t ack) {
        return ch.call(mestre, "R", "MST", id, "0", "", srv::Receipt{copy, ack});
    };
    ch.call(mestre, "E", "MST", id, "0", "|UM|");
    ch.call(mestre, "E", "MST", id, "0", "|DOIS|");

    const srv::Fetched um = fetch("A", 0);
    EXPECT_EQ(um.command, "|UM|");
    EXPECT_EQ(fetch("A", 0).id, um.id) << "an answer lost: the same copy gets it again";
    const srv::Fetched dois = fetch("B", 0);
    EXPECT_EQ(dois.command, "|DOIS|") << "another copy passes over the held command";
    // B's confirmation names A's command and is ignored. B has not confirmed its own either, so it
    // gets |DOIS| again.
    EXPECT_EQ(fetch("B", um.id).id, dois.id) << "a copy cannot confirm what it was not handed";
    EXPECT_EQ(ch.call(mestre, "R", "MST", id, "0", "").command, "") << "nor can a fetch without a receipt take it";
    // |UM| is confirmed and leaves the queue. |DOIS| is still held for B, so there is nothing to
    // give A.
    EXPECT_EQ(fetch("A", um.id).command, "");

    // Exactly one lease after the hand-outs at 1,000,000, which is already enough for |DOIS| to
    // pass to A.
    now += 1000;   // B fell silent for a whole lease
    EXPECT_EQ(fetch("A", 0).id, dois.id);
    // A holds the command now, so B's confirmation neither removes it nor brings B another one.
    EXPECT_EQ(fetch("B", dois.id).command, "") << "B's late word no longer counts";
    EXPECT_EQ(fetch("A", dois.id).command, "");
    // Both commands left the table by the confirmations of the copy that held them at the time.
    EXPECT_EQ(srv::valueInt(*storage.acquire()->scalar("SELECT COUNT(*) FROM campanha.callback")), 0);
}

// Many queues polled at once are claimed together: each poll hands out its
// own queue's command once, and a queue a live process holds stays its own.
TEST(ChannelClaims, QueuesPolledTogetherAreClaimedTogetherAndALiveHoldersAreLeftAlone)
{
    QTemporaryDir dir;
    ScratchDatabase db(dir.path().toStdString());
    const auto storagePtr = db.open();
    srv::Storage &storage = *storagePtr;
    // Stands for another process's connection: alive all along.
    auto other = db.open();
    // Kept until the end of the test: on PostgreSQL the claims below carry this connection's
    // backend pid, which has to stay alive.
    auto otherConnection = other->acquire();
    // Goes into SESSAO. On SQLite it is this process's own id, which is alive for as long as the
    // test runs.
    const int64_t alive = onPostgres() ? srv::valueInt(*otherConnection->scalar("SELECT pg_backend_pid()"))
                                       : int64_t(::getpid());
    constexpr int kCharacters = 40;
    int64_t cmp = 0;
    // Index 0 is the master's queue and 1 to 40 are the characters', which is why `dest` below can
    // tell the kind from the index.
    std::vector<std::string> queues{"0"};   // the master's, then each character's
    {
        auto c = storage.acquire();
        c->exec("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (1, 'C')", {});
        cmp = c->lastInsertId();
        for (int i = 0; i < kCharacters; ++i) {
            c->exec("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (2, ?, 'PDJ', 'P')",
                    {srv::Value(cmp)});
            queues.push_back(std::to_string(c->lastInsertId()));
        }
        // Every fifth character's queue is served by another live process on this folder.
        for (size_t i = 1; i < queues.size(); i += 5)
            c->exec("INSERT INTO campanha.canal_dono (ID_CMP, DEST, ID_DEST, PROCESSO, ATE, SESSAO)"
                    " VALUES (?, 'PDJ', ?, 'outro', 9000000000000, ?)",
                    {srv::Value(cmp), srv::Value(int64_t(std::stoll(queues[i]))), srv::Value(alive)});
    }
    // Atomic because the polling threads read the clock through the channel.
    std::atomic<int64_t> now{1'000'000};
    srv::Channel ch(storage, [&] { return now.load(); });
    const srv::Caller mestre{1, 0, 1};
    const std::string id = std::to_string(cmp);
    const auto dest = [&](size_t i) { return i ? "PDJ" : "MST"; };
    for (int round = 0; round < 3; ++round) {
        const std::string cmd = "|R|" + std::to_string(round) + "|";
        // Queues one command in each of the 41 queues, with a text that differs from round to
        // round.
        ch.call(mestre, "L", "GRP", id, "", cmd);
        std::vector<std::string> got(queues.size());
        std::atomic<size_t> ready{0};
        std::vector<std::thread> pollers;
        for (size_t i = 0; i < queues.size(); ++i)
            pollers.emplace_back([&, i] {
                // A starting line: each thread counts itself in and spins until all 41 are there,
                // so the polls begin close together and their claims can be taken as a group.
                for (++ready; ready < queues.size();)
                    std::this_thread::yield();
                // Each thread writes its own element and the vector does not grow, so no lock is
                // needed.
                got[i] = ch.call(mestre, "R", dest(i), id, queues[i], "").command;
            });
        for (auto &t : pollers)
            t.join();
        for (size_t i = 0; i < queues.size(); ++i) {
            // Picks the same indexes as the loop that wrote the foreign claims: 1, 6, 11 and so on
            // to 36, which is 8 queues or 40 / 5.
            const bool held = i % 5 == 1;
            EXPECT_EQ(got[i], held ? "" : cmd) << "round " << round << ", queue " << queues[i];
            // Empty for both kinds: an own queue has given out its one command, and a held one
            // gives out nothing here.
            EXPECT_EQ(ch.call(mestre, "R", dest(i), id, queues[i], "").command, "") << queues[i];
        }
        auto c = storage.acquire();
        // Filtered by this round's command, since the held queues also keep those of the earlier
        // rounds.
        EXPECT_EQ(srv::valueInt(*c->scalar("SELECT COUNT(*) FROM campanha.callback WHERE COMANDO = ?",
                                            {srv::Value(cmd)})),
                  kCharacters / 5)
            << "only the held queues keep the command";
        EXPECT_EQ(srv::valueInt(*c->scalar("SELECT COUNT(*) FROM campanha.canal_dono WHERE PROCESSO = 'outro'")),
                  kCharacters / 5);
        // 41 queues less the 8 held ones leaves 33 claims. A higher number would mean that a queue
        // was claimed twice.
        EXPECT_EQ(srv::valueInt(*c->scalar("SELECT COUNT(*) FROM campanha.canal_dono WHERE PROCESSO <> 'outro'")),
                  int64_t(queues.size()) - kCharacters / 5);
        // The foreign claims run to 9000000000000 and so outlast this step of the clock.
        now += srv::Channel::kClaimMs;   // every claim of this process lapses: claimed afresh next round
    }
}

// A queue this process serves that another process queued into is read again
// under the claim it holds; the claim is written again only once it nears its end.
TEST(ChannelClaims, AQueueAnotherProcessQueuedIntoIsReadAgainUnderTheClaimItHolds)
{
    QTemporaryDir dir;
    ScratchDatabase db(dir.path().toStdString());
    const auto mine = db.open();
    // A second storage on the same database, so what `other` sends does not pass through the
    // memory of `ch`.
    const auto theirs = db.open();
    int64_t cmp = 0;
    {
        auto c = mine->acquire();
        c->exec("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (1, 'C')", {});
        cmp = c->lastInsertId();
    }
    std::atomic<int64_t> now{1'000'000};
    srv::Channel ch(*mine, [&] { return now.load(); });
    srv::Channel other(*theirs, [&] { return now.load(); });   // another process's
    const srv::Caller mestre{1, 0, 1};
    const std::string id = std::to_string(cmp);
    // Needs no filter: the master's queue is the only one polled in this test, so the table holds
    // a single claim.
    const auto claimedUntil = [&] {
        return srv::valueInt(*mine->acquire()->scalar("SELECT ATE FROM campanha.canal_dono"));
    };
    // What the other process queued reaches this one's memory once its notice does.
    const auto next = [&] {
        std::string got;
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
             got.empty() && std::chrono::steady_clock::now() < until;)
            got = ch.call(mestre, "R", "MST", id, "0", "").command;
        return got;
    };
    ch.call(mestre, "E", "MST", id, "0", "|UM|");
    ASSERT_EQ(next(), "|UM|");
    const int64_t claimed = claimedUntil();
    // A new claim runs for kClaimMs from the channel's clock at the moment it is taken.
    EXPECT_EQ(claimed, now + srv::Channel::kClaimMs);

    // Moves the clock so that a claim written again would show: its end would be 1000 later than
    // `claimed`.
    now += 1000;
    other.call(mestre, "E", "MST", id, "0", "|DOIS|");
    EXPECT_EQ(next(), "|DOIS|");
    EXPECT_EQ(claimedUntil(), claimed) << "a claim that holds well ahead is not written again";

    // The clock now stands kClaimMs / 2 + 1000 past the claim, which leaves it less than half of
    // its time.
    now += srv::Channel::kClaimMs / 2;
    other.call(mestre, "E", "MST", id, "0", "|TRES|");
    EXPECT_EQ(next(), "|TRES|");
    // The renewal counts from the present clock and not from the old end.
    EXPECT_EQ(claimedUntil(), now + srv::Channel::kClaimMs) << "renewed as its end nears";
    EXPECT_EQ(ch.call(mestre, "R", "MST", id, "0", "").command, "");
}

TEST_F(ChannelTest, QueuedCommandsSurviveARestartInOrder)
{
    for (int i = 0; i < 3; ++i)
        cb(w->tJog1, "E", "MST", "0", "|N|" + std::to_string(i) + "|");
    // Stop and start keep the same data, so the three commands must come back from the database,
    // in the order they were sent.
    w->server.stop();
    w->server.start();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cb(w->tMestre, "R", "MST", "0")["result"], "|N|" + std::to_string(i) + "|");
    EXPECT_EQ(cb(w->tMestre, "R", "MST", "0")["result"], "");
}

TEST_F(ChannelTest, AllyCommandGoesToItsOwnersPoller)
{
    // The ally belongs to player two, which is what decides where its commands go.
    const auto ally = w->server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES ("
                                       + w->s(w->jog2) + ", " + w->s(w->cmp) + ", 'ALI', 'Lobo')");
    EXPECT_EQ(cb(w->tMestre, "E", "ALI", w->s(ally), "|ROLA|")["status"], 200);
    // Player two polls with the id of the player's own character and still receives the command
    // that was addressed to the ally.
    EXPECT_EQ(cb(w->tJog2, "R", "PDJ", w->s(w->per2))["result"], "|ROLA|");
    EXPECT_EQ(cb(w->tJog1, "R", "PDJ", w->s(w->per1))["result"], "");
}

// The writer's transaction is run again when another process changed a row it
// changes; on PostgreSQL only then. Two processes sending to one campaign each
// read its queued bytes and write into it: that alone fails neither.
TEST(ChannelWrites, RunAgainForARowAnotherProcessChangedNotForRowsOnlyRead)
{
    QTemporaryDir dir;
    ScratchDatabase db(dir.path().toStdString());
    const auto mine = db.open();
    const auto theirs = db.open();   // another process's
    auto c = mine->acquire();
    auto other = theirs->acquire();
    const std::string queued = "SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = 1";
    // Adds a row for another addressee of the same campaign. It raises the count that the first
    // transaction reads but leaves the row it updates alone.
    const auto send = [](srv::Connection &on) {
        on.exec("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (1, 'PDJ', 7, '|A|')", {});
    };
    c->exec("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (1, 'MST', 0, '|A|')", {});
    // The row that the transactions below update, found before any other row is added.
    const srv::Value held = *c->scalar("SELECT ID FROM campanha.callback WHERE DEST = 'MST'");
    const auto handedTo = [&] {
        return srv::valueText(*c->scalar("SELECT ENTREGUE_A FROM campanha.callback WHERE ID = ?", {held}));
    };

    int runs = 0;
    // The body may be run more than once, so whatever it does besides its SQL must bear repeating.
    // Here `runs` counts the passes.
    c->guardedWriteTransaction([&] {
        ++runs;
        // Read before the other process writes, so the transaction has already seen a count that
        // is about to become out of date.
        c->scalar(queued);
        // Interferes on the first pass alone. Doing so on each pass would make every retry meet a
        // new change.
        if (runs == 1)
            other->writeTransaction([&] {
                other->scalar(queued);
                send(*other);
            });
        c->exec("UPDATE campanha.callback SET ENTREGUE_A = 'a' WHERE ID = ?", {held});
    });
    EXPECT_EQ(runs, onPostgres() ? 1 : 2) << "SQLite takes one writer at a time anyway";
    EXPECT_EQ(handedTo(), "a");
    // The row from the start and the other process's one. A second pass on SQLite adds no further
    // row.
    EXPECT_EQ(srv::valueInt(*c->scalar(queued)), 2);

    // A hand-out another process made meanwhile is never written over.
    runs = 0;
    c->guardedWriteTransaction([&] {
        ++runs;
        c->scalar("SELECT ENTREGUE_A FROM campanha.callback WHERE ID = ?", {held});
        // This time the other process changes the very row that the transaction has read and is
        // about to write, so both engines must run the body again.
        if (runs == 1)
            other->exec("UPDATE campanha.callback SET ENTREGUE_A = 'b' WHERE ID = ?", {held});
        // Appending shows which value the write was built on: the second pass finds 'b' and makes
        // "bc", while writing over it from the first read would have left "ac".
        c->exec("UPDATE campanha.callback SET ENTREGUE_A = ENTREGUE_A || 'c' WHERE ID = ?", {held});
    });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(handedTo(), "bc");
}

// Calls handed to the writer together read their rights, characters, queued
// bytes and groups for the whole batch at once: each still gets its own
// answer, in order, and a campaign's queue stays bounded across the batch. A
// hand-out whose row went meanwhile (a discarded command) gives way to the
// command behind it in the same answer.
TEST(ChannelWrites, CallsOfOneBatchEachGetTheirOwnAnswer)
{
    QTemporaryDir dir;
    ScratchDatabase db(dir.path().toStdString());
    const auto storage = db.open();
    int64_t cmp = 0, per = 0, stranger = 0;
    {
        auto c = storage->acquire();
        c->exec("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (1, 'C')", {});
        cmp = c->lastInsertId();
        c->exec("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (3, 'D')", {});
        const int64_t other = c->lastInsertId();
        c->exec("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (2, ?, 'PDJ', 'P')",
                {srv::Value(cmp)});
        per = c->lastInsertId();
        c->exec("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (3, ?, 'PDJ', 'Q')",
                {srv::Value(other)});
        // A character of the other campaign, for the call that must answer 404 although the
        // character exists.
        stranger = c->lastInsertId();
    }
    srv::Channel ch(*storage);
    ch.setLimits(1000, 100);   // the campaign's queue holds 100 bytes
    // Users 1, 2 and 3 are the campaign's master, its player and the master of the other campaign,
    // as inserted above.
    const srv::Caller mestre{1, 0, 1}, jogador{2, 0, 2}, estranho{3, 0, 3};
    const std::string id = std::to_string(cmp), idPer = std::to_string(per);
    struct Call {
        srv::Caller who;
        std::string op, dest, cmp, idDest, cmd;
        int status;
    };
    // The bytes add up in order: 40, then 2 x 25 for the group makes 90. Another 20 would make 110
    // and is refused, and a refused call uses up nothing, so the last 10 still fit at exactly 100.
    // The status of a call therefore depends on those before it, and the order must be kept.
    const std::vector<Call> calls = {
        {jogador, "E", "MST", id, "0", std::string(40, 'a'), 200},
        {estranho, "E", "MST", id, "0", "|X|", 403},
        {mestre, "E", "PDJ", id, std::to_string(stranger), "|X|", 404},
        {mestre, "E", "MST", "999999", "0", "|X|", 404},
        {mestre, "L", "GRP", id, "", std::string(25, 'b'), 200},   // two queues: 90 bytes in all
        {jogador, "E", "MST", id, "0", std::string(20, 'c'), 429},
        {mestre, "E", "PDJ", id, idPer, std::string(10, 'd'), 200},   // 100: still within
    };
    // Sized once and never grown, as the callbacks keep a reference to it. The test waits for all
    // the answers before it goes away.
    std::vector<std::promise<int>> answered(calls.size());
    std::vector<std::function<void()>> starts;
    for (size_t i = 0; i < calls.size(); ++i) {
        const Call &c = calls[i];
        // `later` gives back a function that starts the call. Collecting them all first lets the
        // loop below start them back to back, so that they can share a batch.
        starts.push_back(ch.later(c.who, c.op, c.dest, c.cmp, c.idDest, c.cmd, std::nullopt,
                                  [&answered, i](std::exception_ptr e, const srv::Fetched &) {
                                      int status = 200;
                                      try {
                                          // A null pointer means that the call succeeded.
                                          // Otherwise the error is thrown again here to read its
                                          // status.
                                          if (e)
                                              std::rethrow_exception(e);
                                      } catch (const srv::MethodError &m) {
                                          status = m.status;
                                      } catch (...) {
                                          status = 500;
                                      }
                                      // Called once for each promise: a second answer to the same
                                      // call would throw.
                                      answered[i].set_value(status);
                                  }));
        ASSERT_TRUE(starts.back()) << "a send always goes to the writer";
    }
    for (const auto &start : starts)
        start();
    // get() blocks until the callback has run, so this loop is also the wait for the batch.
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(answered[i].get_future().get(), calls[i].status) << "call " << i;

    const auto poll = [&](const srv::Caller &who, const char *dest, const std::string &idDest,
                          std::optional<srv::Receipt> receipt = std::nullopt) {
        return ch.call(who, "R", dest, id, idDest, "", receipt);
    };
    EXPECT_EQ(poll(mestre, "MST", "0").command, std::string(40, 'a'));
    // The b's come right after the a's: the refused calls, the 20 c's among them, left nothing in
    // the master's queue.
    EXPECT_EQ(poll(mestre, "MST", "0").command, std::string(25, 'b'));
    EXPECT_EQ(poll(mestre, "MST", "0").command, "");
    // Has room just because the master's 65 bytes were fetched first: 35 are left, and these 3
    // make 38 of the 100 allowed.
    ch.call(mestre, "E", "PDJ", id, idPer, "|E|");

    // Receipt id 0 confirms nothing, so the b's are handed out and held for copy A. The d's and
    // |E| wait behind them.
    const srv::Fetched b = poll(jogador, "PDJ", idPer, srv::Receipt{"A", 0});
    EXPECT_EQ(b.command, std::string(25, 'b'));
    // Deleted through the storage and not through the channel, which is not told that the row is
    // gone.
    storage->acquire()->exec("DELETE FROM campanha.callback WHERE COMANDO = ?", {srv::Value(std::string(10, 'd'))});
    // The d's hand-out finds no row: the same poll hands out the command behind it.
    const srv::Fetched next = poll(jogador, "PDJ", idPer, srv::Receipt{"A", b.id});
    EXPECT_EQ(next.command, "|E|");
    EXPECT_EQ(poll(jogador, "PDJ", idPer, srv::Receipt{"A", next.id}).command, "");
    // Confirmed, fetched or deleted, no command is left over from the batch or from the send after
    // it.
    EXPECT_EQ(srv::valueInt(*storage->acquire()->scalar("SELECT COUNT(*) FROM campanha.callback")), 0);
}
