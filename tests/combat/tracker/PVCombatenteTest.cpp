// The tracker's hit points with the conditions, questions, board, channel and server
// faked: the dying step and death under each rule, the per-minute count, fast healing,
// recovery, the stabilisation test, and the master's typed hit points and initiative.
#include "PVCombatente.h"

#include "Campanha.h"
#include "CombatenteAtual.h"
#include "Sessao.h"
#include "Tags.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

namespace C = ColunaGrade;

// One grid row with defaults for a creature already at -2 of 20. Tests name only the fields they
// care about, and designated initialisers must follow the order of declaration here.
struct Lin {
    QString nome, tp = "CRI", id = "9", pv = "-2/20", pvo = "20", ini = "14", chave = "1", rca, con = "10", nv,
                  cnt, rotulo;
};

class PVCombatenteTest : public ::testing::Test {
protected:
    // Declared before pv, which is built on it, so the grid is constructed first and destroyed
    // last.
    TGradeIniciativa grade;
    TPVCombatente pv{grade};
    // What the fakes saw, in call order: condition signals, messages to sheets, and everything
    // else.
    QStringList sinais, enviados, eventos;
    // Stored hit points by character id; an id that isn't here reads as an empty string.
    QHash<qint64, QString> guardados;
    int gravacoes = 0;

    // Session and campaign are global objects, so they are reset before each test; otherwise a
    // rule set by one test would reach the next.
    void SetUp() override
    {
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        grade.Limpa();
        TVizinhosPV &v = pv.vizinhos;
        // Recorded as action, number, colon and owner, such as "A146:" followed by the owner;
        // tem() relies on that colon.
        v.SetaAcao = [this](const QString &ad, int id, const QString &dono) {
            sinais << ad + QString::number(id) + ":" + dono;
        };
        v.ListaAlvos = [this] { eventos << "alvos"; };
        // This fake really sorts the grid, so tests can see rows change place and row numbers go
        // stale.
        v.OrdenaGrid = [this] {
            eventos << "ordena";
            grade.Ordena(false);
        };
        // The question is only noted. Tests give the answer themselves through Responde, which
        // lets them change the grid in between.
        v.Pergunta = [this](const QString &chave) { eventos << "203:" + chave; };
        v.Estabilizar = [this](const QString &chave) { eventos << "teste:" + chave; };
        v.PVGuardado = [this](qint64 id) { return guardados.value(id); };
        // Notes the saved value and reports success, as GravaINI does below; a test that needs a
        // failure replaces the function.
        v.GravaPV = [this](qint64 id, int h) {
            eventos << "grava:" + QString::number(id) + "=" + QString::number(h);
            return true;
        };
        v.EnviaPDJ = [this](const QString &id, const QString &t) { enviados << id + " " + t; };
        v.GravaINI = [this] {
            ++gravacoes;
            return true;
        };
    }

    // Builds a row of the full column width, leaving unnamed columns empty, and returns its row
    // number. Row 0 is the caption, so the first combatant is row 1.
    int add(const Lin &l)
    {
        QStringList c(C::Total);
        c[C::Nome] = l.nome;
        c[C::TP] = l.tp;
        c[C::ID] = l.id;
        c[C::PV] = l.pv;
        c[C::PVO] = l.pvo;
        c[C::INI] = l.ini;
        c[C::IniRow] = l.chave;
        c[C::RCA] = l.rca;
        c[C::CON] = l.con;
        c[C::NV] = l.nv;
        c[C::CNT] = l.cnt;
        c[C::Desconhecido] = l.rotulo;
        return grade.Acrescenta(c);
    }
    // Looks for a signal whatever its owner. The colon ends the number, so "A18" would not match
    // "A181:".
    bool tem(const QString &s) const
    {
        for (const QString &x : sinais)
            if (x.startsWith(s + ":"))
                return true;
        return false;
    }
};

TEST_F(PVCombatenteTest, DyingStepLosesAPointAndMarksTheName)
{
    const int l = add({.nome = "Orc", .pv = "-2/20"});
    // A row at -2 loses one point on the step and gains the state prefix, since its name had none
    // yet.
    pv.SetaPV(PVCombatente::Dano, l);
    EXPECT_EQ(grade.Cell(C::PV, l), "-3/20");
    EXPECT_EQ(grade.Cell(C::Nome, l), "Morrendo - Orc");
    EXPECT_TRUE(tem("A146") && tem("A181") && tem("D185"));
    EXPECT_FALSE(tem("A185"));
    EXPECT_TRUE(eventos.contains("alvos"));
}

TEST_F(PVCombatenteTest, DeathLowersTheInitiativeAndSinksTheRow)
{
    const int l = add({.nome = "Morrendo - Orc", .pv = "-9/20", .ini = "14", .chave = "1"});
    add({.nome = "Goblin", .pv = "5/5", .ini = "5", .chave = "2"});
    // The step takes -9 to -10, which is death under the default rule, and then the grid is
    // sorted. From here l no longer points at the orc, so the checks use fixed rows.
    pv.SetaPV(PVCombatente::Dano, l);
    EXPECT_EQ(grade.Cell(C::Nome, 2), "Morto - Orc");
    EXPECT_EQ(grade.Cell(C::PV, 2), "-10/20");
    // 14 - 50 = -36, low enough to fall below the goblin's 5.
    EXPECT_EQ(grade.Cell(C::INI, 2), "-36");
    EXPECT_EQ(grade.Cell(C::Nome, 1), "Goblin");
    EXPECT_TRUE(tem("A185") && tem("D146") && tem("D181"));
}

// Dead at the value and below, by the campaign's rule, the row's hit dice and Constitution.
TEST_F(PVCombatenteTest, DeathRuleTable)
{
    // The cases come in pairs on either side of the limit: the last value still alive, then the
    // first one dead. Rule 0 kills at -10. Rule 1 adds the hit dice, so DV 3 gives -13. Rule 2
    // adds the Constitution modifier, so 9 gives -9. Rule 3 with Constitution 14 gives -15. Rule 7
    // has no death even at -50.
    struct Caso {
        int regra;
        QString con, nv;
        int pv;
        bool morto;
    } casos[] = {
        {0, "10", "", -9, false},           {0, "10", "", -10, true},
        {2, "9", "", -8, false},            {2, "9", "", -9, true},   // modifier -1, rounded down
        {3, "14", "", -14, false},          {3, "14", "", -15, true},
        {1, "10", "Grande (DV:3)", -12, false}, {1, "10", "Grande (DV:3)", -13, true},
        {4, "14", "DV:3", -14, false},      {4, "14", "DV:3", -15, true},
        {4, "10", "DV:8", -17, false},      {4, "10", "DV:8", -18, true},
        {7, "10", "", -50, false},
    };
    for (const Caso &c : casos) {
        grade.Limpa();
        Campanha().vMorrendo = c.regra;
        const int l = add({.nome = "Orc", .con = c.con, .nv = c.nv});
        // The hit points are passed in, so the value in the row's own cell plays no part; only its
        // Constitution and hit dice matter.
        EXPECT_EQ(pv.Morto(c.pv, l), c.morto) << c.regra << " " << c.con.toStdString() << " " << c.nv.toStdString() << " " << c.pv;
    }
}

TEST_F(PVCombatenteTest, PerMinuteRuleCountsTenRoundsBesideTheTurnCountdown)
{
    Campanha().vPerdaDVMin = true;
    // The counter cell already holds a turn countdown, which must survive the minute count written
    // next to it.
    const int l = add({.nome = "Orc", .pv = "-2/20", .cnt = "<TUR>3</TUR>"});
    // Ten steps only raise the MIN count from 1 to 10 and leave the hit points alone. ASSERT stops
    // at the first wrong step, as later ones would fail with it.
    for (int passo = 1; passo <= 10; ++passo) {
        pv.SetaPV(PVCombatente::Dano, l);
        ASSERT_EQ(grade.Cell(C::PV, l), "-2/20") << passo;
        ASSERT_EQ(TGradeIniciativa::Inteiro(Uteis::GetTag(grade.Cell(C::CNT, l), "MIN"), 0), passo);
    }
    pv.SetaPV(PVCombatente::Dano, l);
    EXPECT_EQ(grade.Cell(C::PV, l), "-3/20");
    // The eleventh step takes the point and is itself the first of the next minute, so the count
    // restarts at 1, not 0.
    EXPECT_EQ(Uteis::GetTag(grade.Cell(C::CNT, l), "MIN"), "1");
    EXPECT_EQ(Uteis::GetTag(grade.Cell(C::CNT, l), "TUR"), "3");
}

TEST_F(PVCombatenteTest, FastHealingQuestionAndItsAnswers)
{
    const int l = add({.nome = "Troll", .pv = "5/30", .pvo = "30", .chave = "4", .rca = "5"});
    pv.SetaPV(PVCombatente::Turno, l);
    // The turn only asks; the comparison with the whole list shows that nothing else happened and
    // no healing came before the answer.
    EXPECT_EQ(eventos, QStringList{"203:4"});
    pv.Responde(false, "4");
    EXPECT_EQ(grade.Cell(C::PV, l), "5/30");
    // The earlier refusal changed nothing, and a yes for the same key then heals 5 + 5 = 10.
    pv.Responde(true, "4");
    EXPECT_EQ(grade.Cell(C::PV, l), "10/30");
    EXPECT_TRUE(tem("D145") && tem("D300"));
}

TEST_F(PVCombatenteTest, FastHealingRecoversOrStabilises)
{
    struct Caso {
        QString rca, pv, nome;
        bool estavel;
    } casos[] = {{"5", "1/20", "Orc", false}, {"3", "-1/20", "Estável - Orc", true}};
    for (const Caso &c : casos) {
        grade.Limpa();
        // Signals must be cleared for each case, or tem() would find those of the case before.
        sinais.clear();
        const int l = add({.nome = "Morrendo - Orc", .pv = "-4/20", .rca = c.rca});
        pv.SetaPV(PVCombatente::CuraSim, l);
        EXPECT_EQ(grade.Cell(C::PV, l), c.pv);
        EXPECT_EQ(grade.Cell(C::Nome, l), c.nome);
        EXPECT_EQ(tem("A175"), c.estavel);
        EXPECT_EQ(tem("D146"), true);
    }
}

TEST_F(PVCombatenteTest, StabilisationTestOnlyForTheMastersDyingCombatants)
{
    const int orc = add({.nome = "Morrendo - Orc", .pv = "-3/20", .chave = "1"});
    const int pdj = add({.nome = "Aria", .tp = "PDJ", .id = "7", .pv = "10/20", .chave = "2"});
    // The player character's stored value is negative while the grid shows 10, so this row would
    // look like it was dying if the stored value were followed.
    guardados[7] = "-3";
    pv.SetaPV(PVCombatente::Turno, orc);
    pv.SetaPV(PVCombatente::Turno, pdj);
    pv.SetaPV(PVCombatente::Dano, pdj);
    // Only the orc gets a test; the player character gets neither a test at its turn nor a loss
    // from the dying step.
    EXPECT_EQ(eventos, QStringList{"teste:1"});
    EXPECT_EQ(grade.Cell(C::PV, pdj), "10/20");

    // A failed test costs one point, -3 to -4. Success changes the state and leaves the points as
    // they are.
    pv.Estabilizou(false, "1");
    EXPECT_EQ(grade.Cell(C::PV, orc), "-4/20");
    pv.Estabilizou(true, "1");
    EXPECT_EQ(grade.Cell(C::Nome, orc), "Estável - Orc");
    EXPECT_TRUE(tem("A175"));
    // Already stable: no further test and no point lost at its turn.
    eventos.clear();
    pv.SetaPV(PVCombatente::Turno, orc);
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(grade.Cell(C::PV, orc), "-4/20");
}

TEST_F(PVCombatenteTest, NonPlayerCharacterStepUsesAndKeepsItsStoredValue)
{
    const int l = add({.nome = "Gorim", .tp = "PDM", .id = "15", .pv = "8/20"});
    // The stored -2 wins over the 8 in the grid, and the step takes it to -3. The new value then
    // goes to three places: the cell with its maximum, the store without it, and the sheet.
    guardados[15] = "-2";
    pv.SetaPV(PVCombatente::Dano, l);
    EXPECT_EQ(grade.Cell(C::PV, l), "-3/20");
    EXPECT_TRUE(eventos.contains("grava:15=-3"));
    EXPECT_EQ(enviados, QStringList{"15 |PV|-3/20|"});
}

TEST_F(PVCombatenteTest, AnswerAfterAReSortHealsTheCombatantAsked)
{
    add({.nome = "Troll", .pv = "5/30", .pvo = "30", .ini = "20", .chave = "1", .rca = "5"});
    add({.nome = "Ogro", .pv = "5/30", .pvo = "30", .ini = "10", .chave = "2"});
    pv.SetaPV(PVCombatente::Turno, 1);
    // Raises the second row above the troll's 20, so the sort swaps them while the question is
    // still open.
    grade.SetCell(C::INI, 2, "25");
    grade.Ordena(false);
    // The answer carries the row's key, not its number. Row 1 now holds the ogre, which must stay
    // at 5.
    pv.Responde(true, "1");
    EXPECT_EQ(grade.Cell(C::Nome, 2), "Troll");
    EXPECT_EQ(grade.Cell(C::PV, 2), "10/30");
    EXPECT_EQ(grade.Cell(C::PV, 1), "5/30");
}

TEST_F(PVCombatenteTest, TypedHitPointsReachOnlyCharacterSheets)
{
    // The message goes to the sheet of the row's id. For an ally the receiver is the 7 inside
    // "Inv_3_7_4", and the whole id travels in a tag. A creature has no sheet, so nothing is sent.
    struct Caso {
        QString tp, id, destino;
    } casos[] = {
        {"PDJ", "7", "7 |PV|12/20|"},
        {"PDM", "15", "15 |PV|12/20|"},
        {"ALI", "Inv_3_7_4", "7 |PV|12/20|<ALI>Inv_3_7_4</ALI>|"},
        {"CRI", "9", ""},
    };
    for (const Caso &c : casos) {
        grade.Limpa();
        enviados.clear();
        eventos.clear();
        // Typed without a maximum; the edit completes it to "12/20" from the PVO column.
        const int l = add({.nome = "X", .tp = c.tp, .id = c.id, .pv = "12"});
        pv.EditingDone(C::PV, l, false);
        EXPECT_EQ(grade.Cell(C::PV, l), "12/20") << c.tp.toStdString();
        EXPECT_EQ(enviados, c.destino.isEmpty() ? QStringList{} : QStringList{c.destino}) << c.tp.toStdString();
        EXPECT_EQ(eventos.contains("grava:15=12"), c.tp == "PDM") << c.tp.toStdString();
    }
    // One save for each of the four rows, including the creature that sent no message.
    EXPECT_EQ(gravacoes, 4);
    // Not a number: kept as typed, told to nobody.
    grade.Limpa();
    enviados.clear();
    const int l = add({.nome = "X", .tp = "PDJ", .id = "7", .pv = "doze"});
    pv.EditingDone(C::PV, l, false);
    EXPECT_TRUE(enviados.isEmpty());
}

TEST_F(PVCombatenteTest, TypedHitPointsSetTheStates)
{
    // -12 is past the default limit of -10, so the typed value alone must cause the death, the
    // drop to -36 and the new sort.
    const int l = add({.nome = "Orc", .pv = "-12", .ini = "14", .chave = "1"});
    add({.nome = "Goblin", .pv = "5/5", .ini = "5", .chave = "2"});
    pv.EditingDone(C::PV, l, true);
    EXPECT_EQ(grade.Cell(C::Nome, 2), "Morto - Orc");
    EXPECT_EQ(grade.Cell(C::INI, 2), "-36");
    EXPECT_TRUE(tem("A185"));

    // Raising the value replaces the state instead of stacking a second prefix: dead becomes dying
    // at -3, and at 4 the bare name returns.
    grade.SetCell(C::PV, 2, "-3");
    pv.EditingDone(C::PV, 2, true);
    EXPECT_EQ(grade.Cell(C::Nome, 2), "Morrendo - Orc");
    grade.SetCell(C::PV, 2, "4");
    pv.EditingDone(C::PV, 2, true);
    EXPECT_EQ(grade.Cell(C::Nome, 2), "Orc");
}

TEST_F(PVCombatenteTest, TypedInitiativeReSortsOnlyDuringACombat)
{
    add({.nome = "Orc", .pv = "5/20", .ini = "5", .chave = "1"});
    add({.nome = "Goblin", .pv = "5/5", .ini = "10", .chave = "2"});
    grade.SetCell(C::INI, 1, "30");
    pv.EditingDone(C::INI, 1, false);
    EXPECT_EQ(grade.Cell(C::Nome, 1), "Orc");
    // With 30 the orc leads in any order, so the missing sort event is what proves that nothing
    // was sorted outside a combat.
    EXPECT_FALSE(eventos.contains("ordena"));
    // 40 beats the orc's 30, and with the combat flag set the goblin moves from row 2 to row 1.
    grade.SetCell(C::INI, 2, "40");
    pv.EditingDone(C::INI, 2, true);
    EXPECT_EQ(grade.Cell(C::Nome, 1), "Goblin");
}

TEST_F(PVCombatenteTest, FailedSaveIsSaid)
{
    QStringList erros;
    // Replaces the fake from SetUp and adds an error handler, which SetUp leaves unset.
    pv.vizinhos.GravaINI = [] { return false; };
    pv.vizinhos.Erro = [&](const QString &t) { erros << t; };
    const int l = add({.nome = "Orc", .pv = "5"});
    pv.EditingDone(C::PV, l, false);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QString::fromUtf8("NÃO foi salvo")));
}

TEST(PVCombatenteFuncoes, CaptionRowColourAndStateWords)
{
    // No fixture is needed, as these functions work on their arguments alone.
    EXPECT_EQ(PVCombatente::CorLinha(1, 0), "#DAD6CC");
    EXPECT_EQ(PVCombatente::CorLinha(2, 0), "#DAD6CC");
    EXPECT_EQ(PVCombatente::CorLinha(0, 0), "#D99C6F");
    EXPECT_EQ(PVCombatente::CorLinha(1, 3), "");
    // An existing state prefix is exchanged for the new one; an empty state, as in the last check,
    // just takes it off.
    EXPECT_EQ(PVCombatente::ComEstado(QString::fromUtf8("Estável - Orc"), "Morrendo"), "Morrendo - Orc");
    // A name that only holds a state word keeps it and still gets its state in front.
    EXPECT_EQ(PVCombatente::ComEstado("Cavaleiro Morto", "Morto"), "Morto - Cavaleiro Morto");
    EXPECT_EQ(PVCombatente::ComEstado("Morto - Orc", ""), "Orc");
}

}
