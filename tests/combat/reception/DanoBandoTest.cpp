/*
 * Checks how an attack on a band, a single tracker row standing for many units, changes that row.
 * Each case puts rows in a fake grid, runs DanoBando and reads the cells back. Damage is worked
 * out per unit, capped at the hit points of one unit, summed, and shared among the bands of the
 * same name. The hit points left then decide the new unit count in the name.
 */
#include "DanoBando.h"
#include "GradeFalsa.h"

#include <gtest/gtest.h>

using namespace Recepcao;
namespace C = ColunaGrade;

namespace {
QString SBando(const char *t) { return QString::fromUtf8(t); }

// Adds a band and returns its row. By default it was created with 60 hit points for 10 units, so a
// unit is worth 6, whatever pv says is left.
int Bando(TGradeFalsa &g, const char *nome, const char *pv, const char *criacao = "60", const char *unidades = "10")
{
    return g.Acrescenta({{C::Nome, nome}, {C::Desconhecido, nome}, {C::INI, "14"}, {C::PV, pv},
                         {C::PVO, criacao}, {C::Bando, unidades}});
}

// dano is the damage to one unit before the cap. An empty salvou means no saves were rolled.
TAtaqueBando Ataque(int unidades, int dano, QList<bool> salvou = {}, const char *eft = "")
{
    TAtaqueBando a;
    a.alvo = SBando("10~Orcs");
    a.unidades = unidades;
    a.dano = dano;
    a.salvou = salvou;
    a.eft = SBando(eft);
    a.tituloTeste = SBando("Teste de Reflexos");
    return a;
}
}

// The 8 damage is capped at 6 a unit: 3 x 6 = 18, 60 - 18 = 42, and 42 / 6 leaves 7 units.
TEST(DanoBando, DamageIsCappedPerUnitAndUnitsAreCountedUp)
{
    TGradeFalsa g;
    const int l = Bando(g, "10~Orcs", "60/60");
    const TResultadoBando r = DanoBando(g, Ataque(3, 8));
    EXPECT_EQ(g.Cell(C::PV, l), SBando("42/60"));
    EXPECT_EQ(g.Cell(C::Nome, l), SBando("7~Orcs"));
    EXPECT_EQ(g.Cell(C::Desconhecido, l), SBando("7~Orcs"));
    EXPECT_EQ(r.log, SBando("Ataque em 3 unidades do Bando Orcs\rCausando 18 de dano total ao Bando."));
    EXPECT_EQ(r.linhas, QList<int>{l});

    TGradeFalsa h;
    const int m = Bando(h, "10~Orcs", "49/60");
    DanoBando(h, Ataque(1, 6));
    // 43 / 6 is a little over 7, and a wounded unit still counts as one, so 8 remain.
    EXPECT_EQ(h.Cell(C::Nome, m), SBando("8~Orcs")) << "43 hit points of units of 6";
}

TEST(DanoBando, EachUnitsSaveCounts)
{
    // Saves are read from index 1, and index 0 is ignored: with three units, {true, false, false,
    // false} counts no success. A halved 8 gives 4, which is under the cap of 6.
    struct Caso {
        QList<bool> salvou;
        const char *eft;
        const char *pv;
        const char *sucessos;
    } casos[] = {
        {{true, true, false, true}, "Reduz", "46/60", "2"},  // 4 + 6 + 4
        {{true, true, true, true}, "Anula", "60/60", "3"},
        {{true, false, false, false}, "Anula", "42/60", "0"},
        {{true, true, false, false}, "", "42/60", "1"},  // no save effect: full damage
    };
    for (const Caso &c : casos) {
        TGradeFalsa g;
        const int l = Bando(g, "10~Orcs", "60/60");
        const TResultadoBando r = DanoBando(g, Ataque(3, 8, c.salvou, c.eft));
        EXPECT_EQ(g.Cell(C::PV, l), SBando(c.pv)) << c.eft;
        EXPECT_TRUE(r.log.contains(SBando("\r") + SBando(c.sucessos) + SBando(" unidades tiveram sucesso no Teste de Reflexos")))
            << r.log.toStdString();
    }
}

TEST(DanoBando, AReductionCutsTheDamageOfEachUnit)
{
    // Without saves the reduction value always applies; with saves only through a
    // mitigation entry while reducing.
    TGradeFalsa g;
    const int l = Bando(g, "10~Orcs", "60/60");
    TAtaqueBando a = Ataque(3, 8);
    a.reducaoCampo = 4;
    DanoBando(g, a);
    // The reduction comes off before the cap: 8 - 4 = 4 for each unit, 12 in total.
    EXPECT_EQ(g.Cell(C::PV, l), SBando("48/60"));

    TGradeFalsa h;
    const int m = Bando(h, "10~Orcs", "60/60");
    a = Ataque(3, 8, {true, true, false, false}, "");
    a.reducaoCampo = 3;
    a.reduzir = true;
    a.linhaMitigacao = true;
    DanoBando(h, a);
    // Only the unit that saved is reduced, 8 - 3 = 5. The other two take the capped 6, so 17 are
    // lost.
    EXPECT_EQ(h.Cell(C::PV, m), SBando("43/60"));  // 5 + 6 + 6
}

TEST(DanoBando, ADestroyedBandFallsToTheEndOfTheOrder)
{
    TGradeFalsa g;
    const int l = Bando(g, "Ferido - 2~Orcs", "10/60");
    // The target is given as 10~Orcs but the row reads Ferido - 2~Orcs: state prefix and count
    // don't take part in the match. Two capped hits cost 12, leaving -2, and the initiative drops
    // by 50, from 14 to -36.
    DanoBando(g, Ataque(2, 8));
    EXPECT_EQ(g.Cell(C::PV, l), SBando("-2/60"));
    EXPECT_EQ(g.Cell(C::Nome, l), SBando("Incapaz - 0~Orcs"));
    EXPECT_EQ(g.Cell(C::Desconhecido, l), SBando("Incapaz - 0~Orcs"));
    EXPECT_EQ(g.Cell(C::INI, l), SBando("-36"));
}

TEST(DanoBando, BandsOfOneNameShareTheTotal)
{
    TGradeFalsa g;
    const int a = Bando(g, "10~Orcs", "60/60");
    const int outro = g.Acrescenta({{C::Nome, "Ogro"}, {C::PV, "30/30"}});
    const int b = Bando(g, "4~Orcs", "24/60");
    const TResultadoBando r = DanoBando(g, Ataque(3, 7));  // 6 x 3 = 18, 9 each
    EXPECT_EQ(r.bandos, 2);
    EXPECT_EQ(g.Cell(C::PV, a), SBando("51/60"));
    EXPECT_EQ(g.Cell(C::PV, b), SBando("15/60"));
    // 24 - 9 = 15, and 15 / 6 rounds up to 3 units.
    EXPECT_EQ(g.Cell(C::Nome, b), SBando("3~Orcs"));
    EXPECT_EQ(g.Cell(C::PV, outro), SBando("30/30"));
    EXPECT_TRUE(r.log.endsWith(SBando("Causando 9 de dano total aos 2 Bandos.")));

    TGradeFalsa h;
    Bando(h, "3~Orcs", "20/60");
    Bando(h, "3~Orcs", "20/60");
    // dano is the share of each band, rounded up, not the total.
    EXPECT_EQ(DanoBando(h, Ataque(1, 5)).dano, 3) << "ceil(5 / 2)";
}

TEST(DanoBando, UnitHitPointsAreAtLeastOne)
{
    EXPECT_EQ(PVUnidade(SBando("60"), SBando("10")), 6);
    // 3 / 10 would give zero. The floor of 1 also covers a blank or non-numeric total and a unit
    // count of zero.
    EXPECT_EQ(PVUnidade(SBando("3"), SBando("10")), 1);
    EXPECT_EQ(PVUnidade(SBando(""), SBando("0")), 1);
    EXPECT_EQ(PVUnidade(SBando("x"), SBando("")), 1);

    TGradeFalsa g;
    const int l = Bando(g, "10~Ratos", "3/3", "3", "10");
    TAtaqueBando a = Ataque(2, 5);
    a.alvo = SBando("10~Ratos");
    DanoBando(g, a);
    // Two units of 1 hit point lose 2 in all, however hard the blow was.
    EXPECT_EQ(g.Cell(C::PV, l), SBando("1/3"));
    EXPECT_EQ(g.Cell(C::Nome, l), SBando("1~Ratos"));
}
