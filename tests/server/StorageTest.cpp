// The SQLite storage on its own: migrations, registered functions, transactions.
#include <SqliteStorage.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace srv;

namespace {

std::string textStorage(Connection &c, const std::string &sql, const Params &p = {})
{
    const auto v = c.scalar(sql, p);
    return v ? valueText(*v) : "<none>";
}

}

TEST(SqliteStorage, MigrationsRunOnceInOrderAndAFailedOneChangesNothing)
{
    QTemporaryDir dir;
    const std::filesystem::path path = dir.path().toStdString();
    std::vector<Migration> m{{1, "0001_a.sql", "CREATE TABLE comum.t (A);"},
                             {2, "0002_b.sql", "ALTER TABLE comum.t ADD COLUMN B; INSERT INTO comum.t VALUES (1, 2);"}};
    {
        SqliteStorage s(path, m);
        EXPECT_EQ(s.schemaVersion(), 2);
    }
    {
        // Opening again applies nothing twice.
        SqliteStorage s(path, m);
        auto c = s.acquire();
        EXPECT_EQ(textStorage(*c, "SELECT COUNT(*) FROM comum.t"), "1");
    }
    m.push_back({3, "0003_bad.sql", "INSERT INTO comum.t VALUES (3, 4); CREATE TABLE comum.t (X);"});
    EXPECT_THROW(SqliteStorage(path, m), StorageError);
    SqliteStorage s(path, {});
    EXPECT_EQ(s.schemaVersion(), 2);
    auto c = s.acquire();
    EXPECT_EQ(textStorage(*c, "SELECT COUNT(*) FROM comum.t"), "1");
    // Each schema is its own file in the data folder, in WAL mode.
    for (const auto &name : SqliteStorage::schemas())
        EXPECT_TRUE(std::filesystem::exists(path / (name + ".db"))) << name;
    EXPECT_EQ(textStorage(*c, "PRAGMA campanha.journal_mode"), "wal");
}

TEST(SqliteStorage, LeftAndRandAreRegistered)
{
    QTemporaryDir dir;
    SqliteStorage s(dir.path().toStdString());
    auto c = s.acquire();
    EXPECT_EQ(textStorage(*c, "SELECT \"LEFT\"(?, 3)", {Value("Ávila")}), "Ávi");
    EXPECT_EQ(textStorage(*c, "SELECT \"LEFT\"(?, 10)", {Value("abc")}), "abc");
    EXPECT_EQ(textStorage(*c, "SELECT \"LEFT\"(?, 0)", {Value("abc")}), "");
    EXPECT_EQ(textStorage(*c, "SELECT typeof(\"LEFT\"(NULL, 2))"), "null");
    EXPECT_EQ(textStorage(*c, "SELECT COUNT(*) FROM (SELECT RAND() r FROM (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL"
                       " SELECT i + 1 FROM n WHERE i < 200) SELECT i FROM n)) WHERE r >= 0 AND r < 1"),
              "200");
    EXPECT_EQ(textStorage(*c, "PRAGMA foreign_keys"), "1");
}

TEST(SqliteStorage, AFailedWriteTransactionLeavesNoTrace)
{
    QTemporaryDir dir;
    SqliteStorage s(dir.path().toStdString());
    auto c = s.acquire();
    c->exec("DELETE FROM comum.buckets");   // the library's seed rows
    EXPECT_THROW(c->writeTransaction([&] {
        c->exec("INSERT INTO comum.buckets (URL) VALUES ('x')");
        throw std::runtime_error("falhou");
    }),
                 std::runtime_error);
    EXPECT_EQ(textStorage(*c, "SELECT COUNT(*) FROM comum.buckets"), "0");
    // One statement per call: a second one is refused, not run.
    EXPECT_THROW(c->exec("INSERT INTO comum.buckets (URL) VALUES ('a'); DELETE FROM comum.buckets"), StorageError);
    EXPECT_EQ(textStorage(*c, "SELECT COUNT(*) FROM comum.buckets"), "0");
}

TEST(SqliteStorage, ANarrowWriteOvertakenBetweenItsReadAndItsWriteRunsAgainWhole)
{
    QTemporaryDir dir;
    SqliteStorage s(dir.path().toStdString());
    auto c = s.acquire();
    auto other = s.acquire();
    c->exec("DELETE FROM comum.buckets");   // the library's seed rows
    int runs = 0;
    std::string seen;
    c->narrowWriteTransaction([&] {
        ++runs;
        seen = textStorage(*c, "SELECT COUNT(*) FROM comum.buckets");
        // Another connection commits after this one's snapshot: its write cannot land on it.
        if (runs == 1)
            other->exec("INSERT INTO comum.buckets (URL) VALUES ('outro')");
        c->exec("INSERT INTO comum.buckets (URL) VALUES (?)", {Value("n" + seen)});
    });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(textStorage(*c, "SELECT group_concat(URL, ',') FROM (SELECT URL FROM comum.buckets ORDER BY 1)"),
              "n1,outro");
    // Any other failure is not run again, and leaves nothing.
    runs = 0;
    EXPECT_THROW(c->narrowWriteTransaction([&] {
        ++runs;
        c->exec("INSERT INTO comum.buckets (URL) VALUES ('x')");
        c->exec("INSERT INTO comum.nada (A) VALUES (1)");
    }),
                 StorageError);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(textStorage(*c, "SELECT COUNT(*) FROM comum.buckets"), "2");
}

TEST(SqliteStorage, KeptStatementsAnswerLikeNewOnes)
{
    QTemporaryDir dir;
    SqliteStorage s(dir.path().toStdString());
    auto c = s.acquire();
    c->writeTransaction([&] {
        for (const char *b : {"a", "b", "c"})
            c->exec("INSERT INTO comum.buckets (URL) VALUES (?)", {Value(b)});
    });
    const std::string each = "SELECT URL FROM comum.buckets WHERE URL >= ? ORDER BY URL";
    // The same text again while its rows are still being read, and again after
    // a read stopped early: each run starts afresh with its own values.
    std::string seen;
    c->query(each, {Value("b")}, [&](const Row &outer) {
        seen += valueText(outer[0]) + ":";
        c->query(each, {Value("a")}, [&](const Row &inner) {
            seen += valueText(inner[0]);
            return true;
        });
        seen += " ";
        return true;
    });
    EXPECT_EQ(seen, "b:abc c:abc ");
    c->query(each, {Value("a")}, [](const Row &) { return false; });
    EXPECT_EQ(textStorage(*c, each, {Value("c")}), "c");
    // A read stopped by the answer cap leaves nothing open: a write follows.
    {
        auto capped = s.acquire();
        capped->capAnswer(2);
        EXPECT_THROW(capped->query(each, {Value("a")}, [](const Row &) { return true; }), AnswerTooLarge);
        capped->writeTransaction([&] { capped->exec("DELETE FROM comum.buckets WHERE URL = ?", {Value("a")}); });
    }
    // Far more texts than are kept: the ones pushed out are compiled again.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(textStorage(*c, "SELECT ? + " + std::to_string(i % 150), {Value(int64_t(1))}), std::to_string(1 + i % 150));
    EXPECT_EQ(textStorage(*c, "SELECT COUNT(*) FROM comum.buckets WHERE URL >= ?", {Value("a")}), "2");
}
