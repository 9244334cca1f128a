/*
 * Two settings arrive as text and are read with a fallback: ParamPer gives the trimmed number or
 * empty text, and BaseTimer gives 50 for zero, negative, empty or non-numeric input.
 */
#include "Sessao.h"
#include "QtPrint.h"
#include <gtest/gtest.h>

TEST(Sessao, ParamPerAcceptsOnlyPositiveWholeNumbers)
{
    const struct { const char *in; const char *out; } cases[] = {
        {"42", "42"}, {" 7 ", "7"}, {"0", ""}, {"-3", ""}, {"abc", ""}, {"", ""}, {"4.5", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Sessoes::ParamPer(c.in), QString(c.out)) << c.in;
}

TEST(Sessao, BaseTimerFallsBackTo50)
{
    const struct { const char *in; int out; } cases[] = {
        {"120", 120}, {"abc", 50}, {"-5", 50}, {"0", 50}, {"", 50},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Sessoes::BaseTimer(c.in), c.out) << c.in;
}
