// Two server processes on one database (two storages here): each answers a
// known poller's empty poll from memory, and still hands out what the other
// queued and refuses what the other took away. On PostgreSQL the counters
// move by notification; when that connection is lost everything is read.
#include "ServerHarness.h"

#include <Channel.h>
#include <PgStorage.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using namespace test;

namespace {

bool feedEventually(const std::function<bool()> &done, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

struct FeedPair {
    QTemporaryDir dir;
    ScratchDatabase db{dir.path().toStdString()};
    std::unique_ptr<srv::Storage> a = db.open(), b = db.open();
    srv::Channel onA{*a}, onB{*b};
    const srv::Caller mestre{1, 0, 1};
    std::string cmp;

    FeedPair()
    {
        auto c = a->acquire();
        c->exec("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (1, 'C')", {});
        cmp = std::to_string(c->lastInsertId());
    }
    std::string pollB() { return onB.call(mestre, "R", "MST", cmp, "0", "").command; }
    bool fromMemoryOnB() { return onB.quickPoll(mestre, "MST", cmp, "0", std::nullopt).has_value(); }
    // B has read the empty queue and answers the next poll without the database.
    bool knownOnB()
    {
        if (!b->changes())
            return false;
        pollB();
        return fromMemoryOnB();
    }
};

}

TEST(ChangeFeed, ASecondProcessAnswersFromMemoryAndSeesWhatTheFirstChanged)
{
    FeedPair p;
    ASSERT_TRUE(feedEventually([&] { return p.knownOnB(); })) << "polls answered from memory on this engine too";

    p.onA.call(p.mestre, "E", "MST", p.cmp, "0", "|UM|");
    std::string got;
    EXPECT_TRUE(feedEventually([&] { return !(got = p.pollB()).empty(); }, std::chrono::seconds(2)));
    EXPECT_EQ(got, "|UM|");
    EXPECT_EQ(p.pollB(), "");

    // A new master: the old one's poll is refused, not answered from memory.
    ASSERT_TRUE(feedEventually([&] { return p.knownOnB(); }));
    p.a->acquire()->exec("UPDATE campanha.campanha SET ID_USU = 2 WHERE ID = ?", {srv::Value(std::stoll(p.cmp))});
    int status = 0;
    EXPECT_TRUE(feedEventually([&] {
        try {
            p.pollB();
        } catch (const srv::MethodError &e) {
            status = e.status;
        }
        return status != 0;
    }, std::chrono::seconds(2)));
    EXPECT_EQ(status, 403);
}

TEST(ChangeFeed, ALostNotificationConnectionFallsBackToReading)
{
    if (!onPostgres())
        GTEST_SKIP() << "the embedded engine's counters live in a shared file";
    FeedPair p;
    auto *pg = dynamic_cast<srv::PgStorage *>(p.b.get());
    ASSERT_NE(pg, nullptr);
    pg->setListenRetry(3000);   // long enough to act while it is lost
    ASSERT_TRUE(feedEventually([&] { return p.knownOnB(); }));
    const uint64_t before = p.b->changes()->rights();
    const std::string listener = pg->listenerPid();
    ASSERT_FALSE(listener.empty());

    p.a->acquire()->scalar("SELECT pg_terminate_backend(CAST(? AS integer))", {srv::Value(listener)});
    // The broken socket tells the listener at once; everything is read from then on.
    ASSERT_TRUE(feedEventually([&] { return p.b->changes() == nullptr; }, std::chrono::seconds(3)));
    p.onA.call(p.mestre, "E", "MST", p.cmp, "0", "|PERDIDO|");
    EXPECT_FALSE(p.fromMemoryOnB());
    EXPECT_EQ(p.pollB(), "|PERDIDO|") << "its notification went nowhere, the read finds it";

    // Listening again, with every counter moved past what was kept before the loss.
    ASSERT_TRUE(feedEventually([&] { return p.b->changes() != nullptr; }, std::chrono::seconds(8)));
    EXPECT_NE(pg->listenerPid(), listener);
    EXPECT_NE(p.b->changes()->rights(), before);
    ASSERT_TRUE(feedEventually([&] { return p.knownOnB(); }));
    p.onA.call(p.mestre, "E", "MST", p.cmp, "0", "|DE VOLTA|");
    std::string got;
    EXPECT_TRUE(feedEventually([&] { return !(got = p.pollB()).empty(); }, std::chrono::seconds(2)));
    EXPECT_EQ(got, "|DE VOLTA|");
}
