// The account pages inside the real sign-in form: "Cadastrar" opens the registration
// page, a completed registration signs in and shows the hub, a taken address goes to
// recovery with the address filled in.

#include "ServerHarness.h"
#include "Correio.h"

#include "Contas.h"
#include "Formularios.h"
#include "FrmInter.h"
#include "FrmLogin.h"
#include "FrmModulo.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "PaginaCadastro.h"
#include "PaginaRecupera.h"
#include "Sessao.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture with a server of its own for each test, as the server is a plain member. Accounts and
// partners made by one test are not seen by the other. The login form and the other resident forms
// are the real ones, created and destroyed around each test.
class LoginContasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        qputenv("TAVRO_PASTA", pasta.path().toUtf8());
        TFrmModulo::PastaBanco() = pasta.path();
        // The reset comes first because it would wipe the server address. The folder, the variable
        // and the address are all set before the services are linked and the resident forms are
        // created.
        Sessao() = TSessao{};
        Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(servidor.port());
        Shell::LigarServicos();
        Shell::CriarFormulariosResidentes(QString());
        Sessao().vPlataforma = QStringLiteral("Linux");
        FrmLogin->show();
    }
    void TearDown() override
    {
        // If SetUp stops at the folder check, the forms were never created and there is nothing to
        // destroy.
        if (FrmLogin)
            Shell::DestruirFormulariosResidentes();
        Shell::Ligacoes() = Shell::TLigacoes{};
        Shell::InstalarManipulador(nullptr);
        qunsetenv("TAVRO_PASTA");
    }
    QString Chave(const QString &para) { return test::ChaveEnviada(servidor, para); }

    QTemporaryDir pasta;
    test::Server servidor{"login_failures_before_delay = 100\n"};
};

}

TEST_F(LoginContasTest, RegistrationFromTheSignInFormEndsInTheHub)
{
    servidor.sql("INSERT INTO logins.parceiros (PARCEIRO, STATUS) VALUES ('Nenhum', 1)");
    // Both pages live inside the login form, so they are found as its children. They must exist
    // before the button is clicked.
    auto *cadastro = FrmLogin->findChild<TPaginaCadastro *>();
    auto *recupera = FrmLogin->findChild<TPaginaRecupera *>();
    ASSERT_TRUE(cadastro && recupera);
    FrmLogin->BtnCadastro->click();
    EXPECT_EQ(FrmLogin->TabControl->currentWidget(), FrmLogin->TabCadastro);
    // Opening the page through the button also loads the partners; the single active row inserted
    // above is the one entry.
    EXPECT_EQ(cadastro->CmbParceiro->count(), 1);

    cadastro->EdtNomeC->setText(QStringLiteral("Caio"));
    cadastro->EdtEmailC->setText(QStringLiteral("caio@example.com"));
    cadastro->EdtSenhaC->setText(QStringLiteral("caio1!"));
    cadastro->EdtSenhaCC->setText(QStringLiteral("caio1!"));
    cadastro->EdtFoneC->setText(QStringLiteral("(11)98765-4321"));
    cadastro->BtnChaveCClick();
    // Chave reads the key from the mail that the click before it caused, so these two steps cannot
    // change places.
    cadastro->EdtChave->setText(Chave(QStringLiteral("caio@example.com")));
    cadastro->BtnConcluirClick();
    // The test makes no sign-in call. The sign-in and the change to the hub both follow from the
    // click that completes the registration.
    ASSERT_TRUE(FrmInter->isVisible());
    EXPECT_EQ(Sessao().vUsuario, QStringLiteral("Caio"));
    // Addresses are stored scrambled, so the query has to search for the scrambled form. That
    // works because the same text gives the same scrambled text each time.
    EXPECT_EQ(Sessao().vID_USU,
              QString::fromStdString(servidor.scalar("SELECT ID FROM logins.usuario WHERE EMAIL = '"
                                                     + Uteis::PersonalDataScrambler(QStringLiteral("E"),
                                                                                    QStringLiteral("caio@example.com"))
                                                           .toStdString()
                                                     + "'")));
}

TEST_F(LoginContasTest, ATakenAddressOpensRecoveryWithTheAddress)
{
    // The account is created directly on the server, without passing through the registration page
    // or its key.
    servidor.addAccount("dora@example.com", "Dora", "dora1!");
    auto *cadastro = FrmLogin->findChild<TPaginaCadastro *>();
    auto *recupera = FrmLogin->findChild<TPaginaRecupera *>();
    FrmLogin->BtnCadastro->click();
    cadastro->EdtNomeC->setText(QStringLiteral("Dora"));
    cadastro->EdtEmailC->setText(QStringLiteral("dora@example.com"));
    cadastro->EdtSenhaC->setText(QStringLiteral("dora1!"));
    cadastro->EdtFoneC->setText(QStringLiteral("(11)98765-4321"));
    cadastro->BtnChaveCClick();
    // The refusal of the taken address switches the form to the recovery tab. The address moves
    // over: it fills the recovery field and leaves the registration field empty.
    EXPECT_EQ(FrmLogin->TabControl->currentWidget(), FrmLogin->TabEsqueci);
    EXPECT_EQ(recupera->EdtEmailE->text(), QStringLiteral("dora@example.com"));
    EXPECT_TRUE(cadastro->EdtEmailC->text().isEmpty());
    recupera->BtnVoltar->click();
    EXPECT_EQ(FrmLogin->TabControl->currentWidget(), FrmLogin->TabLogin);
}
