/*
 * Builds the account page and runs its work: editing the user's data, changing the password,
 * moving the login to another e-mail and deleting the account. BtnCadastroClick has to run first,
 * because it loads the record and sets vEmailAtual and vFoneFinal, which the later checks and
 * saves compare against. Fields are checked as the focus leaves them, through the event filter,
 * and again when the user saves. Server steps go through ContaServidor, which reports failures;
 * the page then stays open. Leaving the page is left to the owner through ActInter, and ending the
 * program to the Encerrar hook.
 */
#include "FrmConta.h"

#include "Campos.h"
#include "Conexao.h"
#include "ContaServidor.h"
#include "Contas.h"
#include "FrmModulo.h"
#include "Ligacoes.h"
#include "Sessao.h"
#include "Tags.h"
#include "Temas.h"
#include "Trace.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kLogin = QStringLiteral("Login");
const QString kSim = QStringLiteral("Sim");
const QString kNao = QStringLiteral("Não");

QString Decodifica(const QString &texto)
{
    return Uteis::PersonalDataScrambler(QStringLiteral("D"), texto);
}

template <class T>
T *Nomeado(T *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

}

TFrmConta::TFrmConta(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TabCadastro"));
    auto *l = new QVBoxLayout(this);
    LbDados = Nomeado(new QLabel(QStringLiteral("Meus Dados"), this), "LbDados");
    l->addWidget(LbDados);
    EdtNomeC = ContaServidor::Campo(l, this, "EdtNomeC", QStringLiteral("Nome ou Apelido (Nick)"),
                                    QStringLiteral("Nome que será identificado para o Mestre e Jogadores"));
    EdtEmailC = ContaServidor::Campo(l, this, "EdtEmailC", QStringLiteral("E-mail (Login)"));
    // The e-mail changes in two steps of its own: this button asks the server for a key, the next
    // one sends the key back. The save button does not touch the address.
    BtnChaveEmail = Nomeado(new QPushButton(QStringLiteral("Enviar Chave para o novo e-mail"), this), "BtnChaveEmail");
    l->addWidget(BtnChaveEmail);
    EdtChaveEmail = ContaServidor::Campo(l, this, "EdtChaveEmail", QStringLiteral("Chave enviada ao novo e-mail"));
    BtnConfirmaEmail = Nomeado(new QPushButton(QStringLiteral("Confirmar novo e-mail"), this), "BtnConfirmaEmail");
    l->addWidget(BtnConfirmaEmail);
    EdtSenhaAtual = ContaServidor::Campo(l, this, "EdtSenhaAtual", QStringLiteral("Senha Atual"),
                                         QStringLiteral("Para trocar a senha ou o e-mail"));
    EdtSenhaAtual->setEchoMode(QLineEdit::Password);
    EdtSenhaC = ContaServidor::Campo(l, this, "EdtSenhaC", QStringLiteral("Senha"),
                                     QStringLiteral("Em branco mantém a senha"));
    EdtSenhaC->setEchoMode(QLineEdit::Password);
    BtnPass = ContaServidor::Olho(EdtSenhaC, "BtnPass");
    Campos::Dica(EdtSenhaC, ContaServidor::kRegrasSenha);
    EdtSenhaCC = ContaServidor::Campo(l, this, "EdtSenhaCC", QStringLiteral("Confirme a Senha"));
    EdtSenhaCC->setEchoMode(QLineEdit::Password);
    SpeedButton2 = ContaServidor::Olho(EdtSenhaCC, "SpeedButton2");
    EdtFoneC = ContaServidor::Campo(l, this, "EdtFoneC", QStringLiteral("DDD e Celular"),
                                    QStringLiteral("Número de contato para o Mestre e Jogadores"));
    ChkFone = Nomeado(new QCheckBox(QStringLiteral("Não exibir o número para o mestre e os jogadores"), this), "ChkFone");
    l->addWidget(ChkFone);
    l->addWidget(new QLabel(QStringLiteral("Parceiro ou Como cheguei aqui"), this));
    CmbParceiro = Nomeado(new QComboBox(this), "CmbParceiro");
    l->addWidget(CmbParceiro);
    // The three buttons share this box as parent, and Qt makes radio buttons with one parent
    // exclude each other. Moving one out of the box would let two be checked at once.
    auto *convites = new QGroupBox(QStringLiteral("Convites para Campanha"), this);
    auto *lc = new QHBoxLayout(convites);
    RbNeg = Nomeado(new QRadioButton(QStringLiteral("Nenhum"), convites), "RbNeg");
    RbID = Nomeado(new QRadioButton(QStringLiteral("Só pelo ID"), convites), "RbID");
    RbPub = Nomeado(new QRadioButton(QStringLiteral("Todos"), convites), "RbPub");
    for (auto *rb : {RbNeg, RbID, RbPub})
        lc->addWidget(rb);
    l->addWidget(convites);
    ChkLembrar = Nomeado(new QCheckBox(QStringLiteral("Lembrar meu Login"), this), "ChkLembrar");
    ChkSenha = Nomeado(new QCheckBox(QStringLiteral("Lembrar minha Senha"), this), "ChkSenha");
    l->addWidget(ChkLembrar);
    l->addWidget(ChkSenha);
    BtnConcluir = Nomeado(new QPushButton(QStringLiteral("Confirmar"), this), "BtnConcluir");
    BtnApaga = Nomeado(new QPushButton(QStringLiteral("Excluir todos meus dados e minha conta"), this), "BtnApaga");
    BtnReturn = Nomeado(new QPushButton(QStringLiteral("Voltar"), this), "BtnReturn");
    for (auto *b : {BtnConcluir, BtnApaga, BtnReturn})
        l->addWidget(b);
    l->addStretch();

    // Belongs to no layout of the page: it floats over the fields, and BtnApagaClick sets its
    // place each time it opens. The filled background keeps the page from showing through.
    PExcluir = Nomeado(new QFrame(this), "PExcluir");
    PExcluir->setFrameShape(QFrame::StyledPanel);
    PExcluir->setAutoFillBackground(true);
    auto *lx = new QVBoxLayout(PExcluir);
    MemoExcluir = Nomeado(new QPlainTextEdit(PExcluir), "MemoExcluir");
    MemoExcluir->setReadOnly(true);
    MemoExcluir->setPlainText(QStringLiteral("*** ATENÇÃO ***\n* Leia com Atenção *\n\nAo Confirmar sua conta será "
                                             "excluída permanentemente além das fichas de Personagens e Campanhas que "
                                             "você criou."));
    lx->addWidget(MemoExcluir);
    lx->addWidget(new QLabel(QStringLiteral("Digite \"confirmo\" para Concluir"), PExcluir));
    EdtConfirma = Nomeado(new QLineEdit(PExcluir), "EdtConfirma");
    lx->addWidget(EdtConfirma);
    lx->addWidget(new QLabel(QStringLiteral("Sua Senha atual"), PExcluir));
    EdtSenhaExcluir = Nomeado(new QLineEdit(PExcluir), "EdtSenhaExcluir");
    EdtSenhaExcluir->setEchoMode(QLineEdit::Password);
    lx->addWidget(EdtSenhaExcluir);
    auto *lb = new QHBoxLayout;
    BtnConfirma = Nomeado(new QPushButton(QStringLiteral("Concluir"), PExcluir), "BtnConfirma");
    BtnCancela = Nomeado(new QPushButton(QStringLiteral("Cancelar"), PExcluir), "BtnCancela");
    lb->addWidget(BtnConfirma);
    lb->addWidget(BtnCancela);
    lx->addLayout(lb);
    PExcluir->hide();

    // Five of these are checked when they lose the focus; the two of the deletion panel are
    // watched for Enter. The current password and the e-mail key are left out, since they are
    // tested by the buttons that use them.
    for (QWidget *w : {static_cast<QWidget *>(EdtNomeC), static_cast<QWidget *>(EdtEmailC),
                       static_cast<QWidget *>(EdtSenhaC), static_cast<QWidget *>(EdtSenhaCC),
                       static_cast<QWidget *>(EdtFoneC), static_cast<QWidget *>(EdtConfirma),
                       static_cast<QWidget *>(EdtSenhaExcluir)})
        w->installEventFilter(this);
    // Checks the confirmation at each keystroke while Crinado is false: with "ab1!" as the
    // password, "ab1" is marked and the fourth character clears the mark. clear() and setText do
    // not emit textEdited, so filling the page by code marks nothing.
    connect(EdtSenhaCC, &QLineEdit::textEdited, this, [this] {
        if (!Sessao().Crinado)
            EdtSenhaCCExit();
    });
    ContaServidor::LoginMinusculo(EdtEmailC);
    // pressed and released instead of clicked: the password shows while the button is held.
    for (QToolButton *b : {BtnPass, SpeedButton2}) {
        connect(b, &QToolButton::pressed, this, &TFrmConta::BtnPassMouseDown);
        connect(b, &QToolButton::released, this, &TFrmConta::BtnPassMouseUp);
    }
    connect(BtnConcluir, &QPushButton::clicked, this, &TFrmConta::BtnConcluirClick);
    connect(BtnChaveEmail, &QPushButton::clicked, this, &TFrmConta::BtnChaveEmailClick);
    connect(BtnConfirmaEmail, &QPushButton::clicked, this, &TFrmConta::BtnConfirmaEmailClick);
    connect(BtnApaga, &QPushButton::clicked, this, &TFrmConta::BtnApagaClick);
    connect(BtnCancela, &QPushButton::clicked, this, &TFrmConta::BtnCancelaClick);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmConta::BtnConfirmaClick);
    // Connected signal to signal, with no check or save on the way. BtnCadastroClick loads the
    // fields again the next time, so unsaved edits are lost.
    connect(BtnReturn, &QPushButton::clicked, this, &TFrmConta::ActInter);

    // Kept as a replaceable function. BtnConfirmaClick calls it once the server has deleted the
    // account, so it has to swallow its own errors: one let out here would skip the session reset
    // and Encerrar.
    LimpezaLocal = [](const QList<qint64> &campanhas, const QList<qint64> &personagens) {
        // The local rows only mirror the server's; a failure here loses nothing.
        try {
            // The id follows a literal 0, so campaign 12 becomes ID_CMP = 012, which SQL reads as
            // 12.
            for (qint64 c : campanhas)
                Uteis::Modulo()->ExecDD(QStringLiteral("Delete from beneficios Where ID_CMP = 0") + QString::number(c));
            for (qint64 p : personagens)
                Uteis::Modulo()->ExecDD(QStringLiteral("Delete from beneficios Where ID_PM = 'PDJ_%1'").arg(p));
        } catch (const std::exception &e) {
            Uteis::AppendError(Uteis::ProcAtual() + QStringLiteral(" - LimpezaLocal: ") + QString::fromUtf8(e.what()));
        }
    };
}

bool TFrmConta::eventFilter(QObject *obj, QEvent *ev)
{
    // Leaving a field for the back button leaves the page: checking the field then would
    // raise an alert that swallows the click.
    if (ev->type() == QEvent::FocusOut && QApplication::focusWidget() != BtnReturn) {
        // Qt moves focusWidget() to the new widget before it sends FocusOut, which is why the test
        // above can tell where the focus is going.
        if (obj == EdtNomeC)
            EdtNomeCExit();
        else if (obj == EdtEmailC)
            EdtEmailCExit();
        else if (obj == EdtSenhaC)
            EdtSenhaCExit();
        else if (obj == EdtSenhaCC)
            EdtSenhaCCExit();
        else if (obj == EdtFoneC)
            EdtFoneCExit();
    } else if (ev->type() == QEvent::KeyPress && (obj == EdtConfirma || obj == EdtSenhaExcluir)) {
        const int k = static_cast<QKeyEvent *>(ev)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            BtnConfirmaClick();
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

void TFrmConta::keyPressEvent(QKeyEvent *ev)
{
    // Esc leaves the deletion panel, or the page as "Voltar" does.
    if (ev->key() == Qt::Key_Escape) {
        if (PExcluir->isVisible())
            BtnCancelaClick();
        else
            emit ActInter();
        return;
    }
    QWidget::keyPressEvent(ev);
}

// Opens the page: loads the partner list and the account record, fills the fields and then emits
// ActCadastro. Both server calls run inside one Tentar, so if either fails the rest of the filling
// is skipped and the failure reported.
void TFrmConta::BtnCadastroClick()
{
    Uteis::Trace(QStringLiteral("TFrmInter.BtnCadastroClick"));
    const TSessao &s = Sessao();
    CmbParceiro->clear();
    ContaServidor::Tentar([&] {
        Uteis::RecordReader parceiros(ContaServidor::Parceiros());
        while (parceiros.next())
            CmbParceiro->addItem(parceiros.value(u"PARCEIRO"));
        Uteis::RecordReader r(ContaServidor::ContaDados());
        if (!r.next())
            return;
        LbDados->setText(QStringLiteral("Meus Dados (ID: ") + s.vID_USU + QLatin1Char(')'));
        EdtNomeC->setText(s.vUsuario);
        // The address as the server knows it. Saving, asking for a key and the remembered login
        // work from this copy, so an edited but unconfirmed address is told apart from the real
        // one.
        vEmailAtual = Decodifica(r.value(u"EMAIL"));
        EdtEmailC->setText(vEmailAtual);
        // The password never comes back from the server: blank fields keep it.
        for (QLineEdit *e : {EdtSenhaAtual, EdtSenhaC, EdtSenhaCC, EdtChaveEmail})
            e->clear();
        // The server shows only the phone's last digits: the field stays blank and keeps the number.
        vFoneFinal = r.value(u"FONE");
        // A filled vFoneFinal also means that the server holds a phone, and that is what allows a
        // blank field in EdtFoneCExit and ValidaDados.
        EdtFoneC->clear();
        EdtFoneC->setPlaceholderText(vFoneFinal.isEmpty() ? QStringLiteral("Número de contato para o Mestre e Jogadores")
                                                          : QStringLiteral("Número atual terminado em ") + vFoneFinal +
                                                                QStringLiteral(" (em branco mantém)"));
        const QString parceiro = r.value(u"PARCEIRO");
        int i = CmbParceiro->findText(parceiro);
        // A partner missing from the list is added so that it can be shown: with three entries it
        // goes to index 3, count() - 1.
        if (i < 0) {
            CmbParceiro->addItem(parceiro);
            i = CmbParceiro->count() - 1;
        }
        CmbParceiro->setCurrentIndex(i);
        const QString convite = r.value(u"CONVITE");
        // A checked radio button in an exclusive group ignores setChecked(false) and goes out when
        // another is checked. Setting all three this way works in any order; an unknown code
        // leaves the earlier choice.
        RbNeg->setChecked(convite == QLatin1String("0"));
        RbID->setChecked(convite == QLatin1String("1"));
        RbPub->setChecked(convite == QLatin1String("2"));
        ChkFone->setChecked(r.value(u"NAOVERFONE") == QLatin1String("1"));
        // These two come from this device's settings, not from the account.
        ChkLembrar->setChecked(Shell::LerConfig(kLogin, QStringLiteral("LembraNome")) == kSim);
        ChkSenha->setChecked(Shell::LerConfig(kLogin, QStringLiteral("LembraSenha")) == kSim);
    });
    // Emitted after a failed load too, since Tentar does not throw.
    emit ActCadastro();
    Uteis::Trace(QStringLiteral("TFrmInter.BtnCadastroClick_End"));
}

void TFrmConta::EdtNomeCExit()
{
    Uteis::Trace(QStringLiteral("TFrmInter.EdtNomeCExit"));
    if (EdtNomeC->text().trimmed().size() < 2)
        ContaServidor::Reprovar(EdtNomeC, QStringLiteral("O Nome deve ter no mínimo 2 caracteres."));
    else
        ContaServidor::Aprovar(EdtNomeC, QStringLiteral("EdtWin"));
    Uteis::Trace(QStringLiteral("TFrmInter.EdtNomeCExit_End"));
}

void TFrmConta::EdtEmailCExit()
{
    Uteis::Trace(QStringLiteral("TFrmInter.EdtEmailCExit"));
    // Whether another account holds the address is answered when the key is asked for.
    ContaServidor::ChecarEmail(EdtEmailC, QStringLiteral("EdtWin"));
    Uteis::Trace(QStringLiteral("TFrmInter.EdtEmailCExit_End"));
}

void TFrmConta::EdtSenhaCExit()
{
    Uteis::Trace(QStringLiteral("TFrmInter.EdtSenhaCExit"));
    const QString senha = EdtSenhaC->text();
    // A blank password keeps the current one.
    const QString motivo = senha.isEmpty() ? QString() : ContaServidor::MotivoSenha(senha);
    // The empty reason covers a blank field too; that one gets a neutral look rather than the
    // accepted one.
    if (motivo.isEmpty())
        ContaServidor::Aprovar(EdtSenhaC, senha.isEmpty() ? QString() : QStringLiteral("EdtWin"));
    else
        ContaServidor::Reprovar(EdtSenhaC, motivo);
    Uteis::Trace(QStringLiteral("TFrmInter.EdtSenhaCExit_End"));
}

void TFrmConta::EdtSenhaCCExit()
{
    Uteis::Trace(QStringLiteral("TFrmInter.EdtSenhaCCExit"));
    // Two blank fields match too, and would get the accepted look; BtnConcluirClick avoids that by
    // resetting the look itself when both are blank.
    if (ContaServidor::SenhasConferem(EdtSenhaC, EdtSenhaCC))
        ContaServidor::Aprovar(EdtSenhaCC, QStringLiteral("EdtWin"));
    Uteis::Trace(QStringLiteral("TFrmInter.EdtSenhaCCExit_End"));
}

void TFrmConta::EdtFoneCExit()
{
    Uteis::Trace(QStringLiteral("TFrmInter.EdtFoneCExit"));
    // With a phone already on the server, blank means keep it. An account without one falls
    // through to MotivoFone, which asks for the number.
    if (EdtFoneC->text().isEmpty() && !vFoneFinal.isEmpty()) {
        ContaServidor::Aprovar(EdtFoneC, QString());
        Uteis::Trace(QStringLiteral("TFrmInter.EdtFoneCExit_End"));
        return;
    }
    const QString motivo = ContaServidor::MotivoFone(EdtFoneC->text());
    if (motivo.isEmpty())
        ContaServidor::Aprovar(EdtFoneC, QStringLiteral("EdtWin"));
    else
        ContaServidor::Reprovar(EdtFoneC, motivo);
    // Masked after the check and whatever its result; MotivoFone looks at digits, so the mask's
    // punctuation does not count against the field when it is checked again.
    EdtFoneC->setText(Uteis::PhoneMask(EdtFoneC->text()));
    Uteis::Trace(QStringLiteral("TFrmInter.EdtFoneCExit_End"));
}

void TFrmConta::BtnPassMouseDown()
{
    for (QLineEdit *e : {EdtSenhaC, EdtSenhaCC})
        e->setEchoMode(QLineEdit::Normal);
    for (QToolButton *b : {BtnPass, SpeedButton2})
        Temas::Olho(b, true);
}

void TFrmConta::BtnPassMouseUp()
{
    for (QLineEdit *e : {EdtSenhaC, EdtSenhaCC})
        e->setEchoMode(QLineEdit::Password);
    for (QToolButton *b : {BtnPass, SpeedButton2})
        Temas::Olho(b, false);
}

// Last gate of the save, without a message of its own. Run it after the Exit checks and Conferir,
// which mark fields and show reasons; some limits here are looser, such as a one-letter name,
// which EdtNomeCExit has already refused by then.
bool TFrmConta::ValidaDados()
{
    const QString senha = EdtSenhaC->text();
    return !EdtNomeC->text().trimmed().isEmpty() && Uteis::ValidateEmail(EdtEmailC->text().trimmed().toLower()).isEmpty()
           && (senha.isEmpty() || ContaServidor::ProblemaSenha(senha) == 0)
           && (EdtFoneC->text().size() > 9 || (EdtFoneC->text().isEmpty() && !vFoneFinal.isEmpty()));
}

// Stores the two remember options on this device. The name comes from vEmailAtual and not from the
// field, so an address still waiting for its key is not written.
void TFrmConta::GravarLembrar()
{
    if (ChkLembrar->isChecked()) {
        Shell::GravarConfig(kLogin, QStringLiteral("LembraNome"), kSim);
        Shell::GravarConfig(kLogin, QStringLiteral("Nome"),
                            Uteis::PersonalDataScrambler(QStringLiteral("E"), vEmailAtual.toLower()));
    } else {
        Shell::GravarConfig(kLogin, QStringLiteral("LembraNome"), kNao);
        Shell::GravarConfig(kLogin, QStringLiteral("Nome"), QString());
    }
    // [Login] Senha holds this device's sign-in key, issued at sign-in; the password
    // itself is never written here.
    if (ChkSenha->isChecked()) {
        Shell::GravarConfig(kLogin, QStringLiteral("LembraSenha"), kSim);
    } else {
        // Turning the flag off alone would leave the sign-in key stored, so it is blanked as well.
        Shell::GravarConfig(kLogin, QStringLiteral("LembraSenha"), kNao);
        Shell::GravarConfig(kLogin, QStringLiteral("Senha"), QString());
    }
}

void TFrmConta::BtnConcluirClick()
{
    Uteis::Trace(QStringLiteral("TFrmInter.BtnConcluirClick"));
    // Its destructor writes the closing trace on every way out of the function, early returns
    // included.
    struct Fim {
        ~Fim() { Uteis::Trace(QStringLiteral("TFrmInter.BtnConcluirClick_End")); }
    } fim;
    // Saving does not change the address. An edited one stops here, before anything is sent or
    // written, until BtnConfirmaEmailClick has made it vEmailAtual.
    if (EdtEmailC->text().trimmed().toLower() != vEmailAtual.toLower()) {
        ContaServidor::Alerta(QStringLiteral("Para trocar o e-mail, clique em \"Enviar Chave para o novo e-mail\" e "
                                             "confirme a chave recebida."));
        return;
    }
    const QString senha = EdtSenhaC->text();
    // Every check marks its field; the first reason is shown and the caret goes there, so
    // a refused save always says why.
    EdtNomeCExit();
    EdtEmailCExit();
    EdtSenhaCExit();
    EdtFoneCExit();
    if (senha.isEmpty() && EdtSenhaCC->text().isEmpty())
        ContaServidor::Aprovar(EdtSenhaCC, QString());
    else
        EdtSenhaCCExit();
    if (!senha.isEmpty() && EdtSenhaAtual->text().isEmpty())
        ContaServidor::Reprovar(EdtSenhaAtual, QStringLiteral("Digite a Senha Atual para trocar a senha."));
    else
        ContaServidor::Aprovar(EdtSenhaAtual, QString());
    if (!Campos::Conferir({EdtNomeC, EdtEmailC, EdtSenhaC, EdtSenhaCC, EdtSenhaAtual, EdtFoneC}))
        return;
    if (ValidaDados()) {
        // The same codes that BtnCadastroClick reads: 0 for none, 1 for the ID, 2 for everyone.
        // With no button checked an empty text is sent.
        const QString convite = RbNeg->isChecked() ? QStringLiteral("0")
                                : RbID->isChecked() ? QStringLiteral("1")
                                : RbPub->isChecked() ? QStringLiteral("2")
                                                     : QString();
        const QString nome = EdtNomeC->text();
        // The data goes first and the password second, in one step for the user. If the data is
        // refused the password is not sent; if only the password is refused, the data and the new
        // name remain saved and the page stays open.
        const bool ok = ContaServidor::Tentar([&] {
            ContaServidor::ContaGravar(nome, EdtFoneC->text(),
                                       CmbParceiro->currentIndex() > 0 ? CmbParceiro->currentText() : QString(),
                                       convite, ChkFone->isChecked());
            // The hub shows the new name from now on, and the next save keeps it.
            Sessao().vUsuario = nome;
            if (!senha.isEmpty()) {
                const QString aviso =
                    ContaServidor::ContaSenha(EdtSenhaAtual->text(), senha, EdtSenhaCC->text());
                for (QLineEdit *e : {EdtSenhaAtual, EdtSenhaC, EdtSenhaCC})
                    e->clear();
                // The server forgot every remembered login of the account, this device's too:
                // the next sign-in here asks for the new password (and remembers it again).
                Shell::GravarConfig(kLogin, QStringLiteral("Senha"), QString());
                // The server's answer tells that the other sessions and devices were signed out.
                ContaServidor::Sucesso(aviso);
            }
        });
        if (ok)
            emit ActInter();
    }
    // Runs after a refused save as well: these options are local and do not depend on the server.
    // The returns above do skip it.
    GravarLembrar();
}

void TFrmConta::BtnChaveEmailClick()
{
    Uteis::Trace(QStringLiteral("TFrmInter.BtnChaveEmailClick"));
    const QString novo = EdtEmailC->text().trimmed().toLower();
    const QString problema = Uteis::ValidateEmail(novo);
    // Checked in order: a new address, a valid one, the current password. A key is requested when
    // all three hold.
    if (novo == vEmailAtual.toLower()) {
        ContaServidor::Alerta(QStringLiteral("Digite o novo e-mail no campo E-mail (Login)."));
    } else if (!problema.isEmpty()) {
        ContaServidor::Estilo(EdtEmailC, QStringLiteral("EditWinVermelho"));
        ContaServidor::Alerta(problema);
    } else if (EdtSenhaAtual->text().isEmpty()) {
        ContaServidor::Reprovar(EdtSenhaAtual, QStringLiteral("Digite a Senha Atual para trocar o e-mail."));
        ContaServidor::Alerta(Campos::Motivo(EdtSenhaAtual));
        EdtSenhaAtual->setFocus();
    } else {
        ContaServidor::Aprovar(EdtSenhaAtual, QString());
        // Not Tentar, because the status is needed afterwards and Tentar keeps the exception to
        // itself.
        try {
            ContaServidor::Sucesso(ContaServidor::ContaEmailChave(novo, EdtSenhaAtual->text()));
            EdtChaveEmail->setFocus();
        } catch (const EServidor &e) {
            ContaServidor::Relatar(e);
            // Another account holds it: the field shows the own address again.
            if (e.status() == 409)
                EdtEmailC->setText(vEmailAtual);
        }
    }
    Uteis::Trace(QStringLiteral("TFrmInter.BtnChaveEmailClick_End"));
}

void TFrmConta::BtnConfirmaEmailClick()
{
    Uteis::Trace(QStringLiteral("TFrmInter.BtnConfirmaEmailClick"));
    const QString novo = EdtEmailC->text().trimmed().toLower();
    if (EdtChaveEmail->text().trimmed().isEmpty()) {
        ContaServidor::Alerta(QStringLiteral("Digite a chave enviada para o novo e-mail."));
    } else {
        const bool ok = ContaServidor::Tentar([&] {
            // Keys are sent in upper case, so "ab12" typed goes out as "AB12".
            ContaServidor::Sucesso(ContaServidor::ContaEmailConfirma(novo, EdtChaveEmail->text().trimmed().toUpper()));
        });
        if (ok) {
            // From here on the new address is the current one, and BtnConcluirClick stops refusing
            // it.
            vEmailAtual = novo;
            EdtChaveEmail->clear();
            // A remembered login follows the new address.
            if (Shell::LerConfig(kLogin, QStringLiteral("LembraNome")) == kSim)
                Shell::GravarConfig(kLogin, QStringLiteral("Nome"), Uteis::PersonalDataScrambler(QStringLiteral("E"), novo));
        }
    }
    Uteis::Trace(QStringLiteral("TFrmInter.BtnConfirmaEmailClick_End"));
}

void TFrmConta::BtnApagaClick()
{
    // A word or password left from a cancelled attempt must not be there when the panel opens
    // again.
    EdtConfirma->clear();
    EdtSenhaExcluir->clear();
    // Twenty pixels in from each edge: a 400 by 600 page gives a 360 by 560 panel. Worked out at
    // each opening, since no layout does it.
    PExcluir->setGeometry(rect().adjusted(20, 20, -20, -20));
    PExcluir->show();
    PExcluir->raise();
    EdtConfirma->setFocus();
}

void TFrmConta::BtnCancelaClick()
{
    PExcluir->hide();
}

void TFrmConta::BtnConfirmaClick()
{
    Uteis::Trace(QStringLiteral("TFrmInter.BtnConfirmaClick"));
    struct Fim {
        ~Fim() { Uteis::Trace(QStringLiteral("TFrmInter.BtnConfirmaClick_End")); }
    } fim;
    // Any case will do, but the comparison does not trim: "CONFIRMO" passes and "confirmo " does
    // not.
    if (EdtConfirma->text().toLower() != QLatin1String("confirmo")) {
        ContaServidor::Alerta(QStringLiteral("Digite Confirmo na caixa acima"));
        return;
    }
    if (EdtSenhaExcluir->text().isEmpty()) {
        ContaServidor::Alerta(QStringLiteral("Digite a sua Senha atual para excluir a conta."));
        EdtSenhaExcluir->setFocus();
        return;
    }
    QJsonObject apagados;
    // One server step removes everything or nothing; the program ends only after it.
    if (!ContaServidor::Tentar([&] {
            apagados = ContaServidor::ContaExcluir(EdtConfirma->text(), EdtSenhaExcluir->text());
        }))
        return;
    QList<qint64> campanhas, personagens;
    for (const auto &v : apagados.value(QStringLiteral("campanhas")).toArray())
        campanhas << v.toInteger();
    for (const auto &v : apagados.value(QStringLiteral("personagens")).toArray())
        personagens << v.toInteger();
    // Local rows go after the server has confirmed; a refusal has returned above with them intact.
    if (LimpezaLocal)
        LimpezaLocal(campanhas, personagens);
    // The account no longer exists, so the session loses its user id and token before the program
    // is told to end.
    Sessao().vID_USU = QStringLiteral("-1");
    Sessao().vToken.clear();
    PExcluir->hide();
    if (Encerrar)
        Encerrar();
}
