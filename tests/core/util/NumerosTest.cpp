/*
 * Tables of inputs and expected results drive the number helpers: reading typed text, formatting
 * with a decimal comma, and the ability, experience and coin formulas. The readers take whole sums
 * as well as single numbers, so 3+4 must come back as 7. The last two tests pin how exact halves
 * round, first with plain values and then with the floating-point rounding mode changed, where the
 * formula evaluator is checked beside the helper.
 */
#include "Numeros.h"
#include "ExpressionParser.h"
#include "QtPrint.h"

#include <cfenv>
#include <climits>
#include <gtest/gtest.h>

using namespace Uteis;

TEST(Numeros, TextToInt)
{
    // The comma is the decimal mark here, so 2,7 is cut to 2 while 1.5 gives 0. 10/3 is worked out
    // first and then cut to 3. Values past the int range stop at its ends.
    const struct { const char *in; int out; } casos[] = {
        {"", 0},     {"42", 42},  {"-7", -7},   {"2,7", 2},    {"-2,7", -2},  {"3+4", 7},
        {"2d6", 0},  {"abc", 0},  {"10/3", 3},  {" 5 ", 5},    {"1.5", 0},    {"0", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TextToInt(c.in), c.out) << c.in;
}

TEST(Numeros, TextToFloat)
{
    // Mode 2 keeps two decimals with halves to even (2,345 gives 2.34 and 2,355 gives 2.36), mode
    // 1 brings 2,7 to 2.5, and mode -2 takes 1250,5 to 1300 yet leaves 1234 as typed.
    const struct { const char *in; int modo; double out; } casos[] = {
        {"1.5", 0, 1.5},    {"1.000", 0, 1},   {"2,346", 2, 2.35}, {"2,7", 1, 2.5},   {"2,4", 1, 2},
        {"-2,7", 1, -2},    {"2,345", 2, 2.34}, {"2,355", 2, 2.36}, {"1234", -2, 1234}, {"1234,5", -2, 1200},
        {"1250,5", -2, 1300}, {"3", 2, 3},     {"1+1,5", 0, 2.5},  {"x", 0, 0},      {"", 3, 0},
        {"2,5", 50, 2.5},
    };
    for (const auto &c : casos)
        EXPECT_NEAR(TextToFloat(c.in, c.modo), c.out, 1e-9) << c.in << " mode " << c.modo;
}

TEST(Numeros, Formatting)
{
    EXPECT_EQ(FormatDecimal("1.5", "V", 0), "1,50");
    EXPECT_EQ(FormatDecimal("qualquer", "Q", 2.5), "2,500");
    EXPECT_EQ(FormatDecimal("abc", "V", 0), "0,00");
    EXPECT_EQ(FormatDecimal("", "V", -3.456), "-3,46");
    EXPECT_EQ(FormatDecimal("", "V", -0.001), "0,00");
    EXPECT_EQ(FormatDecimal("1234567,891", "Q", 0), "1234567,891");
    EXPECT_EQ(FormatFloat2(12.5f), "12,50");

    const struct { double v; const char *out; } sinais[] = {{0, "+0"}, {-2.7, "-2"}, {2.7, "+2"}, {-0.5, "+0"}};
    for (const auto &c : sinais)
        EXPECT_EQ(SignedText(c.v), QString(c.out)) << c.v;
}

TEST(Numeros, AbilityModifierAndLevel)
{
    // Odd scores round down, below ten too: 9 gives -1 and 7 gives -2. A negative score gives 0.
    const struct { int in, out; } mods[] = {
        {10, 0}, {11, 0}, {12, 1}, {9, -1}, {8, -1}, {7, -2}, {3, -4}, {1, -5}, {0, -5}, {25, 7}, {-3, 0},
    };
    for (const auto &c : mods)
        EXPECT_EQ(AbilityModifier(c.in), c.out) << c.in;

    // Level n starts at 500 x n x (n - 1) points: 1000 for 2, 3000 for 3 and 1770000 for 60, where
    // it stops.
    const struct { int xp, nivel; } niveis[] = {
        {-5, 1}, {0, 1}, {999, 1}, {1000, 2}, {2999, 2}, {3000, 3}, {10000, 5},
        {1769999, 59}, {1770000, 60}, {INT_MAX, 60},
    };
    for (const auto &c : niveis)
        EXPECT_EQ(LevelFromXP(c.xp), c.nivel) << c.xp;
}

TEST(Numeros, CoinWeight)
{
    // Fifty coins weigh a pound: 50 gp is 0,4536 kg; the fraction goes in silver and copper.
    const double moeda = 0.45359237 / 50;
    // 25.5 makes 25 gold and 5 silver, 30 coins; 0.75 makes 7 silver and 5 copper, 12 coins.
    const struct { double valor, moedas; } casos[] = {
        {50, 50}, {10, 10}, {11, 11}, {25.5, 30}, {0.75, 12}, {0, 0}, {8985, 8985}, {0.01, 1}, {-5, 0},
    };
    for (const auto &c : casos)
        EXPECT_NEAR(CoinWeight(c.valor), c.moedas * moeda, 1e-9) << c.valor;
    EXPECT_NEAR(CoinWeight(50), 0.4536, 1e-4);
}

TEST(Numeros, RoundingHalvesToEvenAndTruncationTowardZero)
{
    const struct { double v, par, trunca; } casos[] = {
        {1.5, 2, 1},   {2.5, 2, 2},   {3.5, 4, 3},   {-2.5, -2, -2}, {-3.5, -4, -3},
        {0.5, 0, 0},   {-0.5, 0, 0},  {2.49, 2, 2},  {2.51, 3, 2},   {-2.7, -3, -2},
        {7, 7, 7},     {1e12 + 0.5, 1e12, 1e12},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(ArredondaPar(c.v), c.par) << c.v;
        EXPECT_EQ(Trunca(c.v), c.trunca) << c.v;
    }
}

TEST(Numeros, HalfEvenDoesNotFollowTheFloatingPointRoundingMode)
{
    // The formula evaluator's ROUND goes through the same routine.
    const int modo = std::fegetround();
    // Following this mode would turn 2.5 into 3 and -3.5 into -3. The old mode is put back before
    // the checks, so the comparisons and later tests run under the usual one.
    std::fesetround(FE_UPWARD);
    const double a = ArredondaPar(2.5), b = ArredondaPar(-3.5);
    const double formula = ExpressionParser::EvaluateExpression(QStringLiteral("ROUND(2,5)+ROUND(0,5)"));
    std::fesetround(modo);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, -4);
    EXPECT_EQ(formula, 2);
}
