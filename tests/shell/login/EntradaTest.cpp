// The sign-in form and the hub driven offscreen against a real tavro-server on loopback.

#include "ServerHarness.h"
#include "World.h"

#include "Ausencia.h"
#include "Contas.h"
#include "Formularios.h"
#include "FrmInter.h"
#include "FrmLogin.h"
#include "FrmModulo.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Consulta.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QCheckBox>
#include <QDate>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace {

// Drives the sign-in form and the hub through their own handlers, then checks what a run leaves in
// three places: the global session, Config.ini in a temporary folder and the server's tables. A
// test starts the program with Iniciar, usually signs in with Entrar, and uses Esperar to run the
// event loop until timers have done their work. Calling Iniciar again within a test acts as a
// restart: session and forms are new, while the folder and the server's rows stay. The forms,
// session and hooks are global, so TearDown closes and resets them before the next test.
bool Esperar(const std::function<bool()> &condicao, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        // The condition is tested before the clock, so one that already holds returns true without
        // running a single event.
        if (t.elapsed() > ms)
            return false;
        // The forms live in this thread, so their timers fire only while events are processed
        // here. Sleeping alone would leave the condition unchanged until the limit.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// The test framework builds a new fixture object for each test, so the folder, Config.ini and
// server data start fresh each time. Only the globals need resetting by hand.
class EntradaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // Both the environment variable and PastaBanco point at the temporary folder before a form
        // exists, so settings and the rules database are looked up there.
        qputenv("TAVRO_PASTA", pasta.path().toUtf8());
        TFrmModulo::PastaBanco() = pasta.path();
        // A local rules database already up to date.
        sqlite3 *db = nullptr;
        // The rules database is an SQLite file despite its name. Opening a path that does not
        // exist creates it, and the single controle row is all these tests put in it.
        sqlite3_open(pasta.filePath(QStringLiteral("dd.dll")).toUtf8().constData(), &db);
        sqlite3_exec(db, "CREATE TABLE controle (ID INTEGER PRIMARY KEY, ID_ATU INTEGER, DATA_AT TEXT);"
                         "INSERT INTO controle VALUES (1, NULL, NULL)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // The lookup cache, the error buffer and the hooks belong to the process. Left alone, an
        // error text from one test could satisfy or spoil a check in the next.
        Uteis::LimpaCacheLookup();
        Uteis::ErrorBuffer().clear();
        TFrmInter::Ganchos() = TGanchosHub{};
    }
    void TearDown() override
    {
        // The forms go first, while their services and the error handler are still in place. Only
        // then are those links reset.
        Fechar();
        Shell::Ligacoes() = Shell::TLigacoes{};
        Shell::InstalarManipulador(nullptr);
        TFrmInter::Ganchos() = TGanchosHub{};
        qunsetenv("TAVRO_PASTA");
    }

    // A start of the program: resident forms, real services, this test's server.
    void Iniciar(const QString &argumento = QString())
    {
        // Closing first is what lets a second call act as a restart. The wiped session then proves
        // that whatever reappears came from Config.ini or the server.
        Fechar();
        Sessao() = TSessao{};
        // The address is set after the session reset, which would erase it, and before the
        // services and forms are created.
        Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(mundo.server.port());
        Shell::LigarServicos();
        Shell::CriarFormulariosResidentes(argumento);
        // The hub opens without a nested loop, so the test goes on after sign-in.
        Sessao().vPlataforma = QStringLiteral("Linux");
        FrmLogin->show();
    }
    // FrmLogin tells whether the resident forms exist, so the call does nothing before the first
    // start.
    void Fechar()
    {
        if (FrmLogin)
            Shell::DestruirFormulariosResidentes();
    }
    // Fills the form and calls the button's handler directly. The tests check the result right
    // after this returns, so a plain sign-in must finish inside the call, without waiting.
    void Entrar(const QString &email, const QString &senha, bool lembrar, bool lembrarSenha)
    {
        FrmLogin->EdtEmail->setText(email);
        FrmLogin->EdtSenha->setText(senha);
        FrmLogin->ChkLembrar->setChecked(lembrar);
        FrmLogin->ChkSenha->setChecked(lembrarSenha);
        FrmLogin->BtnEntrarClick();
    }
    QString Config(const char *secao, const char *chave)
    {
        // "L" reads an entry and "G" writes one. The default is empty, so a missing entry and an
        // empty one look the same to the tests.
        return Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QLatin1String(secao),
                                QLatin1String(chave), QString());
    }
    std::string Sql(const std::string &q) { return mundo.server.scalar(q); }

    QTemporaryDir pasta;
    test::World mundo;
};

TEST_F(EntradaTest, RememberMeMatrixKeepsADeviceKeyNeverThePassword)
{
    // The two ticks are independent. In {false, true} the key is kept but the name is not, so the
    // next start can sign in without a password once the e-mail is typed.
    const struct { bool nome, senha; } casos[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "nome " << c.nome << " senha " << c.senha);
        Iniciar();
        // The e-mail is typed in mixed case, while the remembered name is expected in lower case.
        Entrar(QStringLiteral("Jog1@Example.com"), QStringLiteral("senha-jog1"), c.nome, c.senha);
        ASSERT_TRUE(FrmInter->isVisible());
        EXPECT_EQ(Sessao().vID_USU, QString::number(mundo.jog1));
        EXPECT_EQ(Sessao().vUsuario, QStringLiteral("Jogador Um"));

        EXPECT_EQ(Config("Login", "LembraNome"), c.nome ? QStringLiteral("Sim") : QStringLiteral("Não"));
        // The name is stored scrambled, so it is decoded with "D" before comparing. When the tick
        // is off, the decoded entry must be empty.
        EXPECT_EQ(Uteis::PersonalDataScrambler(QStringLiteral("D"), Config("Login", "Nome")),
                  c.nome ? QStringLiteral("jog1@example.com") : QString());
        EXPECT_EQ(Config("Login", "LembraSenha"), c.senha ? QStringLiteral("Sim") : QStringLiteral("Não"));
        // Despite its name, this entry holds the device key and not the password. It is kept to
        // compare with the entry after the restart.
        const QString senha = Config("Login", "Senha");
        EXPECT_EQ(senha.isEmpty(), !c.senha);
        {
            QFile f(pasta.filePath(QStringLiteral("Config.ini")));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The raw bytes of the whole file are searched, so the password would be found under
            // any section or key.
            EXPECT_FALSE(f.readAll().contains("senha-jog1"));
            // Masking with the two read bits and expecting no permissions means that neither the
            // group nor others may read the file.
            EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        }
        // One key per remembering device; a replaced or unticked one is revoked.
        EXPECT_EQ(Sql("SELECT COUNT(*) FROM logins.dispositivo WHERE ID_USU = " + std::to_string(mundo.jog1)),
                  c.senha ? "1" : "0");

        // The next start restores what was remembered and signs in with the key alone.
        Iniciar();
        EXPECT_EQ(FrmLogin->ChkLembrar->isChecked(), c.nome);
        EXPECT_EQ(FrmLogin->ChkSenha->isChecked(), c.senha);
        EXPECT_EQ(FrmLogin->EdtEmail->text(), c.nome ? QStringLiteral("jog1@example.com") : QString());
        EXPECT_TRUE(FrmLogin->EdtSenha->text().isEmpty());
        EXPECT_EQ(FrmLogin->TemChave(), c.senha);
        if (c.senha) {
            // The password is empty, so only the stored key can sign in. The e-mail is given again
            // because the case without a remembered name restores an empty field.
            Entrar(QStringLiteral("jog1@example.com"), QString(), c.nome, true);
            EXPECT_TRUE(FrmInter->isVisible());
            EXPECT_EQ(Sessao().vID_USU, QString::number(mundo.jog1));
            EXPECT_EQ(Config("Login", "Senha"), senha); // the same key stays
        }
    }
}

TEST_F(EntradaTest, WrongPasswordAndUnknownEmailGiveOneTextAndNoSession)
{
    // A known e-mail with a wrong password and an unknown e-mail go through the same checks, so
    // the reply must not tell which of the two it was.
    for (const char *email : {"jog1@example.com", "ninguem@example.com"}) {
        SCOPED_TRACE(email);
        Iniciar();
        // Both ticks are on, so the empty Senha entry checked below shows that a failed sign-in
        // stores no key even when asked to remember.
        Entrar(QLatin1String(email), QStringLiteral("errada"), true, true);
        EXPECT_FALSE(FrmInter->isVisible());
        EXPECT_TRUE(FrmLogin->isVisible());
        EXPECT_TRUE(FrmLogin->BtnEntrar->isEnabled());
        ASSERT_TRUE(Mensagem->isVisible());
        EXPECT_EQ(Mensagem->LbPergunta->text(), QStringLiteral("e-Mail ou Senha Inválidos."));
        EXPECT_TRUE(Sessao().vID_USU.isEmpty());
        EXPECT_TRUE(Sessao().vToken.isEmpty());
        // The typed password stays in the field, so the user can correct it.
        EXPECT_EQ(FrmLogin->EdtSenha->text(), QStringLiteral("errada"));
        EXPECT_TRUE(Config("Login", "Senha").isEmpty());

        // Leaving the e-mail field checks only its form: it says nothing about the account.
        FrmLogin->EdtEmail->setText(QLatin1String(email));
        FrmLogin->EdtEmailExit();
        EXPECT_EQ(FrmLogin->EdtEmail->property("estilo").toString(), QStringLiteral("EditWinAzul"));
    }
    // The form from the last pass is still open. An address without "@" gets the red style and a
    // tooltip giving the reason.
    FrmLogin->EdtEmail->setText(QStringLiteral("semarroba.com"));
    FrmLogin->EdtEmailExit();
    EXPECT_EQ(FrmLogin->EdtEmail->property("estilo").toString(), QStringLiteral("EditWinVermelho"));
    EXPECT_FALSE(FrmLogin->EdtEmail->toolTip().isEmpty());
}

TEST_F(EntradaTest, RevokedKeyFallsBackToThePasswordField)
{
    Iniciar();
    Entrar(QStringLiteral("jog1@example.com"), QStringLiteral("senha-jog1"), true, true);
    ASSERT_FALSE(Config("Login", "Senha").isEmpty());
    // The keys are deleted on the server only. The copy in Config.ini remains, so the next start
    // still believes it has one.
    mundo.server.sql("DELETE FROM logins.dispositivo");

    Iniciar();
    ASSERT_TRUE(FrmLogin->TemChave());
    // The password field is empty, so the stored key is tried and refused. The form must then drop
    // it from memory and from Config.ini, or each later start would repeat the failed attempt.
    FrmLogin->BtnEntrarClick();
    EXPECT_FALSE(FrmInter->isVisible());
    EXPECT_FALSE(FrmLogin->TemChave());
    EXPECT_TRUE(Config("Login", "Senha").isEmpty());
    ASSERT_TRUE(Mensagem->isVisible());
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains(QStringLiteral("Digite sua senha")));

    // A key of this device does not open another account either.
    Mensagem->hide();
    // Signing in with the password again gives this device a valid key, needed for the check with
    // the other account.
    Entrar(QStringLiteral("jog1@example.com"), QStringLiteral("senha-jog1"), true, true);
    ASSERT_TRUE(FrmInter->isVisible());
    Iniciar();
    // Only the e-mail changes; the form still holds the key issued to the first account and no
    // password is typed.
    FrmLogin->EdtEmail->setText(QStringLiteral("jog2@example.com"));
    FrmLogin->BtnEntrarClick();
    EXPECT_FALSE(FrmInter->isVisible());
    EXPECT_TRUE(Sessao().vID_USU.isEmpty());
}

TEST_F(EntradaTest, CopyStartedOnACharacterSignsInByItselfAndOpensItOnlyForTheMaster)
{
    // The master of the campaign remembers his sign-in on this device.
    Iniciar();
    Entrar(QStringLiteral("mestre@example.com"), QStringLiteral("senha-mestre"), true, true);
    ASSERT_TRUE(FrmInter->isVisible());

    QString aberto;
    // The hook replaces the opening of the character and records the id the session holds at that
    // moment. Iniciar does not reset hooks, so it survives the restarts below.
    TFrmInter::Ganchos().AbrirPersonagem = [&] { aberto = Sessao().vID_PER; };
    Iniciar(QString::number(mundo.per1));
    EXPECT_EQ(Sessao().vParamPer, QString::number(mundo.per1));
    // Right after the start only TOpen is pending. It signs in once Esperar lets events run, so
    // these checks must come before the wait.
    EXPECT_TRUE(FrmLogin->TOpen->isActive());
    EXPECT_FALSE(FrmLogin->TPreAtu->isActive());
    EXPECT_FALSE(FrmLogin->PAguarde->isVisible());
    ASSERT_TRUE(Esperar([&] { return !aberto.isEmpty(); }));
    EXPECT_EQ(aberto, QString::number(mundo.per1));
    EXPECT_EQ(Sessao().vID_USU, QString::number(mundo.mestre));
    // The character opens directly and the hub never has to appear.
    EXPECT_FALSE(FrmInter->isVisible());

    // A character of a campaign the user does not master: the ordinary hub.
    aberto.clear();
    // The same remembered master signs in, but the character belongs to a campaign he does not
    // master. The request is dropped by emptying vParamPer, and the hub opens as usual.
    Iniciar(QString::number(mundo.perOther));
    ASSERT_TRUE(Esperar([&] { return FrmInter->isVisible() && Sessao().FormReady; }));
    EXPECT_TRUE(Sessao().vParamPer.isEmpty());
    EXPECT_TRUE(aberto.isEmpty());

    // Without a remembered login nothing signs in by itself.
    Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Login"), QStringLiteral("LembraSenha"),
                     QStringLiteral("Não"));
    // Only the LembraSenha entry was changed before this start, so turning it off is enough to
    // keep the form from signing in by itself.
    Iniciar(QString::number(mundo.per1));
    EXPECT_FALSE(FrmLogin->TOpen->isActive());
    EXPECT_FALSE(FrmLogin->TPreAtu->isActive());
}

TEST_F(EntradaTest, HubWritesASessionRowOnEachShowAndEndsItAtACleanShutdown)
{
    Iniciar();
    // AutoTemp reads "Não" while the program runs and "Sim" after the hub closes, so a run that
    // ended abruptly would leave "Não" behind.
    EXPECT_EQ(Config("Login", "AutoTemp"), QStringLiteral("Não"));
    Entrar(QStringLiteral("jog2@example.com"), QStringLiteral("senha-jog2"), false, false);
    ASSERT_TRUE(FrmInter->isVisible());
    const std::string usu = std::to_string(mundo.jog2);
    const int primeira = Sessao().vID_LOGIN;
    ASSERT_GT(primeira, 0);
    // Joining the columns with || gives NULL if one of them is NULL, so this also shows that each
    // was written. PLATAFORMA is expected as WINDOWS even though Iniciar sets vPlataforma to
    // Linux.
    EXPECT_EQ(Sql("SELECT ID_USU || '|' || USUARIO || '|' || TCPIP || '|' || PLATAFORMA || '|' || VERSAO"
                  " FROM logins.logins WHERE ID = " + std::to_string(primeira)),
              usu + "|Jogador Dois|127.0.0.1|WINDOWS|26.06.11");
    EXPECT_NE(Sql("SELECT length(SESSAO) FROM logins.logins WHERE ID = " + std::to_string(primeira)), "0");
    EXPECT_FALSE(FrmLogin->isVisible());
    EXPECT_TRUE(Esperar([] { return !FrmInter->PAguarde->isVisible() && FrmInter->TabControl1->isEnabled(); }));

    // Back from a character: a second row.
    FrmInter->hide();
    FrmInter->show();
    const int segunda = Sessao().vID_LOGIN;
    EXPECT_GT(segunda, primeira);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM logins.logins WHERE ID_USU = " + usu), "2");

    // Nobody else may end or rewrite this user's rows.
    auto fora = mundo.as(mundo.tOutsider);
    // The outsider has a valid session of his own, so a refusal here is about whose row it is, not
    // about being signed in.
    EXPECT_NE(fora->call("Gravar", {"logins", "logins", std::to_string(segunda), std::vector<std::string>{"DESCONEXAO"},
                                    std::vector<std::string>{"2020/01/01 00:00:00"}})
                  .status,
              200);

    FrmInter->close();
    EXPECT_EQ(Config("Login", "AutoTemp"), QStringLiteral("Sim"));
    // Closing ends only the latest row. The first one keeps a NULL DESCONEXAO, so the count is 1
    // out of 2.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM logins.logins WHERE DESCONEXAO IS NOT NULL AND ID_USU = " + usu), "1");
    EXPECT_NE(Sql("SELECT DESCONEXAO FROM logins.logins WHERE ID = " + std::to_string(segunda)), "");
    // The run's session ended with it, and the link is closed.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM logins.sessao WHERE ID_USU = " + usu), "1"); // the fixture's own
    EXPECT_EQ(FrmModulo, nullptr);
}

TEST_F(EntradaTest, DataModuleIsRebuiltWhenTheServerStopsAndTheLinkWorksWhenItIsBack)
{
    Iniciar();
    Entrar(QStringLiteral("jog1@example.com"), QStringLiteral("senha-jog1"), false, false);
    // TConexao is the last timer of the start-up chain, so once it is active the earlier steps are
    // over. All three are then stopped, leaving the test in charge of when the probe runs.
    ASSERT_TRUE(Esperar([] { return FrmInter->TConexao->isActive(); }));
    FrmInter->TMontaConvite->stop();
    FrmInter->TQuiz->stop();
    FrmInter->TConexao->stop();
    // Kept only to compare addresses. The object is replaced during the test, so this pointer must
    // not be dereferenced later.
    const TFrmModulo *antes = FrmModulo;

    mundo.server.stop();
    // The 1 ms interval makes the keeper fire almost at once instead of after its usual 60000 ms.
    FrmInter->TConexao->setInterval(1);
    FrmInter->TConexao->start();
    // The probe cannot reach the server either: one notice, no dialog, and the keeper goes on.
    ASSERT_TRUE(Esperar([] { return Shell::Ausencia().Ausente(); }));
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Procedimento: ")));
    EXPECT_FALSE(Mensagem->isVisible());
    ASSERT_TRUE(Shell::Ausencia().Aviso());
    EXPECT_TRUE(Shell::Ausencia().Aviso()->isVisible());
    // The keeper must stay active, because its next ticks are what find the server again.
    EXPECT_TRUE(FrmInter->TConexao->isActive());

    mundo.server.start();
    // The port is read again because the restarted server need not listen on the same one.
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(mundo.server.port());
    // The probe finds it again: a new data module, and the notice goes.
    ASSERT_TRUE(Esperar([&] { return !Shell::Ausencia().Ausente(); }));
    EXPECT_NE(FrmModulo, antes);
    EXPECT_FALSE(Shell::Ausencia().Aviso());
    Uteis::ErrorBuffer().clear();
    const int antesLinhas = std::stoi(Sql("SELECT COUNT(*) FROM logins.logins"));
    // The same session token goes on working through the new module.
    EXPECT_GT(Uteis::ServerSave(QStringLiteral("logins"), QStringLiteral("logins"), QStringLiteral("0"),
                                QStringLiteral("ID_USU,VERSAO"), QStringList{Sessao().vID_USU, QStringLiteral("x")}),
              0);
    EXPECT_EQ(std::stoi(Sql("SELECT COUNT(*) FROM logins.logins")), antesLinhas + 1);
    FrmInter->TConexao->stop();
    FrmInter->TConexao->setInterval(1);
    FrmInter->TConexao->start();
    // A finished tick puts the interval back to 60000, which shows that the 1 ms tick has run. The
    // error buffer was cleared after the recovery, so a "Procedimento: " in it now would be a new
    // failure.
    ASSERT_TRUE(Esperar([] { return !FrmInter->TConexao->isActive() || FrmInter->TConexao->interval() == 60000; }));
    EXPECT_FALSE(Uteis::ErrorBuffer().contains(QStringLiteral("Procedimento: "))) << Uteis::ErrorBuffer().toStdString();
}

TEST_F(EntradaTest, ConnectionKeeperShowsOneUnreadMessageAndMarksItRead)
{
    // Two messages are unread, so the test can tell showing one from showing both.
    mundo.server.sql("INSERT INTO logins.mensagem (ID_USU, MENSAGEM, LIDA) VALUES (" + std::to_string(mundo.jog1)
                     + ", 'Bem-vindo à mesa', 0), (" + std::to_string(mundo.jog1) + ", 'Segunda', 0)");
    Iniciar();
    Entrar(QStringLiteral("jog1@example.com"), QStringLiteral("senha-jog1"), false, false);
    // The chain: invitations, poll, then the keeper.
    ASSERT_TRUE(Esperar([] { return FrmInter->TConexao->isActive(); }));
    FrmInter->TConexao->setInterval(1);
    FrmInter->TConexao->start();
    // The handler restores the interval to 60000, so seeing that value means the forced tick is
    // done.
    ASSERT_TRUE(Esperar([] { return FrmInter->TConexao->interval() == 60000; }));
    ASSERT_TRUE(Mensagem->isVisible());
    EXPECT_EQ(Mensagem->LbPergunta->text(), QStringLiteral("Bem-vindo à mesa"));
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM logins.mensagem WHERE LIDA = 1"), "1");
    Mensagem->hide();
    FrmInter->TConexao->setInterval(1);
    FrmInter->TConexao->start();
    ASSERT_TRUE(Esperar([] { return FrmInter->TConexao->interval() == 60000 && FrmInter->TConexao->isActive(); }));
    // After a second tick the count is still 1: "Segunda" stays unread and is not shown in this
    // run.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM logins.mensagem WHERE LIDA = 1"), "1");
}

TEST_F(EntradaTest, ExpiredOrClosedPollsAreClearedOneTickEachEvenWithoutInvitations)
{
    const std::string u = std::to_string(mundo.jog1), c = std::to_string(mundo.cmp);
    // The user takes no invitations; two polls he never answered, one closed, one expired.
    mundo.server.sql("UPDATE logins.usuario SET CONVITE = '0' WHERE ID = " + u);
    // Each poll is out for one reason only: this one is closed (STS 0) but dated 2099, the next is
    // open (STS 1) but dated 2020. Each condition is thus tested by itself.
    const int64_t fechada = mundo.server.insert("INSERT INTO campanha.quiz (ID_CMP, DATA, STS) VALUES (" + c
                                                + ", '2099/01/01 00:00:00', 0)");
    const int64_t vencida = mundo.server.insert("INSERT INTO campanha.quiz (ID_CMP, DATA, STS) VALUES (" + c
                                                + ", '2020/01/01 00:00:00', 1)");
    // Each poll gets two unanswered rows, NULL for the first player and an empty text for the
    // second, four rows in all.
    for (int64_t q : {fechada, vencida})
        mundo.server.sql("INSERT INTO campanha.respquiz (ID_QUIZ, ID_CMP, ID_USU, RESP) VALUES (" + std::to_string(q)
                         + ", " + c + ", " + u + ", NULL), (" + std::to_string(q) + ", " + c + ", "
                         + std::to_string(mundo.jog2) + ", '')");
    bool convites = false;
    TFrmInter::Ganchos().MostrarConvites = [&] { convites = true; };
    int quiz = 0;
    TFrmInter::Ganchos().MostrarQuiz = [&](int) { ++quiz; };
    Iniciar();
    Entrar(QStringLiteral("jog1@example.com"), QStringLiteral("senha-jog1"), false, false);
    // The keeper starts only when the poll step has nothing left to clear, so both polls have been
    // dealt with by now.
    ASSERT_TRUE(Esperar([] { return FrmInter->TConexao->isActive(); }));
    EXPECT_FALSE(convites);
    EXPECT_EQ(quiz, 0);
    // Nobody can answer those polls any more: the user's unanswered invitations to them
    // are gone. Another player's are his to clear: a player writes only his own answers.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_USU = " + u), "0");
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_USU = " + std::to_string(mundo.jog2)), "2");

    // An open poll dated today is shown.
    const int64_t hoje = mundo.server.insert("INSERT INTO campanha.quiz (ID_CMP, DATA, STS) VALUES (" + c + ", '"
                                             + QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).toStdString()
                                             + " 00:00:01', 1)");
    mundo.server.sql("INSERT INTO campanha.respquiz (ID_QUIZ, ID_CMP, ID_USU) VALUES (" + std::to_string(hoje) + ", " + c
                     + ", " + u + ")");
    // The keeper is stopped first because its becoming active is the signal awaited next. Left
    // running, it would end the wait before the poll step had run.
    FrmInter->TConexao->stop();
    FrmInter->TQuiz->start();
    ASSERT_TRUE(Esperar([] { return FrmInter->TConexao->isActive(); }));
    // The poll is dated 00:00:01 today, a time normally past when the test runs. That it is shown
    // means a poll stays open for the whole of its day.
    EXPECT_EQ(quiz, 1);
    // The poll's id reaches the window through the session, along with the name of the form that
    // called it.
    EXPECT_EQ(Sessao().vID_QUIZ, QString::number(hoje));
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmInter"));
}

TEST_F(EntradaTest, NewerVersionThatCannotBeFetchedLeavesTheProgramAsItWasAndSaysWhy)
{
    // 27.01.01 is above the running 26.06.11, so the start tries to update. PAguarde covers the
    // form until the attempt fails.
    mundo.server.sql("INSERT INTO logins.atualiza (ID, VERSAO, SQLEXEC) VALUES (1, '27.01.01', 'Novidades da 27')");
    Iniciar();
    EXPECT_TRUE(FrmLogin->PAguarde->isVisible());
    ASSERT_TRUE(Esperar([] { return Mensagem->isVisible(); }));
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains(QStringLiteral("27.01.01")));
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains(QStringLiteral("não está configurado")));
    EXPECT_FALSE(FrmLogin->PAguarde->isVisible());
    // The failed update must not go on to the next step, so this timer stays stopped.
    EXPECT_FALSE(FrmLogin->TAtuBD->isActive());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("FrmLogin.TAtualizaTimer ")));

    // The version button shows the newest version's notes before anyone signs in.
    FrmLogin->BtnVersaoClick();
    // The button toggles the notes: the first click shows them and the second hides them. isHidden
    // looks at the memo's own state, whatever its parents' visibility.
    EXPECT_FALSE(FrmLogin->MemoInfos->isHidden());
    EXPECT_EQ(FrmLogin->MemoInfos->toPlainText(), QStringLiteral("Novidades da 27"));
    FrmLogin->BtnVersaoClick();
    EXPECT_TRUE(FrmLogin->MemoInfos->isHidden());
}

}
