// Extra damage into the dice rows and the record's lists, the save options written into a
// spell's benefit strings, the dice counts and the end of the turn by who rolls.
#include "DanoExtra.h"
#include "TextoUtf8.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Stands in for the formula evaluator and hands the modifier back as text, so the cases can expect
// literal values such as "2" or "-1".
QString semAvaliar(const QString &f) { return f; }

// One text given to DnAdd, with the one row it should change and the three lists it should leave
// behind.
struct CasoDnAdd {
    const char *texto;
    int linha;           // the row that must change; -1 for none
    const char *qd, *sd; // that row afterwards
    const char *nid, *dele, *decisivo;
};

class DnAddCasos : public ::testing::TestWithParam<CasoDnAdd> {};

TEST_P(DnAddCasos, RowsAndLists)
{
    const CasoDnAdd &k = GetParam();
    Rolagem::TCamposTipo c;
    // The d8 row starts as the weapon's own 1d8+3. It shows both that other dice leave it alone
    // and that a d8 in the text is added to it.
    c.qd[Rolagem::Dado::D8] = "1";
    c.sd[Rolagem::Dado::D8] = "3";
    Rolagem::TListasDano l;
    // The false argument leaves out the additional d6 that the stacking feats would give.
    Rolagem::DnAdd(u8(k.texto), c, l, false, semAvaliar);
    // The loop relies on the index order of the dice, with D12 as the lowest and D2 as the highest
    // of the rows checked here.
    for (int i = Rolagem::Dado::D12; i <= Rolagem::Dado::D2; ++i) {
        if (i == k.linha) {
            EXPECT_EQ(c.qd[i], u8(k.qd)) << k.texto;
            EXPECT_EQ(c.sd[i], u8(k.sd)) << k.texto;
        } else if (i == Rolagem::Dado::D8) {
            EXPECT_EQ(c.qd[i], "1") << k.texto << " touched the weapon's own row";
            EXPECT_EQ(c.sd[i], "3") << k.texto;
        } else {
            EXPECT_EQ(c.qd[i], "") << k.texto << " row " << i;
            EXPECT_EQ(c.sd[i], "") << k.texto << " row " << i;
        }
    }
    // The lists are compared in every case, including those expected empty, so damage landing in
    // the wrong list fails too.
    EXPECT_EQ(l.nid, u8(k.nid)) << k.texto;
    EXPECT_EQ(l.dele, u8(k.dele)) << k.texto;
    EXPECT_EQ(l.decisivo, u8(k.decisivo)) << k.texto;
}

// A die without a modifier writes "0" into its row. "1d8 decisivo" meets the weapon's 1d8+3, so
// the count becomes 1 + 1 = 2 and the modifier stays 3. An element after "por" or in an ELE field
// goes with its dice to the second list, but "por nada" names no element and adds nothing there.
// "+3" has no die, so no row changes.
INSTANTIATE_TEST_SUITE_P(
    Textos, DnAddCasos,
    ::testing::Values(CasoDnAdd{"2d6 por fogo", Rolagem::Dado::D6, "2", "0", "", "2d6(Fogo)", ""},
                      CasoDnAdd{"1d6 <NID>", Rolagem::Dado::D6, "1", "0", "1d6 ", "", ""},
                      CasoDnAdd{"+3", -1, "", "", "", "", ""},
                      CasoDnAdd{"12d6 por frio", Rolagem::Dado::D6, "12", "0", "", "12d6(Frio)", ""},
                      CasoDnAdd{"1d4+2", Rolagem::Dado::D4, "1", "2", "", "", ""},
                      CasoDnAdd{"1d4-1", Rolagem::Dado::D4, "1", "-1", "", "", ""},
                      CasoDnAdd{"- 1d10", Rolagem::Dado::D10, "1", "0", "", "", ""},
                      CasoDnAdd{"1d8 decisivo", Rolagem::Dado::D8, "2", "3", "decisivo", "", ";decisivo"},
                      CasoDnAdd{"2d10 por ácido", Rolagem::Dado::D10, "2", "0", "", "2d10(Ácido)", ""},
                      CasoDnAdd{"1d6 <ELE>Ýgua|", Rolagem::Dado::D6, "1", "0", "", "1d6 (Água)", ""},
                      CasoDnAdd{"1d3 por nada", Rolagem::Dado::D3, "1", "0", "", "", ""}));

TEST(DnAdd, EmptyTextClearsTheListsAndLeavesTheRows)
{
    Rolagem::TCamposTipo c;
    c.qd[Rolagem::Dado::D6] = "2";
    c.sd[Rolagem::Dado::D6] = "1";
    // All three lists start filled, because a call with empty text has to clear them rather than
    // return early and leave old entries behind.
    Rolagem::TListasDano l{"1d6", "2d6(Fogo)", ";decisivo 1d6"};
    Rolagem::DnAdd("", c, l, false, semAvaliar);
    EXPECT_EQ(l.nid, "");
    EXPECT_EQ(l.dele, "");
    EXPECT_EQ(l.decisivo, "");
    EXPECT_EQ(c.qd[Rolagem::Dado::D6], "2");
    EXPECT_EQ(c.sd[Rolagem::Dado::D6], "1");
}

TEST(DnAdd, ModifierGoesThroughTheEvaluatorAndTheStackingFeatsAddOneD6)
{
    Rolagem::TCamposTipo c;
    Rolagem::TListasDano l;
    QStringList pedidos;
    // The evaluator records what it is asked. It gets "NIV" without the plus sign and then "0",
    // and its answer "4" is what ends up as the row's modifier.
    Rolagem::DnAdd("1d6+NIV", c, l, true, [&](const QString &f) {
        pedidos << f;
        return f == "NIV" ? QStringLiteral("4") : f;
    });
    EXPECT_EQ(pedidos, QStringList({"NIV", "0"}));
    EXPECT_EQ(c.qd[Rolagem::Dado::D6], "2") << "one die from the text, one from the two feats";
    EXPECT_EQ(c.sd[Rolagem::Dado::D6], "4");
}

TEST(DnAdd, CriticalOnlyDamageLeavesTheRowsAndIsKeptWhole)
{
    Rolagem::TCamposTipo c;
    Rolagem::TListasDano l;
    // The two critical lists keep the text from "Decisivo" onward, the third one with a leading
    // semicolon. The d6 row still receives the count 2.
    Rolagem::DnAdd(u8("<DAN>2d6 por fogo no Decisivo|"), c, l, false, semAvaliar);
    EXPECT_EQ(l.decisivo, u8(";Decisivo|"));
    EXPECT_EQ(l.nid, u8("Decisivo|"));
    EXPECT_EQ(l.dele, u8("2d6(Fogo)")) << "the element is read before the cut";
    EXPECT_EQ(c.qd[Rolagem::Dado::D6], "2");
}

TEST(DnAdd, HostileTextEnds)
{
    Rolagem::TCamposTipo c;
    Rolagem::TListasDano l;
    QString texto;
    // Repeats a die with unclosed parentheses and a tag ten thousand times, to give the parser a
    // long text whose formulas cannot be evaluated.
    for (int i = 0; i < 10000; ++i)
        texto += QStringLiteral("1d6+((((( <NID>,");
    QElapsedTimer t;
    t.start();
    // This evaluator answers every formula with a word that is not a number, which must count as 0
    // in the modifier.
    Rolagem::DnAdd(texto, c, l, false, [](const QString &) { return QStringLiteral("erro"); });
    // The limit of 20 seconds is wide on purpose: it catches a scan that stops advancing or grows
    // out of hand, not a slow machine.
    EXPECT_LT(t.elapsed(), 20000);
    EXPECT_EQ(c.sd[Rolagem::Dado::D6], "0") << "a refused formula adds nothing";
}

TEST(Elemento, KeywordsAndOldSpellings)
{
    // The keyword may stand anywhere in the text, and the result is the display name with its
    // capital. A word that is no element, such as "cortante", gives an empty string.
    const QList<QPair<QString, QString>> casos = {
        {u8("dano por ácido"), u8("Ácido")}, {u8("por água benta"), u8("Água")}, {u8("energia positiva"), u8("Energia Positiva")},
        {u8("sônica"), u8("Sônica")},        {u8("cortante"), ""}};
    for (const auto &[texto, nome] : casos)
        EXPECT_EQ(Rolagem::ElementoPorPalavra(texto), nome) << texto.toStdString();
    EXPECT_EQ(Rolagem::NormalizaElemento(u8("Ýcido")), u8("Ácido"));
    EXPECT_EQ(Rolagem::NormalizaElemento(u8("Ýgua")), u8("Água"));
    EXPECT_EQ(Rolagem::NormalizaElemento("Fogo"), "Fogo");
    // Text before the count is dropped, but a count of two digits, a trailing space and a die
    // without a count are kept.
    EXPECT_EQ(Rolagem::NormalizaDados("12d6 "), "12d6 ");
    EXPECT_EQ(Rolagem::NormalizaDados("x 2d6"), "2d6");
    EXPECT_EQ(Rolagem::NormalizaDados("d8"), "d8");
}

// ---- Save options ----------------------------------------------------------------------

TEST(Resistencia, NaoRemovesTheWholeSaveFieldAndTheEffect)
{
    // The save tag goes together with its number and the effect field, while unrelated fields such
    // as AC stay. Text without a save comes back unchanged.
    EXPECT_EQ(Rolagem::RemoveResistencia("<AC>2</AC><REF>15</REF><EFT>Reduz</EFT>"), "<AC>2</AC>");
    EXPECT_EQ(Rolagem::RemoveResistencia("<VON>14</VON>x<FORT>13</FORT>"), "x<FORT>13</FORT>") << "only the first save";
    EXPECT_EQ(Rolagem::RemoveResistencia("<FORT>12</FORT><EFT>Anula</EFT>"), "");
    EXPECT_EQ(Rolagem::RemoveResistencia("<AC>1</AC>"), "<AC>1</AC>");
}

TEST(Resistencia, RewritesKindDcAndEffect)
{
    const QString texto = Rolagem::TextoResistencia("VON", "17", "Anula");
    EXPECT_EQ(texto, "<VON>17</VON><EFT>Anula</EFT>");
    // Applying a save removes the old one and puts the new text at the end, so the AC field comes
    // first in the result.
    EXPECT_EQ(Rolagem::AplicaResistencia("<AC>2</AC><REF>15</REF><EFT>Reduz</EFT>", texto), "<AC>2</AC>" + texto);
    // A benefit of "." or an empty one is left as it is, so no save gets attached to it. The DC
    // and effect changes below respect the "." as well.
    EXPECT_EQ(Rolagem::AplicaResistencia(".", texto), ".");
    EXPECT_EQ(Rolagem::AplicaResistencia("", texto), "");
    // Changing the kind renames the opening and closing tags and keeps the DC and the effect.
    EXPECT_EQ(Rolagem::TrocaTipoResistencia("<REF>15</REF><EFT>Reduz</EFT>", "FORT"), "<FORT>15</FORT><EFT>Reduz</EFT>");
    EXPECT_EQ(Rolagem::TrocaTipoResistencia("<FORT>15</FORT>", "REF"), "<REF>15</REF>");
    // The number is replaced inside the save tag alone, so the 3 in AC is untouched.
    EXPECT_EQ(Rolagem::TrocaCDResistencia("<AC>3</AC><VON>15</VON><EFT>Anula</EFT>", "21"), "<AC>3</AC><VON>21</VON><EFT>Anula</EFT>");
    EXPECT_EQ(Rolagem::TrocaCDResistencia(".", "21"), ".");
    EXPECT_EQ(Rolagem::TrocaEfeitoResistencia("<REF>15</REF><EFT>Reduz</EFT>", "Parcial"), "<REF>15</REF><EFT>Parcial</EFT>");
    EXPECT_EQ(Rolagem::TrocaEfeitoResistencia(".", "Parcial"), ".");
}

TEST(Resistencia, AttackAlertNamesHitAndSave)
{
    // The first index picks the hit, with 0 for Toque, 1 for Surpresa and 2 for Normal. The second
    // picks the save, with 0 for Fortitude, 1 for Reflexos and 2 for Vontade. Reordering either
    // list would change the words shown to the player.
    const QString a = Rolagem::AvisoTesteAtaque(0, 0);
    EXPECT_TRUE(a.startsWith(u8("Você esta Certo?\rSeu ataque terá um acerto de Toque, e após")));
    EXPECT_TRUE(a.contains(u8("teste de Fortitude?\rCaso não seja assim")));
    EXPECT_TRUE(Rolagem::AvisoTesteAtaque(2, 1).contains(u8("acerto Normal, e após isso dará direito a um teste de Reflexos?")));
    EXPECT_TRUE(Rolagem::AvisoTesteAtaque(1, 2).contains(u8("acerto Surpresa, e após isso dará direito a um teste de Vontade?")));
}

// ---- Dice counts -----------------------------------------------------------------------

TEST(Contagens, Clamps)
{
    // These are upper limits: a d20 count stops at 2 except for "Outras Rolagens", a d100 count at
    // 1 and a d22 count at 2. An empty count stays empty and does not become a number.
    EXPECT_EQ(Rolagem::LimitaD20("3", "Ataque"), "2");
    EXPECT_EQ(Rolagem::LimitaD20("3", "Outras Rolagens"), "3");
    EXPECT_EQ(Rolagem::LimitaD20("2", "Ataque"), "2");
    EXPECT_EQ(Rolagem::LimitaD20("", "Ataque"), "");
    EXPECT_EQ(Rolagem::LimitaD100("5"), "1");
    EXPECT_EQ(Rolagem::LimitaD100(""), "");
    EXPECT_EQ(Rolagem::LimitaD22("9"), "2");
    EXPECT_EQ(Rolagem::LimitaD22("1"), "1");
}

TEST(Contagens, DiePictureCycles)
{
    // A click adds one die until the limit is reached and then goes back to empty. The d22 wraps
    // after 1 without advantage but moves on to 2 with it, and the d100 wraps after 1. A d6 simply
    // goes from 3 to 4.
    struct {
        int dado;
        const char *antes;
        bool vantagem;
        const char *depois;
    } casos[] = {{Rolagem::Dado::D22, "", false, "1"}, {Rolagem::Dado::D22, "1", false, ""}, {Rolagem::Dado::D22, "1", true, "2"},
                 {Rolagem::Dado::D20, "2", true, ""},  {Rolagem::Dado::D20, "", true, "1"},  {Rolagem::Dado::D100, "", false, "1"},
                 {Rolagem::Dado::D100, "1", false, ""}, {Rolagem::Dado::D6, "", false, "1"}, {Rolagem::Dado::D6, "3", false, "4"}};
    for (const auto &k : casos)
        EXPECT_EQ(Rolagem::CicloDado(k.dado, k.antes, k.vantagem), k.depois) << k.dado << " " << k.antes;
}

TEST(Contagens, AdvantageGoesToTheRowsOfTheSpecialAttack)
{
    Rolagem::TCamposTipo c;
    c.qd[Rolagem::Dado::D20] = "1";
    // "Encontrão" is rolled on the d22 row, so its two dice go there and the d20 count set above
    // is emptied.
    Rolagem::ContagemSorte(false, u8("Encontrão"), c);
    EXPECT_EQ(c.qd[Rolagem::Dado::D22], "2");
    EXPECT_EQ(c.qd[Rolagem::Dado::D20], "");
    // The same fields are used again, so the d22 row still holds 2 from the call before. "Agarrar"
    // ends with two dice in both rows.
    Rolagem::ContagemSorte(false, "Agarrar", c);
    EXPECT_EQ(c.qd[Rolagem::Dado::D20], "2");
    EXPECT_EQ(c.qd[Rolagem::Dado::D22], "2");
    Rolagem::TCamposTipo n;
    // With true as the first argument and no special attack, a single d20 is set and the d22 row
    // stays empty.
    Rolagem::ContagemSorte(true, "", n);
    EXPECT_EQ(n.qd[Rolagem::Dado::D20], "1");
    EXPECT_EQ(n.qd[Rolagem::Dado::D22], "");
}

// ---- End of the turn -------------------------------------------------------------------

struct FimFalso : Rolagem::IFimTurno {
    // Each override appends its name, and its argument if it has one, so one comparison checks
    // both which calls were made and in what order.
    QStringList chamadas;
    void ProximoCombatente() override { chamadas << "proximo"; }
    void ExpiraEfeitos(const QString &dono) override { chamadas << "expira:" + dono; }
    void BotaoFicha(const QString &b) override { chamadas << "botao:" + b; }
    void FinalizaFicha() override { chamadas << "ficha.finaliza"; }
    void MostraFicha() override { chamadas << "ficha.mostra"; }
    void MostraFormas() override { chamadas << "formas.mostra"; }
    void FinalizaAliado() override { chamadas << "aliado.finaliza"; }
    void MostraAliados() override { chamadas << "aliados.mostra"; }
    void Fecha() override { chamadas << "fecha"; }
};

TEST(FimTurno, RoutedByWhoRolls)
{
    // The opening form can outrank the origin: "Forma" opened from FrmAliados takes the ally
    // route. An unknown opener with no origin just closes the window. On the sheet and ally routes
    // effects expire before the turn is finished, and closing comes last in every case.
    struct {
        const char *org, *abertoPor;
        QStringList esperado;
    } casos[] = {
        {"", "FrmINI", {"proximo", "fecha"}},
        {"Ficha", "FrmPrincipal", {"expira:PDJ_7", "botao:BtnTFIC", "ficha.finaliza", "ficha.mostra", "fecha"}},
        {"", "FrmFichas", {"expira:PDJ_7", "botao:BtnTFIC", "ficha.finaliza", "ficha.mostra", "fecha"}},
        {"Forma", "", {"expira:M12", "botao:BtnTFRM", "ficha.finaliza", "formas.mostra", "fecha"}},
        {"Aliados", "", {"expira:M12", "botao:BtnTPET", "aliado.finaliza", "aliados.mostra", "fecha"}},
        {"", "FrmAliados", {"expira:M12", "botao:BtnTPET", "aliado.finaliza", "aliados.mostra", "fecha"}},
        {"Forma", "FrmAliados", {"expira:M12", "botao:BtnTPET", "aliado.finaliza", "aliados.mostra", "fecha"}},
        {"", "FrmMagias", {"fecha"}},
    };
    for (const auto &k : casos) {
        FimFalso f;
        // The character id "7" reaches the effects as "PDJ_7" on the sheet route, while "M12" is
        // passed on as it stands for forms and allies.
        Rolagem::FinalizaTurno(k.org, k.abertoPor, "7", "M12", f);
        EXPECT_EQ(f.chamadas, k.esperado) << k.org << "/" << k.abertoPor;
    }
}

}
