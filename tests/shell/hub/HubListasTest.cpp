// The hub's lists driven offscreen against a real tavro-server on a free loopback port
// with a fresh data folder. Skipped when the server has not been built in this tree.

#include "Trace.h"
#include "Abertos.h"
#include "Abridores.h"
#include "Consulta.h"
#include "Espera.h"
#include "FrmInter.h"
#include "FrmModulo.h"
#include "HubListas.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include "ArtefatoFaltando.h"
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Conta {
    QString email, id;
};

class HubListas : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the process goes before the two folders it and
    // the client use. Keep the folders declared first.
    QTemporaryDir dados, pasta;
    QProcess proc;
    QWidget *janela = nullptr;
    THubListas *hub = nullptr;

    static QString binario() { return QStringLiteral(TAVRO_BINARY_DIR "/server/tavro-server"); }

    void SetUp() override
    {
        if (!QFile::exists(binario())) {
            ArtefatoFaltando("tavro-server");
            GTEST_SKIP() << "tavro-server not built";
        }
        QFile conf(dados.filePath("tavro-server.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        // Low Argon2 settings keep password hashing cheap, since every test makes three accounts
        // and signs in again. The file is written before the first account command, which works on
        // the same folder.
        conf.write("argon2_ops = 1\nargon2_mem = 8192\n");
        conf.close();
        proc.setProgram(binario());
        // Port 0 lets the system pick a free port. The number chosen is known only from the line
        // the server prints, which is read below.
        proc.setArguments({"--data-dir", dados.path(), "--port", "0"});
        // Accounts first: the server reads them from its data folder.
        novaConta("ana@exemplo.com", "Ana", 0);
        novaConta("bia@exemplo.com", "Bia", 0);
        novaConta("adm@exemplo.com", "Adm", 5);
        proc.start();
        ASSERT_TRUE(proc.waitForStarted());
        QByteArray saida;
        // Output can arrive in pieces, so reading goes on until a whole line is in. If a minute
        // passes with no output or the server exits, the loop ends and the prefix check below
        // fails.
        while (!saida.contains('\n') && proc.waitForReadyRead(60000))
            saida += proc.readAllStandardOutput();
        const QByteArray prefixo = "listening on 127.0.0.1:";
        ASSERT_TRUE(saida.startsWith(prefixo)) << saida.toStdString();

        TSessao &s = Sessao();
        // What follows the prefix is the port and a line end: "40123\n" is trimmed to 40123 and
        // joined to the address.
        s.vServidor = "http://127.0.0.1:" + QString::fromLatin1(saida.mid(prefixo.size()).trimmed());
        // vPasta ends in a slash and PastaBanco doesn't, though both name the same folder. Keep
        // the two forms apart when changing either.
        s.vPasta = pasta.path() + '/';
        s.vPlataforma = "Linux";
        s.vTema = 2;
        TFrmModulo::PastaBanco() = pasta.path();
        // Runs before Uteis::Modulo(), so the local database file already exists with this table.
        // The test that purges leftovers fills it.
        exec("create table beneficios (ID integer primary key, ID_PM text, ID_CMP integer);");
        Uteis::Modulo();
        // Every server starts from an empty folder and its ids repeat between tests, so a lookup
        // kept from an earlier test could answer with another test's row.
        Uteis::LimpaCacheLookup();
        Mensagem = new TMensagem;

        janela = new QWidget;
        hub = new THubListas(janela);
        hub->resize(700, 500);
        janela->resize(700, 500);
        janela->show();
    }

    // GoogleTest calls this after a skipped or failed SetUp too, so each step has to cope with
    // things that were not made: deleting a null pointer does nothing, and the server is stopped
    // only if it runs.
    void TearDown() override
    {
        // The hub was made with this window as its parent and goes with it, so it has no delete of
        // its own.
        delete janela;
        delete Mensagem;
        Mensagem = nullptr;
        // The openers and the AbrirPersonagem hook hold lambdas that refer to locals of the
        // finished test, so both are cleared.
        Shell::Abridores() = {};
        TFrmInter::Ganchos().AbrirPersonagem = nullptr;
        if (proc.state() != QProcess::NotRunning) {
            // Asks the server to end and gives it up to five seconds, so that it lets go of its
            // files before the data folder is removed.
            proc.terminate();
            proc.waitForFinished(5000);
        }
        // The module served this test's server and folder. The next SetUp names others, so it must
        // not be carried over.
        delete FrmModulo;
        FrmModulo = nullptr;
        TFrmModulo::PastaBanco().clear();
        TSessao &s = Sessao();
        // The session outlives the fixture, and this token and these ids mean nothing to the next
        // test's server.
        s.vToken.clear();
        s.vID_USU.clear();
        s.vAcesso = 0;
        s.vID_CMP.clear();
        s.vID_PER.clear();
        s.vID_CMPConvite.clear();
        s.vID_Convite.clear();
        s.vPasta.clear();
        s.vPlataforma.clear();
        s.vPerNovo = false;
        s.vMestre = false;
        s.vMontagemManual = false;
        s.vTema = 1;
    }

    // Adds an account with the server's own command line, before the server itself is started. The
    // password travels in a file, which is closed first so that its text is on disk when the
    // command reads it. All accounts share the password that entra uses.
    void novaConta(const char *email, const char *nome, int acesso)
    {
        QFile senha(dados.filePath("senha"));
        ASSERT_TRUE(senha.open(QIODevice::WriteOnly));
        senha.write("segredo1");
        senha.close();
        QProcess conta;
        conta.start(binario(), {"account", "add", "--email", email, "--name", nome, "--password-file", senha.fileName(),
                                "--access", QString::number(acesso), "--data-dir", dados.path()});
        ASSERT_TRUE(conta.waitForFinished(60000));
        ASSERT_EQ(conta.exitCode(), 0) << conta.readAllStandardError().toStdString();
    }

    // Signs in and makes this user the session's.
    QString entra(const QString &email, int acesso = 0)
    {
        // The reply is tagged text from which the token and the user's id are taken. The access
        // level is not read from it: the caller passes it, and it has to agree with the level
        // given to novaConta. A later call replaces the user, which is how tests prepare rows as
        // one person and then act as another.
        const QString r = FrmModulo->MetodosClient()->Entrar(email, "segredo1");
        Sessao().vToken = Uteis::GetTag(r, "TOKEN");
        Sessao().vID_USU = Uteis::GetTag(r, "ID");
        Sessao().vUsuario = email.section('@', 0, 0);
        Sessao().vAcesso = acesso;
        EXPECT_FALSE(Sessao().vID_USU.isEmpty());
        return Sessao().vID_USU;
    }

    // Runs SQL straight on the client's local database through a connection of its own, closed
    // again at once. The file is an SQLite database in spite of its extension, and opening it
    // creates it when it isn't there.
    void exec(const char *sql)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(pasta.filePath("dd.dll").toUtf8().constData(), &db), SQLITE_OK);
        char *erro = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &erro), SQLITE_OK) << (erro ? erro : "");
        sqlite3_free(erro);
        sqlite3_close(db);
    }

    // Id "0" asks for a new row, and the number returned is used by the tests as that row's id.
    // Passing an existing id instead changes that row. Names in campos and entries in valores pair
    // up by position, so both need the same order and length.
    static int salva(const char *tabela, const QString &campos, const QStringList &valores)
    {
        return Uteis::ServerSave("campanha", tabela, "0", campos, valores);
    }
    // Reads one column of one row as text. The zero before the id does no harm in SQL: id 12
    // becomes "ID = 012", which is 12. A column that was never filled comes back as an empty
    // string, and some tests rely on that.
    static QString campo(const char *tabela, const QString &coluna, int id)
    {
        return Uteis::GetTag(Uteis::SelectRows("campanha", tabela, coluna, "ID = 0" + QString::number(id), ""), coluna);
    }

    // An entry's text is its name and further fields joined by "\r", so the part before the first
    // "\r" is the name. The names keep the order on screen, so comparing them checks the sorting
    // as well.
    QStringList nomesListados() const
    {
        QStringList nomes;
        for (int i = 0; i < hub->lbGrid->count(); ++i)
            nomes << hub->lbGrid->item(i)->data(THubListas::PapelTexto).toString().section('\r', 0, 0);
        return nomes;
    }
    // Gives null when the id isn't listed. Callers hand the result straight to the click method,
    // so the character must be on the list by then.
    QListWidgetItem *itemDe(int id) const
    {
        for (int i = 0; i < hub->lbGrid->count(); ++i)
            if (hub->lbGrid->item(i)->data(THubListas::PapelID).toString() == QString::number(id))
                return hub->lbGrid->item(i);
        return nullptr;
    }
    // Reads the label whether or not the dialog is showing. A test that needs it on screen has to
    // check isVisible as well.
    QString aviso() const { return Mensagem->LbPergunta->text(); }
};

}

TEST_F(HubListas, CampaignsInNameOrderCutTo50WithTheCalloutOnlyWhenEmpty)
{
    entra("bia@exemplo.com");
    // Bia's campaign is there to be left out: the count of 0 for Ana further down shows that the
    // list is limited to the session's user.
    salva("campanha", "ID_USU,NOME", {Sessao().vID_USU, "De outra pessoa"});
    const QString ana = entra("ana@exemplo.com");

    hub->BtnCampClick();
    EXPECT_EQ(hub->Modo(), 'C');
    EXPECT_EQ(hub->LbListar->text(), "Minhas Campanhas");
    EXPECT_EQ(hub->LbNovo->text(), "Nova Campanha");
    EXPECT_EQ(hub->Paginas->currentWidget(), hub->TabListar);
    EXPECT_EQ(hub->lbGrid->count(), 0);
    EXPECT_TRUE(hub->Tutorial->isVisible());
    EXPECT_EQ(hub->Tutorial->text(), "Antes de começar\nAssista ao TUTORIAL\ne não tenha dúvidas!");
    // Shown before the page was first laid out, the callout once sat on the back button.
    ESPERA_QUE(!hub->Tutorial->geometry().intersects(hub->BtnReturn2->geometry()) &&
                   hub->Tutorial->y() > hub->LayAdd->geometry().bottom(),
               5000);

    // 5 + 55 = 60, ten over the limit, so the listed name is "Alfa " followed by 45 of the x's.
    const QString longo = QString("Alfa ") + QString(55, 'x'); // 60 characters
    salva("campanha", "ID_USU,NOME,RESUMO,OUTROS", {ana, "Beta", "Resumo <b>B</b>", "Outros B"});
    // Saved after "Beta" but expected before it, so the order of saving can't pass for name order.
    // The 70-letter summary must also lose 20.
    salva("campanha", "ID_USU,NOME,RESUMO,OUTROS", {ana, longo, QString(70, 'r'), "Outros A"});
    hub->ListaCP();
    EXPECT_FALSE(hub->Tutorial->isVisible());
    ASSERT_EQ(hub->lbGrid->count(), 2);
    EXPECT_EQ(nomesListados(), QStringList({longo.left(50), "Beta"}));

    QListWidgetItem *primeiro = hub->lbGrid->item(0);
    // The parts stand as name, OUTROS, summary, which differs from the order of the saved columns.
    // Code that splits this text relies on those positions.
    EXPECT_EQ(primeiro->data(THubListas::PapelTexto).toString(),
              longo.left(50) + "\rOutros A\r" + QString(50, 'r'));
    QWidget *caixa = hub->lbGrid->itemWidget(primeiro);
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->property("NOME").toString(), longo.left(50));
    EXPECT_EQ(caixa->property("RESUMO").toString().size(), 50);
    EXPECT_EQ(primeiro->sizeHint().height(), 66);
    // Markup in a summary is shown as typed.
    const QList<QLabel *> rotulos = hub->lbGrid->itemWidget(hub->lbGrid->item(1))->findChildren<QLabel *>();
    ASSERT_EQ(rotulos.size(), 3);
    // The summary is picked by its place among the row's labels, so adding or reordering labels in
    // the row breaks this check.
    EXPECT_EQ(rotulos[2]->text(), "Resumo <b>B</b>");
    // Left at its default, a QLabel guesses the format and would turn the tags into bold type.
    EXPECT_EQ(rotulos[2]->textFormat(), Qt::PlainText);

    hub->BtnReturnClick();
    EXPECT_EQ(hub->Paginas->currentWidget(), hub->TabMenu);
}

TEST_F(HubListas, CharactersAndTheAdministratorsIdField)
{
    entra("bia@exemplo.com");
    // Another user's character, out of the administrator's own list until its id is typed.
    const int alheio = salva("personagem", "ID_USU,TP,NOME", {Sessao().vID_USU, "PDJ", "Zed de Bia"});
    const QString adm = entra("adm@exemplo.com", 5);
    const int meu = salva("personagem", "ID_USU,TP,NOME", {adm, "PDJ", "Meu"});
    // The same owner but type PDM. It must stay out of the list, which shows PDJ characters.
    salva("personagem", "ID_USU,TP,NOME", {adm, "PDM", "Capanga"});

    hub->BtnPersonaClick();
    EXPECT_EQ(hub->Modo(), 'P');
    EXPECT_EQ(hub->LbListar->text(), "Meus Personagens");
    EXPECT_EQ(nomesListados(), QStringList({"Meu"}));
    EXPECT_TRUE(hub->EdtID_Per->isVisible());
    EXPECT_FALSE(hub->CHkManu->isVisible()); // only on Android

    // Digits only: anything else never reaches the query.
    QTest::keyClicks(hub->EdtID_Per, QString::number(alheio) + " or 1=1");
    // With id 1, the typed "1 or 1=1" loses its letters, spaces and "=", and the two remaining
    // ones follow the id: "111".
    EXPECT_EQ(hub->EdtID_Per->text(), QString::number(alheio) + "11");
    hub->EdtID_Per->setText(QString::number(alheio));
    // Stands for leaving the field, which lists again with the typed character added to the user's
    // own.
    hub->EdtID_PerExit();
    EXPECT_EQ(nomesListados(), QStringList({"Meu", "Zed de Bia"}));

    // Without the character form the entry opens nothing and says so.
    Sessao().vID_PER = "77";
    hub->ListBoxItem1Click(itemDe(alheio));
    // 77 is a marker no listed character has. Finding it untouched shows that the click stopped
    // before choosing the character.
    EXPECT_EQ(Sessao().vID_PER, "77");
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: A ficha de personagem")));

    int aberturas = 0;
    // The character window opens modally: the hub is off the screen before, never after
    // it (by then the character may be closed and the hub shown again).
    bool hubNaAbertura = true;
    TFrmInter::Ganchos().AbrirPersonagem = [&] {
        ++aberturas;
        hubNaAbertura = janela->isVisible();
    };
    // Filled beforehand, so that finding it empty afterwards shows that opening a character clears
    // what was pending for the last one.
    Sessao().vPendentes = {{"Esquiva", "1", ""}};
    hub->ListBoxItem1Click(itemDe(alheio));
    EXPECT_EQ(aberturas, 1);
    EXPECT_FALSE(hubNaAbertura);
    EXPECT_EQ(Sessao().vID_PER, QString::number(alheio));
    // The character is Bia's, so it opens with vMestre on. The user's own character, opened
    // further down, turns it off.
    EXPECT_TRUE(Sessao().vMestre);
    EXPECT_TRUE(Sessao().vPendentes.isEmpty());
    EXPECT_FALSE(Sessao().FormReady);
    EXPECT_FALSE(janela->isVisible());

    // Opening a character forgets the one remembered in Config.ini.
    EXPECT_EQ(Uteis::IniFileOp("Config", "L", "Per", "ID", "nada"), "");
    EXPECT_FALSE(Sessao().vMontagemManual);

    // "Montagem Manual" exists on Android only; ticked, the character is assembled by hand.
    janela->show();
    Sessao().vPlataforma = "Android";
    // The box is shown or hidden while listing, so a change of platform needs a new listing to
    // take effect.
    hub->ListaCP();
    EXPECT_TRUE(hub->CHkManu->isVisible());
    hub->CHkManu->setChecked(true);
    hub->ListBoxItem1Click(itemDe(meu));
    EXPECT_EQ(Sessao().vID_PER, QString::number(meu));
    EXPECT_FALSE(Sessao().vMestre);
    EXPECT_TRUE(Sessao().vMontagemManual);
    Sessao().vPlataforma = "Linux";

    // An ordinary user's typed id is not used.
    Sessao().vAcesso = 0;
    // The test leaves the id typed earlier in the field. With access 0 the field is hidden and
    // Bia's character must drop out of the list.
    hub->ListaCP();
    EXPECT_FALSE(hub->EdtID_Per->isVisible());
    EXPECT_EQ(nomesListados(), QStringList({"Meu"}));
}

TEST_F(HubListas, NewCharacterByNameStripsQuotesAndPurgesLeftovers)
{
    const QString ana = entra("ana@exemplo.com");
    const int cmp = salva("campanha", "ID_USU,NOME", {ana, "Mesa"});
    const int antes = salva("personagem", "ID_USU,TP,NOME", {ana, "PDJ", "Primeiro"});
    // Character ids run on by one: on a fresh server "Primeiro" gets 1 and the next gets 2. All
    // the leftovers below are planted under that predicted id, and the test confirms it once the
    // character exists.
    const QString proximo = QString::number(antes + 1);
    // Rows left behind by an earlier character with the id the next one will get.
    // A ledger row of a character that does not exist yet is refused to clients: it goes
    // straight into the server's data folder.
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(qPrintable(dados.filePath("campanha.db")), &db), SQLITE_OK);
        // The running server has the same file open. Waiting up to ten seconds for its lock avoids
        // an immediate "busy" error.
        sqlite3_busy_timeout(db, 10000);
        const QString sql = "INSERT INTO itens (ID_PER, ID_CMP, ITEM) VALUES (" + proximo + ", " + QString::number(cmp) +
                            ", 'Corda')";
        EXPECT_EQ(sqlite3_exec(db, qPrintable(sql), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // Shows that the server sees the planted row. Without this, the empty result after the
    // creation would prove nothing about the purge.
    EXPECT_EQ(Uteis::RecordCount(Uteis::SelectRows("campanha", "itens", "ID", "ID_PER = 0" + proximo, "")), 1);
    salva("ativos", "ID_PER,ID_CMP,TIPO", {proximo, QString::number(cmp), "x"});
    // One local row for the coming character and one for "Primeiro", with ids 1 and 2 as PDJ_1 and
    // PDJ_2. The purge has to take PDJ_2 and leave PDJ_1.
    exec(qPrintable("insert into beneficios (ID_PM) values ('PDJ_" + proximo + "'), ('PDJ_" + QString::number(antes) +
                    "');"));

    hub->BtnPersonaClick();
    hub->BtnNovoClick();
    EXPECT_TRUE(hub->LayNovo->isVisible());
    // The list is disabled while the creation panel is open. Both creating and cancelling have to
    // enable it again.
    EXPECT_FALSE(hub->TabListar->isEnabled());
    EXPECT_EQ(hub->LbMewPer->text(), "Criar Novo Personagem");
    // Works as a switch: the first click goes to quick creation and hides the normal create
    // button, the second brings it back.
    hub->BtnExpClick();
    EXPECT_EQ(hub->LbMewPer->text(), "Criação Rápida de Personagem");
    EXPECT_FALSE(hub->BtnNovoPer->isVisible());
    hub->BtnExpClick();
    EXPECT_TRUE(hub->BtnNovoPer->isVisible());

    // A blank name creates nothing and says that a name is needed.
    QTest::keyClicks(hub->EdtNmPer, "   ");
    hub->BtnNovoPerClick();
    EXPECT_TRUE(hub->LayNovo->isVisible());
    EXPECT_EQ(aviso(), "Digite o nome do personagem para criá-lo.");
    Mensagem->PPerguntaDblClick();
    // Still one row, the "Primeiro" saved at the start, so the three spaces created nothing.
    EXPECT_EQ(Uteis::RecordCount(Uteis::SelectRows("campanha", "personagem", "ID", "ID_USU = 0" + ana, "")), 1);

    hub->EdtNmPer->clear();
    QTest::keyClicks(hub->EdtNmPer, "O'Brien, \"Silva\"");
    // The apostrophe, the comma and both double quotes are dropped as they are typed, so the name
    // never holds them when it is saved.
    EXPECT_EQ(hub->EdtNmPer->text(), "OBrien Silva");
    // Return in the name field creates the character, as the button does.
    QTest::keyClick(hub->EdtNmPer, Qt::Key_Return);

    EXPECT_EQ(Sessao().vID_PER, proximo);
    EXPECT_EQ(campo("personagem", "NOME", proximo.toInt()), "OBrien Silva");
    EXPECT_EQ(campo("personagem", "TP", proximo.toInt()), "PDJ");
    EXPECT_EQ(campo("personagem", "ID_CMP", proximo.toInt()), "");
    EXPECT_EQ(Uteis::SelectRows("campanha", "itens", "ID", "ID_PER = 0" + proximo, ""), "");
    EXPECT_EQ(Uteis::SelectRows("campanha", "ativos", "ID", "ID_PER = 0" + proximo, ""), "");
    // The whole table is compared with the same query narrowed to "Primeiro". They match only if
    // no other row is left, whatever the format of the reply.
    EXPECT_EQ(Uteis::SelectRows("dados", "beneficios", "ID_PM", "", ""),
              Uteis::SelectRows("dados", "beneficios", "ID_PM", "ID_PM = 'PDJ_" + QString::number(antes) + "'", ""));
    EXPECT_TRUE(Sessao().vPerNovo);
    EXPECT_FALSE(hub->LayNovo->isVisible());
    EXPECT_TRUE(hub->TabListar->isEnabled());
    // No character form yet: it says so and the new character is listed.
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: A ficha de personagem")));
    EXPECT_EQ(nomesListados(), QStringList({"OBrien Silva", "Primeiro"}));
    EXPECT_TRUE(janela->isVisible());
}

TEST_F(HubListas, CharacterForAnInvitedCampaignAndItsCancel)
{
    const QString mestre = entra("bia@exemplo.com");
    const int cmp = salva("campanha", "ID_USU,NOME", {mestre, "Mesa da Bia"});
    const int cmp2 = salva("campanha", "ID_USU,NOME", {mestre, "Outra Mesa"});
    // Ana is signed in briefly just to learn her id, which the invitation needs. Bia then saves
    // the invitations as the campaign's owner.
    const QString ana = entra("ana@exemplo.com"); // the master invites once Ana exists
    entra("bia@exemplo.com");
    const int conv = salva("convite", "ID_CMP,ID_USU,ID_MST,SIT", {QString::number(cmp), ana, mestre, "1"});
    const int conv2 = salva("convite", "ID_CMP,ID_USU,ID_MST,SIT", {QString::number(cmp2), ana, mestre, "1"});
    entra("ana@exemplo.com");

    // Cancelling puts the invitation back to "accepted, no character yet".
    TSessao &s = Sessao();
    s.vID_CMPConvite = QString::number(cmp2);
    // The session's campaign and invitation go together: they say which campaign the next
    // character is for and which invitation its outcome is written to.
    s.vID_Convite = QString::number(conv2);
    hub->BtnPersonaClick();
    hub->BtnNovoClick();
    hub->BtnCancPerClick();
    EXPECT_FALSE(hub->LayNovo->isVisible());
    EXPECT_TRUE(hub->TabListar->isEnabled());
    // The invitation was saved with SIT 1 and cancelling moves it to 5. Creating the character, in
    // the second half, moves the other one to 8.
    EXPECT_EQ(campo("convite", "SIT", conv2), "5");
    EXPECT_TRUE(campo("campanha", "LOG", cmp2).contains("Recebeu o Aviso de ser aceito na Campanha"));
    // Cancelling keeps the campaign in the session, so the test names the other campaign and
    // invitation itself before going on.
    EXPECT_EQ(s.vID_CMPConvite, QString::number(cmp2));

    int aberturas = 0;
    QString cmpAoAbrir;
    QStringList listadosAoAbrir;
    // Takes note of the campaign and the list at the moment of opening. Looking after the click
    // couldn't tell whether they were ready in time.
    TFrmInter::Ganchos().AbrirPersonagem = [&] {
        ++aberturas;
        cmpAoAbrir = Sessao().vID_CMP;
        listadosAoAbrir = nomesListados();
    };
    s.vID_CMPConvite = QString::number(cmp);
    s.vID_Convite = QString::number(conv);
    hub->BtnNovoClick();
    QTest::keyClicks(hub->EdtNmPer, "Ana");
    hub->BtnNovoPerClick();
    // Text that is no number turns into 0, so the next check also catches an id that was never
    // set.
    const int per = s.vID_PER.toInt();
    ASSERT_GT(per, 0);
    EXPECT_EQ(campo("personagem", "ID_CMP", per), QString::number(cmp));
    EXPECT_EQ(campo("personagem", "ID_USU", per), ana);
    EXPECT_TRUE(campo("campanha", "LOG", cmp).contains("Ana: Criou o Personagem para a Campanha"));
    EXPECT_EQ(campo("convite", "SIT", conv), "8");
    EXPECT_EQ(campo("convite", "ID_USU", conv), ana);
    // Once used, the campaign leaves the session, so a later character isn't put into it by
    // mistake.
    EXPECT_EQ(s.vID_CMPConvite, "");
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(cmpAoAbrir, QString::number(cmp));
    // Listed on "Meus Personagens" as its window opens, not only once it closes.
    EXPECT_TRUE(listadosAoAbrir.contains("Ana")) << listadosAoAbrir.join(',').toStdString();
    EXPECT_TRUE(janela->isVisible()); // creating a character leaves the hub on screen
}

// A character made by name outside any campaign: the hub offers the campaign the player
// joined, and opens the character after the answer, in it or not.
TEST_F(HubListas, ANewCharacterIsOfferedToThePlayersCampaignAndOpensAfterTheAnswer)
{
    const QString mestre = entra("bia@exemplo.com");
    const int cmp = salva("campanha", "ID_USU,NOME", {mestre, "Mesa da Bia"});
    const QString ana = entra("ana@exemplo.com");
    entra("bia@exemplo.com");
    const int conv = salva("convite", "ID_CMP,ID_USU,ID_MST,SIT", {QString::number(cmp), ana, mestre, "1"});
    entra("ana@exemplo.com");
    // She accepted it without a character yet.
    Uteis::ServerSave("campanha", "convite", QString::number(conv), "SIT,ID_USU", {"5", ana});
    int aberturas = 0;
    QString cmpAoAbrir;
    TFrmInter::Ganchos().AbrirPersonagem = [&] {
        ++aberturas;
        cmpAoAbrir = Sessao().vID_CMP;
    };
    TSessao &s = Sessao();
    // With no invitation in the session, the hub has to find the campaign from the accepted one
    // saved on the server, the row with SIT 5.
    s.vID_CMPConvite.clear();
    s.vID_Convite.clear();
    hub->BtnPersonaClick();
    // Nara is brought into the campaign with Btn01 and Oto is left out with Btn03. Oto's turn also
    // shows that the offer is made again after one character has joined.
    for (const char *nome : {"Nara", "Oto"}) {
        SCOPED_TRACE(nome);
        hub->BtnNovoClick();
        QTest::keyClicks(hub->EdtNmPer, nome);
        hub->BtnNovoPerClick();
        const int per = s.vID_PER.toInt();
        ASSERT_GT(per, 0);
        // Nothing opens before the answer.
        EXPECT_EQ(aberturas, 0);
        ASSERT_TRUE(Mensagem->isVisible());
        EXPECT_EQ(aviso(), QStringLiteral("Trazer %1 para a campanha Mesa da Bia, de que você participa?").arg(nome));
        const bool traz = QLatin1String(nome) == QLatin1String("Nara");
        (traz ? Mensagem->Btn01 : Mensagem->Btn03)->click();
        EXPECT_EQ(aberturas, 1);
        // Refusing leaves ID_CMP empty in the saved row, and the window opens with no campaign in
        // the session.
        EXPECT_EQ(campo("personagem", "ID_CMP", per), traz ? QString::number(cmp) : QString());
        EXPECT_EQ(cmpAoAbrir, traz ? QString::number(cmp) : QString());
        aberturas = 0;
        // Bringing Nara in leaves her campaign in the session. Without clearing it, Oto's check
        // could see her value.
        s.vID_CMP.clear();
    }
    EXPECT_TRUE(campo("campanha", "LOG", cmp).contains("Nara: Trouxe o Personagem para a Campanha"));
}

TEST_F(HubListas, ACampaignWithoutItsInvitationMakesNoCharacterAndSaysWhy)
{
    const QString mestre = entra("bia@exemplo.com");
    const int cmp = salva("campanha", "ID_USU,NOME", {mestre, "Mesa da Bia"});
    const QString ana = entra("ana@exemplo.com");
    entra("bia@exemplo.com");
    const int conv = salva("convite", "ID_CMP,ID_USU,ID_MST,SIT", {QString::number(cmp), ana, mestre, "1"});
    entra("ana@exemplo.com");
    TSessao &s = Sessao();
    s.vID_CMPConvite = QString::number(cmp);
    // Half of the pair: a campaign is named but no invitation, although one exists on the server.
    // The hub must refuse instead of guessing which one was meant.
    s.vID_Convite.clear();
    hub->BtnPersonaClick();
    hub->BtnNovoClick();
    QTest::keyClicks(hub->EdtNmPer, "Ana");
    hub->BtnNovoPerClick();
    EXPECT_EQ(aviso(), "O convite desta campanha não foi encontrado: abra os seus convites e aceite-o de novo para "
                       "criar o personagem nela.");
    EXPECT_EQ(Uteis::RecordCount(Uteis::SelectRows("campanha", "personagem", "ID", "ID_USU = 0" + ana, "")), 0);
    // The refusal comes before any change: no character is saved and the invitation keeps SIT 1.
    EXPECT_EQ(campo("convite", "SIT", conv), "1");
}

TEST_F(HubListas, NewCampaignStartsSevenHundredYearsBack)
{
    entra("ana@exemplo.com");
    hub->BtnCampClick();
    hub->BtnNovoClick();
    // With no opener set, the click says so and the hub stays on screen. The same click further
    // down, with an opener, hides it.
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: A ficha de campanha")));
    EXPECT_TRUE(janela->isVisible());

    QDate inicio, mundo;
    Shell::Abridores().NovaCampanha = [&](const QDate &i, const QDate &m) {
        inicio = i;
        mundo = m;
    };
    // An old id is put there to show that it is replaced: a new campaign starts from id 0, the
    // value that also asks ServerSave for a new row.
    Sessao().vID_CMP = "12";
    hub->BtnNovoClick();
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(inicio, hoje);
    // Day and month stay and the year drops by 700, so 2030 gives 1330.
    EXPECT_EQ(mundo, QDate(hoje.year() - 700, hoje.month(), hoje.day()));
    EXPECT_EQ(Sessao().vID_CMP, "0");
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(HubListas, BannerClicksAreCountedAndOnlyWebAddressesOpen)
{
    const QString ana = entra("ana@exemplo.com");
    // Collects the addresses handed over for opening, so the test can count them without a
    // browser.
    test::Abertos abertos;
    hub->BannerClick("javascript:alert(1)");
    hub->BannerClick("file:///etc/passwd");
    hub->BannerClick("");
    // The hub's own pictures, with the addresses the hub read from the server.
    {
        TFrmInter hubForm;
        // The form is a local object, so the global is set just for this block and cleared before
        // the form is destroyed.
        FrmInter = &hubForm;
        ASSERT_NE(hubForm.Listas, nullptr);
        // The form's field and the list's field are one widget, reached by two names.
        EXPECT_EQ(hubForm.EdtID_Per, hubForm.Listas->EdtID_Per);
        hubForm.vLinkTop = "https://exemplo.com/topo";
        hubForm.vLinkMid = "https://exemplo.com/meio?x=1";
        // Both banners have an address but just the middle one is clicked, so the top one must
        // appear neither among the opened addresses nor in the count.
        QTest::mouseClick(hubForm.ImgMid, Qt::LeftButton);
        FrmInter = nullptr;
    }
    // URL handlers belong to the whole process. They are removed before the checks, since a failed
    // ASSERT would leave the test at once.
    for (const char *s : {"http", "https", "file", "javascript"})
        QDesktopServices::unsetUrlHandler(s);

    ASSERT_EQ(abertos.urls.size(), 1);
    EXPECT_EQ(abertos.urls[0].toString(), "https://exemplo.com/meio?x=1");
    const QString linhas = Uteis::SelectRows("logins", "gerlinks", "ID_USU,LINK,DATA", "", "");
    // Four addresses were tried, three of them refused, and one row is stored: a refused address
    // is not counted as a click.
    ASSERT_EQ(Uteis::RecordCount(linhas), 1);
    EXPECT_EQ(Uteis::GetTag(linhas, "ID_USU"), ana);
    EXPECT_EQ(Uteis::GetTag(linhas, "LINK"), "https://exemplo.com/meio?x=1");
    EXPECT_FALSE(Uteis::GetTag(linhas, "DATA").isEmpty());
}

TEST_F(HubListas, NavigationOpensThroughOpenersOrSaysSo)
{
    entra("ana@exemplo.com");
    hub->BtnDescs->click();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O livro de descrições")));

    QString titulo;
    int convites = 0, avalia = 0;
    Shell::Abridores().Agenda = [&](const QString &t) { titulo = t; };
    Shell::Abridores().Convites = [&] { ++convites; };
    Shell::Abridores().Avalia = [&] { ++avalia; };
    hub->BtnAgenda->click();
    EXPECT_EQ(titulo, "Agenda Compartilhada");
    EXPECT_EQ(Sessao().CallingFormName, "FrmInter");
    // The agenda leaves the hub in mode X and the invitations put it in C, so the mode is set by
    // the navigation buttons as well as by the two lists.
    EXPECT_EQ(hub->Modo(), 'X');
    hub->BtnConvites->click();
    EXPECT_EQ(convites, 1);
    EXPECT_EQ(hub->Modo(), 'C');
    // Turned on first, so that finding it off shows that BtnAvaliaClick clears it. The same click
    // makes the user the one being rated.
    Sessao().vSoLeitura = true;
    hub->BtnAvaliaClick();
    EXPECT_EQ(avalia, 1);
    EXPECT_EQ(Sessao().vAvaliado, Sessao().vID_USU);
    EXPECT_FALSE(Sessao().vSoLeitura);
}
