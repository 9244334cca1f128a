/*
 * Builds a small composer window and sends its text to one user through the server call
 * EnviarMensagem. The addressee must be set with SetDestino before sending, while the campaign
 * comes from the session at the moment of the click. Showing and hiding the window raise and lower
 * the session's vMontando flag. A delivery that succeeds shows the server's reply and closes the
 * window; one the server refuses leaves it open with the text intact.
 */
#include "FrmEnviar.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "Conexao.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Trace.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmEnviar::TFrmEnviar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEnviar"));
    // Closing just hides the widget, so the object and its addressee live on until the owner
    // deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    LbTopo = new QLabel(QStringLiteral("Campanha"), this);
    LbTopo->setObjectName(QStringLiteral("LbTopo"));
    BtnClose = new QPushButton(QStringLiteral("X"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setToolTip(QStringLiteral("Fechar sem enviar"));
    topo->addWidget(LbTopo, 1);
    topo->addWidget(BtnClose);
    v->addLayout(topo);
    Corpo = new QPlainTextEdit(this);
    Corpo->setObjectName(QStringLiteral("Corpo"));
    Corpo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    v->addWidget(Corpo, 1);
    auto *barra = new QHBoxLayout;
    ChkMsg = new QCheckBox(QStringLiteral("Mensagem"), this);
    ChkMsg->setObjectName(QStringLiteral("ChkMsg"));
    ChkEmail = new QCheckBox(QStringLiteral("E-mail"), this);
    ChkEmail->setObjectName(QStringLiteral("ChkEmail"));
    // Both ways start ticked; BtnEnviarClick refuses to send when neither is.
    ChkMsg->setChecked(true);
    ChkEmail->setChecked(true);
    BtnEnviar = new QPushButton(QStringLiteral("Enviar"), this);
    BtnEnviar->setObjectName(QStringLiteral("BtnEnviar"));
    barra->addWidget(ChkMsg);
    barra->addWidget(ChkEmail);
    barra->addStretch(1);
    barra->addWidget(BtnEnviar);
    v->addLayout(barra);
    resize(520, 360);
    connect(BtnEnviar, &QPushButton::clicked, this, &TFrmEnviar::BtnEnviarClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmEnviar::BtnCloseClick);
}

// Once the base destructor runs, virtual calls no longer reach the hideEvent override, so a
// composer deleted while open has to lower the flag here.
TFrmEnviar::~TFrmEnviar()
{
    // The pollers are held back only while a composer is open.
    if (isVisible())
        Sessao().vMontando = false;
}

void TFrmEnviar::SetDestino(const QString &idUsu)
{
    BtnEnviar->setProperty("TagString", idUsu);
}

QString TFrmEnviar::Destino() const
{
    // Before SetDestino the property does not exist, and an invalid QVariant reads as an empty
    // string.
    return BtnEnviar->property("TagString").toString();
}

void TFrmEnviar::FormShow()
{
    const TSessao &s = Sessao();
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + s.vNomePer);
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
}

void TFrmEnviar::showEvent(QShowEvent *ev)
{
    // Show and hide events sent by the window system are not filtered out, so the flag follows
    // them too and the two handlers must stay a pair.
    Sessao().vMontando = true;
    FormShow();
    QWidget::showEvent(ev);
}

void TFrmEnviar::hideEvent(QHideEvent *ev)
{
    Sessao().vMontando = false;
    QWidget::hideEvent(ev);
}

// Clicks on the empty areas (the title, the background) close without sending.
void TFrmEnviar::mousePressEvent(QMouseEvent *ev)
{
    // A plain label ignores mouse presses, so those on LbTopo travel up to this handler; the
    // buttons and the text box take their own.
    QWidget::mousePressEvent(ev);
    BtnCloseClick();
}

void TFrmEnviar::BtnCloseClick()
{
    close();
}

void TFrmEnviar::BtnEnviarClick()
{
    Uteis::Trace(QStringLiteral("TFrmEnviar.BtnEnviarClick"));
    if (!ChkMsg->isChecked() && !ChkEmail->isChecked()) {
        Mensagem->Alerta(QStringLiteral("Marque pelo menos um tipo de mensagem"));
        return;
    }
    QString resultado;
    try {
        // The server gets the values by position: addressee, campaign, text, then the message and
        // e-mail boxes as "1" or "0". Ticking just the e-mail box ends the list with "0", "1".
        resultado = Uteis::ServerCall(QStringLiteral("EnviarMensagem"),
                                      QJsonArray{Destino(), Sessao().vID_CMP, Corpo->toPlainText(),
                                                 ChkMsg->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                                 ChkEmail->isChecked() ? QStringLiteral("1") : QStringLiteral("0")})
                        .toString();
    } catch (const EServidor &e) {
        // Refused or not delivered: the text stays for another try.
        Mensagem->Alerta(e.mensagem());
        return;
    }
    Mensagem->Alerta(resultado);
    close();
}
