// Undoing a token's movement on the trail: back checkpoint by checkpoint to the turn's
// start, the start point alone, the whole turn, other tokens' points untouched.
#include "MovimentoQuadro.h"

#include <gtest/gtest.h>

namespace {

// Grid units at a square of 1 pixel: (x, y) are squares.
void PassoVoltaMovimento(Movimento::TTrilha &tr, double x, double y, int t, int tipo) { tr.Move(x, y, t, tipo, 1); }

}

TEST(VoltaMovimentoTest, OneUndoGoesBackToTheLastCheckpointAndRepeatingReachesTheStart)
{
    Movimento::TTrilha tr;
    PassoVoltaMovimento(tr, 0, 0, 3, 2);   // the turn's start
    PassoVoltaMovimento(tr, 1, 0, 3, 0);
    PassoVoltaMovimento(tr, 2, 0, 3, 1);   // a checkpoint of the drag
    PassoVoltaMovimento(tr, 5, 5, 4, 2);   // another token
    PassoVoltaMovimento(tr, 3, 0, 3, 0);
    PassoVoltaMovimento(tr, 4, 0, 3, 2);   // the drop
    auto v = tr.VoltaUm(3);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ponto, QPointF(2, 0));
    EXPECT_TRUE(v->grava);
    v = tr.VoltaUm(3);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ponto, QPointF(0, 0));
    EXPECT_TRUE(v->grava);
    // Only the start left: it goes, the token stays, nothing is written.
    v = tr.VoltaUm(3);
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->grava);
    EXPECT_FALSE(tr.VoltaUm(3));
    // The other token's point is still there.
    ASSERT_FALSE(tr.Pontos().isEmpty());
    EXPECT_EQ(tr.Pontos().last().token, 4);
    EXPECT_EQ(tr.VoltaTodo(4), QPointF(5, 5));
    EXPECT_TRUE(tr.Pontos().isEmpty());
}

TEST(VoltaMovimentoTest, TheWholeTurnGoesBackToTheEarliestPoint)
{
    Movimento::TTrilha tr;
    PassoVoltaMovimento(tr, 1, 1, 0, 2);
    PassoVoltaMovimento(tr, 2, 1, 0, 1);
    PassoVoltaMovimento(tr, 9, 9, 1, 2);
    PassoVoltaMovimento(tr, 3, 1, 0, 2);
    EXPECT_EQ(tr.VoltaTodo(0), QPointF(1, 1));
    EXPECT_FALSE(tr.VoltaTodo(0));
    // The other token keeps its point; the cleared ones after it are gone.
    ASSERT_EQ(tr.Pontos().size(), 3);
    EXPECT_EQ(tr.Pontos().last().token, 1);
}
