/*
 * Tests dice whose rolls come from a fixed digit sequence plus the clock's milliseconds, and
 * SorteReal, which turns the sum of several dice into a result on one die. Clock, pause and source
 * are replaceable hooks kept outside the fixture, as is the place in the sequence, so they must be
 * put back after use.
 */
#include "Dice.h"
#include "Sessao.h"
#include "Trace.h"
#include "QtPrint.h"

#include <QList>
#include <gtest/gtest.h>

using namespace Uteis;

namespace {
struct DiceFixture : ::testing::Test {
    int ms = 0;
    int pausas = 0;
    void SetUp() override
    {
        ResetDiceSequence();
        // The clock and pause hooks point into this fixture, so TearDown has to clear them before
        // it goes. The clock reads ms when called, which lets a test change it between rolls.
        SetDiceClock([this] { return ms; });
        SetDicePause([this](int p) { pausas += p; });
    }
    void TearDown() override
    {
        SetDiceClock(nullptr);
        SetDicePause(nullptr);
        ResetDiceSequence();
    }
};
// The fixed digit sequence the dice start from in every run.
const char kSeq[] = "738192645264857319915346728482713956659281473173964582846529137391475268527638914618297345294153867";
// Roll i, counted from 0, reads digits i and i + 1 and wraps at 99: par(0) is 73, par(1) is 38.
int par(int i) { return (kSeq[i % 99] - '0') * 10 + (kSeq[(i + 1) % 99] - '0'); }
}

TEST_F(DiceFixture, ReadsOverlappingPairsOfTheSequence)
{
    // With N 1000 and the clock at 0 a roll shows the pair it read plus 1 (pairs are 11-99).
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(RollDie(1000), par(i) + 1) << "roll " << i + 1;
    EXPECT_EQ(par(99), par(0)); // the 100th roll reads digits 1 and 2 again
    EXPECT_EQ(pausas, 200);     // 2 ms before every roll
}

TEST_F(DiceFixture, FoldsIntoTheFaces)
{
    // v = pair + millisecond; the 18th roll reads the pair 99, the largest.
    ASSERT_EQ(par(17), 99);
    // Up to 1000 faces the result is v mod faces plus 1: 211 mod 20 is 11, giving 12. Larger dice
    // differ: that rule would give 98 for 1001 faces, not 971.
    const struct { int faces, v, resultado; } casos[] = {
        {100, 1098, 99}, {20, 211, 12}, {1001, 1098, 971}, {1000, 1098, 99}, {20000, 500, 10001}, {6, 99, 4},
    };
    for (const auto &c : casos) {
        ResetDiceSequence();
        for (int i = 0; i < 17; ++i)
            RollDie(6);
        ms = c.v - par(17);
        EXPECT_EQ(RollDie(c.faces), c.resultado) << c.faces << " v " << c.v;
    }
}

TEST_F(DiceFixture, StaysWithinTheFaces)
{
    EXPECT_EQ(RollDie(0), 0);
    EXPECT_EQ(RollDie(-5), 0);
    EXPECT_EQ(pausas, 4); // pauses even when nothing is rolled
    for (int faces : {1, 2, 6, 20, 100, 101, 1000, 1001, 10000, 10001, 2147483647}) {
        for (ms = 0; ms < 1000; ms += 37) {
            const int r = RollDie(faces);
            ASSERT_GE(r, 1) << faces;
            ASSERT_LE(r, faces) << faces;
        }
    }
    EXPECT_EQ(RollDie(1), 1);
}

TEST(Dice, SorteRealMapsTheSumOntoOneDie)
{
    for (int t = 1; t <= 20; ++t)
        EXPECT_EQ(SorteReal(20, 1, t), t);
    for (int t = 1; t <= 100; ++t)
        EXPECT_EQ(SorteReal(100, 1, t), t);

    // The sum is not spread evenly. The 3d20 rows fit the share of throws at or below the total:
    // half of the 8000 throws reach 31 or less, giving 10, and only 120 reach 10 or less, giving
    // 1. Totals outside 3 to 60 stop at 1 or 20.
    const struct { int faces, dados; double total; int r; } casos[] = {
        {20, 3, 3, 1},  {20, 3, 10, 1}, {20, 3, 60, 20}, {20, 3, 1, 1},   {20, 3, 99, 20},
        {20, 3, 31, 10}, {20, 3, 32, 11}, {1, 1, 2, 2},  {5000, 1, 777, 777}, {6, 0, 4, 4},
        {20, 1, 4.5, 4},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SorteReal(c.faces, c.dados, c.total), c.r) << c.faces << "d" << c.dados << " total " << c.total;
}

TEST(Dice, SorteRealTracesItself)
{
    Sessao().vTrace = false;
    SorteReal(20, 2, 21);
    EXPECT_EQ(ProcAtual(), "Uteis.SorteReal");
    EXPECT_EQ(ProcAnterior(), "Uteis.SorteReal");
}

TEST_F(DiceFixture, AScriptedSourceAnswersUntilItIsCleared)
{
    QList<int> pedidos;
    SetDiceSource([&](int faces) { pedidos.append(faces); return faces - 1; });
    EXPECT_EQ(RollDie(20), 19);
    EXPECT_EQ(RollDie(6), 5);
    EXPECT_EQ(RollDie(0), 0) << "no die, no question to the source";
    EXPECT_EQ(pedidos, (QList<int>{20, 6}));
    // TearDown leaves the source alone, and this one refers to a local list, so it must be cleared
    // here.
    SetDiceSource(nullptr);
    EXPECT_EQ(RollDie(1000), par(0) + 1) << "the real roll is back, its sequence untouched";
}
