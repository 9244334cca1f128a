// The rolls and tests a confirmed action prepares: what the dice form's controls and the
// test request receive, by owner context.
#include "PrintQt.h"

#include "PresetsAcao.h"

#include <gtest/gtest.h>

namespace {

// A character with Força 14 (+2), Destreza 17 (+3), Constituição 12 (+1), Sabedoria 8
// (-1), a touch attack of 5 on the sheet; a creature with Força 20 (+5), Destreza 9 (-1),
// base attack 4.5, size index 6.
Presets::TContexto Contexto(const QString &chamador, const QString &org)
{
    Presets::TContexto c;
    c.chamador = chamador;
    c.orgPDJ = org;
    // Mode "M" goes to the initiative form or to allies, whichever form calls; a character's sheet
    // and a changed shape stay on "P".
    c.modoDono = chamador.contains("FrmINI") || org == "Aliados" ? "M" : "P";
    c.chaveDono = "PDJ_7";
    c.personagem.atributos[0] = 14;
    c.personagem.atributos[1] = 17;
    c.personagem.atributos[2] = 12;
    c.personagem.atributos[4] = 8;
    // The fraction must be dropped before the other terms are added: Fortitude counts 3 from this
    // 3.5.
    c.personagem.baseFort = 3.5;
    c.personagem.baseVon = 1;
    c.personagem.arcano = 7;
    c.personagem.divino = 3;
    c.personagem.conhecimentoBardo = 6;
    c.personagem.pericias = {{"12", "Esconder-se", 4, "Des", 1}, {"5", "Blefar", 2, "Car", 0}};
    c.criatura.atributos[0] = 20;
    c.criatura.atributos[1] = 9;
    c.criatura.baseAtaque = 4.5;
    c.criatura.tamanho = 6;
    c.criatura.nivelConjurador = 5;
    c.criatura.totalFort = 9;
    // Skill 12 is given twice for the creature, with different results: an ally's test is built
    // from this list, 1 - 1 + 2 = 2, while the initiative form takes the finished total 8 from the
    // text below.
    c.criatura.pericias = {{"12", "Esconder-se", 1, "Des", 0}};
    c.criatura.textoPericias = "]5: 3]12: 8]";
    c.toqueFicha = 5;
    // Evaluates just "10+NV", to 14, and returns other text unchanged, so a 14 in a result proves
    // that the formula went through here.
    c.avalia = [](const QString &f, int) { return f == "10+NV" ? QStringLiteral("14") : f; };
    // Gives 2 for skill 12 and 1 for Fortitude under whatever id; everything else adds 0. The key
    // and mode passed in are ignored.
    c.soma = [](const QString &tag, const QString &id, const QString &, const QString &) {
        return tag == "<PRC>" && id == "12" ? 2 : tag == "<FORT>" ? 1 : 0;
    };
    c.acTamanho = [](int t) { return t == 6 ? -1 : 0; };
    // Knows skill 12 alone, so the name "Blefar" for skill 5 has to come from the character's own
    // skill list.
    c.nomePericia = [](const QString &id) { return id == "12" ? QStringLiteral("Esconder-se") : QString(); };
    return c;
}

TEST(PresetsAcao, SpecialAttackSaveEffectAndDamageKind)
{
    const Presets::TContexto c = Contexto("FrmFichas", "Ficha");
    // The text names two saves and the first one stays: index 1 for <REF> with class 12, not <VON>
    // with 14.
    Presets::TDados d = Presets::AtaqueEspecial("<AES>|<REF>12|<VON>14|<EFT>Talvez|<DAN>2d6|", "Baforada", c);
    EXPECT_EQ(d.tipo, "AE_Ø Baforada");
    EXPECT_EQ(d.salvamento, 1);
    EXPECT_EQ(d.cd, "12");
    // An assertion that ends the test here, since the next line dereferences the optional.
    ASSERT_TRUE(d.efeito.has_value());
    EXPECT_EQ(*d.efeito, "Talvez"); // not an item of CmbEFT: the form selects nothing
    EXPECT_EQ(d.tipoDano, 0);
    EXPECT_EQ(d.dano, "2d6");
    EXPECT_FALSE(d.toque);

    // The form holds one kind of damage and one amount. In the first row the 1d4 of <DES> is kept
    // and the 2d6 of <DAN> is not; a text without damage items leaves kind 0 and an empty amount.
    struct Caso {
        QString beneficios;
        int tipo;
        QString dano;
    } casos[] = {
        {"<AES>|<DES>1d4|<DAN>2d6|", 2, "1d4"},
        {"<AES>|<FORT>10+NV|<CON>1d6|", 3, "1d6"},
        {"<AES>|<NV>1|", 7, "1"},
        {"<AES>|<CA>2|", 0, ""},
    };
    for (const Caso &k : casos) {
        d = Presets::AtaqueEspecial(k.beneficios, "X", c);
        EXPECT_EQ(d.tipoDano, k.tipo) << k.beneficios.toStdString();
        EXPECT_EQ(d.dano, k.dano) << k.beneficios.toStdString();
    }
    // "<FORT>" is a save, not Força damage; its class is evaluated.
    d = Presets::AtaqueEspecial("<AES>|<FORT>10+NV|", "X", c);
    EXPECT_EQ(d.salvamento, 0);
    EXPECT_EQ(d.cd, "14");
    EXPECT_EQ(d.tipoDano, 0);
}

TEST(PresetsAcao, TouchModifierByContext)
{
    // The sheet's touch attack of 5 already contains Força +2, so ATD takes that out and adds
    // Destreza +3 to reach 6, and ATO in a changed shape adds the creature's Força +5 to reach 8.
    // On the initiative form and for allies the value is built from scratch: base attack 4.5 cut
    // to 4, the ability modifier, and -1 for size 6. The last column is true for ATD and ATO and
    // false for ACC and AAD.
    struct Caso {
        const char *chamador, *org, *tpa;
        int esperado;
        bool toque;
    } casos[] = {
        {"FrmFichas", "Ficha", "ACC", 5, false},
        {"FrmFichas", "Ficha", "ATD", 5 - 2 + 3, true},
        {"FrmFormas", "Forma", "ATO", 5 - 2 + 5, true},
        {"FrmFormas", "Forma", "AAD", 5 - 3 - 1, false},
        {"FrmINI", "Ficha", "ACC", 4 + 5 - 1, false},
        {"FrmAliados", "Aliados", "AAD", 4 - 1 - 1, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.chamador) + " " + k.tpa);
        const Presets::TDados d = Presets::AtaqueEspecial(QString("<AES>|<TPA>%1|").arg(k.tpa), "X", Contexto(k.chamador, k.org));
        EXPECT_TRUE(d.toque);
        EXPECT_EQ(d.modificador, k.esperado);
        EXPECT_EQ(d.rbToque, k.toque);
        // The benefit text is handed on whole as what a failure applies.
        EXPECT_EQ(d.fracasso, QString("<AES>|<TPA>%1|").arg(k.tpa));
    }
    // Both codes: the ranged value is written last and stays.
    EXPECT_EQ(Presets::AtaqueEspecial("<AES>|<TPA>ACC|<TPA>AAD|", "X", Contexto("FrmFichas", "Ficha")).modificador, 6);
}

TEST(PresetsAcao, OwnTestRuleTable)
{
    // Caster tests are 10 plus the level: 17 from the arcane 7, not the divine 3, and 15 from the
    // creature's 5. A character's save adds up base, ability and bonus, while an ally's Fortitude
    // is the stored total of 9 with nothing added. A character's skill adds ranks, the extra
    // value, the ability and the bonus, 4 + 1 + 3 + 2 = 10. An action that fits no rule yields an
    // empty name and 0.
    struct Caso {
        const char *chamador, *org, *acao, *beneficios, *nome;
        int mod;
    } casos[] = {
        {"FrmFichas", "Ficha", "Teste de Conjurador", "<CDA>12|<ALV>0|", "Teste de Conjurador", 17},
        {"FrmFormas", "Forma", "Teste de Discipar", "", "Teste de Discipar", 17},
        {"FrmINI", "Ficha", "Teste de Conjurador", "", "Teste de Conjurador", 15},
        {"FrmFichas", "Ficha", "Conhecimento de Bardo", "", "Conhecimento de Bardo", 6},
        {"FrmFichas", "Ficha", "Teste de Força", "", "Teste de Força", 2},
        {"FrmAliados", "Aliados", "Teste de Força", "", "Teste de Força", 5},
        {"FrmFichas", "Ficha", "Teste de Sabedoria", "", "Teste de Sabedoria", -1},
        {"FrmFichas", "Ficha", "Veneno", "<FORT>V#|", "Teste de Fortitude", 3 + 1 + 1},
        {"FrmAliados", "Aliados", "Veneno", "<FORT>V#|", "Teste de Fortitude", 9},
        {"FrmFichas", "Ficha", "Medo", "<VON>V#|", "Teste de Vontade", 1 - 1},
        {"FrmFichas", "Ficha", "Esconder", "<PRC>12[V#|", "Teste de Esconder-se", 4 + 1 + 3 + 2},
        {"FrmFichas", "Ficha", "Mentir", "<PRC>5[V#|", "Teste de Blefar", 2},
        {"FrmAliados", "Aliados", "Esconder", "<PRC>12[V#|", "Teste de Esconder-se", 1 - 1 + 2},
        {"FrmINI", "Ficha", "Esconder", "<PRC>12[V#|", "Teste de Esconder-se", 8},
        {"FrmFichas", "Ficha", "Outra", "<CA>2|", "", 0},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.chamador) + " " + k.acao + " " + k.beneficios);
        const Presets::TTeste t = Presets::TesteProprio(QString::fromUtf8(k.acao), k.beneficios, Contexto(k.chamador, k.org));
        EXPECT_EQ(t.nome, QString::fromUtf8(k.nome));
        EXPECT_EQ(t.modificador, k.mod);
    }
    // The class may be a formula and goes through avalia; without a <CDA> item it is 0.
    EXPECT_EQ(Presets::TesteProprio("Teste de Conjurador", "<CDA>10+NV|", Contexto("FrmFichas", "Ficha")).cd, 14);
    EXPECT_EQ(Presets::TesteProprio("Teste de Conjurador", "", Contexto("FrmFichas", "Ficha")).cd, 0);
}

TEST(PresetsAcao, SkillIdsAndDifficulty)
{
    // The id is the digits right before the bracket, one or two of them, with letters in front
    // skipped. Without a bracket there is no id and the result is empty.
    EXPECT_EQ(Presets::PericiaDoTeste("12[V#"), "12");
    EXPECT_EQ(Presets::PericiaDoTeste("5[V#"), "5");
    EXPECT_EQ(Presets::PericiaDoTeste("ab12[V#"), "12");
    EXPECT_EQ(Presets::PericiaDoTeste("12"), "");
    EXPECT_EQ(Presets::TotalPericia("]5: 3]12: 8]", "12"), 8);
    // A skill missing from the text gives nullopt, which callers can tell apart from a total of 0.
    EXPECT_EQ(Presets::TotalPericia("]5: 3]", "2"), std::nullopt);

    // Only the "<CDA>" item takes the number, not every copy of its text.
    EXPECT_EQ(Presets::FixaDificuldade("<CDA>12|<DES>12|<OBS>CD 12|", 15), "<CDA>15|<DES>12|<OBS>CD 12|");
    // An empty class is not filled in, and the next line shows that a missing item is not added.
    EXPECT_EQ(Presets::FixaDificuldade("<CDA>|<DES>12|", 15), "<CDA>|<DES>12|");
    EXPECT_EQ(Presets::FixaDificuldade("<DES>12|", 15), "<DES>12|");
}

TEST(PresetsAcao, SecondaryDamageDropsTheLinkedConditions)
{
    // The ability word after "Secundário" picks the kind, 2 for Des, and the amount is the rest of
    // the item with its leading space and the word itself. The failure text keeps the save and the
    // <BC> item but loses <STS>, <STE> and <PRM>.
    const Presets::TDados d =
        Presets::DanoSecundario("<AES>|<BC>Secundário Des 1d4|<REF>13|<STS>20|<STE>21|<PRM>1|", "Veneno", Contexto("FrmFichas", "Ficha"));
    EXPECT_EQ(d.tipo, "AE_Ø Dano Secundário Veneno");
    EXPECT_EQ(d.tipoDano, 2);
    EXPECT_EQ(d.dano, " Des 1d4");
    EXPECT_EQ(d.salvamento, 1);
    EXPECT_EQ(d.cd, "13");
    EXPECT_EQ(d.fracasso, "<AES>|<BC>Secundário Des 1d4|<REF>13|");
    // Without an ability word the kind is -1, unlike the 0 that AtaqueEspecial gives for plain
    // damage.
    EXPECT_EQ(Presets::DanoSecundario("<AES>|<BC>Secundário 1d4|", "V", {}).tipoDano, -1);
}

}
