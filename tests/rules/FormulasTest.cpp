/*
 * Checks ValorVariavel, which puts character or creature values into a formula and, depending on
 * the mode in its second argument, works out the result or returns the substituted text. The
 * values come from two global records that SetUp fills and TearDown resets.
 */
#include "EstadoRegras.h"
#include "Formulas.h"
#include "PrintQt.h"

#include <gtest/gtest.h>

using namespace Uteis;

namespace {

class Formulas : public ::testing::Test {
protected:
    void SetUp() override
    {
        TPersonagemRegras &p = PersonagemRegras();
        p = TPersonagemRegras();
        p.nivel = 5;
        p.dadosVida = 5;
        p.bba = 3.5;
        p.atributos = {14, 12, 16, 8, 17, 10};
        p.modificadores = {2, 1, 3, -1, 3, 0};
        // Pairs of class id and level; they add up to the character level of 5.
        p.niveisClasse = {{"4", "3"}, {"11", "2"}};
        TCriaturaRegras &c = CriaturaRegras();
        c = TCriaturaRegras();
        c.dadosVida = 8;
        c.modificadores = {5, 0, 4, -4, 1, -2};
    }
    void TearDown() override
    {
        PersonagemRegras() = TPersonagemRegras();
        CriaturaRegras() = TCriaturaRegras();
    }
};

}

TEST_F(Formulas, CharacterValues)
{
    // A non-zero dono takes the level from that class. Results lose their fraction, so 5/2 gives
    // 2, unless moeda asks for two decimals; a bare BBA keeps its 3.5. Division inside a formula
    // stays exact: 0.5 + 3/2 is 2, not 1.
    struct {
        const char *formula;
        int dono, moeda;
        const char *esperado;
    } casos[] = {
        {"CD_SAB", 0, 0, "15"},  // whole part of 12,5, plus 3
        {"NIV/2", 0, 0, "2"},
        {"min(NIV,3)", 0, 0, "3"},
        {"max(-1,-2)", 0, 0, "0"},
        {"NIV/2", 0, 1, "2.50"},
        {"<FOR>2|", 0, 0, "0"},
        {"10+BDES", 0, 0, "11"},
        {"FOR+CON+DES", 0, 0, "42"},
        {"NV", 4, 0, "3"},       // level in class 4
        {"NIV*2", 99, 0, "0"},   // no such class: empty level
        {"1.5*BFOR", 0, 0, "3"},
        {"BBA", 0, 0, "3.5"},
        {"ATR+DV", 0, 0, "5"},
        {"2+max(1,4)*min(5,2)", 0, 0, "10"},
        {"XYZ", 0, 0, "0"},
        {"0,5+(1*(3/2))", 0, 0, "2"}, // a decimal comma in a spell's fixed part
        {"0,5+(1*(2/2))", 0, 0, "1"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValorVariavel(c.formula, 1, c.dono, c.moeda), QString(c.esperado)) << c.formula;
}

TEST_F(Formulas, SubstitutionOnlyDisplayAndCreature)
{
    EXPECT_EQ(ValorVariavel("<FOR>BFOR|NIV/2", 11, 0, 0), "<FOR>2|5/2");
    EXPECT_EQ(ValorVariavel("BFOR+<CON>", 0, 0, 0), "0+");
    // Mode 0 ignores the character: NIV is 1, not 5. Runs of spaces shrink to one, and an unclosed
    // "<" stays.
    EXPECT_EQ(ValorVariavel("CD_CON  +  NIV <X", 0, 0, 0), "11 + 1 <X");
    EXPECT_EQ(ValorVariavel("NIV/2", 2, 0, 0), "4");
    // Half of the creature's 8 hit dice is 4, and 10 + 4 + 5 gives 19.
    EXPECT_EQ(ValorVariavel("CD_FOR", 2, 0, 0), "19");
    EXPECT_EQ(ValorVariavel("ATR+NV", 12, 0, 0), "ATR+8");
}
