/*
 * Checks the hit point total at which a character dies under each death rule, and whether a given
 * total is at or below it.
 */
#include "Morte.h"

#include <gtest/gtest.h>

TEST(ValorMorte, EachRuleOfTheTable)
{
    struct Caso {
        int regra, nivel, con, esperado;
    };
    // Constitution 14 has modifier +2, so at level 3 rule 1 gives -(10 + 3) = -13 and rule 2 gives
    // -(10 + 2) = -12.
    const Caso casos[] = {
        {0, 3, 14, -10},
        {1, 3, 14, -13},
        {2, 3, 14, -12},
        {3, 3, 14, -15},
        {4, 3, 14, -15}, // the larger of 13 and 15
        {4, 9, 14, -19}, // the level wins
        {2, 3, 9, -9},   // modifier -1 (rounded down)
        {2, 3, 1, -5},   // modifier -5
        {7, 3, 14, -10}, // an unknown rule is rule 0
        {-1, 3, 14, -10},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Regras::ValorMorte(c.regra, c.nivel, c.con), c.esperado)
            << "regra " << c.regra << " nivel " << c.nivel << " con " << c.con;
}

TEST(Morto, DeadAtTheDeathValueAndBelowAndNeverUnderAnUnknownRule)
{
    struct Caso {
        int pv, regra, nivel, con;
        bool morto;
    };
    // Known rules are tried one point above the death value and exactly on it. Rules 5 and -1
    // differ from ValorMorte, which falls back to -10: here even -100 is not dead.
    const Caso casos[] = {
        {-9, 0, 3, 14, false},  {-10, 0, 3, 14, true},  {-25, 0, 3, 14, true},
        {-8, 2, 3, 9, false},   {-9, 2, 3, 9, true},    // Constitution 9: modifier -1
        {-14, 3, 3, 14, false}, {-15, 3, 3, 14, true},
        {-12, 1, 3, 14, false}, {-13, 1, 3, 14, true},
        {-14, 4, 3, 14, false}, {-15, 4, 3, 14, true},  // the larger bound, 15 against 13
        {-18, 4, 9, 14, false}, {-19, 4, 9, 14, true},
        {-100, 5, 3, 14, false}, {-100, -1, 3, 14, false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Regras::Morto(c.pv, c.regra, c.nivel, c.con), c.morto)
            << "pv " << c.pv << " regra " << c.regra << " nivel " << c.nivel << " con " << c.con;
}
