/*
 * Pins the exact text that the conversion helpers produce and accept: dates, money, quoting and
 * lists of whole numbers. The calls are compared with literals, so neither a database nor a server
 * is set up.
 */
#include "Consulta.h"
#include "PrintQt.h"

#include <gtest/gtest.h>

using namespace Uteis;

TEST(Conversoes, SqlDateTime)
{
    const QDateTime fim(QDate(2026, 12, 31), QTime(23, 59, 59));
    EXPECT_EQ(SqlDateTime(fim, false), "2026/12/31 23:59:59");
    EXPECT_EQ(SqlDateTime(fim, true), "'2026/12/31 23:59:59'");
    EXPECT_EQ(SqlDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), false), "2026/01/02 03:04:05");
}

TEST(Conversoes, ParseDateTime)
{
    const QDateTime natal(QDate(2026, 12, 25), QTime(18, 30, 0));
    for (const char *t : {"25/12/2026 18:30:00", "2026/12/25 18:30:00", "2026-12-25 18:30:00", "25/12/2026 18:30"})
        EXPECT_EQ(ParseDateTime(t), natal) << t;
    EXPECT_EQ(ParseDateTime("25/12/2026"), QDateTime(QDate(2026, 12, 25), QTime(0, 0)));
    // 31/02/2026 fits the day/month/year pattern but is no real day, so the result must be invalid
    // rather than moved into March.
    for (const char *nada : {"", "abc", "31/02/2026 10:00:00", "2026"})
        EXPECT_FALSE(ParseDateTime(nada).isValid()) << nada;
}

TEST(Conversoes, MoneyEscapeAndLists)
{
    EXPECT_EQ(MoneyText(12.5, 1), "12.50");
    EXPECT_EQ(MoneyText(3, 0), "3.00");
    // The second argument multiplies the first: 0.125 times 100 is 12.5, written with two
    // decimals.
    EXPECT_EQ(MoneyText(0.125, 100), "12.50");
    EXPECT_EQ(MoneyText(-4, 1), "-4.00");
    EXPECT_EQ(MoneyText(1234567.891, 1), "1234567.89");

    EXPECT_EQ(EscapeQuotes("a,b 'c'"), QString::fromUtf8("a¸b \"c\""));
    EXPECT_EQ(QuotedStr("O'Brien"), "'O''Brien'");

    EXPECT_EQ(ListaInteiros("1,2, 3"), "1,2,3");
    EXPECT_EQ(ListaInteiros("1) or (1=1"), "");
    // Each item between commas stands or falls alone: x, the empty item and "7 8" are dropped, 05
    // becomes 5, and -2 keeps its sign.
    EXPECT_EQ(ListaInteiros("4,x,05,,-2,7 8"), "4,5,-2");
    EXPECT_EQ(ListaInteiros(""), "");
}
