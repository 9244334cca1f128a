/*
 * Checks the text form of records: reals with a decimal comma, rows as tagged columns closed by a
 * fixed trailer, and the text that limits a listing. One test builds a row by hand through the
 * Writer; another lets WriteRows fill a Writer from a live SQLite statement and compares the whole
 * text.
 */
#include "RecordText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

TEST(RecordText, Reals)
{
    // 0.1 + 0.2 is not exactly 0.3 in binary, so it must be rounded before its digits are written;
    // 1e20 must come out without an exponent.
    const struct { double v; const char *t; } cases[] = {
        {0.125, "0,125"}, {1.5, "1,5"}, {2.0, "2"}, {-3.25, "-3,25"}, {0.1 + 0.2, "0,3"}, {1e20, "100000000000000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RecordText::FormatReal(c.v), QString(c.t)) << c.v;
}

TEST(RecordText, RowTagsAndTrailer)
{
    RecordText::Writer w;
    w.beginRow();
    w.column("id", "5");
    w.column("nome", "Médio");
    w.endRow();
    EXPECT_EQ(w.text(), QString("<Reg_0001><ID>5</ID><NOME>Médio</NOME></Reg_0001>     \r"));
    EXPECT_EQ(RecordText::RowTag(10000), QString("Reg_10000"));
}

TEST(RecordText, LimitText)
{
    // A lone number is the count. With a comma the offset comes first: "5,20" is count 20 from
    // offset 5. In the last case the count 12345 is cut to its first four digits.
    const struct { const char *in; int count, offset; } cases[] = {
        {"1", 1, 0}, {"0", 0, 0}, {"", 0, 0}, {"abc", 0, 0}, {"5,20", 20, 5}, {"0,12345", 1234, 0},
    };
    for (const auto &c : cases) {
        const auto l = RecordText::ParseLimite(c.in);
        EXPECT_EQ(l.count, c.count) << c.in;
        EXPECT_EQ(l.offset, c.offset) << c.in;
    }
}

TEST(RecordText, SqliteRowsWithNullsRealsAndDates)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    sqlite3_exec(db,
                 "create table t(id integer, nome text, peso real, quando datetime);"
                 "insert into t values(1,'a<b>',0.125,'2026-12-13 14:05:09');"
                 "insert into t values(2,null,null,null);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "select id, nome as NomeÇ, peso, quando from t order by id", -1, &st, nullptr),
              SQLITE_OK);
    RecordText::Writer w;
    EXPECT_EQ(RecordText::WriteRows(st, w), SQLITE_DONE);
    // WriteRows leaves the statement to its caller. It has to be finalized first, because
    // sqlite3_close refuses a connection with live statements.
    sqlite3_finalize(st);
    sqlite3_close(db);
    EXPECT_EQ(w.text(),
              QString("<Reg_0001><ID>1</ID><NOMEÇ>a<b></NOMEÇ><PESO>0,125</PESO><QUANDO>13/12/2026 14:05:09</QUANDO>"
                      "</Reg_0001>     \r"
                      "<Reg_0002><ID>2</ID><NOMEÇ></NOMEÇ><PESO></PESO><QUANDO></QUANDO></Reg_0002>     \r"));
}
