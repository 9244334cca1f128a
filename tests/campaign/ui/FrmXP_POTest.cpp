// The end-of-combat form offscreen against a real tavro-server: a master and two players,
// the award stored in the sheets and the campaign before each player is told, a failure
// part way, the marks that survive a reopening, and both answers to the clearing question.
#include "FormServidor.h"
#include "World.h"

#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "Espera.h"
#include "FrmXP_PO.h"
#include "GradeIniciativa.h"
#include "LinhaINI.h"
#include "Mensagem.h"
#include "Espolios.h"
#include "PainelTesouros.h"
#include "AbridorGravador.h"
#include "Sessao.h"
#include "Stores.h"

#include "PrintQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <utility>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

namespace C = ColunaGrade;

// The queued commands that meet a condition, in order, joined by ";" (on either engine).
std::string lista(const std::string &campo, const std::string &condicao, test::World *w)
{
    // Counts the matches first, then fetches them one by one with OFFSET, because scalar gives
    // back a single value. With no match the count is "0", the loop does not run and the result is
    // an empty string. The condition goes into the SQL as written, so any text in it must already
    // be quoted.
    const int n = std::stoi(w->server.scalar("SELECT COUNT(*) FROM campanha.callback WHERE " + condicao));
    std::string r;
    for (int i = 0; i < n; ++i)
        r += (i ? ";" : "") + w->server.scalar("SELECT " + campo + " FROM campanha.callback WHERE " + condicao +
                                               " ORDER BY ID LIMIT 1 OFFSET " + std::to_string(i));
    return r;
}

// Fixture for a finished combat: two level-1 characters and two dead ogres in the grid, the same
// rows stored on the server, and the form built over them. The grid, the hooks and the form are
// wired together in SetUp, and TearDown undoes the global parts because they outlive the test
// object.
class FrmXP_POTest : public test::WorldSuite<FrmXP_POTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    // The message box the tests answer by calling its button handlers. TearDown hands it to
    // DesfazFormServidor.
    TMensagem *dialogo = nullptr;
    // The form holds a pointer to this grid, so the grid has to outlive each form built over it.
    TGradeIniciativa grade;
    // A second pointer to the form in the global FrmXP_PO, not an owner. Clearing the combat
    // destroys the form, and from then on this pointer must not be used.
    TFrmXP_PO *form = nullptr;
    QStringList avisos;
    // Counts calls to the VTTOFF hook, which tells the two clearing routes apart: 1 after the grid
    // route, 0 after the hand-out route.
    int vttOff = 0;

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    static std::string lista(const std::string &campo, const std::string &condicao)
    {
        // The leading :: is needed because this member hides the free function of the same name.
        // Without it the three-argument call would not compile.
        return ::lista(campo, condicao, world);
    }
    QString per1() const { return QString::number(world->per1); }
    QString per2() const { return QString::number(world->per2); }

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        test::MestreNoServidor(pasta, *world);
        Uteis::CreateStores();
        // The stores are reached through a global function, so they are emptied here and again in
        // TearDown. Otherwise keys from one test could show up in the next one's documents.
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf, Uteis::Doc::Ficha})
            Uteis::Store(d).limpa();
        test::DocumentosNoServidor();
        // The rules rows the form reads: the award for levels 1 to 3, one creature.
        sqlite3 *db = nullptr;
        // Opens the same database file that TFrmModulo uses, through a connection of its own. It
        // is closed again before RecriaModulo, so the rows are in place by the time the module is
        // used.
        ASSERT_EQ(sqlite3_open(TFrmModulo::CaminhoBanco().toUtf8().constData(), &db), SQLITE_OK);
        char *erro = nullptr;
        // IF NOT EXISTS and OR REPLACE let this run before each test on a file that already has
        // the tables and rows. For one rating-2 creature the xp_nep column ND2 gives 600 at levels
        // 1 to 3, the figure behind the 600 expected in the tests below.
        const int rc = sqlite3_exec(
            db,
            "CREATE TABLE IF NOT EXISTS xp_nep (ID INTEGER PRIMARY KEY, ND1 INTEGER, ND2 INTEGER);"
            "INSERT OR REPLACE INTO xp_nep VALUES (1, 300, 600), (2, 300, 600), (3, 300, 600);"
            "CREATE TABLE IF NOT EXISTS xppo (ID INTEGER PRIMARY KEY, NIVEL INTEGER, XP INTEGER, PO REAL);"
            "INSERT OR REPLACE INTO xppo VALUES (1, 1, 0, 0), (2, 2, 1000, 900);"
            "CREATE TABLE IF NOT EXISTS monstro (ID INTEGER PRIMARY KEY, MONSTRO TEXT, ND TEXT, MOEDAS TEXT, BENS TEXT,"
            " ITENS TEXT, TESOUROS TEXT);"
            "INSERT OR REPLACE INTO monstro VALUES (20, 'Ogro', '2', 'Padrão', 'Padrão', 'Padrão', 'Equipamentos');"
            "CREATE TABLE IF NOT EXISTS classe (ID INTEGER PRIMARY KEY, CLASSE TEXT);"
            "CREATE TABLE IF NOT EXISTS talento (ID INTEGER PRIMARY KEY, TALENTO TEXT);"
            "CREATE TABLE IF NOT EXISTS benmon (ID INTEGER PRIMARY KEY, ID_CMP INTEGER, ID_PM TEXT);",
            nullptr, nullptr, &erro);
        // EXPECT and not ASSERT: a failing statement is reported with its text, but the test still
        // goes on to free the message and close the connection.
        EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "");
        sqlite3_free(erro);
        sqlite3_close(db);
        Uteis::RecriaModulo();
        dialogo = test::NovoDialogo();

        auto &sv = world->server;
        // The queue checks compare the whole list of commands, so rows left by an earlier test
        // would make them fail.
        for (const char *t : {"callback", "tokens", "ativos"})
            sv.sql(std::string("DELETE FROM campanha.") + t + " WHERE ID_CMP = " + s(world->cmp));
        // Both sheets start at zero experience, so the total stored after an award equals the
        // award itself: 0 + 600 reads XP=600.
        sv.sql("UPDATE campanha.personagem SET FICHA = '[Niveis]\nXP=0\n' WHERE ID IN (" + s(world->per1) + ", " +
               s(world->per2) + ")");
        // TURNO and OUTROS get values that are not empty so that the clearing tests can see them
        // replaced, and the failure tests can see them kept.
        sv.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nNome=Campanha A\n', TURNOS = '', INICIATIVAS = '',"
               " TURNO = 'CRI_1', OUTROS = 'velho' WHERE ID = " + s(world->cmp));
        // Set before the reads below, since LerConf and LerINI take no campaign as an argument.
        Sessao().vID_CMP = QString::number(world->cmp);
        Uteis::LerConf();
        // This date comes back in the text the clearing writes to OUTROS, "Início: 01/02/2026 -
        // Última: " followed by the current date.
        Campanha().vInicio = QStringLiteral("01/02/2026");
        ASSERT_TRUE(Uteis::LerINI());

        grade.Limpa();
        // Row order matters: Aria is row 1 of the grid and row 0 of the form's party table, Bran
        // row 2 and row 1. The "20" on both ogres is the ID of the creature seeded in monstro.
        linha("Aria", "PDJ", per1(), "Aliado");
        linha("Bran", "PDJ", per2(), "Aliado");
        linha("Morto - Ogro 1", "CRI", "1", "Inimigo", "20");
        linha("Morto - Ogro 2", "CRI", "2", "Inimigo", "20");
        // The rows go into the initiative document and are then saved, so the server holds the
        // same combat as the grid. The reopening test reads them back from there.
        Combate::EscreveLinhas(grade);
        ASSERT_TRUE(Uteis::GravaINI());
        // Starts from default hooks so that nothing set by an earlier test remains, then fills in
        // the two that these tests use.
        VizinhosFim() = TVizinhosFim{};
        VizinhosFim().VTTAberto = [] { return true; };
        // The lambda captures this fixture while the hook is global, so TearDown has to replace it
        // before the fixture is destroyed.
        VizinhosFim().VTTOFF = [this] { ++vttOff; };
        // Connects the treasure stage to the real panel. The tests that call PainelTesouros::De
        // after a skip depend on it.
        TFrmXP_PO::Espolios() = PainelTesouros::Mostra;
        // Built last, because MontaGrid works from the grid and the documents prepared above.
        form = novo();
    }

    void TearDown() override
    {
        // Deletes through the global and not through form: a test may have replaced the form or
        // had it destroyed by a clearing. When the global is null the delete does nothing.
        delete FrmXP_PO;
        TFrmXP_PO::Espolios() = nullptr;
        VizinhosFim() = TVizinhosFim{};
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf, Uteis::Doc::Ficha})
            Uteis::Store(d).limpa();
        test::DesfazFormServidor(dialogo);
    }

    // Replaces the current form with a new one over the same grid, as if it were opened again. The
    // old form is destroyed, so callers must assign the result to form or they keep a dangling
    // pointer. The grid has to be set before MontaGrid, which builds the party table from it.
    TFrmXP_PO *novo()
    {
        delete FrmXP_PO;
        FrmXP_PO = new TFrmXP_PO;
        FrmXP_PO->grade = &grade;
        FrmXP_PO->MontaGrid();
        return FrmXP_PO;
    }

    // Adds one combatant. The list is created with C::Total entries, so the columns not set here
    // exist and are empty. Creatures alone get the level text, "Ogro (ND:2)", which carries the
    // rating. Each row has 0/30 in PV, the text that later appears in the log.
    void linha(const QString &nome, const QString &tp, const QString &id, const QString &lado, const QString &mon = {})
    {
        QStringList c(C::Total);
        c[C::Nome] = nome;
        c[C::TP] = tp;
        c[C::ID] = id;
        c[C::Aliados] = lado;
        c[C::IdMon] = mon;
        c[C::PV] = "0/30";
        c[C::NV] = tp == "CRI" ? "Ogro (ND:2)" : "";
        grade.Acrescenta(c);
    }

    // Stored documents with their line ends as "\n".
    static std::string semCR(std::string t)
    {
        // remove moves the kept characters to the front and erase cuts off the tail. The tests can
        // then search for keys followed by "\n" whichever line end was stored.
        t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
        return t;
    }
    std::string ficha(int64_t per) { return semCR(q("SELECT FICHA FROM campanha.personagem WHERE ID = " + s(per))); }
    std::string configs() { return semCR(q("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + s(world->cmp))); }
    // The commands queued for one character, as command#sender#target, for example
    // "|XP|600|#5#PDJ" from a master with ID 5. A character with nothing queued gives an empty
    // string, and a second command would follow after ";".
    std::string fila(int64_t per)
    {
        return lista("COMANDO || '#' || ID_REM || '#' || DEST", "ID_CMP = " + s(world->cmp) + " AND ID_DEST = " + s(per));
    }
    QString xp(int linha) const { return form->GridPDJ->item(linha, TFrmXP_PO::ScXP)->text(); }
};

}

// The level shown is the character's own: a character levelled on its page since the
// campaign was read has its total on its sheet, not level 1.
TEST_F(FrmXP_POTest, ThePartysLevelsAreTheCharactersOwn)
{
    // The sheets change on the server after SetUp has read the campaign, so a level remembered
    // from that read would still be 1. The form is then built again, since the one from SetUp was
    // filled before the change.
    world->server.sql("UPDATE campanha.personagem SET FICHA = '[Niveis]\nXP=10000\n' WHERE ID = " + s(world->per1));
    world->server.sql("UPDATE campanha.personagem SET FICHA = '[Niveis]\nXP=3000\n' WHERE ID = " + s(world->per2));
    form = novo();
    ASSERT_EQ(form->GridPDJ->rowCount(), 2);
    EXPECT_EQ(form->GridPDJ->item(0, TFrmXP_PO::ScNV)->text(), "5");
    EXPECT_EQ(form->GridPDJ->item(1, TFrmXP_PO::ScNV)->text(), "3");
    // Bran is now level 3, whose seeded row also gives 600 for rating 2: 2 x 600 shared by 2 is
    // 600. Aria's amount is not checked, because SetUp seeds no award for level 5.
    EXPECT_EQ(xp(1), "600");
}

TEST_F(FrmXP_POTest, TheAwardReachesSheetsCampaignLogAndPlayers)
{
    // Two level-1 characters against two rating-2 creatures: 2 x 600 / 2.
    ASSERT_EQ(form->GridPDJ->rowCount(), 2);
    EXPECT_EQ(xp(0), "600");
    EXPECT_EQ(xp(1), "600");
    EXPECT_EQ(form->Label1->text(), "Confirmar as Experiências");
    // A typed amount that differs from the computed 600, so the checks below show that the cell's
    // text is what gets paid and that each character gets their own figure.
    form->GridPDJ->item(1, TFrmXP_PO::ScXP)->setText("450");
    // Another copy changes other keys between this copy's reads and its saves.
    const auto gravaFicha = form->servicosPremio.GravaFicha;
    // Wraps the real save and adds a section to Aria's stored sheet just before it runs. A save
    // that wrote back the whole document as read would lose [Outro]. The lambda refers to locals
    // of this test, so the form must not save after the test body ends.
    form->servicosPremio.GravaFicha = [&](IniStore &f, const QString &id) {
        if (id == per1())
            world->server.sql("UPDATE campanha.personagem SET FICHA = FICHA || '[Outro]\nK=1\n' WHERE ID = " + id.toStdString());
        return gravaFicha(f, id);
    };
    bool uma = true;
    const auto gravaConf = form->servicosPremio.GravaConf;
    // The same interference for the campaign's settings, once only: exchange returns true on the
    // first call and false afterwards, so a repeated save does not append the [Jogadores] section
    // again.
    form->servicosPremio.GravaConf = [&] {
        if (std::exchange(uma, false))
            world->server.sql("UPDATE campanha.campanha SET CONFIGS = CONFIGS || '[Jogadores]\nX=2\n' WHERE ID = " +
                              s(world->cmp));
        return gravaConf();
    };

    form->BtnXPClick();
    // The test never calls show, and isVisible is false for a child of a hidden window. The second
    // half asks whether the experience layout has been hidden explicitly, which can be answered
    // without showing the form.
    EXPECT_TRUE(form->LayTesouros->isVisible() || !form->LayXP->isVisibleTo(form));
    EXPECT_EQ(form->LbTopo->text(), "Tesouros do Combate");

    const std::string hoje = QDate::currentDate().toString("dd/MM/yyyy").toStdString();
    const std::string f1 = ficha(world->per1);
    // The "\n" in the search text matters, since "XP=600" alone would also match XP=6000. The line
    // after it checks the history entry, made of the amount, <C>, the day and a closing bar.
    EXPECT_NE(f1.find("XP=600\n"), std::string::npos) << f1;
    EXPECT_NE(f1.find("XPs=600<C>" + hoje + "|"), std::string::npos) << f1;
    EXPECT_NE(f1.find("[Outro]\nK=1"), std::string::npos) << f1;
    EXPECT_NE(ficha(world->per2).find("XP=450\n"), std::string::npos) << ficha(world->per2);
    const std::string c = configs();
    // The campaign keeps its own total for each character under [XPTotal], keyed by the
    // character's ID.
    EXPECT_NE(c.find("[XPTotal]"), std::string::npos) << c;
    EXPECT_NE(c.find(per1().toStdString() + "=600"), std::string::npos) << c;
    EXPECT_NE(c.find(per2().toStdString() + "=450"), std::string::npos) << c;
    EXPECT_NE(c.find("[Jogadores]\nX=2"), std::string::npos) << c;

    // One command each, the amount, from the master.
    EXPECT_EQ(fila(world->per1), "|XP|600|#" + s(world->mestre) + "#PDJ");
    EXPECT_EQ(fila(world->per2), "|XP|450|#" + s(world->mestre) + "#PDJ");

    // Read without semCR because the carriage returns are part of what is checked: "\r" separates
    // the lines inside one log entry and "\r\n" ends the entry.
    const std::string log = q("SELECT TURNOS FROM campanha.campanha WHERE ID = " + s(world->cmp));
    EXPECT_NE(log.find("Mestre: ===== FINALIZADO COMBATE =====\rXP Contra 2 Ogro\rAria XP 600\rBran XP 450"
                       "\rAria PV 0/30\rBran PV 0/30\rMorto - Ogro 1 PV 0/30\rMorto - Ogro 2 PV 0/30\r\n"),
              std::string::npos)
        << log;

    // The marks were saved: a form reopened on the stored combat says so.
    Uteis::Store(Uteis::Doc::Ini).limpa();
    // The store was emptied just before, so what is decoded below comes from the server and not
    // from memory.
    ASSERT_TRUE(Uteis::LerINI());
    TGradeIniciativa lida;
    // The stored lines are numbered from 1, one for each of the four combatants added in SetUp.
    for (int i = 1; i <= 4; ++i)
        lida.Acrescenta(LinhaINI::Decodifica(Uteis::MemIniOp(Uteis::Doc::Ini, "L", "Iniciativas", LinhaINI::Chave(i))));
    delete FrmXP_PO;
    FrmXP_PO = new TFrmXP_PO;
    // This form works on the decoded grid, so the marks it finds can come only from the saved
    // lines. The member form points to the deleted one from here on and is not used again in this
    // test.
    FrmXP_PO->grade = &lida;
    FrmXP_PO->MontaGrid();
    // Both labels follow from the marks read back: the award is reported as already sent, and
    // confirming would mean paying it twice.
    EXPECT_EQ(FrmXP_PO->Label1->text(), "Experiências Já Enviadas");
    EXPECT_EQ(FrmXP_PO->Label3->text(), "Duplicar a Experiência?");
}

TEST_F(FrmXP_POTest, AFailureOnTheSecondSavePaysTheFirstOnly)
{
    // A copy of the real save, kept so that it can be put back for the second attempt.
    const auto grava = form->servicosPremio.GravaFicha;
    const QString falha = per2();
    // For Bran the && stops before the real save, so the form sees a failure and the server gets
    // no request. Aria's save goes through as usual.
    form->servicosPremio.GravaFicha = [&](IniStore &f, const QString &id) { return id != falha && grava(f, id); };
    form->BtnXPClick();
    EXPECT_NE(ficha(world->per1).find("XP=600"), std::string::npos);
    // The whole sheet is compared, so not even a history entry may have been written for the save
    // that failed.
    EXPECT_EQ(ficha(world->per2), "[Niveis]\nXP=0\n");
    EXPECT_EQ(fila(world->per1), "|XP|600|#" + s(world->mestre) + "#PDJ");
    // No command for Bran: a player is told of an award only once it is stored.
    EXPECT_EQ(fila(world->per2), "");
    EXPECT_EQ(form->LbTopo->text(), "XP por Combate");
    EXPECT_EQ(form->Label1->text(), "Confirmar as Experiências");
    // The mark is set per character as each one is paid. Rows count from 1 in this call, so 1 is
    // Aria, already paid, and 2 is Bran, still due.
    EXPECT_EQ(grade.Cell(C::CNT, 1), "XP");
    EXPECT_EQ(grade.Cell(C::CNT, 2), "");

    form->servicosPremio.GravaFicha = grava;
    // The second press skips the marked row. Aria stays at 600 and not 1200, with still a single
    // command queued, and Bran now gets his sheet and his command.
    form->BtnXPClick();
    EXPECT_NE(ficha(world->per1).find("XP=600\n"), std::string::npos) << ficha(world->per1);
    EXPECT_NE(ficha(world->per2).find("XP=600\n"), std::string::npos);
    EXPECT_EQ(fila(world->per1), "|XP|600|#" + s(world->mestre) + "#PDJ");
    EXPECT_EQ(fila(world->per2), "|XP|600|#" + s(world->mestre) + "#PDJ");
}

TEST_F(FrmXP_POTest, SkippingWritesNothing)
{
    // The sheet, the settings and the queue joined into one text, so a single comparison after the
    // skip covers all three.
    const std::string antes = ficha(world->per1) + configs() + fila(world->per1);
    form->BtnSemXPClick();
    EXPECT_EQ(form->LbTopo->text(), "Tesouros do Combate");
    EXPECT_EQ(ficha(world->per1) + configs() + fila(world->per1), antes);
    EXPECT_EQ(q("SELECT TURNOS FROM campanha.campanha WHERE ID = " + s(world->cmp)), "");
}

// A skip pressed before the first rebuild's timer keeps the treasure stage.
TEST_F(FrmXP_POTest, SkippingBeforeTheListsAreBuiltStaysSkipped)
{
    // Showing the form starts TShow, and the skip comes before the event loop has run. A rebuild
    // that fired later could bring the experience stage back over the treasures.
    form->show();
    form->BtnSemXPClick();
    // The rebuild the opening set off is over (or was called off) before the stage is read.
    ESPERA_QUE(!form->TShow->isActive(), 5000);
    EXPECT_EQ(form->LbTopo->text(), "Tesouros do Combate");
    EXPECT_FALSE(form->LayXP->isVisible());
    EXPECT_TRUE(form->LayTesouros->isVisible());
}

TEST_F(FrmXP_POTest, ClearingAsksAndTheAnswerDecides)
{
    auto &sv = world->server;
    const std::string cmp = s(world->cmp);
    // Five combat commands of different shapes and one chat message. The clearing must remove the
    // five and keep "|MSG|olá|", as the list checked after "Sim" shows.
    for (const char *c : {"|MST|INI|RSP|<D20>12</D20>", "|END|TRN|", "|MST|ATQ|<AC>17</AC>", "|AÇA|<ID>3</ID>",
                          "|7|TRN|4|", "|MSG|olá|"})
        sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (" + cmp + ", 'MST', 0, '" + c + "')");
    sv.sql("INSERT INTO campanha.tokens (ID_CMP, NOME) VALUES (" + cmp + ", 'Ogro')");
    // Two active entries, one for a creature with ID_PER 0 and one for Aria. Only hers may remain
    // after the clearing.
    sv.sql("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO) VALUES (" + cmp + ", 0, 'CRI_1'), (" + cmp + ", " +
           s(world->per1) + ", 'PDJ')");
    form->BtnSemXPClick();

    // "Não": nothing changes.
    form->BtnLimpaClick();
    // BtnLimpaClick returns with the question still open, and the answer takes effect when a
    // button handler is called. Btn03 is "Não" and Btn01 is "Sim".
    dialogo->Btn03Click();
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + cmp), "6");
    EXPECT_EQ(grade.Combatentes(), 4);
    EXPECT_EQ(FrmXP_PO, form);

    // "Sim": the grid route.
    form->BtnLimpaClick();
    dialogo->Btn01Click();
    // The clearing destroys the form and sets the global to null, so the member is set to null as
    // well before anything can use it.
    EXPECT_EQ(FrmXP_PO, nullptr);
    form = nullptr;
    EXPECT_EQ(grade.Combatentes(), 0);
    EXPECT_EQ(lista("COMANDO", "ID_CMP = " + cmp), "|MSG|olá|;|ALL|NEW|;|ALL|NEW|;|ALL|NEW|"); // the master and each player
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + cmp), "0");
    // Count and owner in one value: "1#" followed by Aria's ID means the creature's entry is gone
    // and hers is the one left.
    EXPECT_EQ(q("SELECT COUNT(*) || '#' || MIN(ID_PER) FROM campanha.ativos WHERE ID_CMP = " + cmp),
              "1#" + s(world->per1));
    // TURNO becomes NULL, and in SQL joining NULL to text gives NULL, so COALESCE turns it into
    // "-" to keep the rest readable. OUTROS no longer holds "velho" but the first and last dates
    // of play.
    EXPECT_EQ(q("SELECT COALESCE(TURNO, '-') || '#' || OUTROS FROM campanha.campanha WHERE ID = " + cmp),
              "-#Início: 01/02/2026 - Última: " + QDate::currentDate().toString("dd/MM/yyyy").toStdString());
    EXPECT_EQ(q("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + cmp).find("INI_01"), std::string::npos);
    // Exactly one call, although the question was asked twice: the "Não" must not reach the hook.
    EXPECT_EQ(vttOff, 1);
}

TEST_F(FrmXP_POTest, TheHandOutRouteLeavesQueueTokensAndBoard)
{
    const std::string cmp = s(world->cmp);
    world->server.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (" + cmp +
                      ", 'MST', 0, '|END|TRN|')");
    world->server.sql("INSERT INTO campanha.tokens (ID_CMP, NOME) VALUES (" + cmp + ", 'Ogro')");
    // Called directly, with no question asked. This route still closes the form and resets the
    // turn, but sends "|NEW|" where the grid route sends "|ALL|NEW|".
    form->LimparIniciativas();
    EXPECT_EQ(FrmXP_PO, nullptr);
    // The old "|END|TRN|" is still first in the queue, which the grid route would have removed.
    // The three new commands come after it because the list is ordered by ID.
    EXPECT_EQ(lista("COMANDO", "ID_CMP = " + cmp), "|END|TRN|;|NEW|;|NEW|;|NEW|");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + cmp), "1");
    EXPECT_EQ(q("SELECT COALESCE(TURNO, '-') FROM campanha.campanha WHERE ID = " + cmp), "-");
    EXPECT_EQ(vttOff, 0);
}

// A failure inside the server's clearing changes nothing and leaves the form open.
class FrmXP_POFalhaTest : public test::WorldSuite<FrmXP_POFalhaTest> {
public:
    // The setting is a static of the suite, so the failure needs a suite of its own. In the other
    // one it would break the tests where clearing has to succeed.
    static inline const std::string kSettings = "test_fail_method = LimparCombate\n";
};

TEST_F(FrmXP_POFalhaTest, AFailedClearingKeepsTheCombat)
{
    // There is no SetUp here, so the test prepares just what the clearing needs: a logged-in
    // master, empty initiatives, a turn, one token and one row in the grid.
    QTemporaryDir pasta;
    test::MestreNoServidor(pasta, *world);
    Uteis::CreateStores();
    Uteis::Store(Uteis::Doc::Ini).limpa();
    test::DocumentosNoServidor();
    TMensagem *dialogo = test::NovoDialogo();
    const std::string cmp = std::to_string(world->cmp);
    world->server.sql("UPDATE campanha.campanha SET TURNO = 'CRI_1', OUTROS = 'velho' WHERE ID = " + cmp);
    world->server.sql("INSERT INTO campanha.tokens (ID_CMP, NOME) VALUES (" + cmp + ", 'Ogro')");
    Sessao().vID_CMP = QString::fromStdString(cmp);
    TGradeIniciativa grade;
    QStringList c(ColunaGrade::Total);
    c[ColunaGrade::Nome] = "Ogro";
    grade.Acrescenta(c);
    FrmXP_PO = new TFrmXP_PO;
    FrmXP_PO->grade = &grade;
    // Starts the clearing directly, without the question, so the outcome depends on the server's
    // answer alone.
    FrmXP_PO->LimparGrid();
    EXPECT_NE(FrmXP_PO, nullptr);
    EXPECT_EQ(grade.Combatentes(), 1);
    // Turn, notes and token count joined into one text: CRI_1, velho and 1 give "CRI_1velho1". Any
    // of the three being changed by a half-finished clearing would alter it, and a NULL turn would
    // make the whole result NULL.
    EXPECT_EQ(world->server.scalar("SELECT TURNO || OUTROS || (SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " +
                                   cmp + ") FROM campanha.campanha WHERE ID = " + cmp),
              "CRI_1velho1");
    // The form points to the local grid, so it is deleted while that grid still exists.
    delete FrmXP_PO;
    test::DesfazFormServidor(dialogo);
}

// The treasure stage the skip opens: two rating-2 ogres worth 600 each (an encounter of level 4), paid in coins,
// goods and items, the loot list with a coin row per member.
TEST_F(FrmXP_POTest, SkippingShowsTheLootList)
{
    // The lists are filled by the timer that showing the form starts. The wait below is needed
    // because the encounter's level and value are worked out from them.
    form->show();
    ESPERA_QUE(!form->Listas().grupo.empty(), 5000);
    form->BtnSemXPClick();
    TPainelTesouros *p = PainelTesouros::De(*form);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GridItens->isVisible());
    EXPECT_EQ(p->LbConf->text(), "Configurações (Nível do Encontro: 4)") << "two of rating 2 are two levels more";
    EXPECT_EQ(p->CmbForma->currentIndex(), 2);
    EXPECT_EQ(p->EdtVal->text(), "1200,00");
    ASSERT_EQ(p->GridItens->rowCount(), 2);
    EXPECT_EQ(p->GridItens->item(0, Espolios::NomePer)->text(), "Aria");
    EXPECT_EQ(p->GridItens->item(1, Espolios::Valor)->text(), "0,00");
    EXPECT_TRUE(form->LayPDJ->isVisible()) << "the party's loads stay beside the loot";

    // Format 1 with a typed value pays it in coins.
    p->CmbForma->setCurrentIndex(1);
    // Setting the format can already redraw the list with the old value, so the handler is called
    // by hand once the new text is in place. 1000 shared by two members gives the 500,00 in each
    // row.
    p->EdtVal->setText("1000");
    p->CmbFormaChange();
    EXPECT_EQ(p->GridItens->item(0, Espolios::Valor)->text(), "500,00");
    EXPECT_EQ(p->GridItens->item(1, Espolios::Valor)->text(), "500,00");
    // 500 coins at fifty to the pound are 10 pounds, and 10 x 0.4536 kg is 4,536. The party table
    // therefore follows the loot rows as they change.
    EXPECT_EQ(form->GridPDJ->item(0, TFrmXP_PO::ScNCrg)->text(), "4,536") << "500 gold coins, fifty to the pound";
}

// The edit panel gives each row its recipient; the hand-out asks about the rows left
// without one, writes the rest through the real server, logs it, asks to clear the combat,
// and a second press writes nothing new.
TEST_F(FrmXP_POTest, TheLootIsHandedOutOnceThroughTheServer)
{
    auto &sv = world->server;
    const std::string cmp = s(world->cmp);
    // SetUp does not empty this table, and the checks below count the campaign's items.
    sv.sql("DELETE FROM campanha.itens WHERE ID_CMP = " + cmp);
    form->show(); // the hand-out button must be there to press
    form->BtnSemXPClick();
    TPainelTesouros *p = PainelTesouros::De(*form);
    ASSERT_NE(p, nullptr);
    p->CmbForma->setCurrentIndex(1);
    p->EdtVal->setText("1000");
    p->CmbFormaChange();
    // The two coin rows, one per member, which makes the rows appended next numbers 2 and 3.
    ASSERT_EQ(p->Itens().linhas.size(), 2);
    // Two longswords and a rope without a recipient.
    p->Itens().linhas.append({"72", "", "", "ADD", "15,00", "1", "2,000", "Espada Longa, \"a 'velha'\"", "Sim", "", ""});
    p->Itens().linhas.append({"73", "", "", "ADD", "1,00", "1", "5,000", "Corda", "Sim", "", ""});
    // The lines were appended straight to the list, so the table has to be drawn again before a
    // click on row 2 can find one.
    p->Mostrar();
    p->GridItensCellClick(2);
    EXPECT_TRUE(p->LayAltera->isVisibleTo(p));
    // The name holds both kinds of quotes on purpose. The same text must come back unchanged from
    // the panel, the database and the log.
    EXPECT_EQ(p->LbItem->text(), "Espada Longa, \"a 'velha'\"");
    p->EdtQTD->setText("2");
    p->BtnItmOKClick();
    // A row cannot be confirmed without a recipient. The quantity typed before the alert is kept,
    // since the second confirmation stores 2 without its being typed again.
    EXPECT_EQ(dialogo->TextoAtual(), "Defina qual Personagem ficará com o Item");
    dialogo->Btn01Click();
    p->CmbPer->setCurrentIndex(p->CmbPer->findText("Bran"));
    p->BtnItmOKClick();
    EXPECT_EQ(p->GridItens->item(2, Espolios::NomePer)->text(), "Bran");
    EXPECT_EQ(p->GridItens->item(2, Espolios::Qtde)->text(), "2");

    // The rope has no recipient: "Não" writes nothing; "Sim" leaves it behind.
    p->BtnConcluirClick();
    EXPECT_TRUE(dialogo->TextoAtual().startsWith("Há Pelo menos um espólio sem indicação"));
    dialogo->Btn03Click();
    // Not even the rows that have a recipient are written: "Não" gives up the whole hand-out, not
    // just the rope.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.itens WHERE ID_CMP = " + cmp), "0");
    p->BtnConcluirClick();
    dialogo->Btn01Click();
    // Each member's 500 coins become one row of item 2. printf fixes the decimals, so the
    // comparison does not depend on how the database prints a real number.
    EXPECT_EQ(q("SELECT group_concat(ID_PER || ':' || ORIGEM || ':' || SOMA || ':' || printf('%.2f', VALOR), ';') FROM"
                " campanha.itens WHERE ID_CMP = " + cmp + " AND ID_ITEM = 2"),
              s(world->per1) + ":D:E:500.00;" + s(world->per2) + ":D:E:500.00");
    // The stored value is for the whole row: 2 swords at 15,00 make 30.00. The log line checked
    // further down shows the price of one, 15,00PO.
    EXPECT_EQ(q("SELECT ID_PER || '|' || ITEM || '|' || CAST(QTDE AS INTEGER) || '|' || printf('%.2f', VALOR) || '|' || ORIGEM FROM"
                " campanha.itens WHERE ID_ITEM = 72 AND ID_CMP = " + cmp),
              s(world->per2) + "|Espada Longa, \"a 'velha'\"|2|30.00|A");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.itens WHERE ID_ITEM = 73"), "0");
    const std::string turnos = q("SELECT TURNOS FROM campanha.campanha WHERE ID = " + cmp);
    EXPECT_NE(turnos.find("===== ESPÓLIOS DE COMBATE ====="), std::string::npos) << turnos;
    EXPECT_NE(turnos.find("Bran: Espada Longa, \"a 'velha'\" (15,00PO)"), std::string::npos) << turnos;
    // The combat is still in the tracker: the clearing question; "Não" changes nothing.
    EXPECT_EQ(dialogo->TextoAtual(), "Concluir Limpando as Iniciativas?");
    dialogo->Btn03Click();
    EXPECT_EQ(grade.Combatentes(), 4);
    EXPECT_EQ(FrmXP_PO, form);
    EXPECT_TRUE(p->BtnConcluir->isVisible() && p->BtnConcluir->isEnabled()) << "the rope is still to hand out";
    EXPECT_FALSE(p->CmbForma->isEnabled()) << "no new draw rebuilds a delivered list";

    // A second press: the delivered rows are locked and nothing is written again.
    p->GridItensCellClick(0);
    // A delivered row no longer opens the edit panel, so its recipient or quantity cannot change
    // after it was stored.
    EXPECT_FALSE(p->LayAltera->isVisibleTo(p));
    const std::string antes = q("SELECT COUNT(*) FROM campanha.itens WHERE ID_CMP = " + cmp);
    // The rope still has no recipient, so the same question comes up again. "Sim" leaves it behind
    // once more, and the delivered rows must not be sent a second time.
    p->BtnConcluirClick();
    dialogo->Btn01Click();
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.itens WHERE ID_CMP = " + cmp), antes);
}

// A refused hand-out (a recipient of another campaign) writes nothing, says why, logs
// nothing and leaves every row to hand out again.
TEST_F(FrmXP_POTest, ARefusedHandOutWritesAndLogsNothing)
{
    const std::string cmp = s(world->cmp);
    world->server.sql("DELETE FROM campanha.itens WHERE ID_CMP = " + cmp);
    // Kept as text because the same query runs before and after. COALESCE makes a log that was
    // never written compare as empty.
    const std::string turnos = "SELECT COALESCE(TURNOS, '') FROM campanha.campanha WHERE ID = " + cmp;
    const std::string antes = q(turnos);
    form->show();
    form->BtnSemXPClick();
    TPainelTesouros *p = PainelTesouros::De(*form);
    ASSERT_NE(p, nullptr);
    p->CmbForma->setCurrentIndex(1);
    p->EdtVal->setText("1000");
    p->CmbFormaChange();
    ASSERT_EQ(p->Itens().linhas.size(), 2);
    // Only the second row gets a recipient from outside the campaign. The first one is valid, so
    // finding no rows at all shows that the hand-out is stored as a whole or not at all.
    p->Itens().linhas[1][Espolios::IdPer] = QString::number(world->perOther);
    p->BtnConcluirClick();
    EXPECT_TRUE(dialogo->TextoAtual().startsWith("Os espólios não foram entregues")) << dialogo->TextoAtual().toStdString();
    dialogo->Btn01Click();
    // Also looks under the outside character's ID, in case a row was stored there with another
    // campaign's number.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.itens WHERE ID_CMP = " + cmp + " OR ID_PER = " + s(world->perOther)), "0");
    EXPECT_EQ(q(turnos), antes);
    // Nothing may be marked as delivered after a refusal, or those rows would be locked and could
    // not be handed out again.
    EXPECT_TRUE(p->Entregues().isEmpty());
    EXPECT_TRUE(p->BtnConcluir->isVisible() && p->BtnConcluir->isEnabled());
}

// Picking: each category asks the browser with its own filter; a picked item arrives
// identified by its classification; a template opens the pricing form, whose confirm
// stores a stock row of the campaign, listed and added as "CST" + its id; a row goes
// after question 235.
TEST_F(FrmXP_POTest, PickingItemsAndCustomisedOnes)
{
    const std::string cmp = s(world->cmp);
    world->server.sql("DELETE FROM campanha.itens WHERE ID_CMP = " + cmp);
    form->BtnSemXPClick();
    TPainelTesouros *p = PainelTesouros::De(*form);
    ASSERT_NE(p, nullptr);
    // Records each request to open the item browser, so the loop below can read what the panel
    // asked for.
    test::AbridorGravador abridor;
    // The filter expected for each button. The weapons button and the one for all items add no
    // condition. The weapons button differs by asking for another kind of list.
    const QMap<QString, QString> filtros{
        {"BtnITMBNS", " and CLASSIFICACAO = 'Bens de Troca'"},
        {"BtnITMARM", ""},
        {"BtnITMMUN", " and CLASSIFICACAO = 'Munição'"},
        {"BtnITMARD", " and (CLASSIFICACAO like 'Armadura %' or CLASSIFICACAO = 'Escudo')"},
        {"BtnITMMON", " and CLASSIFICACAO = 'Montaria'"},
        {"BtnITMMDN", " and (Coalesce(MUNDANO,0) = 1 or CLASSIFICACAO = 'Alquímico')"},
        {"BtnITMMAG", " and (CLASSIFICACAO like '%Maric%' or coalesce(MAGICO,0) > 0)"},
        {"BtnITMCMG", " and CLASSIFICACAO = 'Componente'"},
        {"BtnITMCMB", " and CLASSIFICACAO = 'Comida'"},
        {"BtnITMVEN", " and CLASSIFICACAO = 'Veneno'"},
        {"BtnITMALQ", " and CLASSIFICACAO = 'Alquímico'"},
        {"BtnITMALL", ""},
    };
    // Drops spaces and capitals on both sides, so the comparison depends on the conditions and not
    // on how the SQL is laid out.
    const auto normal = [](QString t) { return t.toLower().remove(u' '); };
    // The count also guards the map above: for a button it does not know, value returns an empty
    // text, which would look the same as a category without a filter.
    ASSERT_EQ(TPainelTesouros::Categorias().size(), 12);
    for (const TPainelTesouros::TCategoria &c : TPainelTesouros::Categorias()) {
        auto *b = p->findChild<QPushButton *>(QLatin1String(c.botao));
        ASSERT_TRUE(b) << c.botao;
        b->click();
        ASSERT_FALSE(abridor.aberturas.isEmpty());
        // Refers into the recorder's list, so it is valid only until the next opening is recorded.
        // It is taken again on each turn of the loop.
        const Descricoes::TPedidoEscolha &pedido = abridor.aberturas.last().pedido;
        EXPECT_EQ(normal(pedido.PickItemFilter.Sql()), normal(filtros.value(QLatin1String(c.botao)))) << c.botao;
        EXPECT_EQ(pedido.PickKind, QLatin1String(c.botao) == QLatin1String("BtnITMARM") ? "Armas" : "Itens");
        EXPECT_EQ(pedido.PickTargetForm(), "FrmXP_PO");
        // The request carries the panel that asked, so the picked item can be returned to it.
        EXPECT_EQ(pedido.destino.saque, p);
    }

    // Picks: a wand with a text to show arrives unidentified, equipment identified.
    QMap<qint64, Espolios::TItemRegra> regras;
    // Both picked items have a descriptive text, so the text alone does not decide. The wand,
    // classed "Varinha", must arrive as not identified, and the rope, classed "Equipamento", as
    // identified. Item 74 has the asterisk of a template.
    regras[559] = {559, 750, 0.05, "Varinha de Curar Ferimentos Leves", "Um graveto", "<BC><HSM>200[1][1][3]|", "Varinha"};
    regras[800] = {800, 1, 5, "Corda", "Uma corda", "", "Equipamento"};
    regras[74] = {74, 0, 0.05, "Poção*", "Um frasco", "", "Poção Mágica"};
    // Replaces the database lookup with the map above. An unknown ID gives nullopt, the answer for
    // an item that does not exist.
    p->fontes.ItemPorId = [&](qint64 id) -> std::optional<Espolios::TItemRegra> {
        if (!regras.contains(id))
            return std::nullopt;
        return regras[id];
    };
    // The coin rows are already in the list, so the positions below count from here: the wand is
    // at antes, the rope at antes + 1 and the customised item at antes + 2.
    const int antes = int(p->Itens().linhas.size());
    // The picked ID is handed over through the session, so it has to be set before each AddItem.
    for (const char *id : {"559", "800"}) {
        Sessao().vItem.vCstIdItem = id;
        p->AddItem();
    }
    ASSERT_EQ(p->Itens().linhas.size(), antes + 2);
    EXPECT_EQ(p->Itens().linhas[antes][Espolios::Ident], "Não");
    EXPECT_EQ(p->Itens().linhas[antes + 1][Espolios::Ident], "Sim");
    EXPECT_TRUE(p->LayAltera->isVisibleTo(p)) << "the new row opens in the edit panel";
    EXPECT_EQ(p->LbItem->text(), "Corda");

    // A template: the pricing form (a recording stand-in), whose confirm stores the item.
    std::function<void()> confirma;
    // Keeps the confirm callback instead of opening the pricing form, so the test decides when to
    // confirm. The hook is global and captures a local, so it is reset as soon as the callback has
    // run.
    TPainelTesouros::AbreCustom() = [&](std::function<void()> c) { confirma = std::move(c); };
    TItemEntregue &h = Sessao().vItem;
    // Cleared first so that nothing from the rope picked above stays in the fields that the
    // customised item leaves unset.
    h = TItemEntregue{};
    h.vCstIdItem = "74";
    h.vCstItem = "Poção de Curar Ferimentos Leves";
    h.vCstClassif = "Poção Mágica";
    h.vCstValor = 50;
    h.vCstCodigo = "<HSM>200[1][1][3]|";
    p->IniciarCustom();
    // Runs the timer's handler directly, so the test does not have to wait for the timer.
    p->TCustomTimer();
    ASSERT_TRUE(confirma);
    EXPECT_EQ(Sessao().vItem.vCstOrigem, "XP_PO");
    confirma();
    TPainelTesouros::AbreCustom() = nullptr;
    // ID_PER 0 marks a stock row that no character owns yet. The two bars near the end are
    // correct: the first belongs to the item's code and the second is the separator.
    EXPECT_EQ(q("SELECT ID_PER || '|' || ITEM || '|' || printf('%.2f', VALOR) || '|' || CUSTOM || '|' || ORIGEM FROM campanha.itens"
                " WHERE ID_CMP = " + cmp),
              "0|Poção de Curar Ferimentos Leves|50.00|<HSM>200[1][1][3]||A");
    EXPECT_TRUE(p->PCustom->isVisibleTo(p));
    ASSERT_EQ(p->GridCustom->rowCount(), 1);
    EXPECT_EQ(p->GridCustom->item(0, 3)->text(), "Poção de Curar Ferimentos Leves");
    // Without a selection: the alert; with one: the row "CST" + id, not identified (its
    // name is not the template's), the template's own text as its description.
    p->BtnAddCstClick();
    EXPECT_EQ(dialogo->TextoAtual(), "Selecione um item customizado ou adicione um novo!");
    dialogo->Btn01Click();
    p->GridCustom->selectRow(0);
    p->BtnAddCstClick();
    ASSERT_EQ(p->Itens().linhas.size(), antes + 3);
    const Espolios::TLinha &cst = p->Itens().linhas.last();
    // The campaign has a single stored item at this point, so the ID read here can only be the
    // customised one's.
    EXPECT_EQ(cst[Espolios::Origem], "CST" + QString::fromStdString(q("SELECT ID FROM campanha.itens WHERE ID_CMP = " + cmp)));
    EXPECT_EQ(cst[Espolios::Ident], "Não");
    // The text comes from template 74, so the row still finds its template although it has another
    // name.
    EXPECT_EQ(cst[Espolios::Desc], "Um frasco");

    // Removing the rope after question 235.
    p->GridItensCellClick(antes + 1);
    p->BtnItmDelClick();
    EXPECT_EQ(dialogo->TextoAtual(), "Confirma remover o Item desta lista?");
    dialogo->Btn01Click();
    // With the rope gone the list is one shorter, and the customised item moves up from antes + 2
    // to antes + 1.
    ASSERT_EQ(p->Itens().linhas.size(), antes + 2);
    EXPECT_EQ(p->Itens().linhas[antes + 1][Espolios::Item], "Poção de Curar Ferimentos Leves");
}

// The identification option goes into [Config] beside the other keys and comes back on the
// next opening; a player cannot write it.
TEST_F(FrmXP_POTest, TheIdentificationOptionIsStoredAndRestored)
{
    form->BtnSemXPClick();
    TPainelTesouros *p = PainelTesouros::De(*form);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->RbNINF->isChecked());
    // Checking the button is enough to store the option: the settings are read from the server
    // right after, with no confirmation in between.
    p->RbNIF->setChecked(true);
    EXPECT_NE(configs().find("Identificar=RbNIF\n"), std::string::npos) << configs();
    EXPECT_NE(configs().find("Nome=Campanha A\n"), std::string::npos) << configs();

    // The option has to come from the server on the next opening, so the copy in memory is dropped
    // and read again before the form is rebuilt.
    Uteis::Store(Uteis::Doc::Conf).limpa();
    Uteis::LerConf();
    form = novo();
    form->BtnSemXPClick();
    p = PainelTesouros::De(*form);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->RbNIF->isChecked());

    const std::string antes = configs();
    // Calls the server directly as a player, past the form. The value differs from the stored
    // RbNIF, so a write that got through would show in the comparison below.
    const auto r = world->as(world->tJog1)->call(
        "AlterarDocumento", {"CONFIGS", s(world->cmp), {"G", "Config", "Identificar", "RbIden"}});
    EXPECT_NE(r.status, 200);
    EXPECT_EQ(configs(), antes);
}

// The draw's candidates from the rules database: the value range bound, weapons only when
// asked, customisable templates never.
TEST_F(FrmXP_POTest, TheDrawsCandidatesComeFromTheRulesDatabase)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(TFrmModulo::CaminhoBanco().toUtf8().constData(), &db), SQLITE_OK);
    char *erro = nullptr;
    // Rows 990001 to 990003 share the value 77777 and differ in one respect each: a plain potion,
    // a weapon and a name ending in an asterisk. The fourth costs 77778, one above the limit, to
    // test the upper end of the range.
    const int rc = sqlite3_exec(
        db,
        "CREATE TABLE IF NOT EXISTS item (ID INTEGER PRIMARY KEY, ITEM TEXT, VALOR REAL, PESO REAL, IDENTIFICAR TEXT,"
        " BENEFICIOS TEXT, CLASSIFICACAO TEXT);"
        "INSERT OR REPLACE INTO item (ID, ITEM, VALOR, PESO, IDENTIFICAR, BENEFICIOS, CLASSIFICACAO) VALUES"
        " (990001, 'Poção de Teste', 77777, 0.1, 'Um frasco', '<PV>1|', 'Poção Mágica'),"
        " (990002, 'Espada de Teste', 77777, 2, '', '', 'Arma'),"
        " (990003, 'Anel de Teste *', 77777, 0, '', '', 'Anel Mágico'),"
        " (990004, 'Poção Cara de Teste', 77778, 0.1, '', '', 'Poção Mágica');",
        nullptr, nullptr, &erro);
    ASSERT_EQ(rc, SQLITE_OK) << (erro ? erro : "");
    sqlite3_free(erro);
    sqlite3_close(db);
    // Called after the connection is closed, as in SetUp, so the new rows can be found through the
    // module.
    Uteis::RecriaModulo();

    const Espolios::TFontesEspolios f = Espolios::FontesPadrao();
    // Asks for the range 77777 to 77777, which also shows that both limits are included. The names
    // are sorted because the order of the candidates is not part of what is tested.
    const auto nomes = [&](bool armas) {
        QStringList n;
        for (const Espolios::TItemRegra &i : f.Candidatos(77777, 77777, armas))
            n.append(i.item);
        n.sort();
        return n;
    };
    EXPECT_EQ(nomes(false), QStringList{"Poção de Teste"});
    // Asking for weapons adds the sword to the potion and does not replace it. The ring with the
    // asterisk stays out in both cases.
    EXPECT_EQ(nomes(true), (QStringList{"Espada de Teste", "Poção de Teste"}));
    const auto pocao = f.ItemPorNome(QStringLiteral("Poção de Teste"));
    ASSERT_TRUE(pocao);
    EXPECT_EQ(pocao->id, 990001);
    EXPECT_EQ(pocao->identificar, "Um frasco");
    EXPECT_EQ(pocao->beneficios, "<PV>1|");
    // The whole text must be compared as a name, and no item is called that. Pasted into the query
    // instead, its quotes would end the name early and the condition would match every row.
    EXPECT_FALSE(f.ItemPorNome(QStringLiteral("x' OR '1'='1")));
}

// Pictures of the experience stage in both themes, for a person to look at: written only
// when TAVRO_CAPTURAS names a folder.
TEST_F(FrmXP_POTest, DISABLED_Capturas)
{
    // This local name hides the fixture's temporary folder, so the pictures stay after the test.
    // The DISABLED_ prefix keeps the test out of a normal run, and it must be asked for with
    // --gtest_also_run_disabled_tests.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    for (int tema : {0, 1}) {
        // Set before the form is built, so the new form is created under the theme being
        // photographed.
        Sessao().vTema = tema;
        form = novo();
        form->resize(1366, 768);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        // The lists are filled by a timer after the form is shown. A picture taken earlier could
        // show an empty table.
        ESPERA_QUE(!form->Listas().grupo.empty(), 5000);
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/xp-po-tema%1.png").arg(tema)));
        form->BtnSemXPClick();
        // Lets pending layout and paint events run before the picture is taken. The same call
        // comes before each of the following ones.
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/xp-po-tesouros-tema%1.png").arg(tema)));
        // The edit panel on a coin row, then the customised items' panel.
        TPainelTesouros *p = PainelTesouros::De(*form);
        // The panel belongs to the form built in this turn of the loop, so it has to be looked up
        // again for each theme.
        ASSERT_NE(p, nullptr);
        p->GridItensCellClick(0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/xp-po-edicao-tema%1.png").arg(tema)));
        p->BtnITMCSTClick();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/xp-po-customizados-tema%1.png").arg(tema)));
        p->BtnAddITMClick();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/xp-po-categorias-tema%1.png").arg(tema)));
    }
}
