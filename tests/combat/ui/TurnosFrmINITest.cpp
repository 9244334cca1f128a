// The tracker's turn buttons offscreen against a real tavro-server: what the players'
// copies receive, the clean-up's rows on the server and the new day, answered through
// the real message dialog.
#include "Avisos.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "FrmINI.h"
#include "LinhaINI.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The cells that vary from test to test; celulasTurnos() fills in the others with fixed values.
struct CombTurnos {
    QString nome, tp, id, ini;
};

// Makes a full grid row from the short form. The row number goes into IniRow and, for a creature,
// into its label, so row 1 is "PDM_01"; other types are labelled with their own name. Creatures
// are set as enemies and everyone else as allies.
QStringList celulasTurnos(const CombTurnos &c, int linha)
{
    QStringList l(ColunaGrade::Total);
    l[ColunaGrade::Nome] = c.nome;
    l[ColunaGrade::INI] = c.ini;
    l[ColunaGrade::INIs] = QStringLiteral("1");
    l[ColunaGrade::PV] = QStringLiteral("10/10");
    l[ColunaGrade::Desconhecido] = c.tp == QLatin1String("CRI") ? QStringLiteral("PDM_0%1").arg(linha) : c.nome;
    l[ColunaGrade::TP] = c.tp;
    l[ColunaGrade::ID] = c.id;
    l[ColunaGrade::Aliados] = c.tp == QLatin1String("CRI") ? QStringLiteral("Inimigo") : QStringLiteral("Aliado");
    l[ColunaGrade::IniRow] = QString::number(linha);
    l[ColunaGrade::Listar] = QStringLiteral("S");
    return l;
}

// Each test stores a combat with Guarda() or adds rows to an open grid, opens the tracker through
// Abrir() and calls the button handlers. The effects are then read from the database with q() and
// Conta(), and questions are answered on the real dialog held in dialogo.
class TurnosFrmINITest : public test::WorldSuite<TurnosFrmINITest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    // The neighbours as they were before the test replaced some of them, put back in TearDown.
    TVizinhosCombate vizinhosAntes;
    std::string cmp, p1, p2;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        // Empties the documents in memory so that the tracker shows only what the test stored on
        // the server.
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf, Uteis::Doc::Vtt})
            Uteis::Store(d).limpa();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        cmp = world->s(world->cmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        Sessao().vID_CMP = QString::fromStdString(cmp);
        Campanha().vNomeCampanha = QStringLiteral("Campanha A");
        vizinhosAntes = VizinhosCombate();
        // The tracker's own poll would take the master's queued commands these tests count.
        VizinhosCombate().Retorno = [] {};
        CombateUi::LigarAbridores([] {});
        auto &sv = world->server;
        // The tests compare exact row counts and whole texts, so the campaign's combat columns and
        // the three tables start out blank.
        sv.sql("UPDATE campanha.campanha SET INICIATIVAS = NULL, CONFIGS = NULL, TURNO = NULL, TURNOS = NULL, "
               "OUTROS = NULL WHERE ID = " + cmp);
        for (const char *t : {"callback", "ativos", "tokens"})
            sv.sql(std::string("DELETE FROM campanha.") + t);
    }
    // The tracker is destroyed first, while the neighbours it may call are still the test's own;
    // only then are the earlier ones restored.
    void TearDown() override
    {
        CombateUi::Destruir();
        VizinhosCombate() = vizinhosAntes;
        VizinhosCampanha() = TVizinhosCampanha{};
        test::DesfazFormServidor(dialogo);
    }

    // Stores a combat as the document the tracker reads when it opens, with the given round. The
    // marca row gets the acting mark; rows count from 1, so 0 marks nobody, as in a combat that
    // has not begun.
    void Guarda(const QList<CombTurnos> &linhas, int turno, int marca)
    {
        QString d = QStringLiteral("[Geral]\r\nSeguranca=Marcador de Segurança\r\n\r\n[Iniciativas]\r\nPersonagens=%1\r\n"
                                   "Turno=%2\r\nvRodIni=False\r\n")
                        .arg(linhas.size())
                        .arg(turno);
        for (int i = 0; i < linhas.size(); ++i) {
            QStringList c = celulasTurnos(linhas[i], i + 1);
            if (i + 1 == marca)
                c[ColunaGrade::Ind] = QStringLiteral("»");
            // Each row is encoded by the same LinhaINI functions the program has, so the text does
            // not depend on a format written out here.
            d += LinhaINI::Chave(i + 1) + QLatin1Char('=') + LinhaINI::Codifica(c) + QStringLiteral("\r\n");
        }
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + d.toStdString() + "' WHERE ID = " + cmp);
    }
    // Opens the tracker through the campaign's own neighbour, as its button would. The show and
    // resize steps are run by hand, so the grid is loaded when this returns. Calling it again
    // after hide() reopens the tracker from what was stored.
    TFrmINI *Abrir()
    {
        VizinhosCampanha().INI();
        TFrmINI *f = FrmINI;
        EXPECT_NE(f, nullptr);
        f->resize(1366, 720);
        f->TShowTimer();
        f->TResizeTimer();
        return f;
    }
    std::string q(const std::string &sql) const { return world->server.scalar(sql); }
    // How many queued rows of a command match a condition.
    int Conta(const std::string &comando, const std::string &onde = "1 = 1") const
    {
        // The command must match as a whole, not in part. The default condition is always true and
        // just keeps the AND valid when a caller gives none.
        return std::stoi(q("SELECT COUNT(*) FROM campanha.callback WHERE COMANDO = '" + comando + "' AND " + onde));
    }
    // One row for the master and one for each player character, all sent by the master.
    void ParaTodos(const std::string &comando) const
    {
        // The total of 3 together with one match for each of the three receivers leaves no room
        // for a duplicate or for a row sent to somebody else.
        const std::string m = "ID_REM = " + world->s(world->mestre) + " AND REM_MESTRE = 1";
        EXPECT_EQ(Conta(comando), 3) << comando;
        EXPECT_EQ(Conta(comando, m + " AND DEST = 'MST' AND ID_DEST = 0"), 1) << comando;
        EXPECT_EQ(Conta(comando, m + " AND DEST = 'PDJ' AND ID_DEST = " + p1), 1) << comando;
        EXPECT_EQ(Conta(comando, m + " AND DEST = 'PDJ' AND ID_DEST = " + p2), 1) << comando;
    }
};

}

TEST_F(TurnosFrmINITest, PlayersReceiveTheirTurnsFromTheMaster)
{
    const QString a = QString::fromStdString(p1);
    // The Orc holds the mark in round 4, so the next press gives the turn to Aria and the one
    // after it to the wolf. The wolf is a summon whose ID carries the owner's character ID in its
    // third part.
    Guarda({{"Orc_Orc_1", "CRI", "4", "18"}, {"Aria (Jogador Um)", "PDJ", a, "15"},
            {"Lobo", "ALI", "Inv_3_" + a + "_4", "9"}},
           4, 1);
    TFrmINI *f = Abrir();
    ASSERT_EQ(f->LbTop10->text(), QStringLiteral("Próximo"));
    f->BtnINIClick();
    const std::string doMestre = "ID_REM = " + world->s(world->mestre) + " AND REM_MESTRE = 1 AND DEST = 'PDJ' AND ID_DEST = " + p1;
    // Checked twice, first among all rows and then with sender and receiver. Both counts being 1
    // means that the turn went to that player and to no one else.
    EXPECT_EQ(Conta("|" + p1 + "|TRN|4|"), 1);
    EXPECT_EQ(Conta("|" + p1 + "|TRN|4|", doMestre), 1);
    EXPECT_EQ(q("SELECT TURNO FROM campanha.campanha WHERE ID = " + cmp), "PDJ_" + p1);

    // Reopened, the tracker goes on after the row that acts, not from the top.
    FrmINI->hide();
    f = Abrir();
    // The mark now sits on Aria's row, which shows that the first press was saved and not just
    // drawn on the screen.
    ASSERT_EQ(f->grade.Cell(ColunaGrade::Ind, 2), QStringLiteral("»"));
    f->BtnINIClick();
    EXPECT_EQ(Conta("|Inv_3_" + p1 + "_4|TRN|4|"), 1);
    EXPECT_EQ(Conta("|Inv_3_" + p1 + "_4|TRN|4|", doMestre), 1) << "a summon's turn goes to its owner, not to its serial";
    EXPECT_EQ(test::Avisos(dialogo), QString());
}

TEST_F(TurnosFrmINITest, StartAnnouncesTheCombatOnce)
{
    TFrmINI *f = Abrir();
    ASSERT_EQ(f->LbTop10->text(), QStringLiteral("Iniciar Combate"));
    // The rows go straight into the open grid, so this combat is not yet on the server and the
    // button still offers to start it.
    f->grade.Acrescenta(celulasTurnos({"Orc_Orc_1", "CRI", "4", "12"}, 1));
    f->grade.Acrescenta(celulasTurnos({"Aria (Jogador Um)", "PDJ", QString::fromStdString(p1), "17"}, 2));
    // With initiatives pending, the press would ask for them instead of starting, as the next test
    // shows.
    Sessao().vIniPendente = false;
    f->BtnINIClick();
    EXPECT_EQ(f->LbTop10->text(), QStringLiteral("Próximo"));
    EXPECT_EQ(f->LabTopo->text(), QStringLiteral("Iniciativas/Combate - Sessão/Campanha - Campanha A ( 1º Turno)"));
    ParaTodos("|ALL|ON|");
    f->BtnINIClick();
    EXPECT_EQ(Conta("|ALL|ON|"), 3) << "only the start announces";
}

// Combatants stored before any start (their initiatives not rolled, no round counted yet)
// reopen as a running combat; the missing initiatives are asked for first, and the next
// press gives the first turn in round 1: the player's copy, the title and the log say 1.
TEST_F(TurnosFrmINITest, ACombatReopenedBeforeItsFirstRoundRunsInRoundOne)
{
    const QString a = QString::fromStdString(p1);
    // Round 0 and no marked row: the document of a combat that was filled in but never started.
    Guarda({{"Aria (Jogador Um)", "PDJ", a, "1"}, {"Orc_Orc_1", "CRI", "4", "12"}}, 0, 0);
    QString rolagem;
    // Takes the place of the dice form and only notes which mode it was asked to open in.
    VizinhosCombate().Rolagens = [&](const QString &modo) { rolagem = modo; };
    TFrmINI *f = Abrir();
    ASSERT_EQ(f->LbTop10->text(), QStringLiteral("Próximo"));
    f->BtnINIClick();
    // The first press gives no turn. It warns and sends the master to the initiatives.
    ASSERT_EQ(test::Avisos(dialogo), QStringLiteral("Falta Rodar as Iniciativas!"));
    EXPECT_EQ(rolagem, QStringLiteral("Iniciativas"));
    dialogo->Btn01Click();
    // The dice form opened on the initiatives clears the pending flag (closed without a roll).
    Sessao().vIniPendente = false;
    f->BtnINIClick();
    EXPECT_EQ(test::Avisos(dialogo), QString());
    // The round has to move from 0 to 1 before the turn is announced, so the player's copy gets a
    // 1 and never a 0.
    EXPECT_EQ(Conta("|" + p1 + "|TRN|1|"), 1) << q("SELECT group_concat(COMANDO, ' ; ') FROM campanha.callback");
    EXPECT_EQ(Conta("|" + p1 + "|TRN|0|"), 0);
    EXPECT_EQ(f->LabTopo->text(), QStringLiteral("Iniciativas/Combate - Sessão/Campanha - Campanha A ( 1º Turno)"));
    const std::string log = q("SELECT COALESCE(TURNOS, '') FROM campanha.campanha WHERE ID = " + cmp);
    EXPECT_EQ(log.find("0º Turno"), std::string::npos) << log;
    const std::string doc = q("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + cmp);
    EXPECT_NE(doc.find("Turno=1"), std::string::npos) << doc;
}

TEST_F(TurnosFrmINITest, CleanUpEmptiesTheCombatHereAndOnTheServer)
{
    auto &sv = world->server;
    Guarda({{"Orc_Orc_1", "CRI", "4", "18"}, {"Aria (Jogador Um)", "PDJ", QString::fromStdString(p1), "15"}}, 3, 1);
    // Three effects: two of the creature, one with character 0 and one with none at all, and one
    // that belongs to the player. Only the last may survive, so both ways of saying "no player"
    // have to be covered by the clean-up.
    sv.sql("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO) VALUES (" + cmp + ", 0, 'CRI_4_1'), (" + cmp +
           ", NULL, 'CRI_4_1'), (" + cmp + ", " + p1 + ", 'PDJ_" + p1 + "')");
    // The first five are combat commands and have to go. The sixth is a chat message with |TRN| in
    // the middle of its text, so a clean-up that searched anywhere in the command, and not at its
    // head, would delete it by mistake.
    for (const std::string &c : {"|" + p1 + "|TRN|3|", std::string("|END|TRN|<PER>1</PER>"),
                                 std::string("|MST|INI|RSP|<D20>3</D20>"), std::string("|MST|ATQ|<AC>9</AC>"),
                                 std::string("|AÇA|<ID>2</ID>"), std::string("|MSG|vai |TRN| já|")})
        sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (" + cmp + ", 'PDJ', " + p1 +
               ", '" + c + "')");
    sv.sql("INSERT INTO campanha.tokens (ID_CMP, NOME) VALUES (" + cmp + ", 'Orc')");
    // A turn is stored so that the "-" read further down, which stands for a null, shows that it
    // was cleared.
    sv.sql("UPDATE campanha.campanha SET TURNO = 'CRI_4' WHERE ID = " + cmp);
    // The start date has to come through the clean-up: it is written again beside the date of the
    // last session.
    Campanha().vInicio = QStringLiteral("01/02/2026");

    TFrmINI *f = Abrir();
    f->BtnLimpaClick();
    EXPECT_TRUE(test::Avisos(dialogo).startsWith(QStringLiteral("Ao Limpar o Grid"))) << test::Avisos(dialogo).toStdString();
    dialogo->Btn01Click(); // "Sim"
    EXPECT_EQ(test::Avisos(dialogo), QString());
    EXPECT_EQ(f->grade.Combatentes(), 0);
    EXPECT_EQ(f->LbTop10->text(), QStringLiteral("Iniciar Combate"));
    EXPECT_EQ(f->EdtTurno->text(), QStringLiteral("0"));
    EXPECT_TRUE(f->LabTopo->text().contains(QStringLiteral("Campanha A")));

    EXPECT_EQ(q("SELECT COALESCE(ID_PER, 0) FROM campanha.ativos"), p1) << "a player's effect stays";
    // The rows announcing the clean-up are left out of this count, as they are queued by the same
    // click and checked on their own below.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.callback WHERE COMANDO <> '|ALL|NEW|'"), "1");
    EXPECT_EQ(Conta("|MSG|vai |TRN| já|"), 1) << "a message mentioning a head stays";
    ParaTodos("|ALL|NEW|");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.tokens"), "0");
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(q("SELECT COALESCE(TURNO, '-') || '#' || OUTROS FROM campanha.campanha WHERE ID = " + cmp),
              "-#Início: 01/02/2026 - Última: " + hoje.toStdString());
    const std::string doc = q("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + cmp);
    EXPECT_EQ(doc.find("INI_01"), std::string::npos) << doc;

    // Reopened, the thrown-away combat stays away and the next one starts at round 1.
    FrmINI->hide();
    f = Abrir();
    EXPECT_EQ(f->grade.Combatentes(), 0);
    EXPECT_EQ(f->LbTop10->text(), QStringLiteral("Iniciar Combate"));
    // The thrown-away combat was in round 3, so reaching 1 here proves that the old round was not
    // carried over.
    f->grade.Acrescenta(celulasTurnos({"Orc_Orc_1", "CRI", "4", "12"}, 1));
    Sessao().vIniPendente = false;
    f->BtnINIClick();
    EXPECT_EQ(Sessao().vRodada, 1);

    // An empty grid asks nothing.
    f->grade.Limpa();
    // With no combatant there is nothing to lose, so the button must not open its question.
    f->BtnLimpaClick();
    EXPECT_EQ(test::Avisos(dialogo), QString());
}

TEST_F(TurnosFrmINITest, NewDayReachesEveryPlayerAndStoresTheDateAtOnce)
{
    // Runs the whole day change twice, since the two answers to the weather question part ways
    // after the date is stored.
    for (const bool clima : {true, false}) {
        SCOPED_TRACE(clima ? "Sim" : "Não");
        // A fresh fixture per answer; undone first, so the neighbours it keeps are the untouched ones.
        TearDown();
        // The loop's pairs fit inside the framework's own: the first TearDown() closes its
        // SetUp(), and its final TearDown() closes the last one made here. The dialog and the form
        // are new on each pass, so no pointer is kept across them.
        SetUp();
        QString rolagem;
        VizinhosCombate().Rolagens = [&](const QString &modo) { rolagem = modo; };
        // The last day of a year, so adding one day has to change day, month and year: 31/12/2026
        // becomes 01/01/2027.
        Campanha().vDataCamp = QDate(2026, 12, 31);
        TFrmINI *f = Abrir();
        f->BtnDiaClick();
        EXPECT_TRUE(test::Avisos(dialogo).startsWith(QStringLiteral("Confirma Iniciar um Novo Dia"))) << test::Avisos(dialogo).toStdString();
        dialogo->Btn01Click(); // "Sim"
        ASSERT_EQ(test::Avisos(dialogo), QStringLiteral("Deseja Sortear o Clima para esse novo dia?"));
        // Read while the second question is still open, which shows that saving the date does not
        // wait for it.
        const std::string conf = q("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + cmp);
        EXPECT_NE(conf.find("DataCamp=01/01/2027"), std::string::npos) << "stored before the answer: " << conf;
        if (clima)
            dialogo->Btn01Click();
        else
            dialogo->Btn03Click();
        // Only a "Sim" opens the dice in the weather mode; with "Não" the captured text stays
        // empty.
        EXPECT_EQ(rolagem, clima ? QStringLiteral("Clima") : QString());
        const std::string log = q("SELECT COALESCE(TURNOS, '') FROM campanha.campanha WHERE ID = " + cmp);
        // The two sides of the comparison are opposites: the line of the new day is in the log at
        // this point after a "Não", but not after a "Sim".
        EXPECT_EQ(log.find("===== Novo Dia na Campanha: 01/01/2027 =====") != std::string::npos, !clima) << log;
        ParaTodos("|ALL|DIA|1|");
    }
}

TEST_F(TurnosFrmINITest, TheRoundIsTypedIntoTheTitleLine)
{
    Guarda({{"Orc_Orc_1", "CRI", "4", "18"}}, 3, 1);
    TFrmINI *f = Abrir();
    // The form must be on screen here, because isVisible() is false for a field whose window is
    // hidden.
    f->show();
    // One number and one word: "7" is taken as round 7, while "sete" cannot be read as a number
    // and gives round 1.
    for (const auto &[digitado, rodada] : {std::pair<QString, int>{"7", 7}, {"sete", 1}}) {
        f->LabTopoClick();
        EXPECT_TRUE(f->EdtTurno->isVisible());
        // While the round is being typed, the title stops at the open bracket and the edit field
        // takes the place of the number.
        EXPECT_EQ(f->LabTopo->text(), QStringLiteral("Iniciativas/Combate - Sessão/Campanha - Campanha A("));
        f->EdtTurno->setText(digitado);
        // Return ends the typing: the field is hidden, the round is stored and the title is
        // written in full again.
        f->EdtTurnoKeyUp(Qt::Key_Return);
        EXPECT_FALSE(f->EdtTurno->isVisible());
        EXPECT_EQ(Sessao().vRodada, rodada);
        EXPECT_EQ(f->LabTopo->text(), QStringLiteral("Iniciativas/Combate - Sessão/Campanha - Campanha A ( %1º Turno)")
                                          .arg(rodada));
    }
}
