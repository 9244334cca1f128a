#pragma once
// Opens the built rules database read-only once per suite and reads query answers as text.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

using Rows = std::vector<std::vector<std::string>>;

class RulesDbFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::string path = TAVRO_BINARY_DIR "/data/dd.dll";
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << path;
    }
    static void TearDownTestSuite()
    {
        sqlite3_close(db);
        db = nullptr;
    }

    // Rows as text (NULL as empty). With ok set, a failing statement is reported there
    // instead of as a test failure.
    static Rows rows(const std::string &sql, bool *ok = nullptr)
    {
        Rows out;
        sqlite3_stmt *st = nullptr;
        const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        if (ok)
            *ok = rc == SQLITE_OK;
        else
            EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << sqlite3_errmsg(db);
        if (!st)
            return out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char *t = sqlite3_column_text(st, i);
                row.emplace_back(t ? reinterpret_cast<const char *>(t) : "");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return out;
    }

    static std::string one(const std::string &sql)
    {
        auto r = rows(sql);
        return r.empty() || r[0].empty() ? std::string() : r[0][0];
    }

    static std::set<std::string> columns(const std::string &table)
    {
        std::set<std::string> out;
        for (auto &r : rows("select name from pragma_table_info('" + table + "')"))
            out.insert(r[0]);
        return out;
    }

    // Every table that names a feat by id still finds it (after feats were moved).
    static void expectFeatReferencesResolve()
    {
        for (const char *t : {"classe_niv_tal", "monstro_tal", "classe_arm", "forma", "hsm"})
            EXPECT_EQ(one(std::string("select count(*) from ") + t +
                          " where ID_TAL > 0 and ID_TAL not in (select ID from talento)"),
                      "0")
                << t;
    }

    static inline sqlite3 *db = nullptr;
};
