// The tracker's notes and logs panel and the master's sends to the players, offscreen
// against a real tavro-server with a master and two players: the notes saved beside the
// house rules as stored, the closing and clearing questions, the read-only logs, and
// messages, notes, pictures and appearances as the players' queues and rows receive them.
#include "Avisos.h"
#include "BancoMemoria.h"
#include "PrintQt.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Anotacoes.h"
#include "Campanha.h"
#include "ColunasGrade.h"
#include "Comando.h"
#include "FrmINI.h"
#include "LinhaINI.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace C = ColunaGrade;

namespace {

// Each test seeds the campaign tables by SQL, opens the tracker form through the neighbour hook,
// calls its click handlers directly, and then compares what the dialog says with what the server
// rows and the players' queues hold. The session, the campaign data, the hooks and the document
// stores are shared by the whole process, so SetUp resets them before the form exists and TearDown
// destroys the form before undoing the rest. Tests that need combatants in the grid must store
// them with Guarda before Abrir. Reading a player's command takes it off the queue, so a second
// read shows whether anything else was sent.
class FrmININotasTest : public test::WorldSuite<FrmININotasTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::unique_ptr<BancoMemoria> banco;
    TMensagem *dialogo = nullptr;
    // Copy of the global hooks taken before SetUp replaces two of them; TearDown puts it back.
    TVizinhosCombate vizinhosAntes;
    // Ids kept as decimal text, because they are joined into SQL and passed as call arguments.
    std::string cmp, p1, p2;
    // Counts the calls to the Refresh hook, so a test can tell an accepted clearing (1) from a
    // declined one (0).
    int refreshes = 0;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        banco = std::make_unique<BancoMemoria>();
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco->ExecDD(QString::fromUtf8(schema.readAll()));
        Uteis::CreateStores();
        // Empties the documents, so nothing an earlier test stored can pass for data loaded by
        // this one.
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf, Uteis::Doc::Mst})
            Uteis::Store(d).limpa();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        cmp = world->s(world->cmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        Sessao().vID_CMP = QString::fromStdString(cmp);
        Sessao().vTema = 0;
        Campanha().vNomeCampanha = QStringLiteral("Campanha A");
        vizinhosAntes = VizinhosCombate();
        // The tracker's own poll would take the master's queued commands.
        VizinhosCombate().Retorno = [] {};
        // The lambda holds this fixture's address, so the hook must not outlive the test; TearDown
        // replaces it.
        VizinhosCombate().Refresh = [this] { ++refreshes; };
        CombateUi::LigarAbridores([] {});
        // Recebe returns the next queued command and one test counts the queued rows, so a
        // leftover from another test would be mistaken for a fresh send.
        world->server.sql("DELETE FROM campanha.callback");
        // The suite's world outlives a single test, so the columns these tests write go back to
        // NULL, which Coluna reports as "#".
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = NULL, ANOTACOES = NULL, TURNOS = NULL, LOG = NULL"
                          " WHERE ID = " + cmp);
        world->server.sql("UPDATE campanha.personagem SET NOTAS = NULL, INICIATIVA = NULL WHERE ID IN (" + p1 + ", " +
                          p2 + ")");
    }
    void TearDown() override
    {
        // The form goes first, while the hooks, the dialog and the database it was built with
        // still exist.
        CombateUi::Destruir();
        VizinhosCombate() = vizinhosAntes;
        VizinhosCampanha() = TVizinhosCampanha{};
        test::DesfazFormServidor(dialogo);
        banco.reset();
        world->server.sql("DELETE FROM campanha.callback");
    }

    TFrmINI *Abrir()
    {
        VizinhosCampanha().INI();
        TFrmINI *f = FrmINI;
        EXPECT_NE(f, nullptr);
        f->resize(1366, 720);
        // The two timer handlers are run by hand, so the form is laid out and filled on return
        // without waiting for the event loop.
        f->TShowTimer();
        f->TResizeTimer();
        return f;
    }
    // What the dialog shows and holds, with its line breaks as written.
    QString Visto() const { return test::Avisos(dialogo).replace(QLatin1Char('\n'), QLatin1Char('\r')); }
    // Answers every message on screen with its first button, in order; what they said.
    QString Responde()
    {
        // The text is taken before the first click, since answering a message removes it from the
        // dialog.
        const QString vistos = Visto();
        // The first button is also the "Sim" of a question, so this helper accepts any question
        // still pending; tests that mean "Não" click Btn03 themselves.
        while (dialogo->vExibindo)
            dialogo->Btn01Click();
        return vistos;
    }
    std::string q(const std::string &sql) const { return world->server.scalar(sql); }
    // A NULL column comes back as "#", which keeps a cleared column apart from one holding empty
    // text. The name is joined into the SQL as it stands, so it must be a real column name.
    std::string Coluna(const char *c) const
    {
        return q(std::string("SELECT COALESCE(") + c + ", '#') FROM campanha.campanha WHERE ID = " + cmp);
    }
    // What a player's copy fetches next for its character: the command read back.
    Canal::TComando Recebe(const std::string &token, const std::string &per)
    {
        const auto r = world->as(token)->ok("CallBack", {"R", "PDJ", cmp, per, ""});
        return Canal::TComando::Ler(Canal::RestauraBarras(QString::fromStdString(r.get<std::string>())));
    }
    // Leaves the whole text selected, because the send buttons work on the selection and not on
    // the memo's full content.
    static void Seleciona(TFrmINI *f, const QString &texto)
    {
        f->MemoLogs->setPlainText(texto);
        // textCursor() returns a copy: the selection made on it takes effect only once
        // setTextCursor hands it back.
        QTextCursor c = f->MemoLogs->textCursor();
        c.select(QTextCursor::Document);
        f->MemoLogs->setTextCursor(c);
    }
    static void Escolhe(QComboBox *cmb, const QString &nome)
    {
        // A name not in the list gives -1, which leaves the box without a selection and trips the
        // check below. That check ends only this helper, not the calling test.
        cmb->setCurrentIndex(cmb->findText(nome));
        ASSERT_GE(cmb->currentIndex(), 0) << nome.toStdString();
    }
    // Stores a tracker document with one line per combatant. Each entry must have five texts in
    // this order: name, type, id, label shown in place of the name, and picture address.
    void Guarda(const QList<QStringList> &linhas)
    {
        QString d = QStringLiteral("[Geral]\r\nSeguranca=Marcador de Segurança\r\n\r\n[Iniciativas]\r\nPersonagens=%1\r\n"
                                   "Turno=1\r\nvRodIni=False\r\n")
                        .arg(linhas.size());
        for (int i = 0; i < linhas.size(); ++i) {
            QStringList l(C::Total);
            l[C::Nome] = linhas[i][0];
            l[C::TP] = linhas[i][1];
            l[C::ID] = linhas[i][2];
            l[C::Desconhecido] = linhas[i][3];
            l[C::Imagem] = linhas[i][4];
            // Initiatives fall by one (20, 19, 18...), so an initiative sort keeps the list's
            // order and entry i stays on grid row i + 1, row 0 being the caption.
            l[C::INI] = QString::number(20 - i);
            l[C::PV] = QStringLiteral("10/10");
            l[C::CA] = QStringLiteral("14 T:11 S:13");
            l[C::INIs] = QStringLiteral("1");
            l[C::Aliados] = linhas[i][1] == QLatin1String("PDJ") ? QStringLiteral("Aliado") : QStringLiteral("Inimigo");
            l[C::IniRow] = QString::number(i + 1);
            l[C::Listar] = QStringLiteral("S");
            // Relies on the six ability columns being contiguous from FOR to CAR.
            for (int a = C::FOR; a <= C::CAR; ++a)
                l[a] = QStringLiteral("10");
            d += LinhaINI::Chave(i + 1) + QLatin1Char('=') + LinhaINI::Codifica(l) + QStringLiteral("\r\n");
        }
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + d.toStdString() + "' WHERE ID = " + cmp);
    }
    static void Mostra(TFrmINI *f, int linha)
    {
        // The row is made current before the click is reported, as the view does. The model index
        // takes row then column, while GridCellClick takes column then row.
        f->Grid->setCurrentIndex(f->grade.index(linha, C::Nome));
        f->GridCellClick(C::Nome, linha);
    }
};

}

TEST_F(FrmININotasTest, TheNotesSaveBesideTheRulesAsStoredAndClosingAsksAboutUnsavedOnes)
{
    // Rules and notes share one column, so saving either rewrites both; this test checks that
    // saving notes does not bring back outdated rules.
    world->server.sql("UPDATE campanha.campanha SET ANOTACOES = '" +
                      Uteis::MontaAnotacoes(QStringLiteral("regras velhas"), QStringLiteral("notas antigas")).toStdString() +
                      "' WHERE ID = " + cmp);
    Campanha().vRegras = QStringLiteral("regras velhas");
    Campanha().vNotas = QStringLiteral("notas antigas");
    TFrmINI *f = Abrir();
    f->BtnNotasClick();
    EXPECT_EQ(f->LbTitulo->text(), QStringLiteral("Anotações da Campanha"));
    EXPECT_EQ(f->MemoLogs->toPlainText(), QStringLiteral("notas antigas"));
    EXPECT_TRUE(f->LaybtnNotas->isVisibleTo(f));
    EXPECT_FALSE(f->Grid->isVisibleTo(f));
    EXPECT_FALSE(f->LayNotas->isEnabled());
    // The first number is the length of the text shown: "notas antigas" has 13 characters.
    EXPECT_EQ(f->LayNCar->text(), QStringLiteral("13/64987"));
    ASSERT_EQ(f->CmbSendTo->count(), 3);
    EXPECT_EQ(f->CmbSendTo->itemData(1).toLongLong(), world->per1) << "each entry keeps its character id";
    EXPECT_EQ(f->CmbSendTo->itemData(2).toLongLong(), world->per2);

    // The campaign form saves new house rules meanwhile.
    world->server.sql("UPDATE campanha.campanha SET ANOTACOES = '" +
                      Uteis::MontaAnotacoes(QStringLiteral("regras novas"), QStringLiteral("notas antigas")).toStdString() +
                      "' WHERE ID = " + cmp);
    f->MemoLogs->moveCursor(QTextCursor::End);
    // The typed text contains a closing tag, an ampersand and a line break, so it comes back equal
    // only if the stored format keeps them apart from its own markup.
    f->MemoLogs->insertPlainText(QStringLiteral("\r</NOTAS> & mais"));
    EXPECT_TRUE(f->LayNotas->isEnabled());
    EXPECT_EQ(f->LayNCar->text(),
              QString::number(f->MemoLogs->toPlainText().size()) + QStringLiteral("/4294967282"));
    // Read back from the editor because it turns the typed "\r" into its own line break; the
    // literal above would not compare equal.
    const QString notas = f->MemoLogs->toPlainText();

    // A refused save is shown and loses nothing: the panel stays with the text typed.
    Sessao().vToken = QString::fromStdString(world->tJog1);
    // With a player's token in the session, the server refuses the master's save, which produces
    // the failure this step needs.
    f->BtnFechaLogClick();
    EXPECT_EQ(Visto(), QStringLiteral("Suas alterações não foram salvas!\rSalvar antes de fechar?"));
    dialogo->Btn01Click();
    EXPECT_TRUE(Responde().startsWith(QStringLiteral("As anotações não foram salvas.")));
    EXPECT_TRUE(f->LayLogs->isVisibleTo(f));
    EXPECT_TRUE(f->LayNotas->isEnabled());
    // The copy in memory must change only after the server accepts the save, or it would disagree
    // with the stored row.
    EXPECT_EQ(Campanha().vNotas, QStringLiteral("notas antigas"));

    // The master's token is back and the text still counts as unsaved, so closing asks again and
    // "Sim" now succeeds.
    Sessao().vToken = QString::fromStdString(world->tMestre);
    f->BtnFechaLogClick();
    dialogo->Btn01Click(); // "Sim"
    EXPECT_EQ(Responde(), QStringLiteral("Anotações salvas"));
    EXPECT_FALSE(f->LayLogs->isVisibleTo(f));
    EXPECT_TRUE(f->Grid->isVisibleTo(f));
    const Uteis::TAnotacoes guardadas = Uteis::LerAnotacoes(QString::fromStdString(Coluna("ANOTACOES")));
    // The copy in memory was set to "regras velhas", so finding "regras novas" shows the save kept
    // the rules from the stored row and replaced only the notes.
    EXPECT_EQ(guardadas.regras, QStringLiteral("regras novas"));
    EXPECT_EQ(guardadas.notas, notas);

    // "Não" closes without saving; the next opening shows the notes last saved.
    f->BtnNotasClick();
    f->MemoLogs->insertPlainText(QStringLiteral("rascunho"));
    f->BtnCloseClick(); // the tracker's own close asks too
    EXPECT_EQ(Visto(), QStringLiteral("Suas alterações não foram salvas!\rSalvar antes de fechar?"));
    dialogo->Btn03Click();
    EXPECT_FALSE(f->LayLogs->isVisibleTo(f));
    EXPECT_TRUE(f->isVisible()) << "the first close only closes the panel";
    f->BtnNotasClick();
    EXPECT_EQ(f->MemoLogs->toPlainText(), notas);
    EXPECT_EQ(Uteis::LerAnotacoes(QString::fromStdString(Coluna("ANOTACOES"))).notas, notas);
}

TEST_F(FrmININotasTest, LogsAreReadOnlyAndClearedOnlyAfterSim)
{
    world->server.sql("UPDATE campanha.campanha SET TURNOS = 'A <PDJ>b</PDJ> C <MST>d</MST> E', LOG = 'ficha 1'"
                      " WHERE ID = " + cmp);
    TFrmINI *f = Abrir();
    f->BtnLogsClick();
    EXPECT_EQ(f->LbTitulo->text(), QStringLiteral("Logs dos Turnos"));
    // The PDJ block disappears with its text, leaving the two spaces around it, while the MST
    // block loses only its tags: "A  C d E", 8 characters.
    EXPECT_EQ(f->MemoLogs->toPlainText(), QStringLiteral("A  C d E"));
    EXPECT_EQ(f->LayNCar->text(), QStringLiteral("8/60000"));
    EXPECT_FALSE(f->LaybtnNotas->isVisibleTo(f));
    EXPECT_TRUE(f->LayBtnLogs->isVisibleTo(f));
    // Typing into it changes nothing, and closing neither asks nor stores.
    f->MemoLogs->setFocus();
    QTest::keyClicks(f->MemoLogs, QStringLiteral("apagado?"));
    QTest::keyClick(f->MemoLogs, Qt::Key_Backspace);
    EXPECT_EQ(f->MemoLogs->toPlainText(), QStringLiteral("A  C d E"));
    f->BtnFechaLogClick();
    EXPECT_EQ(Visto(), QString());
    EXPECT_FALSE(f->LayLogs->isVisibleTo(f));
    // The stored log still has its tags, so the reduced text on screen was not written back over
    // it.
    EXPECT_EQ(Coluna("TURNOS"), "A <PDJ>b</PDJ> C <MST>d</MST> E");

    f->BtnLogsClick();
    f->BtnDelLogClick();
    EXPECT_EQ(Visto(), QStringLiteral("Confirma Limpar permanentemente todo o histórico de Combates e Ações?"));
    dialogo->Btn03Click(); // "Não"
    EXPECT_EQ(Coluna("TURNOS"), "A <PDJ>b</PDJ> C <MST>d</MST> E");
    EXPECT_EQ(refreshes, 0);
    f->BtnDelLogClick();
    dialogo->Btn01Click(); // "Sim"
    EXPECT_EQ(Coluna("TURNOS"), "#");
    // Clearing the turn log must leave the sheet log alone, although both use the same panel and
    // button.
    EXPECT_EQ(Coluna("LOG"), "ficha 1");
    EXPECT_TRUE(f->MemoLogs->toPlainText().isEmpty());
    EXPECT_EQ(refreshes, 1);

    f->BtnLogPerClick();
    EXPECT_EQ(f->MemoLogs->toPlainText(), QStringLiteral("ficha 1"));
    EXPECT_TRUE(f->MemoLogs->isReadOnly());
    // The same button now asks about the sheets and clears LOG: it acts on whichever log is open.
    f->BtnDelLogClick();
    EXPECT_EQ(Visto(), QStringLiteral("Confirma Limpar permanentemente todo o histórico das Fichas?"));
    dialogo->Btn01Click();
    EXPECT_EQ(Coluna("LOG"), "#");
}

TEST_F(FrmININotasTest, MessagesArriveWholeToOneAndToAll)
{
    TFrmINI *f = Abrir();
    f->BtnNotasClick();
    // Exactly at the limit, 489 letters plus a bar. The bar also separates a command's fields, so
    // getting it back as the last character shows it was not taken for a separator.
    const QString t490 = QString(489, QLatin1Char('x')) + QLatin1Char('|');
    Seleciona(f, t490);
    Escolhe(f->CmbSendTo, QStringLiteral("Aria"));
    f->BtnSendToClick();
    EXPECT_EQ(Responde(), QStringLiteral("Mensagem enviada para Aria"));
    Canal::TComando c = Recebe(world->tJog1, p1);
    EXPECT_EQ(c.Palavras(), QStringList({"MSG", t490}));
    EXPECT_TRUE(Recebe(world->tJog2, p2).Vazio());

    Escolhe(f->CmbSendTo, QStringLiteral("Todos"));
    f->BtnSendToClick();
    EXPECT_EQ(Responde(), QStringLiteral("Mensagem enviada para todos"));
    for (const auto &[token, per] : {std::pair{world->tJog1, p1}, std::pair{world->tJog2, p2}}) {
        EXPECT_EQ(Recebe(token, per).Palavras(), QStringList({"ALL", "MSG", t490}));
        EXPECT_TRUE(Recebe(token, per).Vazio()) << "exactly one command";
    }

    // One character more makes 491, the first length refused.
    Seleciona(f, t490 + QLatin1Char('y'));
    f->BtnSendToClick();
    EXPECT_EQ(Responde(), QStringLiteral("A Mensagem não pode ser maior que 490 Caracteres\rAtual: 491"));
    // A selection of spaces alone is treated as no selection.
    Seleciona(f, QStringLiteral("   "));
    f->BtnSendToClick();
    EXPECT_EQ(Responde(), QStringLiteral("Selecione o trecho que deseja enviar!"));
    // The earlier commands were already fetched, so a count of 0 means neither refused send queued
    // anything.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.callback WHERE DEST = 'PDJ'"), "0");
}

TEST_F(FrmININotasTest, NotesReachThePlayersRowsAndAFullOneIsRefusedWithTheRoomLeft)
{
    world->server.sql("UPDATE campanha.personagem SET NOTAS = 'minhas' WHERE ID = " + p1);
    TFrmINI *f = Abrir();
    f->BtnNotasClick();
    Seleciona(f, QStringLiteral("O mapa está no baú"));
    Escolhe(f->CmbSendTo, QStringLiteral("Todos"));
    f->BtnNotaClick();
    EXPECT_EQ(Responde(), QStringLiteral("Anotação enviada para todos"));
    // A note is appended after a line break: "minhas" is kept for Aria, while the other player's
    // NULL notes become a text that starts with the break.
    EXPECT_EQ(q("SELECT NOTAS FROM campanha.personagem WHERE ID = " + p1), "minhas\rO mapa está no baú");
    EXPECT_EQ(q("SELECT NOTAS FROM campanha.personagem WHERE ID = " + p2), "\rO mapa está no baú");
    // The master's copy still reads nothing of them.
    EXPECT_FALSE(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("NOTAS"),
                                   QStringLiteral("ID = ") + QString::fromStdString(p1), QString())
                     .contains(QStringLiteral("mapa")));

    // With 65490 characters stored, the 20-character note does not fit. The warning must name the
    // player and say that 9 more would, and the unchanged length shows that no part of it was
    // appended.
    world->server.sql("UPDATE campanha.personagem SET NOTAS = '" + std::string(65490, 'n') + "' WHERE ID = " + p1);
    Seleciona(f, QString(20, QLatin1Char('a')));
    Escolhe(f->CmbSendTo, QStringLiteral("Aria"));
    f->BtnNotaClick();
    const QString aviso = Responde();
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("A anotação não foi enviada para:\rAria: "))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("cabem mais 9"))) << aviso.toStdString();
    EXPECT_EQ(q("SELECT length(NOTAS) FROM campanha.personagem WHERE ID = " + p1), "65490");
}

TEST_F(FrmININotasTest, PicturesAndAppearancesFollowTheChainAndTheNamingOption)
{
    // Guarda gives Aria no picture in the grid, so the address sent for her has to come from this
    // column of her character row.
    world->server.sql("UPDATE campanha.personagem SET INICIATIVA = 'https://img.example/aria.png' WHERE ID = " + p1);
    // A non-player character of the campaign without any picture.
    const QString sombra = QString::number(world->server.insert(
        "INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->mestre) + ", " + cmp +
        ", 'PDM', 'Sombra')"));
    // One row per case: a player with a picture on the server, a creature with its own address, a
    // character with none at all, and an address that is neither http nor https.
    Guarda({{"Aria", "PDJ", QString::fromStdString(p1), "Aria", ""},
            {"Orc_Orc_1", "CRI", "0", "PDM_01", "https://img.example/orc.png?a=1&b=2"},
            {"Sombra", "PDM", sombra, "PDM_02", ""},
            {"Espelho", "CRI", "0", "PDM_03", "file:///etc/passwd"}});
    TFrmINI *f = Abrir();
    // Switching the pictures on again lists the players for the picture tools.
    f->ChkImgs->setChecked(false);
    EXPECT_FALSE(f->LayImgs->isVisibleTo(f));
    f->ChkImgs->setChecked(true);
    ASSERT_EQ(f->CmbImgs->count(), 3);
    // Selects the grid row first, since the button sends the picture of the combatant on show,
    // then picks who receives it and returns what the dialog said.
    const auto imagemPara = [&](int linha, const QString &quem) {
        Mostra(f, linha);
        Escolhe(f->CmbImgs, quem);
        f->BtnSendImgClick();
        return Responde();
    };
    EXPECT_EQ(imagemPara(1, QStringLiteral("Bran")), QStringLiteral("Imagem enviada para Bran"));
    // A command for one player starts with that character's id, where one for everybody starts
    // with "ALL"; the last field is the title shown with the picture.
    EXPECT_EQ(Recebe(world->tJog2, p2).Palavras(),
              QStringList({QString::fromStdString(p2), "LNK", "https://img.example/aria.png", "APP", "TIT", "Aria"}));

    // With this option the title is the creature's label, "PDM_01", so players do not learn its
    // real name; RbLstNm below sends "Orc_Orc_1" instead.
    f->RbLstPDM->setChecked(true);
    EXPECT_EQ(imagemPara(2, QStringLiteral("Todos")), QStringLiteral("Imagem enviada para todos"));
    for (const auto &[token, per] : {std::pair{world->tJog1, p1}, std::pair{world->tJog2, p2}})
        EXPECT_EQ(Recebe(token, per).Palavras(),
                  QStringList({"ALL", "LNK", "https://img.example/orc.png?a=1&b=2", "APP", "TIT", "PDM_01"}));
    f->RbLstNm->setChecked(true);
    imagemPara(2, QStringLiteral("Aria"));
    // Field 5, counting from 0, is the title: id, LNK, address, APP, TIT, name.
    EXPECT_EQ(Recebe(world->tJog1, p1).Campo(5), QStringLiteral("Orc_Orc_1"));

    EXPECT_EQ(imagemPara(3, QStringLiteral("Todos")), QStringLiteral("Não há uma Imagem definida para essa Criatura"));
    EXPECT_EQ(imagemPara(4, QStringLiteral("Todos")),
              QStringLiteral("A Imagem dessa Criatura não tem um endereço http ou https válido."));
    EXPECT_TRUE(Recebe(world->tJog1, p1).Vazio());

    // Appearances: one the name already holds is none.
    Mostra(f, 2);
    const int orc = 2;
    // Without its outer spaces the appearance is just "Orc", which "Orc_Orc_1" already tells the
    // players, so nothing is sent.
    f->grade.SetCell(C::QrMonstro, orc, QStringLiteral("<MONSTRO>Orc</MONSTRO><IDENTIFICAR> Orc </IDENTIFICAR>"));
    f->BtnSendApClick();
    EXPECT_EQ(Responde(), QStringLiteral("Não há uma Aparência definida para essa Criatura"));
    f->grade.SetCell(C::QrMonstro, orc,
                     QStringLiteral("<MONSTRO>Orc</MONSTRO><IDENTIFICAR>Um brutamontes | verde</IDENTIFICAR>"));
    Escolhe(f->CmbImgs, QStringLiteral("Todos"));
    f->BtnSendApClick();
    EXPECT_EQ(Responde(), QStringLiteral("Aparência enviada para todos"));
    EXPECT_EQ(Recebe(world->tJog2, p2).Palavras(), QStringList({"ALL", "MSG", "Um brutamontes | verde"}));
    // SetUp resets columns but does not delete characters, so the one inserted here must be
    // removed or later tests would find it in the campaign.
    world->server.sql("DELETE FROM campanha.personagem WHERE TP = 'PDM'");
}
