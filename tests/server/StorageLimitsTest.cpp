// The storage's bounds on one statement, without the HTTP front: the value
// length limit, the time budget, the answer cap, and instr() in linear time.
#include <ServerHarness.h>
#include <SqliteStorage.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>

using namespace srv;
using namespace std::chrono_literals;

namespace {

struct Fixture {
    QTemporaryDir dir;
    SqliteStorage storage{std::filesystem::path(dir.path().toStdString()), {}};
};

std::string text(Connection &c, const std::string &sql, const Params &p = {})
{
    const auto v = c.scalar(sql, p);
    return v && !isNull(*v) ? valueText(*v) : "<null>";
}

}

TEST(StorageLimits, LongValuesSlowStatementsAndLargeAnswersFailAsStatements)
{
    Fixture f;
    f.storage.setLimits({1 << 20, 300, 4 << 20});
    auto c = f.storage.acquire();
    EXPECT_EQ(text(*c, "SELECT length(zeroblob(1000000))"), "1000000");
    EXPECT_THROW(text(*c, "SELECT length(zeroblob(2000000))"), StorageError);

    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_THROW(text(*c, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT max(i) FROM n"),
                 StorageError);
    const auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 1500ms);

    // Eight rows of 900 KB pass the 4 MiB cap; the connection serves the next statement.
    const std::string rows = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                             " SELECT hex(zeroblob(450000)) FROM n";
    int seen = 0;
    EXPECT_THROW(c->query(rows, {Value(int64_t(8))}, [&](const Row &) { return ++seen, true; }), StorageError);
    EXPECT_EQ(seen, 4);
    EXPECT_NO_THROW(c->recordText(rows, {Value(int64_t(4))}));
    EXPECT_THROW(c->recordText(rows, {Value(int64_t(5))}), StorageError);
    EXPECT_EQ(text(*c, "SELECT 1"), "1");
}

TEST(StorageLimits, InstrAnswersAsTheEngineDoesInLinearTime)
{
    Fixture f;
    auto c = f.storage.acquire();
    const struct {
        const char *sql;
        const char *expected;
    } cases[] = {
        {"SELECT instr('abcabc', 'ca')", "3"},
        {"SELECT instr('ação e são', 'são')", "8"},   // characters, not bytes
        {"SELECT instr('abc', '')", "1"},
        {"SELECT instr('', 'a')", "0"},
        {"SELECT instr('abc', 'abcd')", "0"},
        {"SELECT instr(NULL, 'a')", "<null>"},
        {"SELECT instr('a', NULL)", "<null>"},
        {"SELECT instr(x'00C3A9', x'A9')", "3"},   // blobs: bytes
        {"SELECT instr(x'', x'01')", "0"},
        {"SELECT instr(12345, 34)", "3"},
    };
    for (const auto &k : cases)
        EXPECT_EQ(text(*c, k.sql), k.expected) << k.sql;

    // A long needle that almost matches everywhere: quadratic would take hours.
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(text(*c, "SELECT instr(hex(zeroblob(4000000)), hex(zeroblob(2000000)) || '1')"), "0");
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 5s);
}

// The same bounds on PostgreSQL, which has none of its own below 1 GB a value;
// its heap is bounded per sort or hash instead of per process.
TEST(StorageLimits, PostgresFailsLongValuesSlowStatementsAndLargeAnswersToo)
{
    if (!test::onPostgres())
        GTEST_SKIP() << "runs in the PostgreSQL pass";
    QTemporaryDir dir;
    test::ScratchDatabase db(dir.path().toStdString());
    const auto storage = db.open();
    storage->setLimits({1 << 20, 20000, 4 << 20, 8 << 20});
    {
        auto c = storage->acquire();
        EXPECT_EQ(text(*c, "SELECT current_setting('work_mem')"), "8MB");
        EXPECT_EQ(text(*c, "SELECT length(repeat('x', 1000000))"), "1000000");
        EXPECT_THROW(text(*c, "SELECT repeat('x', 1100000)"), StorageError);
        // A blob counts its bytes, not the hex digits it travels as.
        EXPECT_EQ(text(*c, "SELECT length(decode(repeat('ab', 1000000), 'hex'))"), "1000000");
        EXPECT_NO_THROW(text(*c, "SELECT decode(repeat('ab', 1000000), 'hex')"));

        // Eight rows of 900 KB pass the 4 MiB cap; the connection serves the next statement.
        const std::string rows = "SELECT repeat('ab', 450000) FROM generate_series(1, ?)";
        int seen = 0;
        EXPECT_THROW(c->query(rows, {Value(int64_t(8))}, [&](const Row &) { return ++seen, true; }), StorageError);
        EXPECT_EQ(seen, 4);
        EXPECT_NO_THROW(c->recordText(rows, {Value(int64_t(4))}));
        EXPECT_EQ(text(*c, "SELECT 1"), "1");
    }

    storage->setLimits({1 << 20, 300, 4 << 20, 8 << 20});
    auto c = storage->acquire();
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_THROW(text(*c, "SELECT pg_sleep(5)"), StorageError);
    const auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 2000ms);
}
