// The combat tracker driven offscreen against a real tavro-server: the stored combat it
// opens and closes, what other copies write meanwhile, the roster lists, removals, the
// one tracker of the program, the layout arithmetic and the dice form's mode.
#include "Abridores.h"
#include "AberturaDescricao.h"
#include "Avisos.h"
#include "BancoMemoria.h"
#include "PrintQt.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "Consulta.h"
#include "EsperaChamada.h"
#include "Sondagem.h"
#include "Trace.h"
#include "FrmINI.h"
#include "LinhaINI.h"
#include "ListaAcoes.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QFrame>
#include <gtest/gtest.h>

namespace {

// One combatant as the tests seed it, with its fields in the order the tables below use. Numbers
// stay text because they go into the stored line as written, and an id can be a word, such as
// "Tropa_1" for a troop.
struct Comb {
    QString nome, tp, id, ini, ins, rotulo;
};

// Builds a full-width row from the few cells a test cares about. Cells not set here stay empty,
// and hit points are the same "10/10" for each row, so a test needing other values must write them
// itself. The side comes from the type alone: "PDJ" is an ally, while "CRI" and "TRP" both become
// enemies.
QStringList celulas(const Comb &c, int linha)
{
    QStringList l(ColunaGrade::Total);
    l[ColunaGrade::Nome] = c.nome;
    l[ColunaGrade::INI] = c.ini;
    l[ColunaGrade::PV] = QStringLiteral("10/10");
    l[ColunaGrade::Desconhecido] = c.rotulo;
    l[ColunaGrade::TP] = c.tp;
    l[ColunaGrade::ID] = c.id;
    l[ColunaGrade::INIs] = c.ins;
    l[ColunaGrade::Aliados] = c.tp == QLatin1String("PDJ") ? QStringLiteral("Aliado") : QStringLiteral("Inimigo");
    l[ColunaGrade::IniRow] = QString::number(linha);
    l[ColunaGrade::Listar] = QStringLiteral("S");
    return l;
}

// Fixture that pairs the tracker with a server world. Tests seed the campaign's row with Guarda,
// open with Abrir, act through the form's own handlers, close with Fechar and compare with
// Guardado. The first two and the last bypass or use the program's save path on purpose: seeding
// and reading back go straight to the database, so only the tracker's own reading and saving is
// exercised in between.
class FrmINITest : public test::WorldSuite<FrmINITest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    // The message dialog through which the tracker asks and reports. Tests read its text with
    // test::Avisos and answer by calling its button handlers.
    TMensagem *dialogo = nullptr;
    // The combat hooks as they were before the test. Tests replace some of them with lambdas that
    // capture their own locals, so they must be put back before another test runs.
    TVizinhosCombate vizinhosAntes;
    // Counts the calls to the callback given to LigarAbridores, which is how a test sees that
    // closing the tracker leads back to the campaign form.
    int campanhaMostrada = 0;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Sessao().vMestre = true;
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        // Empties the combat and settings documents held in memory, so that keys written by one
        // test cannot show up in the next.
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf})
            Uteis::Store(d).limpa();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        Sessao().vID_CMP = QString::number(world->cmp);
        Campanha().vNomeCampanha = QStringLiteral("Campanha A");
        // The copy must be taken before Retorno is replaced below. Taken later, it would hold the
        // empty stub, and TearDown would restore that instead of the original.
        vizinhosAntes = VizinhosCombate();
        // The tracker's own poll would take the master's queued commands these tests count.
        VizinhosCombate().Retorno = [] {};
        CombateUi::LigarAbridores([this] { ++campanhaMostrada; });
        // Clears the rows the tests count or list: a test that does not call Guarda starts with no
        // stored combat, Comandos counts only what this test sends, and the roster holds no
        // non-player character left by another test.
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = NULL WHERE ID = " + world->s(world->cmp));
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.personagem WHERE TP = 'PDM'");
    }
    void TearDown() override
    {
        CombateUi::Destruir();
        VizinhosCombate() = vizinhosAntes;
        VizinhosCampanha() = TVizinhosCampanha{};
        test::DesfazFormServidor(dialogo);
    }

    // Writes the combat document straight into the campaign's row, without the tracker's save. The
    // count in Personagens is taken from the list, so it agrees with the INI_ keys written after
    // it. The extra text goes after a blank line and must open with its own section header, or its
    // keys would fall into Iniciativas.
    static void Guarda(const QList<Comb> &linhas, int turno, const QString &extra = QString())
    {
        QString d = QStringLiteral("[Geral]\r\nSeguranca=Marcador de Segurança\r\n\r\n[Iniciativas]\r\nPersonagens=%1\r\n"
                                   "Turno=%2\r\nvRodIni=False\r\n")
                        .arg(linhas.size())
                        .arg(turno);
        // Keys and row numbers start at 1, because row 0 of the grid is the caption row. With
        // kTres this writes INI_01 to INI_03 under Personagens=3.
        for (int i = 0; i < linhas.size(); ++i)
            d += LinhaINI::Chave(i + 1) + QLatin1Char('=') + LinhaINI::Codifica(celulas(linhas[i], i + 1))
                 + QStringLiteral("\r\n");
        d += QStringLiteral("\r\n") + extra;
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + d.toStdString() + "' WHERE ID = "
                          + world->s(world->cmp));
    }
    // Reads the document from the database and not from the program's memory, so a test sees what
    // a save really stored and what other copies would read.
    static std::string Guardado()
    {
        return world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    }
    // How many times a command was sent: the channel keeps one row per addressee of a send.
    static int Comandos(const std::string &comando)
    {
        // Groups the matching rows by addressee and takes the largest group. Two sends to three
        // addressees make six rows in three groups of two, which gives 2 and not 6. With no
        // matching row max is null, and coalesce turns it into the 0 that stoi can parse.
        return std::stoi(world->server.scalar("SELECT coalesce(max(n), 0) FROM (SELECT count(*) AS n FROM "
                                              "campanha.callback WHERE COMANDO LIKE '%" + comando
                                              + "%' GROUP BY ID_DEST) t"));
    }
    // Opens the tracker the way the campaign form's button does, through its timers.
    TFrmINI *Abrir()
    {
        VizinhosCampanha().INI();
        TFrmINI *f = FrmINI;
        EXPECT_NE(f, nullptr);
        // The size is fixed before the handlers run, so the layout they compute does not depend on
        // the screen. The two handlers are then called directly, and the test need not wait for
        // the event loop to fire them.
        f->resize(1366, 720);
        f->TShowTimer();
        f->TResizeTimer();
        return f;
    }
    // Closing hides the form without deleting it: the tests go on reading a pointer obtained from
    // Abrir after this call.
    void Fechar() { FrmINI->close(); }
    // Starts at 1 because RowCount includes the caption row. An emptied combat therefore gives an
    // empty list.
    static QStringList Nomes(const TFrmINI *f)
    {
        QStringList r;
        for (int i = 1; i < f->grade.RowCount(); ++i)
            r << f->grade.Cell(ColunaGrade::Nome, i);
        return r;
    }
    // Starts at 0, since this table's rows hold no captions. Column 1 is the shown name, 2 the key
    // or index within the source list, and 4 the type. The column asked for must have an item in
    // each row, as the pointer is used unchecked.
    static QStringList Lista(const TFrmINI *f, int coluna = 1)
    {
        QStringList r;
        for (int i = 0; i < f->GridPDM->rowCount(); ++i)
            r << f->GridPDM->item(i, coluna)->text();
        return r;
    }
    // Rows count the caption as 0, so 1 is the first combatant. The choice goes through the view's
    // current index, as a click would.
    void Seleciona(TFrmINI *f, int linha) { f->Grid->setCurrentIndex(f->grade.index(linha, 1)); }
};

// Already in descending initiative: 18, 12, 7. The highest number at the end of a creature's name
// is 2, so opening this combat leaves the counter at 3, the next free number.
const QList<Comb> kTres{
    {"Aria (Jogador Um)", "PDJ", "1", "18", "2", "Aria"},
    {"Orc_Orc_1", "CRI", "1", "12", "1", "PDM_01"},
    {"Lobo_Lobo_2", "CRI", "2", "7", "2", "PDM_02"},
};

TEST_F(FrmINITest, StoredCombatOpensRunningAndComesBackAfterClosing)
{
    Guarda(kTres, 3);
    TFrmINI *f = Abrir();
    EXPECT_EQ(f->LbTop10->text(), QStringLiteral("Próximo"));
    EXPECT_EQ(f->LabTopo->text(), QStringLiteral("Iniciativas/Combate - Sessão/Campanha - Campanha A ( 3º Turno)"));
    EXPECT_EQ(Nomes(f), QStringList({"Aria (Jogador Um)", "Orc_Orc_1", "Lobo_Lobo_2"}));
    EXPECT_EQ(f->grade.Linha(0), Grade::Titulos());
    EXPECT_TRUE(f->TRetorno->isActive()) << "polling runs while the tracker is open";
    EXPECT_EQ(EstadoCombate().contador, 3);
    const auto linhas = f->grade.Linhas();

    Fechar();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->TRetorno->isActive()) << "a hidden tracker stops fetching commands";
    EXPECT_EQ(campanhaMostrada, 1);
    EXPECT_EQ(test::Avisos(dialogo), QString());
    // Nothing was changed between opening and closing, so the close must not announce a new combat
    // to the other copies.
    EXPECT_EQ(Comandos("|ALL|NEW|"), 0);

    // Emptying the hidden grid makes the next check mean something: the rows can only come back
    // from the stored document, not from what the form still had in memory.
    f->grade.Limpa();
    f = Abrir();
    EXPECT_EQ(f->grade.Linhas(), linhas);
    EXPECT_EQ(f->LbTop10->text(), QStringLiteral("Próximo"));
}

// Ticks that fall while another call waits for its answer poll once that call has
// returned: what the poll brings would land in the middle of the call's handler.
TEST_F(FrmINITest, PollTicksFallingInAnotherCallsWaitPollAfterIt)
{
    TFrmINI *f = Abrir();
    QList<bool> emEspera;
    // Replaces the poll with a recorder that notes whether a call was waiting at the moment the
    // poll ran.
    VizinhosCombate().Retorno = [&] { emEspera << Uteis::EmEspera(); };
    Canal::Zera();
    // Two ticks: the shared pace polls on the second.
    QTimer::singleShot(0, f, [f] {
        f->TRetornoTimer();
        f->TRetornoTimer();
    });
    // Any call that waits for the server would do here. Its wait runs the event loop, and that is
    // when the zero timer above fires both ticks.
    Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("campanha"), QStringLiteral("ID"),
                      QStringLiteral("ID = ") + QString::number(world->cmp), QStringLiteral("1"));
    // The ticks have fallen but no poll has run. It must not have run inside the wait, and it
    // cannot run after it until the event loop turns again.
    EXPECT_TRUE(emEspera.isEmpty());
    EXPECT_TRUE(f->TRetorno->isActive());
    QElapsedTimer t;
    t.start();
    // Lets the postponed poll arrive, giving up after five seconds. Each turn waits at most 50 ms,
    // so the time limit is checked even when no event comes.
    while (emEspera.isEmpty() && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_FALSE(emEspera.isEmpty());
    EXPECT_FALSE(emEspera.first());
    Fechar();
}

TEST_F(FrmINITest, TheActionListSlowsThePollerAndPutsItBack)
{
    Guarda(kTres, 3);
    TFrmINI *f = Abrir();
    // The interval is changed through the program-wide list of pollers and not on the form, which
    // shows that the tracker's timer is registered there. Changing it must leave the timer
    // running.
    Acoes::RetornosPrograma().Intervalo(Acoes::RetornoLento);
    EXPECT_EQ(f->TRetorno->interval(), Acoes::RetornoLento);
    Acoes::RetornosPrograma().Intervalo(Acoes::RetornoNormal);
    EXPECT_EQ(f->TRetorno->interval(), Acoes::RetornoNormal);
    EXPECT_TRUE(f->TRetorno->isActive());
}

TEST_F(FrmINITest, EmptiedCombatIsStoredAndReopensIdle)
{
    Guarda(kTres, 2);
    TFrmINI *f = Abrir();
    f->grade.Limpa();
    Fechar();
    EXPECT_EQ(test::Avisos(dialogo), QString()) << "an emptied combat is short and saved all the same";
    EXPECT_EQ(Comandos("|ALL|NEW|"), 1);
    const QString doc = QString::fromStdString(Guardado());
    EXPECT_TRUE(doc.contains(QStringLiteral("Personagens=0"))) << doc.toStdString();
    // The count alone is not enough: row keys left from the earlier three combatants would
    // contradict Personagens=0, so the save has to remove them too.
    EXPECT_FALSE(doc.contains(QStringLiteral("INI_01"))) << doc.toStdString();

    f = Abrir();
    EXPECT_EQ(f->grade.Combatentes(), 0);
    EXPECT_EQ(f->LbTop10->text(), QStringLiteral("Iniciar Combate"));
}

TEST_F(FrmINITest, OtherCopiesKeysSurviveTheTrackersSave)
{
    Guarda(kTres, 1);
    TFrmINI *f = Abrir();
    // A player's copy stores its character's combat summary while the tracker is open.
    const std::string p1 = world->s(world->per1);
    // Written on the server after the tracker has read the document, so the tracker's own copy
    // does not have this key. A save that sent its whole copy back would erase it.
    world->as(world->tJog1)->ok("AlterarDocumento",
                                {"INICIATIVAS", world->s(world->cmp),
                                 nlohmann::json::array({"G", "PDJ", "PDJ_" + p1, "<NMU>Aria</NMU><INI>3</INI>"})});
    // Gives the close something to save. Both changes must be in the stored text afterwards: the
    // player's key and the 12 turned into 15.
    f->grade.SetCell(ColunaGrade::INI, 2, QStringLiteral("15"));
    Fechar();
    const QString doc = QString::fromStdString(Guardado());
    EXPECT_TRUE(doc.contains(QStringLiteral("PDJ_") + QString::fromStdString(p1) + QStringLiteral("=<NMU>Aria</NMU><INI>3</INI>")))
        << doc.toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("INI_02=@Orc_Orc_1@15@"))) << doc.toStdString();
}

TEST_F(FrmINITest, APlayerCannotWriteTheInitiatives)
{
    Guarda(kTres, 4);
    const std::string antes = Guardado();
    // The player's copy goes through the same facade the tracker uses.
    Sessao().vToken = QString::fromStdString(world->tJog1);
    // From here on the session speaks as the player, with token and user changed together. Reading
    // must still succeed; it is the save that is refused.
    Sessao().vID_USU = QString::number(world->jog1);
    ASSERT_TRUE(Uteis::LerINI());
    // These two calls change only the document in memory. The refusal comes at GravaINI, and the
    // stored text must then be the same in full, not merely without the forged row.
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Iniciativas", "Turno", "9");
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Iniciativas", "INI_01", "@Intruso@99@");
    EXPECT_FALSE(Uteis::GravaINI());
    EXPECT_EQ(Guardado(), antes);
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Iniciativas"))) << Uteis::ErrorBuffer().toStdString();
}

TEST_F(FrmINITest, RosterLists)
{
    const std::string c = world->s(world->cmp);
    world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->mestre)
                      + ", " + c + ", 'PDM', 'Barão')");
    // A non-player character of another campaign, which must not reach the list.
    world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->outsider)
                      + ", " + world->s(world->otherCmp) + ", 'PDM', 'De fora')");
    // The document has gaps on purpose. MON_1 is absent though Criaturas is 3, MON_2 has no NOME,
    // Tropa_2 has no Monstro, and PDJ_1_Vazio is named in Aliados without a key of its own.
    Guarda({}, 1,
           QStringLiteral("[Criaturas]\r\nCriaturas=3\r\nMON_0=<ID>4</ID><NOME>Grak</NOME><CRIA>Orc</CRIA><TIT>T</TIT>\r\n"
                          "MON_2=<ID>5</ID><CRIA>Lobo</CRIA>\r\nMON_3=<ID>6</ID><NOME>Zed</NOME><CRIA>Ogro</CRIA>\r\n\r\n"
                          "[Tropas]\r\nTropas=1,2\r\n\r\n[Tropa_1]\r\nMonstro=<ID>9</ID><CRIA>Hobgoblin</CRIA>\r\n"
                          "Tropa=<NOME>Guarda</NOME>\r\n\r\n[Tropa_2]\r\nTropa=<NOME>Sem monstro</NOME>\r\n\r\n"
                          "[Aliados]\r\nAliados=PDJ_1_Lobo,PDJ_1_Vazio\r\nPDJ_1_Lobo=<ID>3</ID><NM>Fang</NM><CRIA>Lobo</CRIA>\r\n"));
    TFrmINI *f = Abrir();

    f->BtnPDJClick();
    EXPECT_EQ(Lista(f), QStringList({"Aria", "Bran"}));
    EXPECT_EQ(Lista(f, 4), QStringList({"PDJ", "PDJ"}));
    EXPECT_TRUE(f->LayGridPDM->isVisibleTo(f));
    EXPECT_FALSE(f->LayOpcCri->isVisibleTo(f));
    // GridPDMCellClick takes no argument and works on the current cell, so the cell must be set
    // first. Row 1 is Bran, whose id is per2.
    f->GridPDM->setCurrentCell(1, 1);
    f->GridPDMCellClick();
    ASSERT_EQ(f->grade.Combatentes(), 1);
    EXPECT_EQ(f->grade.Cell(ColunaGrade::ID, 1), QString::number(world->per2)) << "the character's own builder";

    f->BtnAliadosClick();
    EXPECT_EQ(Lista(f), QStringList({"Fang (Lobo)"})) << "a key without a value is skipped";
    f->GridPDM->setCurrentCell(0, 1);
    // The button only asks. The ally goes from the list and from the stored document once Btn01
    // answers yes.
    f->BtnDelAliClick();
    EXPECT_EQ(test::Avisos(dialogo), QStringLiteral("Confirma Excluir o Aliado da Lista de Iniciativas"));
    dialogo->Btn01Click(); // "Sim"
    EXPECT_EQ(Lista(f), QStringList()) << "the list is read again from the stored document";
    EXPECT_EQ(Guardado().find("PDJ_1_Lobo="), std::string::npos);

    f->RbTRP->setChecked(true); // the radio runs the list itself
    EXPECT_EQ(Lista(f), QStringList({"Guarda"})) << "a troop without Monstro is skipped";
    EXPECT_EQ(Lista(f, 2), QStringList({"Tropa_1"}));

    f->RbALL->setChecked(true);
    EXPECT_EQ(Lista(f), QStringList({"Barão", "Grak Orc", "Lobo", "Zed Ogro", "Guarda"}))
        << "non-player characters of this campaign, then creatures without MON_1, then troops";
    EXPECT_EQ(Lista(f, 4), QStringList({"PDM", "Criatura", "Criatura", "Criatura", "Tropa"}));
    // Column 2 keeps the index from the key and not the position in the list, so the creatures
    // show 0, 2 and 3. Renumbering them to 0, 1, 2 would make a click look up the missing MON_1.
    EXPECT_EQ(Lista(f, 2), QStringList({"0", "0", "2", "3", "Tropa_1"}));

    f->GridPDM->setCurrentCell(0, 1);
    f->GridPDMCellClick();
    f->GridPDM->setCurrentCell(4, 1);
    f->GridPDMCellClick();
    EXPECT_EQ(test::Avisos(dialogo), QString());
    // Bran, added earlier, is skipped with mid(1). As a player character he took no number, so
    // Barão gets 1 and the troop 2. The troop's name starts with an underscore because Tropa_1
    // names no member to put before the creature.
    EXPECT_EQ(Nomes(f).mid(1), QStringList({"Barão_1", "_Hobgoblin_2"}))
        << "the non-player character's and the troop's own builders";
}

TEST_F(FrmINITest, RemovalsSurviveAReopen)
{
    const QList<Comb> quatro{
        {"Aria", "PDJ", "1", "20", "2", "Aria"},
        {"Orc_Orc_3", "CRI", "1", "15", "1", "PDM_03"},
        {"Goblin_Goblin_7", "CRI", "2", "12", "1", "PDM_07"},
        {"Bran", "PDJ", "2", "5", "0", "Bran"},
    };
    Guarda(quatro, 2);
    TFrmINI *f = Abrir();
    // The highest number in the names is 7, so the next free one is 8, although there are only two
    // creatures.
    ASSERT_EQ(EstadoCombate().contador, 8);

    // The creature numbered 7 gives its number back.
    Seleciona(f, 3);
    f->BtnDelClick();
    EXPECT_TRUE(test::Avisos(dialogo).startsWith(QStringLiteral("### Atenção ###")));
    dialogo->Btn01Click(); // "Sim"
    EXPECT_EQ(Nomes(f), QStringList({"Aria", "Orc_Orc_3", "Bran"}));
    // Only the last number given can come back. Removing 7 with the counter at 8 makes 7 free
    // again, whereas removing 3 below leaves 8, because lowering the counter would hand out
    // numbers that may still be in use.
    EXPECT_EQ(EstadoCombate().contador, 7);

    // The second of what is left: an older number stays taken.
    EstadoCombate().contador = 8;
    Seleciona(f, 2);
    f->BtnDelClick();
    Seleciona(f, 1); // the answer removes the combatant asked about, not the new selection
    dialogo->Btn01Click();
    EXPECT_EQ(Nomes(f), QStringList({"Aria", "Bran"}));
    EXPECT_EQ(EstadoCombate().contador, 8);

    // Saved at once: another copy reading now sees two rows.
    const QString doc = QString::fromStdString(Guardado());
    // No close has happened yet, so the answer itself saved. The rows left are numbered again from
    // 1, so the third key must be gone along with the fourth.
    EXPECT_TRUE(doc.contains(QStringLiteral("Personagens=2"))) << doc.toStdString();
    EXPECT_FALSE(doc.contains(QStringLiteral("INI_03"))) << doc.toStdString();

    // "Não" removes nothing.
    Seleciona(f, 1);
    f->BtnDelClick();
    dialogo->Btn03Click();
    EXPECT_EQ(f->grade.Combatentes(), 2);

    // Uses hide() and not Fechar(), so the emptied grid does not go through the save on closing.
    // The two names that return come from what the removals stored.
    f->grade.Limpa();
    FrmINI->hide();
    f = Abrir();
    EXPECT_EQ(Nomes(f), QStringList({"Aria", "Bran"}));
}

TEST_F(FrmINITest, AFailedSaveOnClosingIsReportedAndTheGridKept)
{
    Guarda(kTres, 2);
    TFrmINI *f = Abrir();
    // Changes the third row from 7 to 19 without sorting, so the line can be recognised later both
    // in the grid and in the stored text.
    f->grade.SetCell(ColunaGrade::INI, 3, QStringLiteral("19"));
    const auto linhas = f->grade.Linhas();
    const auto grava = ServicosCombate().GravaINI;
    // Fails in two voices: a technical line for the log, and a plain reason in FalhaGravacao. The
    // dialog must show the reason and leave out the routine's name.
    ServicosCombate().GravaINI = [] {
        Uteis::AppendError(QStringLiteral("Uteis.GravaINI - GravaINI: servidor fora do ar"));
        Uteis::FalhaGravacao() = QStringLiteral("servidor fora do ar");
        return false;
    };
    Fechar();
    // Put back at once, because the second close below needs the real save and the service table
    // is shared by the whole program.
    ServicosCombate().GravaINI = grava;
    EXPECT_TRUE(test::Avisos(dialogo).contains(QStringLiteral("não foi gravado"))) << test::Avisos(dialogo).toStdString();
    EXPECT_TRUE(test::Avisos(dialogo).contains(QStringLiteral("servidor fora do ar")));
    EXPECT_FALSE(test::Avisos(dialogo).contains(QStringLiteral("GravaINI"))) << "no routine names in the dialog";

    f = Abrir();
    EXPECT_EQ(f->grade.Linhas(), linhas) << "reopening shows the unsaved grid, not the older stored combat";
    Fechar();
    // Nothing was edited after reopening, so this shows that a failed save leaves the combat
    // marked as still to be saved.
    EXPECT_TRUE(QString::fromStdString(Guardado()).contains(QStringLiteral("@Lobo_Lobo_2@19@")))
        << "the next close saves it";
}

TEST_F(FrmINITest, DeleteKeyAsksOnlyForASelectedCombatantInTheFocusedGrid)
{
    Guarda(kTres, 1);
    TFrmINI *f = Abrir();
    // A widget has the focus only in an active window, and offscreen no user activates it. Without
    // these two lines the hasFocus check below would fail.
    f->activateWindow();
    QApplication::setActiveWindow(f);
    auto solta = [&] {
        QKeyEvent ev(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        // Sent straight to the grid whatever has the focus. The second case therefore proves that
        // the form checks the focus itself, and not that Qt delivered the key elsewhere.
        QApplication::sendEvent(f->Grid, &ev);
        return test::Avisos(dialogo);
    };
    f->grade.SetSelecionada(0);
    f->Grid->setFocus();
    ASSERT_TRUE(f->Grid->hasFocus());
    EXPECT_EQ(solta(), QString()) << "the caption row is no combatant";
    Seleciona(f, 2);
    f->BtnRola->setFocus();
    EXPECT_EQ(solta(), QString()) << "the grid does not have the focus";
    f->Grid->setFocus();
    EXPECT_TRUE(solta().startsWith(QStringLiteral("### Atenção ###")));
    dialogo->Btn01Click();
    EXPECT_EQ(Nomes(f), QStringList({"Aria (Jogador Um)", "Lobo_Lobo_2"}));
}

TEST_F(FrmINITest, ListingByNameComesFromTheCampaignSettings)
{
    // Set before opening, since the tracker takes its initial choice from the settings when it
    // opens.
    Uteis::MemIniOp(Uteis::Doc::Conf, "G", "Config", "Listar", "Nomes");
    TFrmINI *f = Abrir();
    EXPECT_TRUE(f->RbLstNm->isChecked());
    EXPECT_TRUE(EstadoBeneficios().grade && EstadoBeneficios().grade->ListarPorNomes())
        << "the target list reads the choice through the grid";
    f->RbLstPDM->setChecked(true);
    EXPECT_FALSE(f->grade.ListarPorNomes());
}

TEST_F(FrmINITest, TheCampaignButtonShowsTheOneTracker)
{
    TFrmINI *f = Abrir();
    Fechar();
    VizinhosCampanha().INI();
    EXPECT_EQ(FrmINI, f);
    EXPECT_TRUE(f->isVisible());
    // Unlike closing, this stops the polling while the tracker stays on screen.
    VizinhosCampanha().PararTracker();
    EXPECT_FALSE(f->TRetorno->isActive());
}

// Checks the width formulas on their own first, then the sizes the form really takes from them.
TEST_F(FrmINITest, LayoutArithmetic)
{
    struct {
        int grade, nome;
    } nomes[] = {{1400, 346}, {1200, 250}, {1304, 250}, {1305, 251}};
    // The name column gets what the other columns leave: the grid's width less 1054, but at least
    // 250. So 1400 gives 346, 1305 gives 251, and 1304 is the last width at the minimum exactly;
    // 1200 would give 146 and is raised to 250.
    for (const auto &c : nomes)
        EXPECT_EQ(TFrmINI::LarguraNome(c.grade), c.nome) << c.grade;
    // A ninth of the width after taking off 100, rounded down, with 140 as the minimum: 1500 / 9
    // gives 166, while 800 / 9 gives 88 and becomes 140.
    EXPECT_EQ(TFrmINI::LarguraBotao(1600), 166);
    EXPECT_EQ(TFrmINI::LarguraBotao(1358), 140) << "(1358 - 100) / 9 is 139: not below 140";
    EXPECT_EQ(TFrmINI::LarguraBotao(900), 140);

    TFrmINI *f = Abrir();
    f->Grid->resize(1400, 300);
    f->TResizeTimer();
    EXPECT_EQ(f->Grid->columnWidth(ColunaGrade::Nome), 346);

    auto alturas = [&] {
        return QList<int>{f->LayGuia->height(), f->LayGuia2->height(), f->LayGuia3->height(), f->Layout1->height()};
    };
    f->resize(1366, 720);
    // The toolbar's width is set by hand, 8 less than the form's, because the button layout is
    // computed from it.
    f->ListBox1->resize(1358, 30);
    f->BtnExpClick();
    EXPECT_EQ(f->findChild<QFrame *>("BoxTop3")->width(), 140);
    EXPECT_EQ(alturas(), QList<int>({32, 32, 32, 120}));

    f->resize(900, 720);
    f->ListBox1->resize(892, 30);
    f->BtnExpClick();
    EXPECT_EQ(f->findChild<QFrame *>("BoxTop3")->width(), 140);
    // Each of the three guides grows by 18, from 32 to 50, and the layout holding them by the sum,
    // 54, from 120 to 174. A change to one height has to be carried into the other.
    EXPECT_EQ(alturas(), QList<int>({50, 50, 50, 174})) << "the buttons wrap";
    EXPECT_TRUE(f->findChild<QLabel *>("LbTop3")->isVisibleTo(f));
    EXPECT_EQ(f->RbLstPDM->text(), QStringLiteral("ou Desconhecidos"));

    f->BtnRedzClick();
    // The window is still 900 wide, yet the heights return to one row, because icon buttons of 30
    // fit where captions of 140 did not.
    EXPECT_EQ(f->findChild<QFrame *>("BoxTop3")->width(), 30);
    EXPECT_GT(f->findChild<QFrame *>("BoxTop27")->width(), 30 + f->EdtTur->width()) << "its icon and whole field";
    EXPECT_FALSE(f->findChild<QLabel *>("LbTop3")->isVisibleTo(f));
    EXPECT_EQ(f->RbLstNm->text(), QString());
    EXPECT_EQ(alturas(), QList<int>({32, 32, 32, 120}));
}

// Each caption of the expanded toolbar shows whole, on one row of buttons and on two.
TEST_F(FrmINITest, EveryToolbarCaptionFitsItsButton)
{
    TFrmINI *f = Abrir();
    // 1366 gives one row of buttons and 900 makes them wrap, so both arrangements are measured.
    for (int largura : {1366, 900}) {
        SCOPED_TRACE(largura);
        f->resize(largura, 720);
        f->ListBox1->resize(largura - 8, 30);
        f->BtnExpClick();
        QApplication::processEvents();
        QStringList cortadas;
        for (QLabel *l : f->findChildren<QLabel *>()) {
            if (!l->objectName().startsWith(QLatin1String("LbTop")) || !l->isVisibleTo(f))
                continue;
            const QRect area = l->contentsRect();
            const QFontMetrics fm(l->font());
            // Text wraps only between words, so a single word wider than the label is cut even
            // when the wrapped height fits. That is why the widest word is measured beside
            // heightForWidth.
            int maisLarga = 0;
            for (const QString &p : l->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                maisLarga = std::max(maisLarga, fm.horizontalAdvance(p));
            if (l->heightForWidth(area.width()) > area.height() || maisLarga > area.width())
                cortadas << QStringLiteral("%1 \"%2\" em %3x%4").arg(l->objectName(), l->text()).arg(area.width()).arg(area.height());
        }
        for (QRadioButton *r : {f->RbLstNm, f->RbLstPDM})
            if (r->sizeHint().width() > r->width() || r->geometry().right() > r->parentWidget()->contentsRect().right())
                cortadas << QStringLiteral("%1 \"%2\" em %3 px").arg(r->objectName(), r->text()).arg(r->width());
        // Failures are gathered and checked once per width, so one run names each cut caption with
        // its size.
        EXPECT_TRUE(cortadas.isEmpty()) << cortadas.join(QLatin1Char('\n')).toStdString();
        // Optional: with the variable naming a folder, a picture of each width is saved there for
        // a person to look at. Without it the test writes nothing.
        if (const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS"); !pasta.isEmpty())
            f->grab().save(QStringLiteral("%1/rastreador-%2.png").arg(pasta).arg(largura));
    }
}

// Put to icons in a narrow window (as beside the board), the toolbar shows its captions
// again when the window is widened; icons chosen in a wide window stay until it narrows.
TEST_F(FrmINITest, TheToolbarGetsItsCaptionsBackWhenWidened)
{
    TFrmINI *f = Abrir();
    QLabel *legenda = f->findChild<QLabel *>("LbTop3");
    ASSERT_TRUE(legenda);
    // Returns the width really obtained, since a minimum size could refuse the request. Asserting
    // on it keeps a refused resize from passing as a layout result.
    const auto larguraAgora = [f](int largura) {
        f->resize(largura, 720);
        QApplication::processEvents();
        return f->width();
    };
    ASSERT_EQ(larguraAgora(500), 500);
    f->BtnRedzClick();
    ASSERT_FALSE(legenda->isVisibleTo(f));
    ASSERT_EQ(larguraAgora(700), 700);
    EXPECT_FALSE(legenda->isVisibleTo(f)) << "too narrow for the captions yet";
    ASSERT_EQ(larguraAgora(1366), 1366);
    EXPECT_TRUE(legenda->isVisibleTo(f));
    // Just one of the two buttons is offered at a time: with captions showing, the one that
    // reduces them.
    EXPECT_TRUE(f->BtnRedz->isVisibleTo(f));
    EXPECT_FALSE(f->BtnExp->isVisibleTo(f));
    f->BtnRedzClick();
    // 1300 still has room for the captions, so this resize is no widening from a narrow window and
    // must not undo the choice.
    ASSERT_EQ(larguraAgora(1300), 1300);
    EXPECT_FALSE(legenda->isVisibleTo(f)) << "the user's choice in a wide window";
}

// The countdown field beside "Turnos" shows its "Qtd" whole in either theme and either
// toolbar: cut to "…" it passed for a button that did nothing.
TEST_F(FrmINITest, TheCountdownFieldShowsItsHintWhole)
{
    for (int tema : {1, 2}) {
        SCOPED_TRACE(tema);
        // Set before opening, and the tracker is closed at the end of each round, so that each
        // theme is measured on a fresh opening.
        Sessao().vTema = tema;
        TFrmINI *f = Abrir();
        for (bool expandido : {true, false}) {
            SCOPED_TRACE(expandido);
            expandido ? f->BtnExpClick() : f->BtnRedzClick();
            QApplication::processEvents();
            QLineEdit *e = f->EdtTur;
            ASSERT_EQ(e->placeholderText(), QStringLiteral("Qtd"));
            // The option is filled by hand because QLineEdit::initStyleOption is protected. It has
            // to describe the field as drawn, frame width included, or the style would report
            // another contents rectangle.
            QStyleOptionFrame o;
            o.initFrom(e);
            o.rect = e->rect();
            o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
            o.features = QStyleOptionFrame::None;
            // Text margins are set on the field and are unknown to the style, so they are taken
            // off the contents width separately.
            const QMargins m = e->textMargins();
            // Qt keeps 2 px either side of the text inside the contents.
            const int livre = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).width() - m.left() - m.right() - 4;
            EXPECT_GE(livre, QFontMetrics(e->font()).horizontalAdvance(QStringLiteral("Qtd")));
            EXPECT_GE(livre, QFontMetrics(e->font()).horizontalAdvance(QStringLiteral("999")));
            // Whole inside its toolbar box.
            const QRect caixa = e->parentWidget()->contentsRect();
            EXPECT_LE(e->geometry().right(), caixa.right());
        }
        Fechar();
    }
}

// Declared here because the test below uses it before its definition. The later unnamed namespace
// is the same one within this source file, so the two match.
void LimpaDialogo(TMensagem *dialogo);

TEST_F(FrmINITest, DiceModeAndOpeners)
{
    Guarda({{"Aria", "PDJ", "1", "18", "2", "Aria"}, {"Guarda", "TRP", "Tropa_1", "12", "1", "PDM_01"}}, 1);
    TFrmINI *f = Abrir();
    QStringList modos;
    // Stands in for the dice form and records the mode it would be opened with.
    VizinhosCombate().Rolagens = [&](const QString &m) { modos << m; };
    Sessao().vIniPendente = false;
    Seleciona(f, 2);
    f->BtnRolaClick();
    Seleciona(f, 1);
    f->BtnRolaClick();
    Sessao().vIniPendente = true;
    f->BtnRolaClick();
    f->grade.Limpa();
    f->BtnRolaClick();
    // In order: the troop in row 2 gives an attack, the player character in row 1 an empty mode, a
    // pending initiative wins over the selection, and an empty grid gives "Clima" even though the
    // initiative is still pending.
    EXPECT_EQ(modos, QStringList({"Ataque", "", "Iniciativas", "Clima"}));
    EXPECT_EQ(f->TRetorno->interval(), 60000) << "the opener holds the next poll a minute";
    f->TRetornoTimer();
    // A single tick ends the long pause, so polling is back to its short interval as soon as the
    // tracker's timer runs again.
    EXPECT_EQ(f->TRetorno->interval(), 500);
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));

    f->BtnFimClick();
    EXPECT_EQ(f->grade.Cell(ColunaGrade::Ind, 0), QStringLiteral("»"));
    EXPECT_EQ(test::Avisos(dialogo), QStringLiteral("Não Há um Combate iniciado para ser finalizado"));
    // Clears the message just read and sets FormReady, so that the checks after the missing opener
    // see only what that click did.
    dialogo->vFila.clear();
    dialogo->vExibindo = false;
    Sessao().FormReady = true;
    // An opener the start-up always sets, missing in a form built alone: the log names it
    // and the user meets nothing.
    f->BtnBonusClick();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O formulário de bônus do mestre")));
    EXPECT_TRUE(test::Avisos(dialogo).isEmpty()) << test::Avisos(dialogo).toStdString();
    EXPECT_TRUE(Sessao().FormReady) << "nothing opened, nothing blocked";
    LimpaDialogo(dialogo);
    // Empties one opener to get the same missing-link case for another button.
    Shell::Abridores().Quests = {};
    f->BtnQuestClick();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: As missões secundárias")));
    EXPECT_TRUE(test::Avisos(dialogo).isEmpty()) << test::Avisos(dialogo).toStdString();
    // The way back says what it does, not an arrow alone.
    EXPECT_EQ(f->BtnClose->text(), QStringLiteral("Voltar"));
    EXPECT_EQ(f->BtnClose->toolButtonStyle(), Qt::ToolButtonTextOnly);
}

}

namespace {

// The board while the tabletop is loaded: its tokens stored on the real server.
class QuadroServidor : public IQuadroVTT {
public:
    TTokensVTT tokens;
    // Commands to other players are recorded here as "addressee command" and not sent, so tests
    // can count them.
    QStringList enviados;
    bool Carregado() const override { return true; }
    TTokensVTT &Tokens() override { return tokens; }
    void EnviaCallBack(const QString &para, const QString &comando) override { enviados << para + ' ' + comando; }
};

// A rules browser that records each page it is asked to read as "id|name|type" and ignores the
// other requests.
class AbridorFalsoINI : public Descricoes::IAbridorDescricao {
public:
    QStringList lidos;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        lidos << id + '|' + nome + '|' + QString::number(tipo);
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
};

// The rules rows the builders read.
void RegrasDoCombate(BancoMemoria &banco)
{
    // Uses the program's real schema, so the builders' queries run against the same tables as in
    // use. ASSERT needs a function returning void and leaves only this one.
    QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    banco.ExecDD(QString::fromUtf8(schema.readAll()));
    // The ids must match the documents the tests store: creature entries there with ID 7 find this
    // Orc. Its reduction and type are separate columns, joined as "5/mágica" where the warband
    // panel shows them.
    banco.ExecDD(QStringLiteral("insert into classe (ID, CLASSE) values (1, 'Guerreiro');"
                                "insert into monstro (ID, MONSTRO, RM, RD, RD_TIPO, ESPACO, ALCANCE) values"
                                " (4, 'Humano', 0, '', '', '1,5', '1,5'), (7, 'Orc', 0, '5', 'mágica', '1,5', '1,5');"));
}

// Drops the message without answering it: the queue and the showing flag are reset and the window
// hidden, so no button's action runs and the next reading holds only new messages.
void LimpaDialogo(TMensagem *dialogo)
{
    dialogo->vFila.clear();
    dialogo->vExibindo = false;
    dialogo->hide();
}

// Initiative cells are text and can carry a sign, as in "+3". A cell that is no number gives -99,
// below the initiatives used here.
int IniDe(const TFrmINI *f, int linha)
{
    return TGradeIniciativa::Inteiro(f->grade.Cell(ColunaGrade::INI, linha), -99);
}

}

TEST_F(FrmINITest, TheMasterAddsCharactersAndACreatureToARunningCombat)
{
    BancoMemoria banco;
    RegrasDoCombate(banco);
    const std::string p1 = world->s(world->per1), p2 = world->s(world->per2), c = world->s(world->cmp);
    // The row's hit points differ from the document's on purpose, 25 against 30, so the token can
    // show which is current and which is the total.
    world->server.sql("UPDATE campanha.personagem SET RESUMO = 'NEP: 3 - Humano - Guerreiro 3', PV = '25' WHERE ID = " + p1);
    world->server.sql("UPDATE campanha.personagem SET RESUMO = 'NEP: 2 - Elfo - Mago 2', PV = '11' WHERE ID = " + p2);
    world->server.sql("DELETE FROM campanha.tokens");
    Guarda({{"Orc_Orc_1", "CRI", "1", "15", "1", "PDM_01"}}, 2,
           QStringLiteral("[PDJ]\r\nPDJ_%1=<NMU>Um</NMU><INI>3</INI><PV>30</PV><MM>4,0</MM>\r\n"
                          "PDJ_%2=<NMU>Dois</NMU><INI>-1</INI><PV>12</PV>\r\n\r\n"
                          "[Criaturas]\r\nCriaturas=2\r\nMON_2=<ID>7</ID><CRIA>Orc</CRIA><TIT>Orc</TIT><DV>1</DV>\r\n"
                          "RSM_2=<INI>2</INI><PV>6</PV><CA>13 T:10 S:13</CA>\r\n")
               .arg(QString::fromStdString(p1), QString::fromStdString(p2)));
    QuadroServidor quadro;
    // The hook returns the address of the local board, so the board has to be declared before the
    // tracker is used.
    VizinhosCombate().Quadro = [&quadro]() -> IQuadroVTT * { return &quadro; };
    TFrmINI *f = Abrir();
    ASSERT_EQ(f->LbTop10->text(), QStringLiteral("Próximo"));

    f->BtnPDJClick();
    for (int r : {0, 1}) {
        f->GridPDM->setCurrentCell(r, 1);
        f->GridPDMCellClick();
    }
    f->RbCRI->setChecked(true);
    ASSERT_EQ(Lista(f), QStringList({"Orc"}));
    f->GridPDM->setCurrentCell(0, 1);
    f->GridPDMCellClick();

    ASSERT_EQ(f->grade.Combatentes(), 4);
    // Compares neighbours instead of exact values: the list must stay in descending order after
    // each addition, whatever initiative the creature came in with.
    for (int r = 2; r <= 4; ++r)
        EXPECT_GE(IniDe(f, r - 1), IniDe(f, r)) << Nomes(f).join(',').toStdString();
    QStringList inis;
    for (int r = 1; r <= 4; ++r)
        if (f->grade.Cell(ColunaGrade::TP, r) == QLatin1String("PDJ"))
            inis << f->grade.Cell(ColunaGrade::INI, r);
    // Sorted as text, where "+" comes before "-", so the expected order is "+3" and then "-1"
    // wherever the two stand in the grid.
    inis.sort();
    EXPECT_EQ(inis, QStringList({"+3", "-1"})) << "player characters keep their modifier";
    EXPECT_TRUE(Nomes(f).contains(QStringLiteral("Aria (Um)")));
    // The stored combat already uses number 1, so the new creature gets 2.
    EXPECT_TRUE(Nomes(f).contains(QStringLiteral("Orc_2")));
    EXPECT_EQ(Comandos("|ALL|ON|"), 2);
    EXPECT_EQ(test::Avisos(dialogo), QString());

    // One token per new combatant, stored in the campaign's token rows.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.tokens WHERE ID_CMP = " + c), "3");
    // The space "1,5" of the rules is stored with a point, the hit points are the row's 25 over
    // the document's 30, and the token bears the character's name without the player's that the
    // grid adds.
    EXPECT_EQ(world->server.scalar("SELECT ESPACO || '#' || PV || '#' || NOME FROM campanha.tokens WHERE TPINI = 'PDJ_" +
                                   p1 + "'"),
              "1.5#25/30#Aria");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.tokens WHERE TPINI = 'CRI_2_02'"), "1");
    EXPECT_EQ(quadro.enviados.size(), 3);

    Fechar();
    const QString doc = QString::fromStdString(Guardado());
    EXPECT_TRUE(doc.contains(QStringLiteral("Personagens=4"))) << doc.toStdString();
}

TEST_F(FrmINITest, ANonPlayerCharacterAndATroopAgainstTheServer)
{
    BancoMemoria banco;
    RegrasDoCombate(banco);
    const std::string c = world->s(world->cmp), p1 = world->s(world->per1);
    world->server.sql("DELETE FROM campanha.tokens");
    world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME, RESUMO, PV, INICIATIVA) VALUES (" +
                      world->s(world->mestre) + ", " + c + ", 'PDM', 'Barão', 'NEP: 3 - Humano - Guerreiro 3', '17', 'x')");
    // The server assigns the id, and the document's PDJ_ key below has to carry the same one for
    // the character's summary to be found.
    const std::string pdm = world->server.scalar("SELECT ID FROM campanha.personagem WHERE NOME = 'Barão'");
    Guarda({}, 1,
           QStringLiteral("[PDJ]\r\nPDJ_%1=<INI>2</INI><PV>24</PV><CA>16 T:10 S:16</CA><MM>4,0</MM>\r\n\r\n"
                          "[Tropas]\r\nTropas=1\r\n\r\n[Tropa_1]\r\nMonstro=<ID>7</ID><CRIA>Orc</CRIA>"
                          "<CLA>Guerreiro</CLA><NV>1</NV><ND>1</ND>\r\nTropa=<NOME>Guarda</NOME><QTD>2</QTD>\r\n"
                          "TRP_1=<NOME>Grom</NOME><INI>1</INI><PV>12</PV><NV>2</NV>\r\n"
                          "TRP_2=<NOME>Urg</NOME><INI>0</INI><PV>9</PV><NV>1</NV>\r\n")
               .arg(QString::fromStdString(pdm)));
    QuadroServidor quadro;
    VizinhosCombate().Quadro = [&quadro]() -> IQuadroVTT * { return &quadro; };
    TFrmINI *f = Abrir();
    f->BtnPDMClick();
    ASSERT_EQ(Lista(f), QStringList({"Barão", "Guarda"}));
    // Both entries are clicked twice. The second round must add nothing: one character and two
    // troop members stay three combatants, with no message.
    for (int vez = 0; vez < 2; ++vez)
        for (int r : {0, 1}) {
            f->GridPDM->setCurrentCell(r, 1);
            f->GridPDMCellClick();
        }
    EXPECT_EQ(test::Avisos(dialogo), QString());
    ASSERT_EQ(Nomes(f), QStringList({"Barão_1", "Grom_Orc_2", "Urg_Orc_3"}));
    EXPECT_EQ(f->grade.Cell(ColunaGrade::PV, 1), QStringLiteral("17/24")) << "the server row's hit points";
    EXPECT_EQ(f->grade.Cell(ColunaGrade::NV, 1), QStringLiteral("NEP: 3 - Humano - Guerreiro 3"));
    // Class id and level taken from the summary: "Guerreiro 3" finds class 1 in the rules and
    // gives [1:3].
    EXPECT_EQ(f->grade.Cell(ColunaGrade::IdCla, 1), QStringLiteral("[1:3]"));
    // The member's own level 2 is shown, not the 1 that the troop's Monstro entry gives.
    EXPECT_EQ(f->grade.Cell(ColunaGrade::NV, 2), QStringLiteral("Guerreiro(NV: 2)(ND: 2)"));
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.tokens WHERE ID_CMP = " + c), "3");

    // "|RED|" once per listing, for this character's sheet and no other.
    EXPECT_EQ(Uteis::SendCallBack("R", "PDJ", QString::fromStdString(c), QString::fromStdString(p1), ""), QString());
    // Each read takes one command off the queue. The two clicks on this character left two, so the
    // third read comes back empty.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Uteis::SendCallBack("R", "PDJ", QString::fromStdString(c), QString::fromStdString(pdm), ""),
                  QStringLiteral("|RED|"));
    EXPECT_EQ(Uteis::SendCallBack("R", "PDJ", QString::fromStdString(c), QString::fromStdString(pdm), ""), QString());
}

TEST_F(FrmINITest, WarbandPanel)
{
    BancoMemoria banco;
    RegrasDoCombate(banco);
    Guarda({}, 1,
           QStringLiteral("[Criaturas]\r\nCriaturas=1\r\nMON_1=<ID>7</ID><CRIA>Orc</CRIA><TIT>Orc</TIT><DV>1</DV>\r\n"
                          "RSM_1=<INI>1</INI><PV>6</PV><CA>13 T:10 S:13</CA><FRT>3</FRT>\r\n"));
    QuadroServidor quadro;
    VizinhosCombate().Quadro = [&quadro]() -> IQuadroVTT * { return &quadro; };
    TFrmINI *f = Abrir();
    f->BtnPDMClick();
    f->RbCRI->setChecked(true);
    f->ChkBando->setChecked(true);
    // A band of zero units must be refused before anything joins the grid, so the combat is still
    // empty after the message.
    f->EdtQTD->setText(QStringLiteral("0"));
    f->GridPDM->setCurrentCell(0, 1);
    f->GridPDMCellClick();
    EXPECT_EQ(test::Avisos(dialogo), QStringLiteral("Defina a quantidade de unidades nesse Bando de Guerra!"));
    EXPECT_EQ(f->grade.Combatentes(), 0);
    LimpaDialogo(dialogo);

    f->EdtQTD->setText(QStringLiteral("10"));
    // Remembered so that the test can check that the list gets its height back when the panel
    // closes.
    const int alturaLista = f->LayGridPDM->maximumHeight();
    f->GridPDMCellClick();
    ASSERT_TRUE(f->pBando->isVisibleTo(f));
    EXPECT_LT(f->LayGridPDM->maximumHeight(), alturaLista) << "the panel takes its room from the list";
    EXPECT_EQ(f->LbGrupo->text(), QStringLiteral("Grupo_Orc_1"));
    EXPECT_EQ(f->BanCA->text(), QStringLiteral("13 T:10 S:13"));
    EXPECT_EQ(f->BanPV->text(), QStringLiteral("6"));
    EXPECT_EQ(f->BanRD->text(), QStringLiteral("5/mágica"));
    EXPECT_EQ(quadro.tokens.Tamanho(), 0) << "no token while the panel is open";
    f->GridPDMCellClick();
    EXPECT_EQ(f->grade.Combatentes(), 1) << "nothing else joins before the panel closes";

    // The leading "CA" breaks the expected format. The save must be refused with the panel left
    // open, so the typed values can be corrected.
    f->BanCA->setText(QStringLiteral("CA 17 T:12 S:14"));
    f->BtnSalvaBanClick();
    EXPECT_EQ(test::Avisos(dialogo), QStringLiteral("O formato da CA deve ser \"00 T:00 S:00\" !"));
    EXPECT_TRUE(f->pBando->isVisibleTo(f));
    LimpaDialogo(dialogo);

    f->BanCA->setText(QStringLiteral("17 T:12 S:14"));
    f->BanPV->setText(QStringLiteral("99"));
    f->BanSupRD->setChecked(true);
    f->BtnSalvaBanClick();
    EXPECT_FALSE(f->pBando->isVisibleTo(f));
    EXPECT_EQ(f->LayGridPDM->maximumHeight(), alturaLista);
    EXPECT_EQ(f->grade.Cell(ColunaGrade::Nome, 1), QStringLiteral("10~Orc_1"));
    // The band's hit points are those of one unit times the quantity: 99 for each of 10 units
    // gives 990, both current and total.
    EXPECT_EQ(f->grade.Cell(ColunaGrade::PV, 1), QStringLiteral("990/990"));
    // The quantity followed by "RD" for the box ticked above, so the grid row keeps the choice
    // after the panel has closed.
    EXPECT_EQ(f->grade.Cell(ColunaGrade::Bando, 1), QStringLiteral("10RD"));
    EXPECT_EQ(quadro.tokens.Tamanho(), 1);

    // The rules page: not available without the browser, page 310 with it.
    f->BtnInfBanClick();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O navegador de regras")));
    AbridorFalsoINI abridor;
    Descricoes::DefinirAbridor(&abridor);
    // Clicks the button itself and not its handler, which also checks that the two are connected.
    // The opener is cleared straight afterwards because it points to a local object.
    f->BtnInfBando->click();
    Descricoes::DefinirAbridor(nullptr);
    EXPECT_EQ(abridor.lidos, QStringList({"310|Bando de Guerra (Batalhas Campais)|12"}));
}
