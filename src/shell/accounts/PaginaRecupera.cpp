/*
 * Lays out the recovery form in one column and runs its two steps: e-mail and phone request a key,
 * then the key and a new password replace the old one. Each field is checked when it loses focus,
 * through the event filter, and again by the button that uses it. The checks mark the fields, and
 * Campos::Conferir then decides whether the server call is made. The page does not switch to other
 * pages itself; it emits signals for that.
 */
#include "PaginaRecupera.h"

#include "Campos.h"
#include "ContaServidor.h"
#include "Contas.h"
#include "Trace.h"

#include <QApplication>
#include <QEvent>
#include <QJsonArray>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Appends the label and then its field, so the order of calls in the constructor is the order on
// the screen. The parent owns the widgets.
QLineEdit *Campo(QVBoxLayout *l, QWidget *pai, const char *nome, QLabel *rotulo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    rotulo->setBuddy(e);
    l->addWidget(rotulo);
    l->addWidget(e);
    return e;
}

QPushButton *Botao(QVBoxLayout *l, QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
    return b;
}

}

TPaginaRecupera::TPaginaRecupera(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PaginaRecupera"));
    auto *l = new QVBoxLayout(this);
    EdtEmailE = Campo(l, this, "EdtEmailE", new QLabel(QStringLiteral("Confirme o E-mail"), this));
    // Made apart from the other labels because the class keeps a pointer to it.
    LbFoneE = new QLabel(QStringLiteral("DDD e Celular"), this);
    LbFoneE->setObjectName(QStringLiteral("LbFoneE"));
    EdtFoneE = Campo(l, this, "EdtFoneE", LbFoneE);
    BtnRecupera = Botao(l, this, "BtnRecupera", QStringLiteral("Enviar para o e-mail"));
    EdtChaveE = Campo(l, this, "EdtChaveE", new QLabel(QStringLiteral("Chave recebida por e-mail"), this));
    EdtSenhaE = Campo(l, this, "EdtSenhaE", new QLabel(QStringLiteral("Nova Senha"), this));
    EdtSenhaE->setEchoMode(QLineEdit::Password);
    Campos::Dica(EdtSenhaE, ContaServidor::kRegrasSenha);
    EdtSenhaEC = Campo(l, this, "EdtSenhaEC", new QLabel(QStringLiteral("Confirme a Nova Senha"), this));
    EdtSenhaEC->setEchoMode(QLineEdit::Password);
    BtnRedefine = Botao(l, this, "BtnRedefine", QStringLiteral("Gravar Nova Senha"));
    Button2 = Botao(l, this, "Button2", QStringLiteral("Cadastrar"));
    BtnVoltar = Botao(l, this, "BtnVoltar", QStringLiteral("Voltar ao Login"));
    l->addStretch();

    // The key field is left out: BtnRedefineClick is the one place that checks it.
    for (QLineEdit *e : {EdtEmailE, EdtFoneE, EdtSenhaE, EdtSenhaEC})
        e->installEventFilter(this);
    connect(BtnRecupera, &QPushButton::clicked, this, &TPaginaRecupera::BtnRecuperaClick);
    connect(BtnRedefine, &QPushButton::clicked, this, &TPaginaRecupera::BtnRedefineClick);
    // Signal to signal: the click is passed on with no handler between.
    connect(Button2, &QPushButton::clicked, this, &TPaginaRecupera::Cadastrar);
    connect(BtnVoltar, &QPushButton::clicked, this, &TPaginaRecupera::ActLogin);
}

void TPaginaRecupera::keyPressEvent(QKeyEvent *ev)
{
    // Esc leaves the page as "Voltar ao Login" does.
    if (ev->key() == Qt::Key_Escape) {
        emit ActLogin();
        return;
    }
    QWidget::keyPressEvent(ev);
}

bool TPaginaRecupera::eventFilter(QObject *obj, QEvent *ev)
{
    // Leaving a field for the back button leaves the page: checking the field then would
    // raise an alert that swallows the click.
    if (ev->type() == QEvent::FocusOut && QApplication::focusWidget() != BtnVoltar) {
        if (obj == EdtEmailE)
            EdtEmailEExit();
        else if (obj == EdtFoneE)
            EdtFoneEExit();
        else if (obj == EdtSenhaE)
            EdtSenhaEExit();
        else if (obj == EdtSenhaEC && !EdtSenhaEC->text().isEmpty())
            ContaServidor::SenhasConferem(EdtSenhaE, EdtSenhaEC);
    }
    // The event is only observed: the field still gets its FocusOut.
    return QWidget::eventFilter(obj, ev);
}

void TPaginaRecupera::EdtEmailEExit()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtEmailEExit"));
    // No account look-up: the page tells nobody whether an address has an account, nor
    // any digit of its phone.
    ContaServidor::ChecarEmail(EdtEmailE, QStringLiteral("EditWin"));
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtEmailEExit_End"));
}

void TPaginaRecupera::EdtFoneEExit()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtFoneEExit"));
    const QString digitos = ContaServidor::DigitosFone(EdtFoneE->text());
    // Ten digits (area code and number) are a complete phone, as on the registration page.
    const QString motivo = ContaServidor::MotivoFone(digitos);
    if (motivo.isEmpty())
        ContaServidor::Aprovar(EdtFoneE, QStringLiteral("EditWin"));
    else
        ContaServidor::Reprovar(EdtFoneE, motivo);
    // Written back after either verdict, so a refused number is also shown in the mask, without
    // the other characters typed.
    EdtFoneE->setText(Uteis::PhoneMask(digitos));
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtFoneEExit_End"));
}

void TPaginaRecupera::EdtSenhaEExit()
{
    const QString motivo = ContaServidor::MotivoSenha(EdtSenhaE->text());
    if (motivo.isEmpty())
        ContaServidor::Aprovar(EdtSenhaE, QStringLiteral("EditWin"));
    else
        ContaServidor::Reprovar(EdtSenhaE, motivo);
}

void TPaginaRecupera::BtnRecuperaClick()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.BtnRecuperaClick"));
    const QString email = EdtEmailE->text().trimmed().toLower();
    // Both checks run again because the button can be pressed without the focus ever having been
    // in a field, which would leave it unchecked.
    EdtEmailEExit();
    EdtFoneEExit();
    if (Campos::Conferir({EdtEmailE, EdtFoneE})) {
        // The function captures by reference, so it has to run before this handler returns. The
        // focus moves to the key field only if neither call before it throws.
        ContaServidor::Tentar([&] {
            ContaServidor::Sucesso(
                ContaServidor::RecuperaChave(email, EdtFoneE->text()));
            EdtChaveE->setFocus();
        });
    }
    Uteis::Trace(QStringLiteral("TFrmLogin.BtnRecuperaClick_End"));
}

void TPaginaRecupera::BtnRedefineClick()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.BtnRedefineClick"));
    // The destructor writes the closing trace line on every way out, the early returns included.
    struct Fim {
        ~Fim() { Uteis::Trace(QStringLiteral("TFrmLogin.BtnRedefineClick_End")); }
    } fim;
    const QString email = EdtEmailE->text().trimmed().toLower();
    // Tested before the passwords, so a missing key gives one alert and leaves their marks alone.
    if (EdtChaveE->text().trimmed().isEmpty()) {
        ContaServidor::Alerta(QStringLiteral("Digite a chave enviada por e-mail."));
        return;
    }
    EdtSenhaEExit();
    // Runs even when the password itself was refused, so that both fields carry a fresh mark when
    // Conferir reads them.
    ContaServidor::SenhasConferem(EdtSenhaE, EdtSenhaEC);
    if (!Campos::Conferir({EdtSenhaE, EdtSenhaEC}))
        return;
    const bool ok = ContaServidor::Tentar([&] {
        // The key is trimmed and put in capitals, " ab12 " becoming "AB12". The passwords go as
        // typed, since spaces and case belong to them.
        ContaServidor::Sucesso(ContaServidor::RecuperaSenha(email, EdtChaveE->text().trimmed().toUpper(),
                                                           EdtSenhaE->text(), EdtSenhaEC->text()));
    });
    // After a failure the fields keep their text for another try. After a success the key and
    // passwords leave the screen before the signal hands the address on; the e-mail field is not
    // cleared.
    if (ok) {
        EdtChaveE->clear();
        EdtSenhaE->clear();
        EdtSenhaEC->clear();
        emit SenhaRedefinida(email);
    }
}
