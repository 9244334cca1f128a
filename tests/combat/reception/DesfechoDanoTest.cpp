/*
 * Feeds scripted rolls to AposRolagem and closing results to Fechando, and checks which neighbours
 * the installed steps call and with what. The fixture Desfechos puts the steps into
 * PassosDesfecho() through InstalaDesfechosDano; a test then alters ctx, bando or grade, rolls
 * with Rola and reads the recorded lists and counters. The neighbours are lambdas reading the
 * fixture's members at the moment of the call, so a changed member counts from the next roll
 * without reinstalling. EfeitoSalvamento, LimiarMorte and PVMorto need no fixture and are checked
 * as tables of input and result.
 */
#include "DesfechoDano.h"
#include "GradeFalsa.h"

#include "DadosRoteiro.h"

#include <gtest/gtest.h>

using namespace Recepcao;
namespace C = ColunaGrade;

namespace {
QString SDesfecho(const char *t) { return QString::fromUtf8(t); }

// The test form's neighbours, recording what reached them; the steps installed in the
// program's one runner, which each test leaves empty.
struct Desfechos : ::testing::Test {
    TContextoDesfecho ctx;
    TGradeFalsa grade;
    // Leaves as a copy through leBando and returns through gravaBando, so a step's change shows
    // here after it is written back, and the next unit's roll depends on that.
    TBandoTeste bando;
    // Under rule 1 the 3 hit dice give a threshold of 10 + 3 = 13, so a killed ally is stored as
    // -13/22.
    TAliadoMorte aliado{SDesfecho("4/22"), 3, 12};
    QStringList condicoes, logs, alertas;
    QList<QPair<bool, QString>> rastreador;
    QList<TResultadoTeste> retornos;
    QString aliadoGravado;
    int fichaFalhou = 0, mortes = 0, ordena = 0, gravaGrade = 0, para = 0, rolaDeNovo = 0;
    QList<int> reinicia, informados;
    // Answers of morrePersonagem and gravaAliado. Both fakes record the call before answering, so
    // a refused death still raises mortes and a refused write still sets aliadoGravado.
    bool morteRoda = true, aliadoAceita = true;

    void SetUp() override
    {
        ctx.idPer = SDesfecho("7");
        ctx.tpIni = SDesfecho("ALI_7_3");
        ctx.perNome = SDesfecho("Tarik");
        auto v = std::make_shared<TVizinhosDesfechoDano>();
        v->contexto = [this] { return ctx; };
        v->condicao = [this](const QString &dono, int id) { condicoes << dono + u':' + QString::number(id); };
        v->logTurn = [this](const QString &p, const QString &t) { logs << p + u'|' + t; };
        v->alerta = [this](const QString &t) { alertas << t; };
        v->fichaNaoEstabilizou = [this] { ++fichaFalhou; };
        v->rastreadorEstabilizou = [this](bool s, const QString &k) { rastreador << qMakePair(s, k); };
        v->leBando = [this] { return bando; };
        v->gravaBando = [this](const TBandoTeste &b) { bando = b; };
        v->paraFecho = [this] { ++para; };
        v->rolaDeNovo = [this] { ++rolaDeNovo; };
        v->reiniciaFecho = [this](int s) { reinicia << s; };
        v->morrePersonagem = [this] { ++mortes; return morteRoda; };
        v->aliado = [this] { return aliado; };
        v->gravaAliado = [this](const QString &pv) { aliadoGravado = pv; return aliadoAceita; };
        v->grade = [this]() -> IGradeIniciativa * { return &grade; };
        v->dadosVida = [this](int l) { return grade.Cell(C::NV, l).toInt(); };
        // The owner key is built from the ID column, not from the row number or IniRow: the orc
        // below has ID 3 and IniRow 2 and is CRI_3.
        v->donoLinha = [this](int l) { return SDesfecho("CRI_") + grade.Cell(C::ID, l); };
        // Counts without moving rows, so an index returned by Acrescenta stays valid after a death
        // has asked for sorting.
        v->ordena = [this] { ++ordena; };
        v->gravaGrade = [this] { ++gravaGrade; };
        v->informa = [this](int l) { informados << l; };
        v->retornoDano = [this](const TResultadoTeste &r) { retornos << r; };
        // The runner outlives the fixture, so it is emptied before the install; a step left in it
        // would run beside the ones under test.
        PassosDesfecho() = TPassosDesfecho{};
        InstalaDesfechosDano(PassosDesfecho(), v);
    }
    // The installed lambdas hold this, which is about to be destroyed; a later roll through them
    // would reach a dead fixture.
    void TearDown() override { PassosDesfecho() = TPassosDesfecho{}; }
};

// A roll of the test form with scripted dice.
TResultadoTeste Rola(const QString &titulo, int cd, const QList<int> &dados, bool secreto = false)
{
    // Not handed to RolaTeste, yet it must stay alive across that call, since it holds the script
    // the dice are taken from.
    test::DadosRoteiro d;
    d.dados.assign(dados.begin(), dados.end());
    TEntradaRolagem e;
    e.titulo = titulo;
    e.cd = cd;
    e.bonusTexto = SDesfecho("0");
    const TRolagemTeste r = RolaTeste(e);
    return {titulo, r.total, r.sucesso, secreto};
}

}

// In the rows, a success under Anula or Desacredita negates, and one under Reduz halves. On a
// Reflex save, feat 72 or 1187 raises a success from halving to negation, and 1187 also halves a
// failure: 15 becomes 7. An empty effect leaves the damage whole even on a success with feat 72.
TEST(EfeitoSalvamento, OneReckoningOfNegationAndHalving)
{
    struct Caso {
        const char *eft;
        bool sucesso, ref;
        // Comma-separated ids compared entry by entry: "172,720" contains the digits 72 twice but
        // not the feat, so 9 is halved to 4 instead of negated.
        const char *talentos;
        int normal;
        bool nega;
        int reducao;  // -1: unchanged
    } casos[] = {
        {"Reduz", true, true, "12,72", 7, true, -1},     // evasion on a Reflex save negates
        {"Reduz", true, true, "", 7, false, 3},          // half of 7, truncated
        {"Reduz", true, false, "72", 9, false, 4},       // evasion needs a Reflex save
        {"Parcial", false, true, "1187", 15, false, 7},  // improved evasion halves a failure
        {"Parcial", false, true, "72", 15, false, -1},
        {"Reduz", false, true, "", 15, false, -1},
        {"Parcial", true, true, "1187", 15, true, -1},
        {"Anula", true, false, "", 10, true, -1},
        {"Desacredita", true, false, "", 10, true, -1},
        {"Anula", false, true, "1187", 10, false, -1},
        {"", true, true, "72", 10, false, -1},
        {"Reduz", true, true, "172,720", 9, false, 4},   // whole feat ids only
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.eft) + (c.sucesso ? " success " : " failure ") + c.talentos);
        const TEfeitoSalvamento e = EfeitoSalvamento({SDesfecho(c.eft), c.sucesso, c.ref, SDesfecho(c.talentos), c.normal});
        EXPECT_EQ(e.nega, c.nega);
        // An absent reduction becomes -1, which cannot be mistaken for a halved value because the
        // damages here are positive.
        EXPECT_EQ(e.reducao.value_or(-1), c.reducao);
    }
}

// Stabilising is a d100 test where low is good: against 10, a 7 or a 10 succeeds and an 11 or a 55
// fails. orgRET picks who is told: the sheet gets condition 175 or the failure call, an ally gets
// 175 under its tpIni key, and the master's tracker gets the outcome with the row key.
TEST_F(Desfechos, StabilisingOnTheSheetAndOnTheTracker)
{
    struct Caso {
        const char *org;
        bool mestre;
        int d100;
        // A secret roll is logged with an empty speaker and inside MST marks, and the name moves
        // into the text, since the speaker field no longer carries it.
        bool secreto;
        const char *condicao;  // "" none
        int fichaFalhou;
        const char *rastreador;  // "S"/"F" with the row key, "" none
        const char *log;
    } casos[] = {
        {"Ficha", false, 7, false, "PDJ_7:175", 0, "", "Tarik|Sucesso no teste e Estabilizou!"},
        {"Ficha", false, 55, false, "", 1, "", "Tarik|Fracassou no teste e Não Estabilizou!"},
        {"Ficha", false, 10, true, "PDJ_7:175", 0, "", "|<MST>Tarik: Sucesso no teste e Estabilizou!</MST>"},
        {"Aliados", false, 3, false, "ALI_7_3:175", 0, "", "Tarik|Sucesso no teste e Estabilizou!"},
        {"", true, 2, false, "", 0, "S12", "Tarik|Sucesso no teste e Estabilizou!"},
        {"", true, 11, true, "", 0, "F12", "|<MST>Tarik: Fracassou no teste e Não Estabilizou!</MST>"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.org) + " d100 " + std::to_string(c.d100));
        ctx.orgRET = SDesfecho(c.org);
        ctx.mestre = c.mestre;
        ctx.chaveLinha = SDesfecho("12");
        // One fixture serves all the rows, so the records are emptied before each roll; otherwise
        // the exact comparisons would see the previous row's entries.
        condicoes.clear();
        logs.clear();
        rastreador.clear();
        fichaFalhou = 0;
        AposRolagem(Rola(SDesfecho(kEstabilizar), 10, {c.d100}, c.secreto));
        EXPECT_EQ(condicoes.join(u';'), SDesfecho(c.condicao));
        EXPECT_EQ(fichaFalhou, c.fichaFalhou);
        QString r;
        for (const auto &[s, k] : rastreador)
            r += (s ? SDesfecho("S") : SDesfecho("F")) + k;
        EXPECT_EQ(r, SDesfecho(c.rastreador));
        EXPECT_EQ(logs, QStringList{SDesfecho(c.log)});
    }
    // Another test's title leaves the dying alone.
    condicoes.clear();
    logs.clear();
    AposRolagem(Rola(SDesfecho("Teste de Vontade"), 10, {1, 1}));
    EXPECT_TRUE(condicoes.isEmpty());
    EXPECT_TRUE(logs.isEmpty());
}

TEST_F(Desfechos, AWarbandOfThreeRollsOncePerUnitAndIsSummedUpOnce)
{
    ctx.mestre = true;
    ctx.callingFormName = SDesfecho("FrmINI");
    // A running band of 3 units with 3 still to roll. The list has one slot more than the units
    // because theirs are 1 to 3.
    bando = {true, 3, 3, QStringList(4, QString())};
    // 15 succeeds, 3 fails, 12 succeeds against 10; each roll throws two d20.
    const QList<QList<int>> dados{{15, 1}, {3, 1}, {12, 1}};
    QList<bool> esperou;
    int rolagens = 0;
    int seguintes = 0;
    // Set after the install, this stands for the steps that follow the warband's; it must not see
    // the rolls of units that still have others behind them.
    PassosDesfecho().acoes = [&seguintes](const TResultadoTeste &) { ++seguintes; };
    do {
        const int antes = rolaDeNovo;
        AposRolagem(Rola(SDesfecho("Teste de Reflexos"), 10, dados[rolagens]));
        ++rolagens;
        esperou << (rolaDeNovo > antes);
    } while (esperou.last() && rolagens < 5);
    EXPECT_EQ(rolagens, 3);
    // Slot 0 also reads True but is no unit: the summary below counts 2 successes and 1 failure,
    // which are slots 1 to 3.
    EXPECT_EQ(bando.resultados, (QStringList{SDesfecho("True"), SDesfecho("True"), SDesfecho("False"), SDesfecho("True")}));
    EXPECT_EQ(bando.restantes, 0);
    // paraFecho is called on all three rolls, while reiniciaFecho comes once, when no unit is
    // left.
    EXPECT_EQ(para, 3);
    EXPECT_EQ(reinicia, QList<int>{3});
    // The later steps run once, after the last unit.
    EXPECT_EQ(seguintes, 1);

    // Closing turns the stored results into one text, logs it for the master, alerts it without
    // the marks and clears the band's flag. That cleared flag is what keeps the next Reflex test
    // from repeating.
    EXPECT_FALSE(Fechando({SDesfecho("Teste de Reflexos"), 12, true, false}));
    const QString texto = SDesfecho("Teste de Reflexos\r2 unidades obtiveram sucesso e \r1 unidades falharam no teste!");
    EXPECT_EQ(logs, QStringList{SDesfecho("|<MST>") + texto + SDesfecho("</MST>")});
    EXPECT_EQ(alertas, QStringList{texto});
    EXPECT_FALSE(bando.bando);
    // A later test is no warband's: no repetition, no second summary.
    AposRolagem(Rola(SDesfecho("Teste de Reflexos"), 10, {15, 1}));
    Fechando({SDesfecho("Teste de Reflexos"), 15, true, false});
    EXPECT_EQ(rolaDeNovo, 2);
    EXPECT_EQ(alertas.size(), 1);
}

TEST_F(Desfechos, AWarbandSaveOfTheDamageFormRepeatsButTheFormCountsItself)
{
    ctx.mestre = true;
    ctx.callingFormName = SDesfecho("FrmDano");
    bando = {true, 2, 2, QStringList(3, QString())};
    AposRolagem(Rola(SDesfecho("Teste de Reflexos"), 10, {4, 1}));
    AposRolagem(Rola(SDesfecho("Teste de Reflexos"), 10, {18, 1}));
    EXPECT_EQ(rolaDeNovo, 1);
    // Slots fill from the last down to 1: the first roll, 4, fails and lands in slot 2, and the
    // second, 18, succeeds and lands in slot 1.
    EXPECT_EQ(bando.resultados, (QStringList{SDesfecho("True"), SDesfecho("True"), SDesfecho("False")}));
    Fechando({SDesfecho("Teste de Reflexos"), 18, true, false});
    EXPECT_TRUE(alertas.isEmpty());
    EXPECT_TRUE(bando.bando);  // the damage form reads the units' saves when it applies the damage
    ASSERT_EQ(retornos.size(), 1);
    EXPECT_TRUE(retornos[0].sucesso);
}

TEST_F(Desfechos, OnlyTheDamageFormResumesOnClose)
{
    ctx.callingFormName = SDesfecho("FrmFichas");
    Fechando({SDesfecho("Teste de Reflexos"), 12, true, false});
    EXPECT_TRUE(retornos.isEmpty());
    // callingFormName can hold several openers separated by commas; FrmDano is recognised behind
    // FrmINI too.
    ctx.callingFormName = SDesfecho("FrmINI,FrmDano");
    Fechando({SDesfecho("Teste de Reflexos"), 12, false, false});
    ASSERT_EQ(retornos.size(), 1);
    EXPECT_FALSE(retornos[0].sucesso);
}

// Rule 0 is a flat 10, rule 1 adds the hit dice, rule 2 the Constitution modifier. The modifier
// rounds down: for 9, C++ division of -1 by 2 would give 0 and a threshold of 10 instead of 9. The
// rows of rule 4 agree with the greater of 10 plus hit dice and Constitution plus 1: 8 and 12 give
// 18 over 13, 2 and 16 give 17 over 12.
TEST(MorteDano, TheDeadValueFollowsTheCampaignRule)
{
    struct Caso {
        int regra, dv, con, limiar;
    } casos[] = {
        {0, 5, 14, 10}, {1, 5, 14, 15}, {2, 5, 14, 12}, {2, 5, 9, 9},  // Constitution 9: modifier -1
        {3, 5, 14, 15}, {4, 5, 14, 15}, {4, 8, 12, 18}, {4, 2, 16, 17},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE("rule " + std::to_string(c.regra) + " con " + std::to_string(c.con));
        EXPECT_EQ(LimiarMorte(c.regra, c.dv, c.con), c.limiar);
    }
    // The current points are replaced by the negated threshold and the part after the slash is
    // kept.
    EXPECT_EQ(PVMorto(SDesfecho("4/22"), 15), SDesfecho("-15/22"));
    EXPECT_EQ(PVMorto(SDesfecho("22"), 10), SDesfecho("-10"));  // no maximum known
    EXPECT_EQ(PVMorto(QString(), 10), SDesfecho("-10"));
}

TEST_F(Desfechos, AFailedMassiveSaveKillsWhoeverTookTheBlow)
{
    ctx.callingFormName = SDesfecho("FrmDano");
    // The character: its one death routine, once; a success or another opener kills nobody.
    ctx.orgRET = SDesfecho("Ficha");
    AposRolagem(Rola(SDesfecho(kMacico), 15, {16, 1}));
    ctx.callingFormName = SDesfecho("FrmFichas");
    AposRolagem(Rola(SDesfecho(kMacico), 15, {2, 1}));
    EXPECT_EQ(mortes, 0);
    ctx.callingFormName = SDesfecho("FrmDano");
    AposRolagem(Rola(SDesfecho(kMacico), 15, {2, 1}));
    EXPECT_EQ(mortes, 1);
    morteRoda = false;
    AposRolagem(Rola(SDesfecho(kMacico), 15, {2, 1}));
    EXPECT_EQ(alertas, QStringList{SDesfecho("Não foi possível registrar a morte de Tarik.")});

    // An ally on a player's copy: its own values under rule 1 (3 hit dice), its own key.
    alertas.clear();
    ctx.orgRET = SDesfecho("Aliados");
    ctx.regraMorte = 1;
    AposRolagem(Rola(SDesfecho(kMacico), 15, {2, 1}));
    EXPECT_EQ(aliadoGravado, SDesfecho("-13/22"));
    EXPECT_EQ(condicoes, QStringList{SDesfecho("ALI_7_3:185")});
    aliadoAceita = false;
    AposRolagem(Rola(SDesfecho(kMacico), 15, {2, 1}));
    EXPECT_EQ(alertas.size(), 1);
    // Still 2, one from the death that ran and one from the refused one: the ally's branch never
    // goes through the character's death routine.
    EXPECT_EQ(mortes, 2);
}

TEST_F(Desfechos, ACreatureDiesInItsOwnRowAndTheTrackerIsSorted)
{
    ctx.callingFormName = SDesfecho("FrmINI,FrmDano");
    ctx.mestre = true;
    ctx.orgRET = SDesfecho("CRI_3");
    ctx.regraMorte = 4;
    grade.Acrescenta({{C::Nome, "Goblin"}, {C::INI, "20"}, {C::PV, "5/7"}, {C::PVO, "7"}, {C::NV, "1"}, {C::CON, "10"}, {C::ID, "1"}, {C::IniRow, "1"}});
    const int orc = grade.Acrescenta({{C::Nome, "Morrendo - Orc"}, {C::INI, "12"}, {C::PV, "-2/30"}, {C::PVO, "30"},
                                      {C::NV, "5"}, {C::CON, "14"}, {C::ID, "3"}, {C::IniRow, "2"}});
    // This is the orc's IniRow, the value its row is looked up by.
    ctx.chaveLinha = SDesfecho("2");
    AposRolagem(Rola(SDesfecho(kMacico), 15, {2, 1}));
    EXPECT_EQ(grade.Cell(C::Nome, orc), SDesfecho("Morto - Orc"));
    // Rule 4 with 5 hit dice and Constitution 14 gives 15 either way, 10 + 5 or 14 + 1; the
    // maximum of 30 stays.
    EXPECT_EQ(grade.Cell(C::PV, orc), SDesfecho("-15/30"));
    // Death takes 50 off the initiative, 12 - 50 = -38, which sorts the dead behind the living.
    EXPECT_EQ(grade.Cell(C::INI, orc), SDesfecho("-38"));
    EXPECT_EQ(condicoes, QStringList{SDesfecho("CRI_3:185")});
    EXPECT_EQ(ordena, 1);
    EXPECT_EQ(gravaGrade, 1);
    EXPECT_EQ(informados, QList<int>{orc});  // a character's sheet hears its points
    EXPECT_EQ(grade.Cell(C::Nome, 1), SDesfecho("Goblin"));

    // Already dead with its initiative below 0: no second condition, no second move.
    AposRolagem(Rola(SDesfecho(kMacico), 15, {2, 1}));
    EXPECT_EQ(condicoes.size(), 1);
    // Another subtraction would give -88; an initiative already below 0 is left as it is.
    EXPECT_EQ(grade.Cell(C::INI, orc), SDesfecho("-38"));
    EXPECT_EQ(ordena, 1);

    // A stable creature is marked dead, not "dead and stable".
    grade.SetCell(C::Nome, 1, SDesfecho("Estável - Goblin"));
    // orgRET still says CRI_3, yet the goblin's row is the one changed: the row key decides.
    ctx.chaveLinha = SDesfecho("1");
    ctx.regraMorte = 0;
    AposRolagem(Rola(SDesfecho(kMacico), 15, {2, 1}));
    EXPECT_EQ(grade.Cell(C::Nome, 1), SDesfecho("Morto - Goblin"));
    EXPECT_EQ(grade.Cell(C::PV, 1), SDesfecho("-10/7"));
    EXPECT_EQ(grade.Cell(C::INI, 1), SDesfecho("-30"));

    // A row key no longer on the tracker and no selection: said, nothing written.
    ctx.chaveLinha = SDesfecho("99");
    AposRolagem(Rola(SDesfecho(kMacico), 15, {2, 1}));
    EXPECT_EQ(alertas.size(), 1);
}
