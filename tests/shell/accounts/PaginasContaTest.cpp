// The registration and recovery pages and the hub's account page, driven offscreen with
// a fake server: what they check before calling, what they send, and what they do with
// the server's answer or refusal.

#include "Campos.h"
#include "Avisos.h"
#include "Conexao.h"
#include "ContaServidor.h"
#include "ContaHub.h"
#include "ContasHospedagem.h"
#include "Contas.h"
#include "FrmConta.h"
#include "FrmInter.h"
#include "FrmLogin.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "PaginaCadastro.h"
#include "PaginaRecupera.h"
#include "ServerCall.h"
#include "Sessao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives the scrambled form in which addresses appear in the server's rows and in the stored
// settings. Equal text gives equal output, so tests can compare scrambled values directly.
QString E(const QString &t)
{
    return Uteis::PersonalDataScrambler(QStringLiteral("E"), t);
}

// Fixture that replaces the server with a function. A test puts answers in respostas and refusals
// in recusa, works the page, and then reads the calls from chamadas, the messages from Avisos()
// and the errors that escaped the page from falhas. It needs no network and no database, so the
// tests see the exact arguments a page sends.
class PaginasContaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao{};
        dialogo = new TMensagem;
        dialogo->SetTela(QSize(1280, 1024));
        Mensagem = dialogo;
        Shell::InstalarManipulador([this](const QString &m) { falhas << m; });
        Shell::Ligacoes().LerConfig = [this](const QString &s, const QString &c, const QString &p) {
            return config.value(s + QLatin1Char('/') + c, p);
        };
        Shell::Ligacoes().GravarConfig = [this](const QString &s, const QString &c, const QString &v) {
            config[s + QLatin1Char('/') + c] = v;
        };
        // The call is noted before a refusal is thrown, so refused calls appear in chamadas too. A
        // method without a prepared answer returns "ok".
        Uteis::SetServerCallFake([this](const QString &metodo, const QJsonArray &p) -> QJsonValue {
            chamadas << qMakePair(metodo, p);
            // The table holds status and text, while the exception takes the text first. An entry
            // {409, "..."} is thrown with that text and status 409, and the page decides by the
            // status what to do.
            if (recusa.contains(metodo))
                throw EServidor(recusa[metodo].second, recusa[metodo].first);
            return respostas.value(metodo, QJsonValue(QStringLiteral("ok")));
        });
    }
    void TearDown() override
    {
        // The fake server and the settings hooks capture this fixture, so they are taken away
        // before it is destroyed.
        Uteis::SetServerCallFake(nullptr);
        Shell::Ligacoes() = Shell::TLigacoes{};
        Shell::InstalarManipulador(nullptr);
        Mensagem = nullptr;
        delete dialogo;
    }
    // Every message raised so far, in order.
    QString Avisos() const { return test::Avisos(dialogo); }
    // Names of the methods called, in the order of the calls, for tests that care about the
    // sequence and not about the arguments.
    QStringList Metodos() const
    {
        QStringList l;
        for (const auto &c : chamadas)
            l << c.first;
        return l;
    }

    TMensagem *dialogo = nullptr;
    // Texts that reached the program-wide error handler. A refusal handled by the page leaves it
    // empty, while a broken connection lands here.
    QStringList falhas;
    // Stands in for the settings store, keyed "section/key". Tests fill it before a page loads and
    // read it after a save.
    QMap<QString, QString> config;
    QList<QPair<QString, QJsonArray>> chamadas;
    QMap<QString, QJsonValue> respostas;
    QMap<QString, QPair<int, QString>> recusa;   // method -> status, text
};

// Writes the password into both password fields, so a test that wants them to differ changes the
// confirmation afterwards. Setting text does not run the checks made on leaving a field. An empty
// password empties both fields.
void Preencher(TPaginaCadastro &p, const QString &nome, const QString &email, const QString &senha,
               const QString &fone)
{
    p.EdtNomeC->setText(nome);
    p.EdtEmailC->setText(email);
    p.EdtSenhaC->setText(senha);
    p.EdtSenhaCC->setText(senha);
    p.EdtFoneC->setText(fone);
}

}

TEST_F(PaginasContaTest, KeyButtonFollowsNameAddressPasswordRulesAndMaskedPhone)
{
    TPaginaCadastro p;
    // Apart from the accepted rows, each row breaks a single rule. "ab1!" passes with four
    // characters and "a1!" fails with three. For the phone the length of the masked text counts:
    // "9876-5432" has nine characters and fails, "12345-6789" has ten and passes.
    const struct { const char *nome, *email, *senha, *fone; bool pode; } casos[] = {
        {"Ana", "ana@example.com", "ab1!", "(11)98765-4321", true},
        {"Ana", "ana@example.com", "abc1", "(11)98765-4321", false},   // no third kind
        {"Ana", "ana@example.com", "abc!", "(11)98765-4321", false},   // no digit
        {"Ana", "ana@example.com", "ab1ç", "(11)98765-4321", true},    // a cedilla counts as the third kind
        {"Ana", "ana@example.com", "a1!", "(11)98765-4321", false},    // too short
        {"  ", "ana@example.com", "ab1!", "(11)98765-4321", false},
        {"Ana", "ana@example", "ab1!", "(11)98765-4321", false},
        {"Ana", "ana@example.com", "ab1!", "9876-5432", false},        // the masked text is 9 long
        {"Ana", "ana@example.com", "ab1!", "12345-6789", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.senha);
        Preencher(p, QString::fromUtf8(c.nome), QString::fromUtf8(c.email), QString::fromUtf8(c.senha),
                  QString::fromUtf8(c.fone));
        // The answer of the method and the state of the button have to agree, since the button is
        // what the user sees.
        EXPECT_EQ(p.PodeCadasrar(), c.pode);
        EXPECT_EQ(p.BtnChaveC->isEnabled(), c.pode);
    }
    // The confirmation does not hold the key back.
    Preencher(p, QStringLiteral("Ana"), QStringLiteral("ana@example.com"), QStringLiteral("ab1!"),
              QStringLiteral("(11)98765-4321"));
    p.EdtSenhaCC->setText(QStringLiteral("outra"));
    // No focus moves in this test, so the handler for leaving the field is called directly. It
    // marks the confirmation, but the key button stays enabled.
    p.EdtSenhaCCExit();
    EXPECT_TRUE(p.BtnChaveC->isEnabled());
    // The look of a field is held in its "estilo" property. "EditWinVermelho" is the marked state,
    // and the tests read it instead of comparing colours.
    EXPECT_EQ(p.EdtSenhaCC->property("estilo").toString(), QStringLiteral("EditWinVermelho"));
    EXPECT_EQ(Campos::Motivo(p.EdtSenhaCC), QStringLiteral("A Senha Não Confere."));
    // A disabled key button says what is missing.
    p.EdtFoneC->clear();
    // Brings the button up to date with the emptied phone field before its state and hint are
    // read.
    p.PodeCadasrar();
    EXPECT_FALSE(p.BtnChaveC->isEnabled());
    EXPECT_EQ(p.BtnChaveC->toolTip(), QStringLiteral("Preencha o DDD e Celular completo."));
}

TEST_F(PaginasContaTest, SignUpMarksEveryFieldItCannotDoWithoutThePhoneIncluded)
{
    TPaginaCadastro p;
    for (QLineEdit *c : {p.EdtNomeC, p.EdtEmailC, p.EdtSenhaC, p.EdtSenhaCC, p.EdtFoneC, p.EdtChave}) {
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_TRUE(Campos::EObrigatorio(c));
        // The label is dereferenced on the next line, so a missing one has to end the test here.
        ASSERT_TRUE(Campos::Rotulo(c));
        EXPECT_TRUE(Campos::Rotulo(c)->text().endsWith(QStringLiteral(" *")));
    }
    EXPECT_EQ(Campos::Rotulo(p.EdtFoneC)->text(), QStringLiteral("DDD e Celular *"));
    // The partner list is the exception: it may be left alone and carries no mark.
    EXPECT_FALSE(Campos::EObrigatorio(p.CmbParceiro));
    auto *legenda = p.findChild<QLabel *>(QStringLiteral("LbObrigatorios"));
    ASSERT_TRUE(legenda);
    EXPECT_EQ(legenda->text(), QStringLiteral("* Preenchimento obrigatório"));
}

TEST_F(PaginasContaTest, FieldChecksOnLeavingMarkTheFieldAndMaskThePhone)
{
    TPaginaCadastro p;
    // Four letters are long enough but contain neither a digit nor a special character, so the
    // length rule is not the one that refuses.
    p.EdtSenhaC->setText(QStringLiteral("abcd"));
    p.EdtSenhaCExit();
    EXPECT_EQ(p.EdtSenhaC->property("estilo").toString(), QStringLiteral("EditWinVermelho"));
    EXPECT_EQ(Campos::Nota(p.EdtSenhaC)->text(), QStringLiteral("A Senha deve conter Letras, Números e Caracteres Especiais"));
    p.EdtSenhaC->setText(QStringLiteral("ab1!"));
    p.EdtSenhaCExit();
    EXPECT_EQ(p.EdtSenhaC->property("estilo").toString(), QStringLiteral("EditWin"));
    // Passing, the note shows the rules again.
    EXPECT_EQ(Campos::Nota(p.EdtSenhaC)->text(), ContaServidor::kRegrasSenha);

    p.EdtFoneC->setText(QStringLiteral("11 98765 4321"));
    p.EdtFoneCExit();
    // The spaces go and the eleven digits 11987654321 are regrouped as area code, five digits and
    // four digits.
    EXPECT_EQ(p.EdtFoneC->text(), QStringLiteral("(11)98765-4321"));
    // Earlier messages stay in the list, so the test keeps a copy and compares it later, instead
    // of expecting an empty list.
    const QString antes = Avisos();
    p.EdtFoneC->setText(QStringLiteral("98765432"));
    p.EdtFoneCExit();
    // Eight digits are still formatted, as 9876-5432, but without an area code the field is marked
    // as incomplete.
    EXPECT_EQ(p.EdtFoneC->text(), QStringLiteral("9876-5432"));
    EXPECT_EQ(Campos::Motivo(p.EdtFoneC), QStringLiteral("Deve ser um número de Telefone completo para recuperar a Senha."));
    // Leaving a field raises no dialog: the reason waits for the completing button.
    EXPECT_EQ(Avisos(), antes);
}

TEST_F(PaginasContaTest, LeavingAnAddressFieldMarksAnInvalidOneAndAcceptsATrimmedOne)
{
    TPaginaRecupera recupera;
    TFrmConta conta;
    // The two pages return to differently named normal styles, "EditWin" and "EdtWin", so the
    // expected name is part of the table.
    const struct { QLineEdit *campo; std::function<void()> sair; QString aceito; } casos[] = {
        {recupera.EdtEmailE, [&] { recupera.EdtEmailEExit(); }, QStringLiteral("EditWin")},
        {conta.EdtEmailC, [&] { conta.EdtEmailCExit(); }, QStringLiteral("EdtWin")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo->objectName().toStdString());
        const QString antes = Avisos();
        c.campo->setText(QStringLiteral("ana@"));
        c.sair();
        EXPECT_EQ(c.campo->property("estilo").toString(), QStringLiteral("EditWinVermelho"));
        EXPECT_FALSE(Campos::Motivo(c.campo).isEmpty());
        EXPECT_EQ(Avisos(), antes);
        // Outer spaces and capitals do not make an address invalid. The same field that was marked
        // a moment ago must lose both the mark and its reason.
        c.campo->setText(QStringLiteral(" Ana@Example.com "));
        c.sair();
        EXPECT_EQ(c.campo->property("estilo").toString(), c.aceito);
        EXPECT_TRUE(Campos::Motivo(c.campo).isEmpty());
        EXPECT_EQ(Avisos(), antes);
    }
}

TEST_F(PaginasContaTest, CompletingWithAMismatchedConfirmationMarksItAndCallsNothing)
{
    TPaginaCadastro cadastro;
    // Sets the address a key was sent to, as if the key had already been asked for. Without it the
    // page would stop earlier, with the hint to request a key.
    cadastro.vEmailChave = QStringLiteral("ana@example.com");
    cadastro.EdtChave->setText(QStringLiteral("ABC123"));
    // The password stays empty at this point, because the loop fills it for each page.
    Preencher(cadastro, QStringLiteral("Ana"), QStringLiteral("ana@example.com"), QString(), QStringLiteral("(11)98765-4321"));
    TPaginaRecupera recupera;
    recupera.EdtEmailE->setText(QStringLiteral("ana@example.com"));
    recupera.EdtChaveE->setText(QStringLiteral("ABC123"));
    const struct { QLineEdit *senha; QLineEdit *confirmacao; std::function<void()> concluir; } casos[] = {
        {cadastro.EdtSenhaC, cadastro.EdtSenhaCC, [&] { cadastro.BtnConcluirClick(); }},
        {recupera.EdtSenhaE, recupera.EdtSenhaEC, [&] { recupera.BtnRedefineClick(); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.confirmacao->objectName().toStdString());
        // The list is shared by both cases, so it is emptied to make the check apply to the
        // current page alone.
        chamadas.clear();
        c.senha->setText(QStringLiteral("nova1!"));
        // Both texts meet the password rules and differ in the last character, so the mismatch is
        // the sole reason to refuse.
        c.confirmacao->setText(QStringLiteral("nova1?"));
        c.concluir();
        EXPECT_TRUE(chamadas.isEmpty());
        EXPECT_EQ(c.confirmacao->property("estilo").toString(), QStringLiteral("EditWinVermelho"));
        // Messages pile up over the two cases, so the test looks at the end of the text.
        EXPECT_TRUE(Avisos().endsWith(QStringLiteral("A Senha Não Confere.")));
    }
}

TEST_F(PaginasContaTest, CompletingRegistrationSendsTheFieldsAsTypedAndSignsIn)
{
    TPaginaCadastro p;
    // The answer is a row list in text form: one numbered Reg element per row, followed by blanks
    // and a carriage return. Two rows must give two entries in the list.
    respostas[QStringLiteral("Parceiros")] = QStringLiteral("<Reg_0001><PARCEIRO>Nenhum</PARCEIRO></Reg_0001>     \r"
                                                            "<Reg_0002><PARCEIRO>Loja</PARCEIRO></Reg_0002>     \r");
    p.BtnCadastroClick();
    ASSERT_EQ(p.CmbParceiro->count(), 2);

    // Nothing has been filled in and no key requested, so completing gives the hint alone. The
    // list of methods checked below shows that no call was made for it.
    p.BtnConcluirClick();
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Preencha os campos e Clique em enviar a Chave por email!")));
    const QString nome = QStringLiteral("O'Brien, \"Bo\""), senha = QStringLiteral("a1!,'\"x");
    Preencher(p, nome, QStringLiteral("bo@example.com"), senha, QStringLiteral("(11)98765-4321"));
    p.BtnChaveCClick();
    // The page remembers the address the key was requested for; completing the registration
    // depends on it.
    EXPECT_EQ(p.vEmailChave, QStringLiteral("bo@example.com"));
    p.BtnConcluirClick();
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Digite a chave enviada por e-mail no campo acima")));

    // A confirmation that differs is refused before anything is sent.
    p.EdtChave->setText(QStringLiteral(" ab12cd "));
    // One character more than the password. The method list after this click still ends with the
    // key request.
    p.EdtSenhaCC->setText(senha + QLatin1Char('x'));
    p.BtnConcluirClick();
    EXPECT_EQ(Metodos(), QStringList({QStringLiteral("Parceiros"), QStringLiteral("CadastroChave")}));

    QSignalSpy cadastrado(&p, &TPaginaCadastro::Cadastrado);
    p.EdtSenhaCC->setText(senha);
    // Ticking this box is what makes the seventh argument "1" in the call below.
    p.ChkFone->setChecked(true);
    p.BtnConcluirClick();
    ASSERT_EQ(chamadas.size(), 3);
    EXPECT_EQ(chamadas[2].first, QStringLiteral("CadastroConcluir"));
    // The key was typed as " ab12cd " and goes out trimmed and in capitals, while name and
    // password go out exactly as typed, quotes and commas included. The password is sent twice,
    // the second time as the confirmation. No partner is picked in this test and the last argument
    // is empty.
    EXPECT_EQ(chamadas[2].second, QJsonArray({QStringLiteral("bo@example.com"), QStringLiteral("AB12CD"), nome, senha,
                                              senha, QStringLiteral("(11)98765-4321"), QStringLiteral("1"), QString()}));
    ASSERT_EQ(cadastrado.size(), 1);
    // The signal carries the plain password as its second argument, so whoever receives it can
    // sign in without asking again.
    EXPECT_EQ(cadastrado[0][1].toString(), senha);
}

TEST_F(PaginasContaTest, ATakenAddressEmptiesTheFieldAndOpensRecovery)
{
    TPaginaCadastro p;
    Preencher(p, QStringLiteral("Ana"), QStringLiteral("ana@example.com"), QStringLiteral("ab1!"),
              QStringLiteral("(11)98765-4321"));
    // Status 409 is how the server reports an address that already has an account.
    recusa[QStringLiteral("CadastroChave")] = {409, QStringLiteral("e-Mail já Cadastrado, Solicite a Recuperação da Senha!")};
    QSignalSpy esqueci(&p, &TPaginaCadastro::ActEsqueci);
    p.BtnChaveCClick();
    EXPECT_EQ(esqueci.size(), 1);
    EXPECT_TRUE(p.EdtEmailC->text().isEmpty());
    // No key was sent, so no address may be remembered; otherwise the page would accept a key for
    // it.
    EXPECT_TRUE(p.vEmailChave.isEmpty());
    EXPECT_TRUE(Avisos().contains(QStringLiteral("e-Mail já Cadastrado")));
    EXPECT_TRUE(falhas.isEmpty());
    // A broken link is not a refusal: it goes to the program-wide handler.
    recusa[QStringLiteral("CadastroChave")] = {0, QStringLiteral("Connection refused")};
    // The refusal above emptied the field, so it is filled again before the second attempt. After
    // a connection error the address stays, and the user can simply retry.
    p.EdtEmailC->setText(QStringLiteral("ana@example.com"));
    p.BtnChaveCClick();
    EXPECT_EQ(falhas, QStringList{QStringLiteral("Connection refused")});
    EXPECT_EQ(p.EdtEmailC->text(), QStringLiteral("ana@example.com"));
}

TEST_F(PaginasContaTest, RecoveryAsksForAKeyThenSetsTheNewPassword)
{
    TPaginaRecupera p;
    p.EdtFoneE->setText(QStringLiteral("55 (11) 3456-7890"));
    p.EdtFoneEExit();
    // The digits are 551134567890. The leading 55 is dropped and the remaining ten are grouped as
    // (11)3456-7890, a number with four digits before the dash.
    EXPECT_EQ(p.EdtFoneE->text(), QStringLiteral("(11)3456-7890"));
    EXPECT_FALSE(Avisos().contains(QStringLiteral("Telefone completo")));

    p.EdtEmailE->setText(QStringLiteral("Ana@Example.com "));
    // A made-up answer: the page must show whatever text the server returns, not one of its own.
    respostas[QStringLiteral("RecuperaChave")] = QStringLiteral("mesma resposta");
    p.BtnRecuperaClick();
    ASSERT_EQ(chamadas.size(), 1);
    // The trailing space and the capitals are gone from the address, and the phone is sent in its
    // masked form.
    EXPECT_EQ(chamadas[0].second, QJsonArray({QStringLiteral("ana@example.com"), QStringLiteral("(11)3456-7890")}));
    EXPECT_TRUE(Avisos().contains(QStringLiteral("mesma resposta")));

    p.EdtChaveE->setText(QStringLiteral("x1y2z3"));
    p.EdtSenhaE->setText(QStringLiteral("nova1!"));
    p.EdtSenhaEC->setText(QStringLiteral("nova1?"));
    p.BtnRedefineClick();
    // Still the single call from before, since the confirmation ends in a different character.
    EXPECT_EQ(chamadas.size(), 1);
    QSignalSpy redefinida(&p, &TPaginaRecupera::SenhaRedefinida);
    // With a wrong key the page stays as it is and keeps the typed password, so that the user has
    // to correct only the key.
    recusa[QStringLiteral("RecuperaSenha")] = {403, QStringLiteral("A Chave Não Confere.")};
    p.EdtSenhaEC->setText(QStringLiteral("nova1!"));
    p.BtnRedefineClick();
    EXPECT_EQ(redefinida.size(), 0);
    EXPECT_EQ(p.EdtSenhaE->text(), QStringLiteral("nova1!"));
    // Without an entry in recusa the same method falls back to the default answer "ok", and the
    // repeated click succeeds.
    recusa.clear();
    p.BtnRedefineClick();
    ASSERT_EQ(redefinida.size(), 1);
    EXPECT_EQ(redefinida[0][0].toString(), QStringLiteral("ana@example.com"));
    // The key is put in capitals, x1y2z3 becoming X1Y2Z3, and the address is the normalised one
    // sent earlier.
    EXPECT_EQ(chamadas.last().second, QJsonArray({QStringLiteral("ana@example.com"), QStringLiteral("X1Y2Z3"),
                                                  QStringLiteral("nova1!"), QStringLiteral("nova1!")}));
    // The password field is emptied after success, in contrast to the refused attempt above.
    EXPECT_TRUE(p.EdtSenhaE->text().isEmpty());
}

TEST_F(PaginasContaTest, AccountPageLoadsTheOwnRowAndSavesThroughTheServer)
{
    Sessao().vID_USU = QStringLiteral("7");
    Sessao().vUsuario = QStringLiteral("Velho");
    // The name is to be remembered, but no LembraSenha entry exists. The first box is therefore
    // expected ticked and the second not.
    config[QStringLiteral("Login/LembraNome")] = QStringLiteral("Sim");
    config[QStringLiteral("Login/Senha")] = QStringLiteral("chave-do-aparelho");
    respostas[QStringLiteral("Parceiros")] = QStringLiteral("<Reg_0001><PARCEIRO>Nenhum</PARCEIRO></Reg_0001>     \r");
    // The partner of this row, "Feira", is missing from the list of partners, which holds just
    // "Nenhum"; the page has to show it all the same. The address comes scrambled, the phone as
    // its last digits in plain text.
    respostas[QStringLiteral("ContaDados")] =
        QStringLiteral("<Reg_0001><ID>7</ID><EMAIL>%1</EMAIL><USUARIO>x</USUARIO><FONE>%2</FONE><PARCEIRO>Feira</PARCEIRO>"
                       "<CONVITE>1</CONVITE><NAOVERFONE>1</NAOVERFONE></Reg_0001>     \r")
            .arg(E(QStringLiteral("eu@example.com")), QStringLiteral("4321"));
    TFrmConta f;
    f.BtnCadastroClick();
    EXPECT_EQ(f.LbDados->text(), QStringLiteral("Meus Dados (ID: 7)"));
    // The name is taken from the session and not from the row, whose USUARIO is a plain "x" here.
    EXPECT_EQ(f.EdtNomeC->text(), QStringLiteral("Velho"));
    EXPECT_EQ(f.EdtEmailC->text(), QStringLiteral("eu@example.com"));
    // Only the phone's last digits come back: the field stays blank and a blank field keeps the number.
    EXPECT_TRUE(f.EdtFoneC->text().isEmpty());
    EXPECT_TRUE(f.EdtFoneC->placeholderText().contains(QStringLiteral("4321")));
    EXPECT_EQ(f.CmbParceiro->currentText(), QStringLiteral("Feira"));
    // CONVITE 1 selects this button. When the other one, RbPub, is chosen further down, the save
    // sends "2".
    EXPECT_TRUE(f.RbID->isChecked());
    EXPECT_TRUE(f.ChkFone->isChecked());
    EXPECT_TRUE(f.ChkLembrar->isChecked());
    EXPECT_FALSE(f.ChkSenha->isChecked());
    EXPECT_TRUE(f.EdtSenhaC->text().isEmpty());

    // A new password needs the current one and a matching confirmation; nothing is sent until then.
    chamadas.clear();
    f.EdtNomeC->setText(QStringLiteral("Zé, o \"Bravo\""));
    f.EdtSenhaC->setText(QStringLiteral("nova1!"));
    f.EdtSenhaCC->setText(QStringLiteral("nova1?"));
    f.BtnConcluirClick();
    f.EdtSenhaCC->setText(QStringLiteral("nova1!"));
    // The first click fails on the differing confirmation. This second one has matching passwords
    // but still no current password, so it must not send anything either.
    f.BtnConcluirClick();
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(Avisos().contains(QStringLiteral("A Senha Não Confere.")));

    QSignalSpy inter(&f, &TFrmConta::ActInter);
    f.EdtSenhaAtual->setText(QStringLiteral("velha1!"));
    f.RbPub->setChecked(true);
    f.BtnConcluirClick();
    // The account data goes first and the password second, in two separate calls.
    ASSERT_EQ(Metodos(), QStringList({QStringLiteral("ContaGravar"), QStringLiteral("ContaSenha")}));
    // The empty second argument is the blank phone field, which leaves the stored number as it is.
    EXPECT_EQ(chamadas[0].second, QJsonArray({QStringLiteral("Zé, o \"Bravo\""), QString(),
                                              QStringLiteral("Feira"), QStringLiteral("2"), QStringLiteral("1")}));
    EXPECT_EQ(chamadas[1].second, QJsonArray({QStringLiteral("velha1!"), QStringLiteral("nova1!"), QStringLiteral("nova1!")}));
    EXPECT_EQ(inter.size(), 1);
    // Showing the page again shows the new name, and saving again would keep it.
    EXPECT_EQ(Sessao().vUsuario, QStringLiteral("Zé, o \"Bravo\""));
    // The name to be remembered is the account's address, kept in scrambled form.
    EXPECT_EQ(config[QStringLiteral("Login/Nome")], E(QStringLiteral("eu@example.com")));
    EXPECT_EQ(config[QStringLiteral("Login/LembraSenha")], QStringLiteral("Não"));
    // The device key set at the start is gone after the password change, and the password box was
    // not ticked, so "Não" is stored.
    EXPECT_TRUE(config[QStringLiteral("Login/Senha")].isEmpty());

    // The e-mail changes only with the key: a plain save refuses, a taken address comes back.
    chamadas.clear();
    // A changed address makes the ordinary save refuse before any call, even though the other
    // fields are in order.
    f.EdtEmailC->setText(QStringLiteral("jog1@example.com"));
    f.BtnConcluirClick();
    EXPECT_TRUE(chamadas.isEmpty());
    // The key is asked for only with the current password.
    f.BtnChaveEmailClick();
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Digite a Senha Atual para trocar o e-mail.")));
    f.EdtSenhaAtual->setText(QStringLiteral("atual1!"));
    recusa[QStringLiteral("ContaEmailChave")] = {409, QStringLiteral("e-Mail já Cadastrado em outra conta, Solicite a Recuperação da Senha!")};
    f.BtnChaveEmailClick();
    EXPECT_EQ(chamadas.last().second, QJsonArray({QStringLiteral("jog1@example.com"), QStringLiteral("atual1!")}));
    // After the refusal the field shows the account's present address again and not the one that
    // was taken.
    EXPECT_EQ(f.EdtEmailC->text(), QStringLiteral("eu@example.com"));
    recusa.clear();
    f.EdtEmailC->setText(QStringLiteral("novo@example.com"));
    f.BtnChaveEmailClick();
    // Lower case on purpose: the call below must carry the key as K1K2K3.
    f.EdtChaveEmail->setText(QStringLiteral("k1k2k3"));
    f.BtnConfirmaEmailClick();
    EXPECT_EQ(chamadas.last().second, QJsonArray({QStringLiteral("novo@example.com"), QStringLiteral("K1K2K3")}));
    // The confirmed address becomes the current one, and the remembered login name follows it.
    // Without that, later saves would still see a changed address.
    EXPECT_EQ(f.vEmailAtual, QStringLiteral("novo@example.com"));
    EXPECT_EQ(config[QStringLiteral("Login/Nome")], E(QStringLiteral("novo@example.com")));
}

TEST_F(PaginasContaTest, ChangingThePasswordSaysThatDevicesWereSignedOutAndForgetsThisDevicesKey)
{
    Sessao().vID_USU = QStringLiteral("7");
    // This device remembers its login: the choice is "Sim" and a key is stored. The two entries
    // are expected to part ways at the end of the test.
    config[QStringLiteral("Login/LembraSenha")] = QStringLiteral("Sim");
    config[QStringLiteral("Login/Senha")] = E(QStringLiteral("chave-do-aparelho"));
    respostas[QStringLiteral("ContaDados")] =
        QStringLiteral("<Reg_0001><ID>7</ID><EMAIL>%1</EMAIL><USUARIO>x</USUARIO><FONE>%2</FONE><PARCEIRO></PARCEIRO>"
                       "<CONVITE>2</CONVITE><NAOVERFONE>0</NAOVERFONE></Reg_0001>     \r")
            .arg(E(QStringLiteral("eu@example.com")), E(QStringLiteral("(11)98765-4321")));
    const QString aviso = QStringLiteral("Senha alterada com sucesso! Por segurança, as outras sessões desta conta foram "
                                         "encerradas e os logins lembrados nos dispositivos foram esquecidos.");
    // The text comes from the server and is shown as it stands, so the page needs no wording of
    // its own for the signed-out devices.
    respostas[QStringLiteral("ContaSenha")] = aviso;
    TFrmConta f;
    f.BtnCadastroClick();
    f.EdtNomeC->setText(QStringLiteral("Eu"));

    // A save without a new password keeps this device's remembered login.
    f.BtnConcluirClick();
    // No new password was given, so the key is still valid and must survive the save, and the
    // notice must not appear.
    EXPECT_EQ(config[QStringLiteral("Login/Senha")], E(QStringLiteral("chave-do-aparelho")));
    EXPECT_FALSE(Avisos().contains(aviso));

    f.EdtSenhaAtual->setText(QStringLiteral("velha1!"));
    f.EdtSenhaC->setText(QStringLiteral("nova1!"));
    f.EdtSenhaCC->setText(QStringLiteral("nova1!"));
    f.BtnConcluirClick();
    EXPECT_TRUE(Avisos().contains(aviso)) << Avisos().toStdString();
    // The server revoked this device's key too: the next sign-in asks for the
    // password and remembers the login again.
    EXPECT_TRUE(config[QStringLiteral("Login/Senha")].isEmpty());
    // The user's wish to be remembered stays, while the key that no longer works is erased.
    EXPECT_EQ(config[QStringLiteral("Login/LembraSenha")], QStringLiteral("Sim"));
}

TEST_F(PaginasContaTest, DeletionNeedsConfirmoAndEndsTheProgramOnlyAfterTheServerDidIt)
{
    Sessao().vID_USU = QStringLiteral("7");
    TFrmConta f;
    int encerrou = 0;
    QList<qint64> cmps, pers;
    // Both hooks are replaced: one counts how often the end of the program is asked for, the other
    // keeps the ids whose local data would be removed.
    f.Encerrar = [&] { ++encerrou; };
    f.LimpezaLocal = [&](const QList<qint64> &c, const QList<qint64> &p) { cmps = c; pers = p; };
    f.BtnApagaClick();
    // The form is never shown in this test, so isVisible() would be false either way. isHidden()
    // tells whether the panel itself was hidden.
    EXPECT_FALSE(f.PExcluir->isHidden());

    f.EdtConfirma->setText(QStringLiteral("confirmar"));
    f.BtnConfirmaClick();
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Digite Confirmo na caixa acima")));
    EXPECT_TRUE(chamadas.isEmpty());

    // The word alone is not enough: the current password goes with it.
    f.EdtConfirma->setText(QStringLiteral("ConFirmo"));
    f.BtnConfirmaClick();
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Digite a sua Senha atual para excluir a conta.")));
    EXPECT_TRUE(chamadas.isEmpty());

    // A failure on the server's side. The account still exists, so the session must stay and the
    // program must not end.
    recusa[QStringLiteral("ContaExcluir")] = {500, QStringLiteral("Erro no banco de dados: disco cheio")};
    f.EdtSenhaExcluir->setText(QStringLiteral("atual1!"));
    // Return in the password field has to do the same as the confirm button.
    QTest::keyClick(f.EdtSenhaExcluir, Qt::Key_Return);
    EXPECT_EQ(Metodos(), QStringList{QStringLiteral("ContaExcluir")});
    // Upper and lower case do not matter for the word, and it is sent the way it was typed.
    EXPECT_EQ(chamadas.last().second, QJsonArray({QStringLiteral("ConFirmo"), QStringLiteral("atual1!")}));
    EXPECT_EQ(encerrou, 0);
    EXPECT_EQ(Sessao().vID_USU, QStringLiteral("7"));
    EXPECT_TRUE(Avisos().contains(QStringLiteral("disco cheio")));

    recusa.clear();
    // The server names what it removed: two campaigns and one character. The page hands these
    // lists on to LimpezaLocal, campaigns first.
    respostas[QStringLiteral("ContaExcluir")] =
        QJsonObject{{QStringLiteral("campanhas"), QJsonArray{3, 4}}, {QStringLiteral("personagens"), QJsonArray{9}}};
    f.BtnConfirmaClick();
    EXPECT_EQ(cmps, (QList<qint64>{3, 4}));
    EXPECT_EQ(pers, QList<qint64>{9});
    // The value "-1" means that nobody is signed in. It is set only after the server confirmed the
    // deletion.
    EXPECT_EQ(Sessao().vID_USU, QStringLiteral("-1"));
    EXPECT_EQ(encerrou, 1);
    f.BtnCancelaClick();
    EXPECT_TRUE(f.PExcluir->isHidden());
}

TEST_F(PaginasContaTest, PasswordEyesArePicturesThatOpenWhilePressed)
{
    TPaginaCadastro cadastro;
    TFrmConta conta;
    // Pairs each eye button with the field it opens, on the registration page and on the account
    // page.
    const struct { QToolButton *olho; QLineEdit *campo; } casos[] = {
        {cadastro.BtnPassC, cadastro.EdtSenhaC}, {cadastro.BtnPassCC, cadastro.EdtSenhaCC},
        {conta.BtnPass, conta.EdtSenhaC}, {conta.SpeedButton2, conta.EdtSenhaCC},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.olho->objectName().toStdString());
        // A glyph in the text showed as a missing-character box where no font has it.
        EXPECT_TRUE(c.olho->text().isEmpty());
        EXPECT_FALSE(c.olho->icon().isNull());
        // Signals are emitted directly, so the test needs no visible window. Pressing shows the
        // password with picture 34, releasing hides it with picture 31.
        emit c.olho->pressed();
        EXPECT_EQ(c.campo->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(c.olho->property("indiceImagem").toInt(), 34);
        EXPECT_FALSE(c.olho->icon().isNull());
        emit c.olho->released();
        EXPECT_EQ(c.campo->echoMode(), QLineEdit::Password);
        EXPECT_EQ(c.olho->property("indiceImagem").toInt(), 31);
    }
}

TEST_F(PaginasContaTest, LoginFieldsTurnToLowerCaseAsTypedWithoutMovingTheCursor)
{
    TPaginaCadastro cadastro;
    TFrmConta conta;
    TFrmLogin login;
    for (QLineEdit *campo : {cadastro.EdtEmailC, conta.EdtEmailC, login.EdtEmail}) {
        SCOPED_TRACE(campo->objectName().toStdString());
        // Real key events are used so that the text passes through the field as it does while
        // typing.
        QTest::keyClicks(campo, QStringLiteral("Ana@Exemplo.COM"));
        EXPECT_EQ(campo->text(), QStringLiteral("ana@exemplo.com"));
        // A capital typed in the middle is lowered where it was typed.
        campo->setCursorPosition(3);
        QTest::keyClicks(campo, QStringLiteral("B"));
        EXPECT_EQ(campo->text(), QStringLiteral("anab@exemplo.com"));
        // The cursor stood at 3 and one letter was added, so it belongs at 4. Rewriting the whole
        // text without restoring the position would leave it at the end, at 16.
        EXPECT_EQ(campo->cursorPosition(), 4);
    }
}

TEST_F(PaginasContaTest, TheSignInEyeOpensItsPasswordAndThoseOfTheHostedPages)
{
    TFrmLogin login;
    // The pattern allows zero to two letters C, so it finds EdtSenha, EdtSenhaC and EdtSenhaCC.
    // The recovery page's EdtSenhaE and EdtSenhaEC do not match.
    const auto senhas = login.findChildren<QLineEdit *>(QRegularExpression(QStringLiteral("^EdtSenhaC{0,2}$")));
    const auto olhos = login.findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^BtnPass")));
    ASSERT_EQ(senhas.size(), 3);
    ASSERT_EQ(olhos.size(), 3);
    // Opening comes first, so the second round proves that releasing closes all three fields again
    // and not just the sign-in field.
    for (const bool aberto : {true, false}) {
        if (aberto)
            emit login.BtnPass->pressed();
        else
            emit login.BtnPass->released();
        for (QLineEdit *e : senhas)
            EXPECT_EQ(e->echoMode(), aberto ? QLineEdit::Normal : QLineEdit::Password) << e->objectName().toStdString();
        for (QToolButton *b : olhos) {
            EXPECT_EQ(b->property("indiceImagem").toInt(), aberto ? 34 : 31) << b->objectName().toStdString();
            EXPECT_FALSE(b->icon().isNull());
        }
    }
}

TEST_F(PaginasContaTest, NoTextOfTheAccountPagesIsDoublyEncoded)
{
    TPaginaCadastro cadastro;
    TPaginaRecupera recupera;
    TFrmConta conta;
    for (QWidget *pagina : {static_cast<QWidget *>(&cadastro), static_cast<QWidget *>(&recupera),
                            static_cast<QWidget *>(&conta)}) {
        // Gathers what the user can read: labels, the hints inside empty fields and the captions
        // of buttons.
        QStringList textos;
        for (auto *l : pagina->findChildren<QLabel *>())
            textos << l->text();
        for (auto *e : pagina->findChildren<QLineEdit *>())
            textos << e->placeholderText();
        for (auto *b : pagina->findChildren<QAbstractButton *>())
            textos << b->text();
        // UTF-8 read as Latin-1 turns "ú" into "Ãº"; a real "Ã" ("NÃO") is followed by a letter.
        static const QRegularExpression dobrado(QStringLiteral("[\\x{C2}\\x{C3}][\\x{80}-\\x{BF}]"));
        for (const QString &t : textos)
            EXPECT_FALSE(t.contains(dobrado)) << t.toStdString();
    }
}

// The three account pages, each with a spy on the signal that leaves it.
struct TresPaginas {
    TPaginaCadastro cadastro;
    TPaginaRecupera recupera;
    TFrmConta conta;
    // The spies are declared after the pages. Members are built in that order, so each page exists
    // when its spy connects to it, and the spies are destroyed before the pages.
    QSignalSpy voltouCadastro{&cadastro, &TPaginaCadastro::ActLogin};
    QSignalSpy voltouRecupera{&recupera, &TPaginaRecupera::ActLogin};
    QSignalSpy voltouConta{&conta, &TFrmConta::ActInter};
};

TEST_F(PaginasContaTest, TheBackButtonLeavesAPageWithoutCheckingTheFieldItTookFocusFrom)
{
    TresPaginas p;
    // Gives short names to the members of p, in the order they are declared in TresPaginas. The
    // reference matters, as widgets and spies cannot be copied.
    auto &[cadastro, recupera, conta, voltouCadastro, voltouRecupera, voltouConta] = p;
    const struct { QWidget *pagina; QLineEdit *campo; QPushButton *voltar; QWidget *outro; QSignalSpy *voltou; } casos[] = {
        {&cadastro, cadastro.EdtNomeC, cadastro.Button1, cadastro.EdtEmailC, &voltouCadastro},
        {&recupera, recupera.EdtEmailE, recupera.BtnVoltar, recupera.EdtFoneE, &voltouRecupera},
        {&conta, conta.EdtNomeC, conta.BtnReturn, conta.EdtEmailC, &voltouConta},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pagina->objectName().toStdString());
        // Empties the message queue and clears the showing flag, so that a message from the page
        // before cannot be taken for one of this page.
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
        c.pagina->show();
        c.pagina->activateWindow();
        // Focus changes reach the fields only in an active window, and the checks under test run
        // when a field loses focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.pagina));
        // An empty field left for another field is still checked, beside the field...
        c.campo->clear();
        c.campo->setFocus();
        c.outro->setFocus();
        EXPECT_FALSE(Campos::Motivo(c.campo).isEmpty());
        EXPECT_TRUE(Avisos().isEmpty());
        // ...but left for the back button it is not, and the click goes back.
        c.campo->setFocus();
        // The queue is emptied again so that the check after the click sees just what the click
        // caused.
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
        // A real click moves the focus to the button before the button fires, which is the very
        // moment the field check has to be held back.
        QTest::mouseClick(c.voltar, Qt::LeftButton);
        EXPECT_EQ(Avisos().toStdString(), "");
        EXPECT_EQ(c.voltou->count(), 1);
        c.pagina->hide();
    }
}

TEST_F(PaginasContaTest, TheHubGreetsTheSavedNameOnReturningFromTheAccountPage)
{
    Sessao().vID_USU = QStringLiteral("7");
    Sessao().vUsuario = QStringLiteral("Velho");
    respostas[QStringLiteral("ContaDados")] =
        QStringLiteral("<Reg_0001><ID>7</ID><EMAIL>%1</EMAIL><FONE>%2</FONE></Reg_0001>     \r")
            .arg(E(QStringLiteral("eu@example.com")), E(QStringLiteral("(11)98765-4321")));
    TFrmInter hub;
    // Places the account page in the hub and connects its way back, so leaving it returns to the
    // hub's own tab.
    TFrmConta *conta = Shell::HospedarContaHub(&hub);
    // The old greeting is written by hand, which makes the change after the save visible.
    hub.LbBemVindo->setText(QStringLiteral("Olá, Velho!"));
    conta->BtnCadastroClick();
    ASSERT_EQ(hub.TabControl1->currentWidget(), conta);
    conta->EdtNomeC->setText(QStringLiteral("Novo"));
    conta->BtnConcluirClick();
    // Saving stores the name in the session and leaves the page; the hub then writes its greeting
    // anew from the saved name.
    EXPECT_EQ(hub.TabControl1->currentWidget(), hub.TabInter);
    EXPECT_EQ(hub.LbBemVindo->text(), QStringLiteral("Olá, Novo!"));
}

TEST_F(PaginasContaTest, AWeakPasswordLeftForTheConfirmationLetsTheClickAndTypingLandThere)
{
    TPaginaCadastro cadastro;
    // All fields but the password are valid on each of the three pages. The weak password is then
    // the one thing that can stop the completion.
    Preencher(cadastro, QStringLiteral("Ana"), QStringLiteral("ana@example.com"), QString(), QStringLiteral("(11)98765-4321"));
    cadastro.vEmailChave = QStringLiteral("ana@example.com");
    cadastro.EdtChave->setText(QStringLiteral("ABC123"));
    TPaginaRecupera recupera;
    recupera.EdtEmailE->setText(QStringLiteral("ana@example.com"));
    recupera.EdtChaveE->setText(QStringLiteral("ABC123"));
    TFrmConta conta;
    conta.EdtNomeC->setText(QStringLiteral("Ana"));
    conta.EdtFoneC->setText(QStringLiteral("(11)98765-4321"));
    conta.EdtSenhaAtual->setText(QStringLiteral("velha1!"));
    // The current address and the field are made equal, because the account page refuses a save
    // when they differ.
    conta.vEmailAtual = QStringLiteral("ana@example.com");
    conta.EdtEmailC->setText(conta.vEmailAtual);
    const struct { QWidget *pagina; QLineEdit *senha, *confirmacao; std::function<void()> concluir; } casos[] = {
        {&cadastro, cadastro.EdtSenhaC, cadastro.EdtSenhaCC, [&] { cadastro.BtnConcluirClick(); }},
        {&recupera, recupera.EdtSenhaE, recupera.EdtSenhaEC, [&] { recupera.BtnRedefineClick(); }},
        {&conta, conta.EdtSenhaC, conta.EdtSenhaCC, [&] { conta.BtnConcluirClick(); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pagina->objectName().toStdString());
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
        c.pagina->show();
        c.pagina->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.pagina));
        // The rules show under the field before anything is typed.
        EXPECT_TRUE(Campos::Nota(c.senha)->isVisible());
        EXPECT_EQ(Campos::Nota(c.senha)->text(), ContaServidor::kRegrasSenha);

        c.senha->setFocus();
        QTest::keyClicks(c.senha, QStringLiteral("abcd"));
        // The click takes the focus from the weak password, which runs its check. The check must
        // not pull the focus back or open a dialog.
        QTest::mouseClick(c.confirmacao, Qt::LeftButton);
        // The keys go to whichever widget has the focus, not straight to the confirmation. If the
        // focus had been pulled back, the letters would end up in the password field and show
        // there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abcd"));
        EXPECT_EQ(QApplication::focusWidget(), c.confirmacao);
        EXPECT_EQ(c.confirmacao->text(), QStringLiteral("abcd"));
        EXPECT_EQ(c.senha->text(), QStringLiteral("abcd"));
        EXPECT_EQ(Campos::Nota(c.senha)->text(), QStringLiteral("A Senha deve conter Letras, Números e Caracteres Especiais"));
        EXPECT_TRUE(Campos::Nota(c.senha)->isVisible());
        EXPECT_FALSE(dialogo->isVisible());
        EXPECT_TRUE(Avisos().isEmpty());
        // Going back to the field raises nothing either.
        QTest::mouseClick(c.senha, Qt::LeftButton);
        QTest::mouseClick(c.confirmacao, Qt::LeftButton);
        EXPECT_TRUE(Avisos().isEmpty());

        // Completing the page shows the reason and puts the caret in the field.
        chamadas.clear();
        c.concluir();
        EXPECT_TRUE(chamadas.isEmpty());
        // Both fields hold "abcd", so they match and the password rule is the reason given. The
        // exact comparison also proves that a single message was raised.
        EXPECT_EQ(Avisos(), QStringLiteral("A Senha deve conter Letras, Números e Caracteres Especiais"));
        EXPECT_EQ(dialogo->IconeAtual, 12);
        EXPECT_EQ(QApplication::focusWidget(), c.senha);
        // Puts the message away before the next page is shown and has to become active.
        dialogo->PPerguntaDblClick();
        c.pagina->hide();
    }
}

TEST_F(PaginasContaTest, ARefusedSaveOfTheAccountPageSaysWhyAndMarksTheField)
{
    Sessao().vID_USU = QStringLiteral("7");
    // The page is used without loading the account first, so no stored number stands behind the
    // blank phone field. It counts as missing here, whereas on a loaded page a blank field keeps
    // the number.
    TFrmConta f;
    f.vEmailAtual = QStringLiteral("eu@example.com");
    f.EdtEmailC->setText(f.vEmailAtual);
    f.EdtNomeC->setText(QStringLiteral("Ana"));
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // A missing phone: the field is marked, says it is needed, and nothing is sent.
    f.BtnConcluirClick();
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(f.EdtFoneC->property("estilo").toString(), QStringLiteral("EditWinVermelho"));
    EXPECT_EQ(Campos::Motivo(f.EdtFoneC),
              QStringLiteral("Informe o DDD e Celular: o número é necessário para recuperar a Senha."));
    EXPECT_EQ(Avisos(), Campos::Motivo(f.EdtFoneC));
    // The caret goes to the field that needs attention, so the user can type the number right
    // away.
    EXPECT_EQ(QApplication::focusWidget(), f.EdtFoneC);
    // Dismisses the first message. The exact comparison after the server's refusal relies on the
    // list being empty again.
    dialogo->PPerguntaDblClick();

    // A refusal of the server is shown as the server put it.
    f.EdtFoneC->setText(QStringLiteral("(11)98765-4321"));
    recusa[QStringLiteral("ContaGravar")] = {400, QStringLiteral("O nome já está em uso.")};
    QSignalSpy inter(&f, &TFrmConta::ActInter);
    f.BtnConcluirClick();
    // No new password was entered, so a password call would not be due anyway; the refused save
    // ends after its first call.
    EXPECT_EQ(Metodos(), QStringList{QStringLiteral("ContaGravar")});
    EXPECT_EQ(Avisos(), QStringLiteral("O nome já está em uso."));
    // The page is not left, and the phone that was marked before has lost its mark now that it is
    // filled in.
    EXPECT_EQ(inter.count(), 0);
    EXPECT_TRUE(Campos::Motivo(f.EdtFoneC).isEmpty());
}

TEST_F(PaginasContaTest, EscLeavesTheAccountPagesAsTheirBackButtons)
{
    TresPaginas p;
    auto &[cadastro, recupera, conta, voltouCadastro, voltouRecupera, voltouConta] = p;
    const struct { QWidget *pagina; QLineEdit *campo; QSignalSpy *voltou; } casos[] = {
        {&cadastro, cadastro.EdtEmailC, &voltouCadastro},
        {&recupera, recupera.EdtFoneE, &voltouRecupera},
        {&conta, conta.EdtNomeC, &voltouConta},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.pagina->objectName().toStdString());
        c.pagina->show();
        c.campo->setFocus();
        // The key is sent to a field and not to the page, as when the user presses it while
        // typing.
        QTest::keyClick(c.campo, Qt::Key_Escape);
        EXPECT_EQ(c.voltou->count(), 1);
        c.pagina->hide();
    }
    // On the deletion panel Esc cancels the panel first.
    conta.show();
    conta.BtnApagaClick();
    QTest::keyClick(conta.EdtConfirma, Qt::Key_Escape);
    EXPECT_FALSE(conta.PExcluir->isVisible());
    // The count is still the one from the loop above: this Esc closed the panel and did not leave
    // the page as well.
    EXPECT_EQ(voltouConta.count(), 1);
}
