// One client statement may not take the server's memory or time: values have a
// length limit, statements a time budget, answers a cap, and slow statements
// leave workers free for sign-in.
#include "RawSocket.h"
#include "World.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <set>
#include <thread>
#include <vector>

using namespace test;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

class WorkLimitsTest : public WorldSuite<WorkLimitsTest> {
public:
    // One user sends every statement here: his share is the whole SQL half.
    static constexpr const char *kSettings = "statement_timeout_ms = 1000\nmax_answer = 1048576\nmax_sql_per_user = 8\n";

protected:
    // Select(fields) on the master's own campaign row.
    static HttpReply select(const std::string &fields)
    {
        Session master(world->server.port(), world->tMestre);
        return master.call("Select", {fields, "campanha", "campanha", "ID = " + world->s(world->cmp), ""});
    }
};

std::string replace(const std::string &x, const std::string &from, const std::string &to)
{
    return "REPLACE(" + x + ", '" + from + "', '" + to + "')";
}

std::string quoted(size_t n, char c)
{
    return "'" + std::string(n, c) + "'";
}

// 900 x 1000 x 1000 characters from a 3 KB statement.
std::string nineHundredMillion()
{
    return "LENGTH(" + replace(replace(quoted(900, 'x'), "x", std::string(1000, 'y')), "y", std::string(1000, 'z'))
        + ")";
}

// Nine million characters rewritten `passes` times: seconds of work, never a long value.
std::string slow(int passes)
{
    std::string e = replace(replace(quoted(100, 'a'), "a", std::string(300, 'a')), "a", std::string(300, 'a'));
    for (int i = 0; i < passes; ++i)
        e = i % 2 ? replace(e, "b", "a") : replace(e, "a", "b");
    return "LENGTH(" + e + ")";
}

long highWaterKiB(int64_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

bool refused(const HttpReply &r)
{
    return r.status >= 400 && r.json().contains("error");
}

struct Timed {
    HttpReply reply;
    std::chrono::milliseconds took;
};

Timed timed(const std::function<HttpReply()> &f)
{
    const auto t0 = Clock::now();
    HttpReply r = f();
    return {r, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0)};
}

}

TEST_F(WorkLimitsTest, TheNineHundredMillionCharacterStatementIsRefusedWithMemoryBounded)
{
    std::vector<std::future<Timed>> calls;
    for (int i = 0; i < 4; ++i)
        calls.push_back(std::async(std::launch::async, [] { return timed([] { return select(nineHundredMillion()); }); }));
    // The budget, plus one last call over at most 16 MiB. PostgreSQL looks for the cancel
    // only between the pieces its REPLACE builds: four of these side by side, straight from
    // psql with the same timeout, end at 1.2 s or now and then at 6-8 s, so there the bound
    // is what the database itself keeps.
    const auto limite = onPostgres() ? 10000ms : 2500ms;
    for (auto &c : calls) {
        const Timed t = c.get();
        EXPECT_TRUE(refused(t.reply)) << t.reply.status << " " << t.reply.body.substr(0, 200);
        EXPECT_LT(t.took, limite);
        std::printf("900-million-character statement refused after %lld ms\n", (long long)t.took.count());
    }
    const long kib = highWaterKiB(world->server.pid());
    std::printf("server memory high-water mark: %ld KiB\n", kib);
    EXPECT_GT(kib, 0);
    EXPECT_LT(kib, 600 * 1024);   // the four statements unbounded would take 7 GB
    EXPECT_EQ(select("NOME").status, 200);
}

TEST_F(WorkLimitsTest, SlowStatementsAreCutAtTheirBudgetAndSignInStillAnswers)
{
    // Twice as many as the workers that take client SQL.
    std::vector<std::future<Timed>> calls;
    for (int i = 0; i < 8; ++i)
        calls.push_back(std::async(std::launch::async, [] { return timed([] { return select(slow(24)); }); }));
    std::this_thread::sleep_for(200ms);
    const Timed signIn = timed([] {
        HttpClient http(world->server.port());
        return callMethod(http, "Entrar", {"jog1@example.com", "senha-jog1"});
    });
    EXPECT_EQ(signIn.reply.status, 200);
    std::printf("sign-in beside 8 slow statements: %lld ms\n", (long long)signIn.took.count());
    for (auto &c : calls) {
        const Timed t = c.get();
        EXPECT_TRUE(refused(t.reply)) << t.reply.status << " " << t.reply.body.substr(0, 200);
        // One budget of waiting for a free worker, one of running.
        EXPECT_LT(t.took, 5000ms);
        // Sign-in, sent 200 ms after them, never waited behind a slow statement.
        EXPECT_LT(signIn.took + 200ms, t.took);
        std::printf("slow statement refused after %lld ms\n", (long long)t.took.count());
    }
}

TEST_F(WorkLimitsTest, AnAnswerPastTheCapIsRefused)
{
    const std::string nineHundredK = replace(quoted(900, 'x'), "x", std::string(1000, 'y'));
    EXPECT_EQ(select(nineHundredK).status, 200);
    EXPECT_TRUE(refused(select(nineHundredK + ", " + nineHundredK)));
}

TEST(WorkShares, EachUserHasAShareOfTheStatementsAndTheQueueIsBounded)
{
    // Two workers take client SQL; one statement each user, one waiting in all.
    World w("workers = 4\nmax_sql_per_user = 1\nmax_sql_queue = 1\nstatement_timeout_ms = 1000\n");
    const auto slowSelect = [&w](const std::string &token, int64_t cmp) {
        return std::async(std::launch::async, [&w, token, cmp] {
            Session s(w.server.port(), token);
            return s.call("Select", {slow(24), "campanha", "campanha", "ID = " + w.s(cmp), ""});
        });
    };
    const auto statuses = [](std::vector<std::future<HttpReply>> &calls) {
        std::multiset<int> out;
        for (auto &c : calls) {
            const HttpReply r = c.get();
            out.insert(r.status);
            if (r.status != 400)
                EXPECT_NE(r.body.find("Tente novamente em instantes."), std::string::npos) << r.body;
        }
        return out;
    };

    // Each user's session is known to the server first: a session read on its first
    // call would let a user's first statement end before his second is even taken.
    for (const std::string &t : {w.tMestre, w.tJog1, w.tJog2})
        Session(w.server.port(), t).ok("Select", {"NOME", "campanha", "campanha", "ID = " + w.s(w.cmp), ""});

    // A second statement of one user is refused at once; another user's runs.
    std::vector<std::future<HttpReply>> calls;
    calls.push_back(slowSelect(w.tMestre, w.cmp));
    calls.push_back(slowSelect(w.tMestre, w.cmp));
    Session jog1(w.server.port(), w.tJog1);
    EXPECT_NE(jog1.ok("Select", {"NOME", "campanha", "campanha", "ID = " + w.s(w.cmp), ""}).dump().find("Campanha A"),
              std::string::npos);
    EXPECT_EQ(statuses(calls), (std::multiset<int>{400, 429}));   // cut at its budget, and refused

    // Two running and one waiting: a fourth user's statement is refused at once.
    calls.clear();
    calls.push_back(slowSelect(w.tMestre, w.cmp));
    calls.push_back(slowSelect(w.tJog1, w.cmp));
    calls.push_back(slowSelect(w.tJog2, w.cmp));
    calls.push_back(slowSelect(w.tOutsider, w.otherCmp));
    EXPECT_EQ(statuses(calls), (std::multiset<int>{400, 400, 400, 503}));
}

namespace {

// Sends a Select from `from` over a socket with a small receive buffer and reads
// only the answer's status line: the rest waits in the server. The socket stays open in fd.
// `blanks` pads the request's body.
int selectUnread(int port, const char *from, const std::string &token, const json &params, int &fd, size_t blanks = 0)
{
    fd = dial(port, from, 4096);
    if (fd < 0)
        return -1;
    const std::string body = "[" + std::string(blanks, ' ') + params.dump().substr(1);
    const std::string req = "POST /datasnap/rest/TMetodos/Select HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token
        + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    ::send(fd, req.data(), req.size(), MSG_NOSIGNAL);
    std::string in;
    char c;
    while (in.find("\r\n") == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 30000) <= 0 || ::recv(fd, &c, 1, 0) != 1)
            return 0;
        in += c;
    }
    return statusOf(in);
}

}

TEST(AnswerShares, AnswersWaitingToBeReadAreBoundedPerUserAndPerAddress)
{
    // Answers of 5 MB each; the socket buffers hold at most 4 MiB of one.
    World w("max_reply_queue_per_user = 12582912\nmax_reply_queue_per_address = 16777216\n");
    const auto params = [&w](int millions) {
        return json{replace(quoted(size_t(millions) * 1000, 'x'), "x", std::string(1000, 'y')), "campanha", "campanha",
                    "ID = " + w.s(w.cmp), ""};
    };
    // One answer may hold 8 MiB.
    Session master(w.server.port(), w.tMestre);
    const HttpReply big = master.call("Select", params(9));
    EXPECT_EQ(big.status, 413);
    EXPECT_NE(big.body.find("Peça menos dados de uma vez."), std::string::npos) << big.body.substr(0, 200);

    std::vector<int> fds;
    const auto unread = [&](const char *from, const std::string &token) {
        int fd = -1;
        const int status = selectUnread(w.server.port(), from, token, params(5), fd);
        fds.push_back(fd);
        return status;
    };
    EXPECT_EQ(unread("127.0.0.1", w.tMestre), 200);
    EXPECT_EQ(unread("127.0.0.1", w.tMestre), 200);
    EXPECT_EQ(unread("127.0.0.1", w.tMestre), 503);   // the user's share is taken
    EXPECT_EQ(unread("127.0.0.1", w.tJog1), 200);
    EXPECT_EQ(unread("127.0.0.1", w.tJog1), 503);     // the address's share is taken
    EXPECT_EQ(unread("127.0.0.2", w.tJog1), 200);

    // Answers dropped with their connections give the shares back.
    for (int fd : fds)
        ::close(fd);
    int status = 0;
    for (int i = 0; i < 100 && status != 200; ++i)
        if ((status = master.call("Select", params(1)).status) != 200)
            std::this_thread::sleep_for(100ms);
    EXPECT_EQ(status, 200);
}

TEST(AnswerShares, AnswersWaitingToBeReadAreBoundedForTheWholeServer)
{
    // Each user and each address well within its share; the server's bound is two answers.
    World w("max_reply_queue = 11534336\n");
    const auto params = [&w](int millions) {
        return json{replace(quoted(size_t(millions) * 1000, 'x'), "x", std::string(1000, 'y')), "campanha", "campanha",
                    "ID = " + w.s(w.cmp), ""};
    };
    std::vector<int> fds;
    const auto unread = [&](const char *from, const std::string &token) {
        int fd = -1;
        const int status = selectUnread(w.server.port(), from, token, params(5), fd);
        fds.push_back(fd);
        return status;
    };
    EXPECT_EQ(unread("127.0.0.2", w.tMestre), 200);
    EXPECT_EQ(unread("127.0.0.3", w.tJog1), 200);
    EXPECT_EQ(unread("127.0.0.4", w.tJog2), 503);
    Session master(w.server.port(), w.tMestre);
    const HttpReply refused = master.call("Select", params(2));
    EXPECT_EQ(refused.status, 503);
    EXPECT_NE(refused.body.find("Tente novamente em instantes."), std::string::npos) << refused.body;

    for (int fd : fds)
        ::close(fd);
    int status = 0;
    for (int i = 0; i < 100 && status != 200; ++i)
        if ((status = master.call("Select", params(2)).status) != 200)
            std::this_thread::sleep_for(100ms);
    EXPECT_EQ(status, 200);
}

namespace {

long residentKiB(int64_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

}

// The server-wide bound is what the unread answers hold in the server's memory, not only
// their text: a call whose answer waits keeps what came with it as well.
TEST(AnswerShares, TheServerWideBoundHoldsInTheServersMemory)
{
    // The sanitizer's quarantine would count freed memory as held.
    const char *antes = std::getenv("ASAN_OPTIONS");
    const std::string asanAntes = antes ? antes : "";
    ::setenv("ASAN_OPTIONS", (asanAntes + (asanAntes.empty() ? "" : ":") + "quarantine_size_mb=0").c_str(), 1);
    constexpr size_t kBound = 32u * 1024 * 1024;
    World w("max_reply_queue = " + std::to_string(kBound) + "\n");
    ::setenv("ASAN_OPTIONS", asanAntes.c_str(), 1);
    // Answers of five million characters, more than the socket buffers take of one, to
    // calls of as many.
    const json params{replace(quoted(5000, 'x'), "x", std::string(1000, 'y')) + " AS V", "campanha", "campanha",
                      "ID = " + w.s(w.cmp), ""};
    const std::string tokens[] = {w.tMestre, w.tJog1, w.tJog2, w.tOutsider};
    // Every worker has made such answers before: what it keeps aside is in the figure before.
    {
        std::vector<std::future<HttpReply>> calls;
        for (int i = 0; i < 4; ++i)
            calls.push_back(std::async(std::launch::async, [&w, &tokens, &params, i] {
                return Session(w.server.port(), tokens[i % 4]).call("Select", params);
            }));
        for (auto &c : calls)
            EXPECT_EQ(c.get().status, 200);
    }
    const long before = residentKiB(w.server.pid());
    std::vector<int> fds;
    int held = 0;
    for (int i = 0; i < 40; ++i) {
        int fd = -1;
        const std::string from = "127.0.0." + std::to_string(2 + i);
        const int status = selectUnread(w.server.port(), from.c_str(), tokens[i % 4], params, fd, 5000000);
        fds.push_back(fd);
        if (status == 503)
            break;
        ASSERT_EQ(status, 200);
        ++held;
    }
    const long after = residentKiB(w.server.pid());
    const double growth = double(after - before) * 1024;
    std::printf("%d unread answers held; server memory grew %.1f MiB against a bound of %zu MiB\n", held,
                growth / (1024 * 1024), kBound / (1024 * 1024));
    EXPECT_GE(held, 4);
    // The bound, and one call's making of slack.
    EXPECT_LT(growth, double(kBound) + 10.0 * 1024 * 1024);
    for (int fd : fds)
        ::close(fd);
}
