// One client statement may not take the server's memory or time: values have a
// length limit, statements a time budget, answers a cap, and slow statements
// leave workers free for sign-in.
#include "World.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <thread>
#include <vector>

using namespace test;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

class WorkLimitsTest : public WorldSuite<WorkLimitsTest> {
public:
    static constexpr const char *kSettings = "statement_timeout_ms = 1000\nmax_answer = 1048576\n";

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
    for (auto &c : calls) {
        const Timed t = c.get();
        EXPECT_TRUE(refused(t.reply)) << t.reply.status << " " << t.reply.body.substr(0, 200);
        EXPECT_LT(t.took, 2500ms);   // the budget, plus one last call over at most 16 MiB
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
