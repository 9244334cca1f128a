/*
 * Tests the list of mitigation entries offered against received damage, what a click on one of
 * them does, and the dice sums behind elemental damage. Mitigar turns the sources of a player or
 * of the tracker's creatures into description and value pairs. CliqueMitigacao reads such a pair
 * back by its text, so the wording of an entry is part of the contract between the two. SomaNID
 * and MitigaElemental work instead from the written roll, where the extra dice have to be told
 * apart from the weapon's.
 */
#include "Mitigacao.h"

#include <gtest/gtest.h>

using namespace Recepcao;

namespace {
QString SMitigacao(const char *t) { return QString::fromUtf8(t); }

// Joins description and value with "=", so that one list comparison checks both fields and the
// order of the entries.
QStringList Descricoes(const QList<TEntradaMitigacao> &g)
{
    QStringList r;
    for (const auto &e : g)
        r << e.descricao + u'=' + e.valor;
    return r;
}
}

TEST(Mitigacao, PlayerSourcesListSavesEvasionReductionsAndResistance)
{
    TFontesMitigacao f;
    f.jogador = true;
    f.temRef = true;
    f.eft = SMitigacao("Reduz");
    f.talentos = {SMitigacao("1187")};
    // One text holds two reductions joined by " e ", and each becomes its own entry. The type
    // stays in the description but not in the value: "RD: 5/mágica" carries "RD: 5".
    f.rd = SMitigacao("5/mágica e 10/frio");
    f.rm = 18;
    // Darkvision reduces nothing and is left out of the expected list. The fire resistance stays,
    // with the quality's second text, 10, as its value.
    f.qualidades = {{SMitigacao("Visão no escuro"), SMitigacao("18 m")}, {SMitigacao("Resistência a fogo"), SMitigacao("10")}};
    const auto g = Mitigar(f);
    // Each value is its own entry's: the save entry takes nothing from the reductions after it.
    EXPECT_EQ(Descricoes(g), (QStringList{SMitigacao("Teste de Reflexos (Reduz)=Teste de Reflexos (Reduz)"),
                                          SMitigacao("Evasão Aprimorada=Evasão Aprimorada"), SMitigacao("RD: 5/mágica=RD: 5"),
                                          SMitigacao("RD: 10/frio=RD: 10"), SMitigacao("RM: 18=RM: 18"), SMitigacao("Resistência a fogo=10")}));
    EXPECT_GT(g.size(), EntradasPorPar);  // the fifth opens the second pair
}

TEST(Mitigacao, MasterSourcesPerCreatureAndAtMostEightEntries)
{
    TFontesMitigacao f;
    // Three saves and the evasion entry take places 0 to 3, and the three reductions take 4 to 6.
    // That leaves one place for the special qualities, which the acid resistance fills.
    f.temFort = f.temVon = true;
    f.eft = SMitigacao("Anula");
    f.talentos = {SMitigacao("72")};
    f.temRef = true;
    TCriaturaMitigacao c;
    c.rdRastreador = SMitigacao("5/prata");
    c.rdMonstro = SMitigacao("10");
    c.rdTipoMonstro = SMitigacao("/mágica");
    c.rdModelo = SMitigacao("5");
    c.rdTipoModelo = SMitigacao("/bem");
    c.especiais = {{SMitigacao("Resistência a ácido"), SMitigacao("10")}, {SMitigacao("Faro"), QString()}, {SMitigacao("Imunidade a frio"), QString()},
                   {SMitigacao("Vulnerabilidade a fogo"), QString()}, {SMitigacao("Resistência a eletricidade"), SMitigacao("5")}};
    f.criaturas = {c};
    const auto g = Mitigar(f);
    ASSERT_EQ(g.size(), MaxEntradas);
    EXPECT_EQ(g[0].descricao, SMitigacao("Teste de Fortitude (Anula)"));
    EXPECT_EQ(g[2].descricao, SMitigacao("Evasão Reduzir"));
    EXPECT_EQ(g[4].descricao, SMitigacao("RD: 5/prata"));
    EXPECT_EQ(g[5].descricao, SMitigacao("RD: 10/mágica"));
    EXPECT_EQ(g[6].descricao, SMitigacao("RD: 5/bem"));
    EXPECT_EQ(g[7].descricao, SMitigacao("Resistência a ácido"));  // the ninth and later are dropped
    EXPECT_EQ(g[7].valor, SMitigacao("10"));
}

TEST(Mitigacao, ClicksPutTheirValueOrDenyTheDamage)
{
    // The fields are the entry clicked, the state of the last save, and the expected outcome. An
    // entry can set a reduction, deny the damage outright, or change nothing, as RM does.
    struct Caso {
        const char *descricao, *valor;
        bool sucesso, ref;
        const char *eft;
        bool muda;
        const char *reducao;
        bool nega;
    } casos[] = {
        {"RD: 5/mágica", "RD: 5", false, false, "", true, "5", false},
        {"Resistência a fogo", "10", false, false, "", true, "10", false},
        {"Imunidade a fogo", "1", false, false, "", true, "", true},
        {"Imunidade a fogo", "", false, false, "", false, "", false},  // nothing to read
        {"RM: 18", "RM: 18", false, false, "", false, "", false},
        {"Teste de Fortitude (Reduz)", "Teste de Fortitude (Reduz)", false, false, "Reduz", true, "6", false},
        {"Teste de Vontade (Parcial)", "", false, false, "Parcial", true, "6", false},
        {"Teste de Vontade (Anula)", "", false, false, "Anula", true, "", true},
        {"Teste de Vontade (Desacredita)", "", false, false, "Desacredita", true, "", true},
        {"Evasão Aprimorada", "", true, true, "Reduz", true, "13", false},
        {"Evasão Aprimorada", "", false, true, "Reduz", true, "6", false},
        {"Evasão Reduzir", "", true, true, "Reduz", true, "13", false},
        {"Evasão Reduzir", "", false, true, "Reduz", false, "", false},
        {"Evasão Reduzir", "", true, false, "Reduz", false, "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.descricao) + " / " + c.valor + " / " + c.eft);
        TEstadoClique s;
        // An odd total shows the rounding: half of 13 is 6. Aprimorada gives 13 after a successful
        // Reflex save and 6 after a failed one, while Reduzir gives 13 on success and changes
        // nothing on failure.
        s.totalNormal = 13;
        s.ultimoTesteSucesso = c.sucesso;
        s.temRef = c.ref;
        s.eft = SMitigacao(c.eft);
        const auto r = CliqueMitigacao({SMitigacao(c.descricao), SMitigacao(c.valor)}, s);
        EXPECT_EQ(r.mudaReducao, c.muda);
        EXPECT_EQ(r.reducao, SMitigacao(c.reducao));
        EXPECT_EQ(r.nega, c.nega);
    }
}

TEST(Mitigacao, SomaNIDReadsTheExtraDiceAfterTheWeapons)
{
    // The nid field names the extra dice and ddn the whole written roll. The extra dice are taken
    // from the end of the results for their size: with "1d6,1d4" the last d6 shows 2 and the d4
    // shows 4, so the total is 6. A size that the roll does not contain adds 0.
    struct Caso {
        const char *nid, *ddn;
        int total;
    } casos[] = {
        {"2d6", "1d8+3(7)2d6(3,4)", 7},
        {"2d6", "2d6+3(6,1)2d6(3,4)", 7},
        // One row per die size: the weapon's two d6 come first, the extra two last.
        {"2d6", "4d6+3(6,5,1,2)", 3},
        {"1d6,1d4", "1d8(3)2d6(6,2)1d4(4)", 6},
        {"d6", "1d8(3)1d6(5)", 5},  // no count: one die
        {"2d6", "", 0},
        {"2d6", "1d8(3)", 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(SomaNID(SMitigacao(c.nid), SMitigacao(c.ddn)), c.total) << c.nid << " " << c.ddn;
}

TEST(Mitigacao, MitigaElementalWeighsEachElementAgainstTheEntries)
{
    const auto grade = [](std::initializer_list<std::pair<const char *, const char *>> l) {
        QList<TEntradaMitigacao> g;
        for (const auto &[d, v] : l)
            g.append({SMitigacao(d), SMitigacao(v)});
        return g;
    };
    // A positive value is damage taken off, a negative one damage added. With a fire roll of 4 + 6
    // = 10, resistance 5 gives 5, immunity gives 10 and vulnerability adds half, -5. Resistance is
    // capped by the roll: 10 against a 5 takes 5. Where fire and cold share 2d6(3,4), the fire die
    // counted is the 4, so resistance 5 gives 4.
    struct Caso {
        const char *dele, *ddn;
        QList<TEntradaMitigacao> g;
        int valor;
    } casos[] = {
        {"2d6(fogo)", "1d8+3(5)2d6(4,6)", grade({{"Resistência a fogo", "5"}}), 5},
        {"2d6(fogo)", "1d8+3(5)2d6(4,6)", grade({{"Imunidade a fogo", ""}}), 10},
        {"2d6(fogo)", "1d8+3(5)2d6(4,6)", grade({{"Vulnerabilidade a fogo", ""}}), -5},
        {"1d6(fogo),1d6(frio)", "1d8(2)2d6(3,4)", grade({{"Resistência a fogo", "5"}}), 4},
        {"1d10(fogo)", "1d8(2)1d10(12)", grade({{"Vulnerabilidade a fogo", ""}}), -6},
        // Accents and case do not matter, and the old spellings are read as today's.
        {"1d6(Ácido)", "1d8(2)1d6(5)", grade({{"Resistência a ácido", "10"}}), 5},
        {"1d6(Ýcido)", "1d8(2)1d6(5)", grade({{"RESISTENCIA A ACIDO", "10"}}), 5},
        {"1d6(Elstricidade)", "1d8(2)1d6(4)", grade({{"Imunidade a eletricidade", ""}}), 4},
        {"1d6(Ýgua)", "1d8(2)1d6(4)", grade({{"Vulnerabilidade a água", ""}}), -2},
        {"1d6()", "1d8(2)1d6(4)", grade({{"Imunidade a fogo", ""}}), 0},
        {"1d6(fogo)", "1d8(2)1d6(4)", grade({}), 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MitigaElemental(SMitigacao(c.dele), QString(), false, SMitigacao(c.ddn), c.g), c.valor) << c.dele << " " << c.ddn;

    // The critical's NID dice are weighed too when the target takes the critical.
    const auto g = grade({{"Resistência a frio", "10"}});
    // The cold die comes from the critical's list. When the critical counts, resistance 10 takes
    // off its whole 4; when it does not, cold is not weighed and the result is 0.
    EXPECT_EQ(MitigaElemental(SMitigacao("1d6(fogo)"), SMitigacao("1d6(frio)"), true, SMitigacao("1d8(2)2d6(3,4)"), g), 4);
    EXPECT_EQ(MitigaElemental(SMitigacao("1d6(fogo)"), SMitigacao("1d6(frio)"), false, SMitigacao("1d8(2)2d6(3,4)"), g), 0);
}
