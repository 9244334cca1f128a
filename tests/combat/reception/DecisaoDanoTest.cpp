/*
 * Checks the rules that turn an incoming hit into hit points, captions, log lines and replies,
 * using plain values and a fake grid. A countdown picks the action, DanoQueEntra works out the
 * figure, and an apply function for the tracker, the character or the ally works out the result.
 * For massive damage that function hands back a save request instead, and the caller applies again
 * with testar cleared once the save is rolled. Fechamento then settles whether the form may close
 * and what it replies. Tests share no state, but inside a test later checks often build on earlier
 * ones.
 */
#include "DecisaoDano.h"
#include "GradeFalsa.h"

#include "Comando.h"
#include "RegistroAtaque.h"

#include <gtest/gtest.h>

using namespace Recepcao;
namespace C = ColunaGrade;

namespace {
QString SDecisao(const char *t) { return QString::fromUtf8(t); }

// Sets just the damage and the reduction; the stun rule (aturdido) and the massive damage save
// (testar, limiar) keep their defaults until a test switches them on.
TAplicacao Aplica(int dano, bool reduzir = false, const char *reducao = "")
{
    TAplicacao a;
    a.dano = dano;
    a.reduzir = reduzir;
    a.textoReducao = SDecisao(reducao);
    return a;
}
}

// A count armed at n lets n ticks pass undecided and decides on the next one, so 120 takes 121
// ticks. A typed reduction wins over a denial, and a hit with no damage closes whatever the denial
// flag says.
TEST(DecisaoDano, TheCountdownDecidesOneSecondAfterReachingZero)
{
    struct Caso {
        int armado, normal;
        bool reducao, nega;
        TDecisao decisao;
    } casos[] = {
        {120, 12, false, false, TDecisao::Confirmar},  // nothing done
        {120, 12, true, false, TDecisao::Reduzir},     // a reduction typed
        {60, 12, false, true, TDecisao::Negar},        // an immunity clicked
        {60, 12, true, true, TDecisao::Reduzir},       // the typed reduction wins
        {30, 0, false, true, TDecisao::Fechar},        // a miss
    };
    for (const Caso &c : casos) {
        TContagemDano t;
        t.Armar(c.armado);
        // The ASSERT leaves the test at the first early decision, since the checks after the loop
        // need exactly c.armado ticks behind them.
        for (int i = 0; i < c.armado; ++i)
            ASSERT_EQ(t.Tique(c.normal, c.reducao, c.nega).decisao, TDecisao::Nenhuma) << c.armado << " tick " << i;
        EXPECT_EQ(t.Tique(c.normal, c.reducao, c.nega).decisao, c.decisao) << c.armado;
        EXPECT_FALSE(t.Ativa());
        EXPECT_EQ(t.Tique(c.normal, c.reducao, c.nega).decisao, TDecisao::Nenhuma) << "decides once";
    }
}

// The count moves to the caption of the action that would be taken at zero, and the other captions
// lose it. One countdown runs through the whole test, so a tick added anywhere shifts the numbers
// after it: 119, 118, 117, 116.
TEST(DecisaoDano, TheCaptionOfTheTimeoutsActionCarriesTheCount)
{
    TContagemDano t;
    t.Armar(120);
    TLegendas l = t.Tique(12, false, false).legendas;
    EXPECT_EQ(l.total, SDecisao("Confirmar o Dano (119)"));
    EXPECT_EQ(l.reduz, SDecisao("Reduzir e Confirmar"));
    EXPECT_EQ(l.nega, SDecisao("Negar todo o Dano"));
    l = t.Tique(12, true, false).legendas;
    EXPECT_EQ(l.reduz, SDecisao("Reduzir e Confirmar (118)"));
    EXPECT_EQ(l.total, SDecisao("Confirmar o Dano"));
    EXPECT_EQ(t.Tique(12, false, true).legendas.nega, SDecisao("Negar todo o Dano (117)"));
    // With no damage the count sits on the plain confirm caption even though the denial flag is
    // set.
    EXPECT_EQ(t.Tique(0, false, true).legendas.confirma, SDecisao("Confirmar (116)"));
    // Stopped by a button: no more ticks count.
    t.Parar();
    // After Parar a tick neither lowers the value, which stays at 116, nor puts a count in the
    // caption.
    EXPECT_EQ(t.Tique(12, false, false).legendas.total, SDecisao("Confirmar o Dano"));
    EXPECT_EQ(t.Valor(), 116);
}

// The arguments are the critical damage, the normal damage, whether the critical stands, and the
// typed reduction. A critical of 0 means there was none, so the normal damage is used.
TEST(DecisaoDano, TheDamageThatLands)
{
    EXPECT_EQ(DanoQueEntra(30, 12, true), 30);
    EXPECT_EQ(DanoQueEntra(30, 12, false), 12);  // marked normal
    EXPECT_EQ(DanoQueEntra(0, 12, true), 12);    // no critical
    EXPECT_EQ(DanoQueEntra(0, 12, true, SDecisao("5")), 7);
    // The number is picked out of free text, so "RD 5" takes off 5 just as "5" does: 12 - 5 = 7.
    EXPECT_EQ(DanoQueEntra(0, 12, true, SDecisao("RD 5")), 7);
    // A reduction larger than the damage stops at 0; a result of -8 would heal the target.
    EXPECT_EQ(DanoQueEntra(0, 12, true, SDecisao("20")), 0);
    // A digit anywhere in the text counts as a reduction; a lone dash does not.
    EXPECT_TRUE(TemReducao(SDecisao("a5")));
    EXPECT_FALSE(TemReducao(SDecisao(" -")));
}

// Temporary points absorb first and the rest comes off the hit points: with 5 against 12, the
// column drops to 0, 7 lands and 20 becomes 13. With 15 against 12, 3 are left and the hit points
// stay at 20.
TEST(DecisaoDano, TemporaryHitPointsOnATrackerRowGoFirst)
{
    struct Caso {
        const char *temporarios;
        int dano;
        const char *coluna28, *pv;
    } casos[] = {
        {"5", 12, "0", "13/20"},   // 7 lands
        {"15", 12, "3", "20/20"},  // nothing lands
        {"15", 8, "7", "20/20"},   // 12 reduced by 4
        {"", 12, "", "8/20"},      // none: the column stays as it was
    };
    for (const Caso &c : casos) {
        TGradeFalsa g;
        const int l = g.Acrescenta({{C::Nome, "Orc"}, {C::PV, "20/20"}, {C::PVT, c.temporarios}, {C::TP, "CRI"}});
        const TResultadoRastreador r = AplicaRastreador(g, {l}, Aplica(c.dano));
        // Stops the test here if the row was not reported, because linhas[0] is read below.
        ASSERT_EQ(r.linhas.size(), 1);
        EXPECT_EQ(g.Cell(C::PVT, l), SDecisao(c.coluna28)) << c.temporarios << "/" << c.dano;
        EXPECT_EQ(g.Cell(C::PV, l), SDecisao(c.pv)) << c.temporarios << "/" << c.dano;
        EXPECT_FALSE(r.linhas[0].idPersonagem) << "a creature's row stores nothing";
    }
}

// Stun needs damage above half of the hit points held before the hit, with some left after it. Of
// 20, 11 stuns, 10 is exactly half and does not, and 25 drops the target, so no stun applies.
TEST(DecisaoDano, StunNeedsMoreThanHalfAndTheTargetStanding)
{
    struct Caso {
        int dano;
        const char *regeneracao;
        bool reduzir, aturdido;
    } casos[] = {
        {11, "0", false, true}, {10, "0", false, false}, {25, "0", false, false},
        {11, "2", false, false},  // regeneration stops it on confirm
        {11, "2", true, true},    // not on reduce
    };
    for (const Caso &c : casos) {
        TGradeFalsa g;
        const int l = g.Acrescenta({{C::Nome, "Orc"}, {C::PV, "20/20"}, {C::RCA, c.regeneracao}});
        TAplicacao a = Aplica(c.dano, c.reduzir);
        a.aturdido = true;
        EXPECT_EQ(AplicaRastreador(g, {l}, a).linhas.value(0).aturdido, c.aturdido) << c.dano << c.regeneracao;
        a.aturdido = false;  // the campaign's rule off
        EXPECT_FALSE(AplicaRastreador(g, {l}, a).linhas.value(0).aturdido);
    }
    // The boundary with an odd total: 11 is more than half of 21 but exactly half of 22.
    EXPECT_TRUE(Aturde(21, 11, true, 0));
    EXPECT_FALSE(Aturde(22, 11, true, 0));
}

// A hit of 55 against a threshold of 50 returns a save request and no rows, and the grid keeps
// 80/80. A caller that finds macico set must therefore treat the damage as not yet applied.
TEST(DecisaoDano, MassiveDamageAsksTheSaveBeforeWritingAnything)
{
    TGradeFalsa g;
    const int l = g.Acrescenta({{C::Nome, "Orc"}, {C::PV, "80/80"}, {C::Fort, "4"}, {C::TP, "PDM"}, {C::ID, "9"}});
    TAplicacao a = Aplica(55);
    a.testar = true;
    a.limiar = 50;
    TResultadoRastreador r = AplicaRastreador(g, {l}, a);
    ASSERT_TRUE(r.macico);
    EXPECT_EQ(r.macico->titulo, SDecisao("Teste de Fortitude Dano Maciço"));
    EXPECT_EQ(r.macico->cd, 15);
    EXPECT_EQ(r.macico->bonus, 4);
    EXPECT_TRUE(r.linhas.isEmpty());
    EXPECT_EQ(g.Cell(C::PV, l), SDecisao("80/80"));

    // The save rolled (vTestar cleared): the same button applies without a second test.
    a.testar = false;
    r = AplicaRastreador(g, {l}, a);
    EXPECT_FALSE(r.macico);
    EXPECT_EQ(g.Cell(C::PV, l), SDecisao("25/80"));

    // A creature's row keeps its save base and its Constitution: the save is their sum
    // (a character's row holds the sheet's total).
    g.SetCell(C::CON, l, QStringLiteral("14"));
    // Asking for the save writes nothing, so the row stays at 25/80 through the next three
    // requests. Constitution 14 adds 2 to the base of 4 and gives 6; changing the type to PDJ
    // drops that addition.
    a.testar = true;
    EXPECT_EQ(AplicaRastreador(g, {l}, a).macico->bonus, 6);
    g.SetCell(C::TP, l, QStringLiteral("PDJ"));
    EXPECT_EQ(AplicaRastreador(g, {l}, a).macico->bonus, 4);

    // No Fortitude on the row: bonus 1.
    g.SetCell(C::Fort, l, QString());
    a.testar = true;
    EXPECT_EQ(AplicaRastreador(g, {l}, a).macico->bonus, 1);
    // One point below the threshold of 50, so the damage goes through without a save.
    a.dano = 49;
    EXPECT_FALSE(AplicaRastreador(g, {l}, a).macico);
}

// Hit points are not held at zero: 3 - 8 gives -5, and the maximum after the slash is kept. The
// result carries the character's id and the new value for the caller to store.
TEST(DecisaoDano, ACharactersRowGoesNegativeAndIsStored)
{
    TGradeFalsa g;
    const int l = g.Acrescenta({{C::Nome, "Lia"}, {C::PV, "3/30"}, {C::TP, "PDJ"}, {C::ID, "12"}});
    const TResultadoRastreador r = AplicaRastreador(g, {l}, Aplica(8));
    EXPECT_EQ(g.Cell(C::PV, l), SDecisao("-5/30"));
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.linhas[0].idPersonagem, 12);
    EXPECT_EQ(r.linhas[0].pvGuardado, -5);

    // An id that is no whole number is never stored.
    g.SetCell(C::ID, l, SDecisao("12 or 1=1"));
    EXPECT_FALSE(AplicaRastreador(g, {l}, Aplica(1)).linhas[0].idPersonagem);
}

// Two rows share the name Orc, so the name alone is not enough; the record's position 4 has to
// match the row's IniRow cell.
TEST(DecisaoDano, OnlyTheRowOfTheRecordsPositionTakesTheDamage)
{
    TGradeFalsa g;
    const int a = g.Acrescenta({{C::Nome, "Orc"}, {C::PV, "20/20"}, {C::IniRow, "3"}});
    const int b = g.Acrescenta({{C::Nome, "Orc"}, {C::PV, "20/20"}, {C::IniRow, "4"}});
    QList<TLinhaAlvo> linhas;
    // Data rows start at 1.
    for (int i = 1; i < g.RowCount(); ++i)
        linhas << TLinhaAlvo{g.Cell(C::Nome, i), g.Cell(C::Desconhecido, i), g.Cell(C::IniRow, i)};
    AplicaRastreador(g, LinhasAlvo(linhas, SDecisao("Orc"), SDecisao("4")), Aplica(6));
    EXPECT_EQ(g.Cell(C::PV, a), SDecisao("20/20"));
    EXPECT_EQ(g.Cell(C::PV, b), SDecisao("14/20"));
}

// The log line quotes the reduction as typed. The second call applies damage without a reduction
// and must leave the log empty.
TEST(DecisaoDano, AReductionIsLoggedPerRow)
{
    TGradeFalsa g;
    const int l = g.Acrescenta({{C::Nome, "Orc"}, {C::PV, "20/20"}});
    const TResultadoRastreador r = AplicaRastreador(g, {l}, Aplica(7, true, "5"));
    EXPECT_EQ(r.log, SDecisao("Orc reduziu o dano recebido em 5 por ataque"));
    EXPECT_TRUE(AplicaRastreador(g, {l}, Aplica(7)).log.isEmpty());
}

TEST(DecisaoDano, TheCharacterSpendsTemporaryHitPointsAndMayBeStunned)
{
    TPontosVida pv;
    pv.PV_MAX = 30;
    pv.PV_ATU = 20;
    pv.PV_TMP = 5;
    TAplicacao a = Aplica(12);
    a.aturdido = true;
    // The 5 temporary points leave 7 of the 12 to land, and 7 is not more than half of 20. The
    // trace shows the values from before the hit, with the raw 12 and PV_TMP still 5.
    TResultadoPersonagem r = AplicaPersonagem(pv, false, 3, a);
    EXPECT_EQ(r.dano, 7);
    EXPECT_EQ(r.temporarios, 0);
    EXPECT_FALSE(r.aturdido);  // 7 of 20
    EXPECT_TRUE(r.traco.startsWith(SDecisao(" Dano recebido 12 PV_MAX=30 PV_ATU=20 PV_TMP=5")));

    pv.PV_TMP = 0;
    a.dano = 11;
    EXPECT_TRUE(AplicaPersonagem(pv, false, 3, a).aturdido);
    // Fast healing cancels the stun on confirm, but the same 11 damage stuns again once reduzir is
    // set.
    EXPECT_FALSE(AplicaPersonagem(pv, true, 3, a).aturdido);  // fast healing, on confirm
    a.reduzir = true;
    EXPECT_TRUE(AplicaPersonagem(pv, true, 3, a).aturdido);

    a.dano = 55;
    a.testar = true;
    a.limiar = 50;
    // The save bonus is the Fortitude passed in as the third argument, here 3.
    r = AplicaPersonagem(pv, false, 3, a);
    ASSERT_TRUE(r.macico);
    EXPECT_EQ(r.macico->bonus, 3);
    // The threshold is compared with what gets past the temporary points: 55 - 10 = 45, below 50.
    pv.PV_TMP = 10;  // temporary hit points bring it under the threshold
    EXPECT_FALSE(AplicaPersonagem(pv, false, 3, a).macico);
}

// The ally's hit points travel as text, and only the part before the slash changes: 10 - 6 = 4. A
// hit of 6 is more than half of 10 and stuns, while it is exactly half of 12 and does not.
TEST(DecisaoDano, TheAllyKeepsItsMaximum)
{
    TAplicacao a = Aplica(6);
    a.aturdido = true;
    TResultadoAliado r = AplicaAliado(SDecisao("10/18"), 18, 2, a);
    EXPECT_EQ(r.pv, SDecisao("4/18"));
    EXPECT_TRUE(r.aturdido);
    EXPECT_EQ(AplicaAliado(SDecisao("12/18"), 18, 2, a).aturdido, false);
}

TEST(DecisaoDano, RepliesToTheMasterReadBack)
{
    Canal::TComando c = Canal::TComando::Ler(RespostaPersonagem(SDecisao("7"), SDecisao("-5/30")));
    EXPECT_EQ(c.Palavras().mid(0, 2), (QStringList{SDecisao("RSP"), SDecisao("DN")}));
    EXPECT_EQ(c.Tag(SDecisao("PER")), SDecisao("7"));
    EXPECT_EQ(c.Tag(SDecisao("PV")), SDecisao("-5/30"));
    c = Canal::TComando::Ler(RespostaAliado(SDecisao("ALI_3"), SDecisao("4/18")));
    EXPECT_EQ(c.Tag(SDecisao("ALI")), SDecisao("ALI_3"));
    EXPECT_EQ(c.Tag(SDecisao("PV")), SDecisao("4/18"));
    // This name contains the characters the command format uses as delimiters, and it must come
    // back unchanged.
    c = Canal::TComando::Ler(RespostaInvocado(SDecisao("Lobo <1>|x"), 6));
    EXPECT_EQ(c.Tag(SDecisao("INV")), SDecisao("Lobo <1>|x"));
    EXPECT_EQ(c.Tag(SDecisao("DN")), SDecisao("6"));
}

// A refused close also gives the count to restart from: 120 when damage is waiting, 30 when there
// is none.
TEST(DecisaoDano, ClosingIsRefusedWhilePendingAndRepliesOnlyForItsTarget)
{
    TEstadoFecho e;
    e.pendente = true;
    e.normal = 12;
    EXPECT_TRUE(Fechamento(e).recusado);
    EXPECT_EQ(Fechamento(e).contagem, 120);
    e.normal = 0;
    EXPECT_EQ(Fechamento(e).contagem, 30);

    // Clears pendente along with the rest; otherwise each close below would be refused.
    e = {};
    e.idPer = SDecisao("7");
    e.pvFicha = SDecisao("13/30");
    e.pvForma = SDecisao("40/40");
    e.pvAliado = SDecisao("4/18");
    e.tpIni = SDecisao("ALI_3");
    struct Caso {
        const char *org;
        bool nega;
        QString resposta;
    } casos[] = {
        {"Ficha", false, RespostaPersonagem(SDecisao("7"), SDecisao("13/30"))},
        {"Forma", false, RespostaPersonagem(SDecisao("7"), SDecisao("40/40"))},
        {"Aliados", false, RespostaAliado(SDecisao("ALI_3"), SDecisao("4/18"))},
        {"Ficha", true, QString()},  // a miss or a denial
        {"", false, QString()},      // the master's own tracker
    };
    for (const Caso &c : casos) {
        e.orgRET = SDecisao(c.org);
        e.nega = c.nega;
        const TFechamento f = Fechamento(e);
        EXPECT_FALSE(f.recusado);
        EXPECT_EQ(f.resposta, c.resposta) << c.org << c.nega;
    }
    // Same origin as the ally case above, but the Inv_ prefix marks a target that gets no reply on
    // closing.
    e.orgRET = SDecisao("Aliados");
    e.nega = false;
    e.tpIni = SDecisao("Inv_4");
    EXPECT_TRUE(Fechamento(e).resposta.isEmpty()) << "a summoned creature was answered when hit";
}

// Forcing raises the AC tag from 9 to 25, ten above the CA of 15, and leaves target and damage as
// they were. The error report quotes the record as it was received.
TEST(DecisaoDano, ForcingAHitRewritesTheArmourClassThroughTheCodec)
{
    const QString call = SDecisao("|MST|ATQ|<ALV>Orc</ALV><ATC>Lia</ATC><AC>9</AC><DN>7</DN>");
    const QString forcado = ForcaAcerto(call, 15);
    const Registro::TRegistro r = Registro::Ler(forcado);
    EXPECT_EQ(r.ataque, 25);
    EXPECT_EQ(r.dano, 7);
    EXPECT_EQ(r.alvo, SDecisao("Orc"));

    const TRelatoErro n = RelatoErro(false, call, 15);
    EXPECT_EQ(n.resumo, SDecisao("Negado o Dano"));
    EXPECT_EQ(n.tipo, SDecisao("Reportar Erro"));
    EXPECT_EQ(n.form, SDecisao("FrmDano"));
    EXPECT_EQ(n.relato, SDecisao("Call:") + call + SDecisao(" CA:15"));
    EXPECT_EQ(RelatoErro(true, call, 15).resumo, SDecisao("Forçado o Acerto"));
}

// Acrescenta joins entries with a carriage return and puts none before the first.
TEST(DecisaoDano, LogTexts)
{
    QString log;
    Acrescenta(log, LinhaNega(SDecisao("Orc"), 12));
    Acrescenta(log, LinhaForca(SDecisao("Orc"), 7));
    EXPECT_EQ(log, SDecisao("Orc Negou o Ataque ou o Dano Recebido (12)\r"
                     "Orc Agiu de boa fé e Aceitou o Ataque ou o Dano Recebido (7)"));
    EXPECT_EQ(LinhaNegaCritico(SDecisao("Lia")), SDecisao("Lia negou o dano crítico."));
    EXPECT_TRUE(AlertaAturdido(true).startsWith(SDecisao("O Aliado levou mais da metade")));
}

// Result 0 is no result yet and gives no text, 1 is a failed save and takes the first benefit, 2
// is a passed save and takes the second. The eft word selects the sentence for a passed save.
TEST(DecisaoDano, SpellSaveOutcome)
{
    TAtaqueRecebido a;
    a.eft = SDecisao("Reduz");
    EXPECT_TRUE(ResultadoMagia(0, a, SDecisao("<FOR>-2"), SDecisao("<FOR>-1")).linhas.isEmpty());
    TResultadoMagia r = ResultadoMagia(1, a, SDecisao("<FOR>-2"), SDecisao("<FOR>-1"));
    EXPECT_EQ(r.linhas, SDecisao("\rFracasso no Teste\rE Sofrerá todas os efeitos da magia"));
    EXPECT_EQ(r.beneficio, SDecisao("<FOR>-2"));
    r = ResultadoMagia(2, a, SDecisao("<FOR>-2"), SDecisao("<FOR>-1"));
    EXPECT_EQ(r.linhas, SDecisao("\rSucesso no Teste\rE Reduzirá os efeitos da magia"));
    EXPECT_EQ(r.beneficio, SDecisao("<FOR>-1"));
    a.eft = SDecisao("Anula");
    // A dash as the passed-save benefit comes back empty here, so there is no effect to store.
    r = ResultadoMagia(2, a, SDecisao("<FOR>-2"), SDecisao("-"));
    EXPECT_EQ(r.linhas, SDecisao("\rSucesso no Teste\rE Não Sofrerá os efeitos da magia"));
    EXPECT_TRUE(r.beneficio.isEmpty());
}
