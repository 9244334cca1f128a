// The registration, recovery and account pages driven offscreen against a real
// tavro-server: what the pages send is what the server's methods take, keys come from
// the outbox as a user reads them from mail.

#include "ServerHarness.h"
#include "Avisos.h"
#include "Correio.h"

#include "Contas.h"
#include "FrmConta.h"
#include "FrmModulo.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "PaginaCadastro.h"
#include "PaginaRecupera.h"
#include "Sessao.h"
#include "Tags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture whose tests share one running server, so accounts written by one test are still there in
// the next. The database folder, session, module and message dialog are set up anew for each test.
// The tests therefore use different addresses, and compare row counts against a number read at
// their own start.
class ContasTest : public ::testing::Test {
protected:
    // The tests fail sign-ins on purpose, and the limit of 100 stays far above the number they
    // make.
    static void SetUpTestSuite() { servidor = new test::Server("login_failures_before_delay = 100\n"); }
    static void TearDownTestSuite() { delete servidor; }

    // The session is reset before the server address goes into it, and the folder and address are
    // in place before RecriaModulo runs. If the folder check fails, the test body is skipped but
    // TearDown still runs, which the null start value of dialogo allows for.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        TFrmModulo::PastaBanco() = pasta.path();
        Sessao() = TSessao{};
        Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(servidor->port());
        Uteis::RecriaModulo();
        dialogo = new TMensagem;
        dialogo->SetTela(QSize(1280, 1024));
        Mensagem = dialogo;
        // Errors that reach the program-wide handler are collected here. A refusal the page itself
        // shows must leave this list empty.
        Shell::InstalarManipulador([this](const QString &m) { falhas << m; });
        // Settings live in a map keyed "section/key", for example "Login/Nome". A key that was
        // never written gives back the caller's default p.
        Shell::Ligacoes().LerConfig = [this](const QString &s, const QString &c, const QString &p) {
            return config.value(s + QLatin1Char('/') + c, p);
        };
        Shell::Ligacoes().GravarConfig = [this](const QString &s, const QString &c, const QString &v) {
            config[s + QLatin1Char('/') + c] = v;
        };
    }
    void TearDown() override
    {
        // The hooks capture this fixture, so they are replaced before it is destroyed. Mensagem is
        // cleared before the dialog it points to is deleted.
        Shell::Ligacoes() = Shell::TLigacoes{};
        Shell::InstalarManipulador(nullptr);
        Mensagem = nullptr;
        delete dialogo;
        delete FrmModulo;
        FrmModulo = nullptr;
    }
    QString Avisos() const { return test::Avisos(dialogo); }
    static QString Chave(const QString &para) { return test::ChaveEnviada(*servidor, para); }
    // Signs in as the sign-in form does and keeps the session.
    static bool Entrar(const QString &email, const QString &senha)
    {
        Uteis::RecordReader r(Uteis::Modulo()->MetodosClient()->Entrar(email, senha));
        // An answer without a row means the sign-in was refused. The session then keeps its old
        // values, and the caller only sees false.
        if (!r.next())
            return false;
        Sessao().vID_USU = r.value(u"ID");
        // The name arrives scrambled. Mode "D" turns it back into the text that was typed, which
        // the tests compare with directly.
        Sessao().vUsuario = Uteis::PersonalDataScrambler(QStringLiteral("D"), r.value(u"USUARIO"));
        Sessao().vToken = r.value(u"TOKEN");
        return true;
    }

    static test::Server *servidor;
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    QStringList falhas;
    QMap<QString, QString> config;
};
test::Server *ContasTest::servidor = nullptr;

}

TEST_F(ContasTest, RegisterEditRecoverAndDeleteThroughThePages)
{
    // Three partners are inserted but two are expected in the list: the row with STATUS 0 stays
    // out. Index 1, chosen further down, is then 'Loja'.
    servidor->sql("INSERT INTO logins.parceiros (PARCEIRO, STATUS) VALUES ('A Nenhum', 1), ('Loja', 1), ('Velha', 0)");
    const QString email = QStringLiteral("ana@example.com");
    // Comma, quotes and apostrophe sit in both name and password, so a separator or quoting
    // mistake on the way to the database would change them and fail the sign-in or the name check.
    const QString nome = QStringLiteral("Ana, \"a Ruiva\" O'Hara"), senha = QStringLiteral("a1!,'x");

    TPaginaCadastro cadastro;
    cadastro.BtnCadastroClick();
    ASSERT_EQ(cadastro.CmbParceiro->count(), 2);
    cadastro.EdtNomeC->setText(nome);
    // Typed with capitals, while the key is looked up and the sign-in made with the lower-case
    // address. The test passes only if the address is lowered on the way.
    cadastro.EdtEmailC->setText(QStringLiteral("Ana@Example.com"));
    cadastro.EdtSenhaC->setText(senha);
    cadastro.EdtSenhaCC->setText(senha);
    cadastro.EdtFoneC->setText(QStringLiteral("21987654321"));
    // Setting text moves no focus, so the leave handler is called by hand. The recovery step below
    // gives the same number in its masked form, (21)98765-4321.
    cadastro.EdtFoneCExit();
    cadastro.CmbParceiro->setCurrentIndex(1);
    cadastro.BtnChaveCClick();
    const QString chave = Chave(email);
    ASSERT_EQ(chave.size(), 6) << Avisos().toStdString();
    // The mail carries the key in capitals and digits; typing it in lower case must work as well.
    cadastro.EdtChave->setText(chave.toLower());
    QSignalSpy cadastrado(&cadastro, &TPaginaCadastro::Cadastrado);
    cadastro.BtnConcluirClick();
    ASSERT_EQ(cadastrado.size(), 1) << Avisos().toStdString();
    EXPECT_TRUE(falhas.isEmpty());
    ASSERT_TRUE(Entrar(email, senha));
    EXPECT_EQ(Sessao().vUsuario, nome);

    // The account page shows what was registered and saves through the server.
    TFrmConta conta;
    conta.BtnCadastroClick();
    EXPECT_EQ(conta.EdtEmailC->text(), email);
    // The phone is shown by its last digits only; the blank field keeps it.
    EXPECT_TRUE(conta.EdtFoneC->text().isEmpty());
    // The last four digits of 21987654321 are 4321, the part the placeholder may show.
    EXPECT_TRUE(conta.EdtFoneC->placeholderText().contains(QStringLiteral("4321")));
    EXPECT_EQ(conta.CmbParceiro->currentText(), QStringLiteral("Loja"));
    conta.EdtNomeC->setText(QStringLiteral("Ana, a Sábia"));
    conta.EdtSenhaAtual->setText(senha);
    conta.EdtSenhaC->setText(QStringLiteral("nova2@"));
    conta.EdtSenhaCC->setText(QStringLiteral("nova2@"));
    conta.BtnConcluirClick();
    EXPECT_TRUE(falhas.isEmpty());
    ASSERT_TRUE(Entrar(email, QStringLiteral("nova2@")));
    EXPECT_EQ(Sessao().vUsuario, QStringLiteral("Ana, a Sábia"));

    // A forgotten password comes back with a key, never by mail.
    TPaginaRecupera recupera;
    recupera.EdtEmailE->setText(email);
    recupera.EdtFoneE->setText(QStringLiteral("(21)98765-4321"));
    recupera.BtnRecuperaClick();
    // Chave deletes the messages it reads, so the registration key is gone and this one comes from
    // the recovery mail.
    recupera.EdtChaveE->setText(Chave(email));
    recupera.EdtSenhaE->setText(QStringLiteral("terceira3#"));
    recupera.EdtSenhaEC->setText(QStringLiteral("terceira3#"));
    QSignalSpy redefinida(&recupera, &TPaginaRecupera::SenhaRedefinida);
    recupera.BtnRedefineClick();
    ASSERT_EQ(redefinida.size(), 1) << Avisos().toStdString();
    // Setting the new password must also end the previous one, which is tried before the new one
    // is.
    EXPECT_FALSE(Entrar(email, QStringLiteral("nova2@")));
    ASSERT_TRUE(Entrar(email, QStringLiteral("terceira3#")));

    // Deletion ends the program only once the server removed the account.
    const std::string id = Sessao().vID_USU.toStdString();
    // A campaign owned by the account. Its id has to come back in the list given to LimpezaLocal,
    // and its row has to disappear together with the user's.
    servidor->sql("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + id + ", 'Minha')");
    conta.BtnCadastroClick();
    int encerrou = 0;
    QList<qint64> campanhas;
    // Replaces the step that would end the program with a counter, so the test can go on and check
    // how often it was asked for.
    conta.Encerrar = [&] { ++encerrou; };
    conta.LimpezaLocal = [&](const QList<qint64> &c, const QList<qint64> &) { campanhas = c; };
    conta.BtnApagaClick();
    conta.EdtConfirma->setText(QStringLiteral("Confirmo"));
    // This password meets the character rules, so the page lets it through and the refusal comes
    // from the server's comparison.
    conta.EdtSenhaExcluir->setText(QStringLiteral("errada9!"));
    conta.BtnConfirmaClick();
    EXPECT_EQ(encerrou, 0);
    EXPECT_TRUE(Avisos().contains(QStringLiteral("A Senha atual não confere."))) << Avisos().toStdString();
    EXPECT_EQ(servidor->scalar("SELECT COUNT(*) FROM logins.usuario WHERE ID = " + id), "1");
    // The panel still holds the word Confirmo after the refusal, so correcting the password is
    // enough to go on.
    conta.EdtSenhaExcluir->setText(QStringLiteral("terceira3#"));
    conta.BtnConfirmaClick();
    EXPECT_EQ(encerrou, 1) << Avisos().toStdString();
    EXPECT_EQ(campanhas.size(), 1);
    EXPECT_EQ(servidor->scalar("SELECT COUNT(*) FROM logins.usuario WHERE ID = " + id), "0");
    EXPECT_EQ(servidor->scalar("SELECT COUNT(*) FROM campanha.campanha WHERE ID_USU = " + id), "0");
    EXPECT_FALSE(Entrar(email, QStringLiteral("terceira3#")));
}

TEST_F(ContasTest, RefusalsOfTheServerReachTheUserAndChangeNothing)
{
    // Other tests may have left accounts on the shared server, so the count is compared with this
    // start value and not with zero.
    const std::string contas = servidor->scalar("SELECT COUNT(*) FROM logins.usuario");
    TPaginaCadastro cadastro;
    cadastro.EdtNomeC->setText(QStringLiteral("Bia"));
    cadastro.EdtEmailC->setText(QStringLiteral("bia@example.com"));
    cadastro.EdtSenhaC->setText(QStringLiteral("bia1!"));
    cadastro.EdtSenhaCC->setText(QStringLiteral("bia1!"));
    cadastro.EdtFoneC->setText(QStringLiteral("(11)98765-4321"));
    cadastro.BtnChaveCClick();
    const QString chave = Chave(QStringLiteral("bia@example.com"));
    ASSERT_FALSE(chave.isEmpty());
    // Picks a key that surely differs from the real one: "AAAAAA", or "BBBBBB" in the rare case
    // that the real key is "AAAAAA".
    cadastro.EdtChave->setText(chave == QStringLiteral("AAAAAA") ? QStringLiteral("BBBBBB") : QStringLiteral("AAAAAA"));
    QSignalSpy cadastrado(&cadastro, &TPaginaCadastro::Cadastrado);
    cadastro.BtnConcluirClick();
    EXPECT_EQ(cadastrado.size(), 0);
    EXPECT_TRUE(Avisos().contains(QStringLiteral("A Chave Não Confere.")));
    EXPECT_TRUE(falhas.isEmpty());
    EXPECT_EQ(servidor->scalar("SELECT COUNT(*) FROM logins.usuario"), contas);

    // The right key still works after one wrong try.
    cadastro.EdtChave->setText(chave);
    cadastro.BtnConcluirClick();
    EXPECT_EQ(cadastrado.size(), 1);
    // Registering the same address again is sent to recovery.
    TPaginaCadastro outra;
    outra.EdtNomeC->setText(QStringLiteral("Bia"));
    outra.EdtEmailC->setText(QStringLiteral("bia@example.com"));
    outra.EdtSenhaC->setText(QStringLiteral("bia1!"));
    outra.EdtFoneC->setText(QStringLiteral("(11)98765-4321"));
    // The confirmation is left blank in this second page. That does not matter here, because
    // asking for the key does not depend on it.
    QSignalSpy esqueci(&outra, &TPaginaCadastro::ActEsqueci);
    outra.BtnChaveCClick();
    EXPECT_EQ(esqueci.size(), 1);
    EXPECT_TRUE(outra.EdtEmailC->text().isEmpty());
}
