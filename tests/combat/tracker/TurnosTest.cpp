// The turn engine over the tracker grid, with the form, the dice, the effects and the
// server faked: who acts next, when a round ends, re-rolls, countdowns, forced turns,
// the clean-up and the new day.
#include "Turnos.h"

#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "LinhaINI.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include "PrintQt.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

namespace C = ColunaGrade;

// One row for monta. An empty id becomes the row number, and the defaults make a listed creature
// with initiative 10 and modifier 1.
struct LinTurnos {
    LinTurnos(const QString &nome, const QString &listar = "S", const QString &ini = "10", const QString &ins = "1",
        const QString &tp = "CRI", const QString &id = {}, const QString &cnt = {})
        : nome(nome), listar(listar), ini(ini), ins(ins), tp(tp), id(id), cnt(cnt)
    {
    }
    QString nome, listar, ini, ins, tp, id, cnt;
};

QString iniTurnos(const QString &secao, const QString &chave)
{
    // The fallback text tells a missing key from one that holds an empty value.
    return Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), secao, chave, QStringLiteral("<nada>"));
}

class TurnosTest : public ::testing::Test {
protected:
    TGradeIniciativa grade;
    // Holds a reference to grade, so grade has to be declared, and so built, before it.
    TTurnos turnos{grade};
    // What the fakes saw, in order: logs and channel apart, the rest in eventos.
    QStringList logs, enviados, eventos, sql;
    // Dice results still to be handed out, first one first; when the list is empty the die shows
    // its highest face.
    QList<int> dados;
    // Text of the combat document at the latest save, overwritten by each one, so a test sees what
    // reached the server and not what is in memory.
    QString servidor;
    bool limpezaFalha = false;
    int gravaConf = 0;
    TServicosCombate antes;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        Sessao().vID_CMP = QStringLiteral("12");
        Uteis::CreateStores();
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf, Uteis::Doc::Vtt})
            Uteis::Store(d).limpa();
        EstadoCombate() = TEstadoCombate{};
        // A fixed day, so the dates in the texts and queries can be compared literally; TearDown
        // clears it.
        TTurnos::SetHoje([] { return QDate(2026, 12, 14); });
        antes = ServicosCombate();
        ServicosCombate() = TServicosCombate{
            [] { return true; },
            [this] {
                servidor = Uteis::Store(Uteis::Doc::Ini).doc.text();
                return true;
            },
            [this](const QString &tp, const QString &dest, const QString &grp, const QString &id, const QString &c) {
                // An empty field leaves two spaces in a row, which is why the group messages read
                // "L GRP 12  |ALL|ON|".
                enviados << QStringList{tp, dest, grp, id, c}.join(QLatin1Char(' '));
            },
            [this](const QString &per, const QString &texto) { logs << (per.isEmpty() ? texto : per + " : " + texto); },
            [](bool) {},
            [] { return false; },
        };
        TVizinhosTurno &v = turnos.vizinhos;
        v.Estado = [this](bool e) { eventos << (e ? "estado:Próximo" : "estado:Iniciar"); };
        v.Titulo = [this] { eventos << "titulo:" + QString::number(Sessao().vRodada); };
        v.Barra = [this](bool h) { eventos << (h ? "barra:on" : "barra:off"); };
        v.Contagem = [this](const QString &t) { eventos << "contagem:" + t; };
        v.Seleciona = [this](int l) { eventos << "seleciona:" + QString::number(l); };
        v.Alerta = [this](const QString &t) { eventos << "alerta:" + t; };
        v.OK = [this](const QString &t) { eventos << "ok:" + t; };
        v.Erro = [this](const QString &t) { eventos << "erro:" + t; };
        v.Pergunta = [this](const QString &t, int n, const QString &tag) {
            eventos << "pergunta:" + QString::number(n) + ":" + tag + ":" + t;
        };
        v.Finalizar = [this](const QString &k) { eventos << "finaliza:" + k; };
        v.SetaPV = [this](int l) { eventos << "pv:" + QString::number(l); };
        v.Rolagens = [this](const QString &m) { eventos << "rolagens:" + m; };
        v.Dado = [this](int faces) { return dados.isEmpty() ? faces : dados.takeFirst(); };
        v.ExecDD = [this](const QString &s) {
            sql << "dd:" + s;
            return true;
        };
        v.ServerExec = [this](const QString &s) {
            sql << s;
            return true;
        };
        v.LimparServidor = [this](const QString &id, const QString &outros, QString *erro) {
            if (limpezaFalha) {
                *erro = QStringLiteral("recusado");
                return false;
            }
            sql << "LimparCombate(" + id + ", " + outros + ")";
            return true;
        };
        v.GravaConf = [this] {
            ++gravaConf;
            eventos << "gravaConf";
            return true;
        };
        Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Geral", "Seguranca", "Marcador de Segurança");
    }
    void TearDown() override
    {
        ServicosCombate() = antes;
        TTurnos::SetHoje({});
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf, Uteis::Doc::Vtt})
            Uteis::Store(d).limpa();
        Uteis::ErrorBuffer().clear();
    }

    // Rows 1..n; the marker on `marca` (-1: none); the combat running. The caption row
    // holds its caption "»", as on a tracker just reopened.
    void monta(const QList<LinTurnos> &linhas, int marca, int rodada = 3)
    {
        grade.Limpa();
        for (int i = 0; i < linhas.size(); ++i) {
            const LinTurnos &l = linhas[i];
            QStringList c(C::Total);
            c[C::Nome] = l.nome;
            c[C::INI] = l.ini;
            c[C::INIs] = l.ins;
            c[C::TP] = l.tp;
            c[C::ID] = l.id.isEmpty() ? QString::number(i + 1) : l.id;
            // The label's number completes a creature's effect key: row 2 gives PDM_02 and so
            // CRI_2_2.
            c[C::Desconhecido] = l.tp == "CRI" ? "PDM_0" + QString::number(i + 1) : l.nome;
            c[C::Aliados] = l.tp == "CRI" ? "Inimigo" : "Aliado";
            c[C::Listar] = l.listar;
            c[C::CNT] = l.cnt;
            c[C::IniRow] = QString::number(i + 1);
            grade.Acrescenta(c);
        }
        if (marca >= 0)
            grade.SetCell(C::Ind, marca, QStringLiteral("»"));
        Sessao().vRodada = rodada;
        // A test that wants the click to start a combat instead of passing the turn sets this back
        // to false after the call.
        turnos.emCurso = true;
    }
    QStringList nomes() const
    {
        QStringList r;
        for (int i = 1; i < grade.RowCount(); ++i)
            r << grade.Cell(C::Nome, i);
        return r;
    }
    // Combatant rows holding the marker.
    QList<int> marcas() const
    {
        QList<int> r;
        for (int i = 1; i < grade.RowCount(); ++i)
            if (grade.Cell(C::Ind, i) == QStringLiteral("»"))
                r << i;
        return r;
    }
    // Round lines as "R4", turn lines as "T:" and the master's name.
    QStringList resumoLog() const
    {
        // The anchored pattern takes the round lines, which say "4º Turno"; the lazy one stops at
        // the first " =====", so in a line with separate master and player parts it picks the
        // master's name. Other lines go through unchanged.
        static const QRegularExpression rodada(QStringLiteral("^===== (\\d+)º Turno =====$"));
        static const QRegularExpression turno(QStringLiteral("Turno de (.*?) ====="));
        QStringList r;
        for (const QString &l : logs) {
            if (const auto m = rodada.match(l); m.hasMatch())
                r << "R" + m.captured(1);
            else if (const auto t = turno.match(l); t.hasMatch())
                r << "T:" + t.captured(1);
            else
                r << l;
        }
        return r;
    }
    QStringList eventosDe(const QString &prefixo) const { return eventos.filter(QRegularExpression("^" + prefixo)); }
};

}

TEST_F(TurnosTest, PassingSkipsTheDeadAndTheUnlistedAndEndsRounds)
{
    const struct {
        const char *caso;
        QList<LinTurnos> linhas;
        // Two cases look alike but differ. With the marker on the last row, the round ends and row
        // 1 acts even though it is unlisted. With the marker on B, the unlisted C is passed over
        // on the way to the end, row 1 is then skipped as well, and B acts again in round 4.
        int marca;
        int rodada;           // after the click (3 before)
        QList<int> marcasDepois;
        QStringList log;
        // Empty when the new actor is dead or nobody acts.
        QStringList pv;
    } casos[] = {
        {"a dead row is passed over", {{"A"}, {"B"}, {"Morto - C"}, {"D"}}, 2, 3, {4}, {"T:D"}, {"pv:4"}},
        {"the last row ends the round; an unlisted first row acts", {{"A", "N"}, {"B"}, {"C"}}, 3, 4, {1},
         {"R4", "T:A"}, {"pv:1"}},
        {"past an unlisted last row the round ends and unlisted rows stay skipped",
         {{"A", "N"}, {"B"}, {"C", "N"}}, 2, 4, {2}, {"R4", "T:B"}, {"pv:2"}},
        {"everyone else dead: the same actor again", {{"Morto - A"}, {"B"}, {"Morto - C"}, {"Morto - D"}}, 2, 4, {2},
         {"R4", "T:B"}, {"pv:2"}},
        {"the actor died too: the next row, dead, without the hit-point step",
         {{"Morto - A"}, {"Morto - B"}, {"Morto - C"}}, 2, 4, {3}, {"R4", "T:Morto - C"}, {}},
        {"all dead with the marker on the last row: nobody", {{"Morto - A"}, {"Morto - B"}}, 2, 4, {2}, {"R4"}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        logs.clear();
        eventos.clear();
        monta(c.linhas, c.marca);
        turnos.BtnINIClick();
        EXPECT_EQ(Sessao().vRodada, c.rodada);
        EXPECT_EQ(marcas(), c.marcasDepois);
        EXPECT_EQ(resumoLog(), c.log);
        EXPECT_EQ(eventosDe("pv:"), c.pv);
        EXPECT_EQ(eventos.last(), "barra:on") << "every way out enables the toolbar";
    }
}

TEST_F(TurnosTest, TheMastersCombatantsEffectsEndWithTheirTurnAndAtItsStart)
{
    monta({{"A"}, {"B"}, {"Aria", "S", "9", "1", "PDJ", "7"}, {"D"}}, 1);
    turnos.BtnINIClick();
    turnos.BtnINIClick();
    turnos.BtnINIClick();
    // CRI_2_2 appears twice: once when B's turn starts on the first click and once when it ends on
    // the second. Aria's turn lies between B's and D's and adds nothing at either end.
    EXPECT_EQ(eventosDe("finaliza:"), QStringList({"finaliza:CRI_1_1", "finaliza:CRI_2_2", "finaliza:CRI_2_2",
                                                   "finaliza:CRI_4_4"}))
        << "a player character's effects are its own copy's work";
    // The players get B's label, not the name the master sees; a player character has one name for
    // everybody and needs no split.
    EXPECT_EQ(logs.first(), "<MST>===== Turno de B =====</MST><PDJ>===== Turno de PDM_02 =====</PDJ>");
    EXPECT_EQ(logs[1], "===== Turno de Aria =====");
    // The stored turn is kind and id, without the label's number that the effect key has.
    EXPECT_EQ(sql.last(), "update campanha.campanha Set TURNO = 'CRI_4' where ID = 12");
}

TEST_F(TurnosTest, CountdownRunsDownAndKeepsTheCellsOtherTags)
{
    // A 1 runs out: the tag is kept but emptied, the box shows 0 and the notice goes out. With 3
    // the text before and after the tag stays, and the number drops to 2. A bare 4 is not a
    // countdown, so it stays and the box is blank.
    const struct {
        QString antes, depois, caixa;
        bool aviso;
    } casos[] = {
        {"<TUR>1</TUR>", "<TUR></TUR>", "0", true},
        {"2<TUR>3</TUR><X>a</X>", "2<TUR>2</TUR><X>a</X>", "2", false},
        {"4", "4", "", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.antes.toStdString());
        eventos.clear();
        monta({{"A"}, {"B", "S", "10", "1", "CRI", "", c.antes}}, 1);
        // The click passes from A to B, and it is the row whose turn begins that counts down.
        turnos.BtnINIClick();
        EXPECT_EQ(grade.Cell(C::CNT, 2), c.depois);
        EXPECT_EQ(eventosDe("contagem:"), QStringList({"contagem:" + c.caixa}));
        EXPECT_EQ(eventosDe("ok:"), c.aviso ? QStringList({"ok:Sua Contagem de Turnos para B chegou a 0"}) : QStringList());
    }
}

TEST_F(TurnosTest, StartingSortsAnnouncesAndSavesRoundOne)
{
    // The rows are out of order and the round is 5, so the start has to sort by initiative and
    // count from 1 to pass.
    monta({{"A", "S", "12", "2", "PDJ", "7"}, {"B", "S", "18", "1"}}, -1, 5);
    turnos.emCurso = false;
    turnos.BtnINIClick();
    EXPECT_EQ(Sessao().vRodada, 1);
    EXPECT_EQ(nomes(), QStringList({"B", "A"}));
    EXPECT_EQ(marcas(), QList<int>({1}));
    EXPECT_TRUE(turnos.emCurso);
    EXPECT_EQ(resumoLog(), QStringList({"R1", "T:B"}));
    EXPECT_EQ(enviados, QStringList({"L GRP 12  |ALL|ON|"}));
    // B keeps id 2 after moving to row 1, so the stored turn follows the combatant and not the
    // position. The benmon rows are deleted before the turn is stored.
    EXPECT_EQ(sql, QStringList({"dd:delete from benmon where ID_CMP = 12",
                                "update campanha.campanha Set TURNO = 'CRI_2' where ID = 12"}));
    EXPECT_EQ(Sessao().vTPINI, "CRI_2_2");
    EXPECT_EQ(Campanha().vUltima, "14/12/2026");
    // The key Turno stores the round, not the row whose turn it is; that is in the marker of the
    // INI_ lines.
    EXPECT_EQ(iniTurnos("Iniciativas", "Turno"), "1");
    EXPECT_TRUE(servidor.contains("INI_01=»@B@")) << "the sorted rows are saved with the marker";

    // A is a player's character, so this pass also sends him a turn command with the round, 1.
    turnos.BtnINIClick();
    EXPECT_EQ(enviados.last(), "E PDJ 12 7 |7|TRN|1|");
    EXPECT_TRUE(servidor.contains("INI_02=»@A@")) << "each pass stores whose turn it is";
    EXPECT_EQ(enviados.filter("|ALL|ON|").size(), 1);
}

TEST_F(TurnosTest, StartIsRefusedWithoutCombatantsOrWithInitiativesToRoll)
{
    monta({}, -1);
    turnos.emCurso = false;
    turnos.BtnINIClick();
    EXPECT_EQ(eventos, QStringList({"alerta:Selecione PDJs e PDMs para iniciar um embate!"}));
    EXPECT_EQ(grade.Cell(C::Ind, 0), "»");

    eventos.clear();
    // B's initiative equals its modifier 2, so it counts as not rolled; A's 14 differs from its 1.
    // One such row is enough to refuse the start.
    monta({{"A", "S", "14", "1"}, {"B", "S", "2", "2"}}, -1);
    turnos.emCurso = false;
    turnos.BtnINIClick();
    EXPECT_EQ(eventos, QStringList({"barra:off", "alerta:Falta Rodar as Iniciativas!", "rolagens:Iniciativas",
                                    "barra:on"}));
    EXPECT_EQ(grade.Cell(C::INI, 2), "+2") << "a row still holding its modifier shows it signed";
    EXPECT_FALSE(turnos.emCurso);
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_EQ(Sessao().vAguardando, "Iniciativa");
}

TEST_F(TurnosTest, TurnCommandGoesToTheCharacterOrToTheAllysOwner)
{
    // The owner is the number after the second underscore in both ally forms: Inv_3_7_4 goes to 7
    // and Cmp_4_9 to 9. The command is addressed to him but names the ally's whole id.
    const struct {
        QString tp, id, para;
    } casos[] = {
        {"PDJ", "7", "7"},
        {"ALI", "Inv_3_7_4", "7"},
        {"ALI", "Cmp_4_9", "9"},
    };
    for (const auto &c : casos) {
        enviados.clear();
        monta({{"A"}, {"X", "S", "10", "1", c.tp, c.id}}, 1, 4);
        turnos.BtnINIClick();
        EXPECT_EQ(enviados, QStringList({"E PDJ 12 " + c.para + " |" + c.id + "|TRN|4|"}));
    }
}

TEST_F(TurnosTest, RoundByRoundInitiativeRolledByTheTracker)
{
    Campanha().vIniRodada = true;
    // With 0 the tracker rolls by itself; the next test uses 2, which opens the dice form.
    Campanha().vOpcoesIniciativa = 0;
    monta({{"A", "S", "20", "1"}, {"Morto - B", "S", "12", "2"}, {"C", "S", "11", "3"}}, 3, 1);
    // Taken in row order: 5 + 1 = 6 for A, 15 + 2 = 17 for the dead B and 10 + 3 = 13 for C.
    dados = {5, 15, 10};
    turnos.BtnINIClick();
    EXPECT_EQ(nomes(), QStringList({"Morto - B", "C", "A"})) << "17, 13 and 6 after the new dice";
    // B is dead but still rolled and sorted, and heads the list; the turn passes over it to C in
    // row 2.
    EXPECT_EQ(marcas(), QList<int>({2}));
    EXPECT_EQ(resumoLog(), QStringList({"R2", "T:C"})) << "the first living row acts once";
    EXPECT_EQ(eventosDe("rolagens:"), QStringList());
    EXPECT_EQ(iniTurnos("Iniciativas", "vRodIni"), "False");
}

TEST_F(TurnosTest, RoundByRoundInitiativeRolledByTheDiceFormContinuesTheRound)
{
    Campanha().vIniRodada = true;
    Campanha().vOpcoesIniciativa = 2;
    monta({{"A", "S", "20", "1"}, {"B", "S", "12", "2"}}, 2, 3);
    turnos.BtnINIClick();
    EXPECT_FALSE(turnos.emCurso);
    EXPECT_EQ(eventosDe("estado:"), QStringList({"estado:Iniciar"}));
    EXPECT_EQ(eventosDe("rolagens:"), QStringList({"rolagens:Ini01"}));
    // The combat halts until the dice are in, so the marker leaves the combatants for the caption
    // row.
    EXPECT_EQ(marcas(), QList<int>());
    EXPECT_EQ(grade.Cell(C::Ind, 0), "»");
    // The round is already 4, but its line is not logged yet; that is written when the combat
    // resumes.
    EXPECT_EQ(Sessao().vRodada, 4) << "the round the new initiatives are for";
    EXPECT_EQ(servidor.contains("Turno=4"), true) << "stored for a tracker reopened meanwhile";
    EXPECT_TRUE(logs.isEmpty());

    // The dice form rolls and closes; the master starts again.
    grade.SetCell(C::INI, 1, "4");
    grade.SetCell(C::INI, 2, "19");
    // emCurso is false, so this click is a start; it must resume round 4 rather than go back to 1
    // as a first start does.
    turnos.BtnINIClick();
    EXPECT_EQ(Sessao().vRodada, 4) << "effects counted in rounds stay right";
    EXPECT_EQ(resumoLog(), QStringList({"R4", "T:B"}));
    // The mark for resuming is used up, so it cannot carry over into another start.
    EXPECT_FALSE(turnos.ContinuaRodada());
}

TEST_F(TurnosTest, ForcingBackwardsAsksAndForcesTheRowAskedAbout)
{
    monta({{"A", "S", "20"}, {"B", "S", "15"}, {"C", "S", "10"}}, 3, 2);
    grade.SetSelecionada(1);
    turnos.BtnFrcTurClick();
    // The question carries A's IniRow, 1, as its tag, because the answer comes later and the row
    // may have moved by then.
    EXPECT_EQ(eventos, QStringList({"pergunta:196:1:Registrar o início de um novo Turno?"}));
    EXPECT_TRUE(logs.isEmpty());

    // Before the answer A's initiative falls and the grid is sorted again.
    grade.SetCell(C::INI, 1, "1");
    Combate::OrdenaGrid(grade);
    ASSERT_EQ(nomes(), QStringList({"B", "C", "A"}));
    // IniRow 1 still means A, which the sort moved to row 3. Read as a grid position, 1 would
    // force B.
    turnos.ForcaTurno(false, "1");
    EXPECT_EQ(Sessao().vRodada, 2) << "\"Não\" keeps the round";
    EXPECT_EQ(marcas(), QList<int>({3}));
    EXPECT_EQ(resumoLog().last(), "T:A");

    logs.clear();
    // "Sim" opens a new round, 2 + 1 = 3, and IniRow 2 is B although it now stands in row 1.
    turnos.ForcaTurno(true, "2");
    EXPECT_EQ(Sessao().vRodada, 3);
    EXPECT_EQ(resumoLog(), QStringList({"R3", "T:B"}));
}

TEST_F(TurnosTest, ForcingForwardsActsAtOnceAndWithoutSelectionDoesNothing)
{
    monta({{"A", "S", "20"}, {"B", "S", "15"}, {"C", "S", "10"}}, 1, 2);
    grade.SetSelecionada(3);
    turnos.BtnFrcTurClick();
    // Row 3 is ahead of the marker in the same round, so no new round is in doubt and none is
    // logged.
    EXPECT_TRUE(eventosDe("pergunta:").isEmpty());
    EXPECT_EQ(marcas(), QList<int>({3}));
    EXPECT_EQ(resumoLog(), QStringList({"T:C"}));

    eventos.clear();
    logs.clear();
    // Row 0 is the caption and counts as no selection; the call must leave the marker where it
    // was.
    grade.SetSelecionada(0);
    turnos.BtnFrcTurClick();
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_EQ(marcas(), QList<int>({3}));
}

TEST_F(TurnosTest, CleanUpAsksOnlyWithCombatantsAndWarnsWhileRunning)
{
    // With combatants the question is asked, in a longer wording while the combat runs. With none
    // there is nothing to confirm, even if emCurso is true.
    const struct {
        int linhas;
        bool emCurso;
        QString pergunta;
    } casos[] = {
        {2, true,
         "pergunta:193::Ao Limpar o Grid não será mais possível voltar a esta guia para distribuir o XP e "
         "Recompensas.\rContinuar e limpar mesmo assim?"},
        {2, false, "pergunta:193::Confirma limpar a guia de iniciativas?"},
        {0, true, ""},
    };
    for (const auto &c : casos) {
        eventos.clear();
        monta(QList<LinTurnos>({{"A"}, {"B"}}).mid(0, c.linhas), -1);
        turnos.emCurso = c.emCurso;
        turnos.BtnLimpaClick();
        EXPECT_EQ(eventosDe("pergunta:"), c.pergunta.isEmpty() ? QStringList() : QStringList({c.pergunta}));
        EXPECT_EQ(eventos.last(), "barra:on");
    }
}

TEST_F(TurnosTest, CleanUpThrowsTheCombatAwayOnlyAfterTheServerDid)
{
    Campanha().vIniRodada = true;
    monta({{"A", "S", "20"}, {"B", "S", "15"}}, 2, 6);
    turnos.BtnINIClick(); // the dice form re-rolls: the next start would go on at round 7
    // Brings the document level with the grid, so the comparison after the refused clean-up shows
    // changes made by LimparGrid alone.
    Combate::EscreveLinhas(grade);
    const QString doc = Uteis::Store(Uteis::Doc::Ini).doc.text();
    Campanha().vInicio = "01/02/2026";

    limpezaFalha = true;
    eventos.clear();
    turnos.LimparGrid();
    EXPECT_EQ(grade.Combatentes(), 2);
    // Server first, then memory: were the grid or the document cleared before the refusal, the
    // combat would be lost here and still stored there.
    EXPECT_EQ(Uteis::Store(Uteis::Doc::Ini).doc.text(), doc);
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_EQ(eventosDe("erro:"), QStringList({"erro:O combate não foi limpo; nada mudou.\rrecusado"}));
    EXPECT_EQ(eventos.last(), "barra:on");

    limpezaFalha = false;
    EstadoCombate().contador = 5;
    turnos.LimparGrid();
    EXPECT_EQ(sql.filter("LimparCombate").last(), "LimparCombate(12, Início: 01/02/2026 - Última: 14/12/2026)");
    EXPECT_EQ(grade.Combatentes(), 0);
    EXPECT_FALSE(servidor.contains("[Iniciativas]")) << servidor.toStdString();
    EXPECT_EQ(enviados, QStringList({"L GRP 12  |ALL|NEW|"}));
    EXPECT_EQ(Sessao().vRodada, 0);
    EXPECT_TRUE(Sessao().vIniPendente);
    EXPECT_EQ(EstadoCombate().contador, 1);
    EXPECT_FALSE(turnos.emCurso);

    monta({{"A", "S", "20"}}, -1, 0);
    turnos.emCurso = false;
    Sessao().vIniPendente = false;
    turnos.BtnINIClick();
    // The re-roll interrupted above would have resumed at round 7; a 1 shows that the clean-up
    // dropped it.
    EXPECT_EQ(Sessao().vRodada, 1);
}

// The board closes for everybody before its tokens are emptied: the closing is sent to the
// players who have a token. A board that is not live is left alone.
TEST_F(TurnosTest, ClearingClosesTheLiveBoardBeforeItsTokensGo)
{
    QStringList ordem;
    bool vivo = true;
    turnos.vizinhos.VTTAtivo = [&] { return vivo; };
    turnos.vizinhos.FechaVTT = [&] { ordem << QStringLiteral("FechaVTT"); };
    turnos.vizinhos.LimpaTokens = [&] { ordem << QStringLiteral("LimpaTokens"); };
    monta({{"A", "S", "20"}}, -1, 0);
    turnos.LimparGrid();
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("FechaVTT"), QStringLiteral("LimpaTokens")}));
    ordem.clear();
    vivo = false;
    monta({{"A", "S", "20"}}, -1, 0);
    turnos.LimparGrid();
    // Not live, so nothing is closed, but the tokens are emptied all the same.
    EXPECT_EQ(ordem, QStringList{QStringLiteral("LimpaTokens")});
}

TEST_F(TurnosTest, NewDayAdvancesTheDateAndStoresItWhateverTheWeatherAnswer)
{
    for (const bool clima : {true, false}) {
        SCOPED_TRACE(clima ? "Sim" : "Não");
        logs.clear();
        enviados.clear();
        eventos.clear();
        // Set again in each pass, since NovoDia moves it; the last day of the year also tests the
        // carry into month and year.
        Campanha().vDataCamp = QDate(2026, 12, 31);
        monta({{"A"}}, 1, 4);
        turnos.NovoDia();
        EXPECT_EQ(Campanha().vDataCamp, QDate(2027, 1, 1));
        EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Conf, "L", "Config", "DataCamp"), "01/01/2027");
        EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Conf, "L", "Config", "Ultima"), "14/12/2026");
        // These must be the last two events, in this order, so that leaving the question
        // unanswered does not lose the new date.
        EXPECT_EQ(eventos.mid(eventos.size() - 2),
                  QStringList({"gravaConf", "pergunta:200::Deseja Sortear o Clima para esse novo dia?"}))
            << "the date is stored before the question";
        EXPECT_EQ(enviados, QStringList({"L GRP 12  |ALL|DIA|1|"}));
        EXPECT_EQ(grade.Combatentes(), 0);
        EXPECT_EQ(iniTurnos("Iniciativas", "vRodIni"), "True");
        EXPECT_EQ(iniTurnos("Iniciativas", "INI_01"), "<nada>");
        // Two spaces follow "Início:" because vInicio is empty here.
        EXPECT_EQ(sql.mid(sql.size() - 2),
                  QStringList({"update campanha.campanha Set OUTROS = 'Início:  - Última: 14/12/2026' where ID = 12",
                               "delete from campanha.tokens where ID_CMP = 12"}));
        // A yes opens the dice form for the weather and leaves the log empty for now; a no logs
        // the new day at once.
        if (clima)
            turnos.ClimaSorteado();
        else
            turnos.ClimaNaoSorteado();
        EXPECT_EQ(logs, clima ? QStringList() : QStringList({"===== Novo Dia na Campanha: 01/01/2027 ====="}));
        EXPECT_EQ(eventosDe("rolagens:"), clima ? QStringList({"rolagens:Clima"}) : QStringList());
    }
}

// A player who began an effect on his sheet (+2 armour class, Str 16 from a spell) shows it
// on the master's row at the next turn; the rolled initiative and the hit points stay the
// combat's, a creature's row is left alone, and a sheet with no summary yet keeps its row.
TEST_F(TurnosTest, APlayersRowTakesWhatHisSheetHoldsNowAtEachTurn)
{
    // Aria holds the marker, so the click passes to the goblin: her row is refreshed although the
    // new turn is not hers.
    monta({{"Aria", "S", "14", "2", "PDJ", "7"}, {"Goblin"}, {"Cyr", "S", "9", "1", "PDJ", "8"}}, 1);
    for (int r : {1, 2, 3}) {
        grade.SetCell(C::CA, r, QStringLiteral("17 T:12 S:15"));
        grade.SetCell(C::FOR, r, QStringLiteral("14"));
        grade.SetCell(C::PV, r, QStringLiteral("20/30"));
    }
    int leituras = 0;
    ServicosCombate().LerDocumento = [&leituras](IniStore &doc) {
        ++leituras;
        // The document has a summary for PDJ_7 alone. Its PV and INI differ from the row's, so
        // copying them by mistake would show.
        doc.doc.setText(QStringLiteral("[PDJ]\r\nPDJ_7=<FOR>16</FOR><DES>15</DES><PV>30</PV><INI>2</INI>"
                                       "<CA>19 T:12 S:17</CA><FRT>5</FRT><BBA>4</BBA>"
                                       "<ATQ>Espada +7 (1d8+3););););</ATQ><RM>11</RM>\r\n"));
        return true;
    };
    turnos.BtnINIClick();
    EXPECT_EQ(leituras, 1);
    EXPECT_EQ(grade.Cell(C::CA, 1), QStringLiteral("19 T:12 S:17"));
    EXPECT_EQ(grade.Cell(C::FOR, 1), QStringLiteral("16"));
    EXPECT_EQ(grade.Cell(C::DES, 1), QStringLiteral("15"));
    EXPECT_EQ(grade.Cell(C::Fort, 1), QStringLiteral("5"));
    // Four closing ");" in the sheet become two in the row.
    EXPECT_EQ(grade.Cell(C::ARM, 1), QStringLiteral("Espada +7 (1d8+3););"));
    EXPECT_EQ(grade.Cell(C::INI, 1), QStringLiteral("14")) << "the rolled initiative stays";
    EXPECT_EQ(grade.Cell(C::PV, 1), QStringLiteral("20/30")) << "the hit points are the combat's";
    EXPECT_EQ(grade.Cell(C::CA, 2), QStringLiteral("17 T:12 S:15")) << "a creature's row";
    EXPECT_EQ(grade.Cell(C::CA, 3), QStringLiteral("17 T:12 S:15")) << "no summary yet";
    // What the save keeps is what the row shows.
    EXPECT_TRUE(servidor.contains(QStringLiteral("19 T:12 S:17"))) << servidor.toStdString();

    // A read that fails changes nothing.
    grade.SetCell(C::CA, 1, QStringLiteral("17 T:12 S:15"));
    // The cell was put back to its old value first; otherwise the row would already read 19, and a
    // failed read could not be told from a successful one.
    ServicosCombate().LerDocumento = [](IniStore &) { return false; };
    turnos.BtnINIClick();
    EXPECT_EQ(grade.Cell(C::CA, 1), QStringLiteral("17 T:12 S:15"));
}
