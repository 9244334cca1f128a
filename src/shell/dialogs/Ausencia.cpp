/*
 * Follows the server through an outage. Falhou is called after a failed call: if the server still
 * answers, the data module is rebuilt and kept changes are sent again; if not, the absence begins,
 * with a notice on the user's window and a probe timer. Sondar waits longer after each failed
 * probe and, once one succeeds, rebuilds the module, removes the notice, sends the kept changes
 * and emits Voltou. A change must be kept with Pendente before Falhou is called, or the user is
 * told that it was lost.
 */
#include "Ausencia.h"

#include "Ligacoes.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Temas.h"
#include "Trace.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace Shell {

TAusencia &Ausencia()
{
    // Created with new and never deleted, so its timers are not destroyed at exit after
    // QApplication has gone.
    static TAusencia *a = new TAusencia;
    return *a;
}

TAusencia::TAusencia()
{
    vSonda = new QTimer(this);
    vSonda->setObjectName(QStringLiteral("TSonda"));
    // Each probe starts the next wait itself, so a slow probe cannot overlap another one.
    vSonda->setSingleShot(true);
    // The notice counts its seconds down: a coarse timer would fire up to 5 % off them.
    vSonda->setTimerType(Qt::PreciseTimer);
    vSonda->setInterval(kPrimeira);
    connect(vSonda, &QTimer::timeout, this, &TAusencia::Sondar);
    // The notice counts the seconds down to the next probe.
    vContagem = new QTimer(this);
    vContagem->setObjectName(QStringLiteral("TContagemSonda"));
    vContagem->setInterval(1000);
    connect(vContagem, &QTimer::timeout, this, &TAusencia::AtualizarAviso);
}

int TAusencia::Restante() const
{
    // While the probe timer is stopped, the full interval stands in for the time left.
    const int ms = vSonda->isActive() ? vSonda->remainingTime() : vSonda->interval();
    // To the nearest second: a coarse timer may run a little past its interval.
    return qMax(1, (ms + 500) / 1000);
}

void TAusencia::AtualizarAviso()
{
    if (vAviso)
        vAviso->setText(TextoAviso(Restante()));
}

QString TAusencia::NomeServidor()
{
    const QUrl url(Sessao().vServidor);
    const QString host = url.host();
    // An address without a scheme, such as "servidor", parses as a path with no host; the setting
    // is then shown as written.
    return host.isEmpty() ? Sessao().vServidor : host;
}

QString TAusencia::TextoAviso(int segundos)
{
    return QStringLiteral("O servidor %1 não responde. Nova tentativa em %2 s.").arg(NomeServidor()).arg(segundos);
}

QString TAusencia::TextoFalhaAcao()
{
    return QStringLiteral("O servidor %1 não respondeu e a alteração não foi gravada.\r"
                          "O que você preencheu continua na tela: tente de novo quando ele voltar.")
        .arg(NomeServidor());
}

QString TAusencia::TextoFalhaGuardada()
{
    return QStringLiteral("O servidor %1 não respondeu e a alteração ainda não foi gravada.\r"
                          "Ela fica guardada e será enviada assim que ele voltar.")
        .arg(NomeServidor());
}

void TAusencia::Pendente(const QString &chave, QObject *dono, std::function<bool()> enviar)
{
    // A newer change with the same key replaces the older one and goes to the end of the queue.
    // Walking backwards keeps the indexes still to be visited valid after a removal.
    for (qsizetype i = vPendentes.size() - 1; i >= 0; --i)
        if (vPendentes[i].chave == chave)
            vPendentes.removeAt(i);
    vPendentes.append({chave, dono, std::move(enviar)});
    // Tells the next Falhou to say that the change is kept rather than lost.
    vGuardouNova = true;
}

void TAusencia::EnviarPendentes()
{
    QList<TPendente> fila;
    // The queue is taken out first because enviar may fail and call Pendente, which would alter
    // the list during the walk.
    fila.swap(vPendentes);
    while (!fila.isEmpty()) {
        TPendente p = fila.takeFirst();
        // An entry whose dono is null is dropped without being sent.
        if (!p.dono)
            continue;
        bool foi = false;
        try {
            // An exception leaves foi false, so it counts as a failed send.
            foi = p.enviar();
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TAusencia pendente ") + p.chave + QStringLiteral(": ") +
                               QString::fromUtf8(e.what()));
        }
        // The server went away again under this change: it and the rest wait for the next return.
        if (vAusente) {
            // Unless it kept itself again as it failed.
            const bool guardou = std::any_of(vPendentes.cbegin(), vPendentes.cend(),
                                             [&](const TPendente &q) { return q.chave == p.chave; });
            // Put back in front to keep the order: with A, B and C queued and the server lost
            // during B, the queue becomes B, C. If B kept itself again, that newer entry stands
            // and the old one is dropped.
            if (!foi && !guardou)
                vPendentes.prepend(p);
            vPendentes.append(fila);
            return;
        }
        // The server is there but the change did not go through: it is logged and this entry is
        // not queued again.
        if (!foi)
            Uteis::AppendError(QStringLiteral("TAusencia pendente ") + p.chave + QStringLiteral(": não gravado"));
    }
}

int TAusencia::Espera() const
{
    return vSonda->interval();
}

// The notice depends only on the absence; doUsuario decides whether a message is raised as well.
void TAusencia::Falhou(bool doUsuario)
{
    // A dropped call while the server answers its probe is a hiccup: a new module, no notice.
    if (!vAusente && IsOnline()) {
        Recriar();
        // A change kept on this failure goes again as soon as the current call has unwound.
        QTimer::singleShot(0, this, [this] {
            // Checked again because the server may have gone between the scheduling and this run.
            if (!vAusente)
                EnviarPendentes();
        });
    } else if (!vAusente) {
        vAusente = true;
        vSonda->setInterval(kPrimeira);
        vSonda->start();
        Uteis::AppendError(QStringLiteral("Servidor sem resposta: ") + NomeServidor());
    }
    if (vAusente)
        MostrarAviso();
    // Read and cleared before the return below, so a background failure does not leave the flag
    // set for a later, unrelated message.
    const bool guardada = vGuardouNova;
    vGuardouNova = false;
    if (!doUsuario || !Mensagem)
        return;
    // One message for the action, however many of its calls failed.
    const QString texto = guardada ? TextoFalhaGuardada() : TextoFalhaAcao();
    // The same text may be on the screen or still in the queue, so both are searched.
    if (Mensagem->vExibindo && Mensagem->TextoAtual() == texto)
        return;
    for (const TMensagem::TEntrada &e : Mensagem->vFila)
        if (e.texto == texto)
            return;
    Mensagem->Alerta(texto);
}

// A failed rebuild is logged and not thrown, so Sondar still goes on to remove the notice and send
// the queue.
void TAusencia::Recriar()
{
    try {
        if (const auto &recriar = Ligacoes().RecriarModulo)
            recriar();
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TAusencia reconectar: ") + QString::fromUtf8(e.what()));
    }
}

void TAusencia::Sondar()
{
    vSonda->stop();
    if (!vAusente)
        return;
    if (!IsOnline()) {
        // The wait doubles up to kMaxima: 5000 ms would become 10000 ms, or kMaxima if that is
        // less.
        vSonda->setInterval(qMin(kMaxima, vSonda->interval() * 2));
        vSonda->start();
        MostrarAviso();
        return;
    }
    // Cleared before the queue is sent, because EnviarPendentes reads a true value as a new outage
    // and would stop after the first entry. The module is rebuilt before that too, since the sends
    // need it.
    vAusente = false;
    vSonda->setInterval(kPrimeira);
    Recriar();
    EsconderAviso();
    EnviarPendentes();
    emit Voltou();
}

void TAusencia::Reiniciar()
{
    vSonda->stop();
    vSonda->setInterval(kPrimeira);
    vAusente = false;
    vGuardouNova = false;
    // Kept changes are discarded here without being sent.
    vPendentes.clear();
    EsconderAviso();
}

namespace {

// The window the user is working in: the active one, else the last visible main window.
QWidget *JanelaDoUsuario()
{
    QWidget *w = QApplication::activeWindow();
    // The notice becomes a child of the chosen window, so a popup, a tooltip or the message window
    // would take it away on closing.
    if (w && w != Mensagem && !(w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip))
        return w;
    QWidget *achada = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t != Mensagem && t->isVisible() && t->windowType() == Qt::Window)
            achada = t;
    return achada;
}

}

void TAusencia::MostrarAviso()
{
    QWidget *janela = JanelaDoUsuario();
    if (!janela)
        return;
    // The user has moved to another window: the notice is built anew there, and the old window is
    // no longer watched.
    if (vAviso && vJanela != janela) {
        if (vJanela)
            vJanela->removeEventFilter(this);
        delete vAviso;
    }
    if (!vAviso) {
        vJanela = janela;
        auto *l = new QLabel(janela);
        l->setObjectName(QStringLiteral("AvisoServidor"));
        l->setProperty("nota", true);
        l->setProperty("erro", true);
        // Over the window's bottom edge, where a status line sits; clicks go through.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        const bool medieval = Sessao().vTema == Temas::Medieval;
        l->setStyleSheet(QStringLiteral("QLabel#AvisoServidor { background-color: %1; color: %2;"
                                        " border: none; border-top: 2px solid %3; padding: 4px; }")
                             .arg(medieval ? Temas::Pergaminho.name() : Temas::Papel.name(),
                                  medieval ? QStringLiteral("#4A2409") : QStringLiteral("#B00020"),
                                  medieval ? Temas::Sela.name() : QStringLiteral("black")));
        // The label is in no layout, so the window's events are watched to keep it at the bottom
        // edge.
        janela->installEventFilter(this);
        vAviso = l;
    }
    AtualizarAviso();
    if (!vContagem->isActive())
        vContagem->start();
    // Placed after the text is set, because the height comes from the label's size hint.
    PosicionarAviso();
    vAviso->show();
    vAviso->raise();
}

void TAusencia::PosicionarAviso()
{
    if (!vAviso || !vJanela)
        return;
    const int altura = vAviso->sizeHint().height();
    // In a window 600 high, a hint of 24 puts the notice at y 576, across the full width.
    vAviso->setGeometry(0, vJanela->height() - altura, vJanela->width(), altura);
}

void TAusencia::EsconderAviso()
{
    // Stopped first, so that no tick runs without a notice to update.
    vContagem->stop();
    if (vJanela)
        vJanela->removeEventFilter(this);
    delete vAviso;
    vJanela = nullptr;
}

bool TAusencia::eventFilter(QObject *obj, QEvent *ev)
{
    // A layout request can change what lies at the bottom edge without a resize, so the notice is
    // also placed and raised then. The window still handles the event itself.
    if (obj == vJanela && (ev->type() == QEvent::Resize || ev->type() == QEvent::LayoutRequest)) {
        PosicionarAviso();
        if (vAviso)
            vAviso->raise();
    }
    return QObject::eventFilter(obj, ev);
}

}
