#include "Janelas.h"

#include "Aparencia.h"
#include "EsperaChamada.h"
#include "Sessao.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Shell {

namespace {
// A form waiting to open until the server call under way has returned.
constexpr const char *kPropriedadeAdiado = "tavroMostrarAdiado";

// Ends EsperarPerguntas' wait when the question goes.
class TFimModal : public QObject {
public:
    explicit TFimModal(QEventLoop *loop) : loop(loop) {}
    bool eventFilter(QObject *, QEvent *ev) override
    {
        if (ev->type() == QEvent::Hide || ev->type() == QEvent::Destroy)
            loop->quit();
        return false;
    }
    QEventLoop *loop;
};
}

namespace {
// The message dialog on screen with a question or a notice not yet answered, if any.
QWidget *PerguntaPendente(const QWidget *exceto)
{
    for (QWidget *t : QApplication::topLevelWidgets())
        if (t != exceto && t->isVisible() && t->property(kPropriedadePendente).toBool())
            return t;
    return nullptr;
}
}

void EsperarPerguntas(const QWidget *form)
{
    // A form that blocks the rest of the program would block the question too.
    while (QWidget *pergunta = PerguntaPendente(form)) {
        QEventLoop loop;
        TFimModal fim(&loop);
        QPointer<QWidget> guarda(pergunta);
        pergunta->installEventFilter(&fim);
        loop.exec();
        if (guarda)
            guarda->removeEventFilter(&fim);
    }
}

namespace {

// The window a form is opened from: the active one, else the last main window on screen.
QWidget *JanelaDeOrigem(const QWidget *form)
{
    auto serve = [form](QWidget *w) {
        return w && w != form && w->isVisible() && w->isWindow() && w->windowType() == Qt::Window
            && !w->property(kPropriedadePendente).toBool() && !(w->windowState() & Qt::WindowMinimized);
    };
    if (QWidget *ativa = QApplication::activeWindow(); serve(ativa))
        return ativa;
    QWidget *achada = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (serve(t))
            achada = t;
    return achada;
}

// A click on a window that a modal one blocks (the window manager activates it) brings
// the one it waits for to the front instead of leaving the user facing a dead window.
class TBloqueios : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (!obj->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(obj);
        if (!w->isWindow())
            return false;
        switch (ev->type()) {
        case QEvent::WindowBlocked:
            w->setProperty(kBloqueada, true);
            break;
        case QEvent::WindowUnblocked:
            w->setProperty(kBloqueada, QVariant());
            break;
        case QEvent::Hide:
            Soltar(w);
            break;
        case QEvent::WindowActivate:
            if (w->property(kBloqueada).toBool())
                QTimer::singleShot(0, this, [] { TrazerEsperada(); });
            break;
        default:
            break;
        }
        return false;
    }
    static constexpr const char *kBloqueada = "tavroBloqueada";

    // A window that hides itself to leave the stage to the one it opened (the hub for a
    // character) lets that one go: a window with a transient parent counts for Qt as
    // secondary, and closing it with no primary window on screen would end the program.
    static void Soltar(QWidget *oculta)
    {
        QWindow *pai = oculta->windowHandle();
        if (!pai)
            return;
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != oculta && t->windowHandle() && t->windowHandle()->transientParent() == pai
                && t->windowModality() == Qt::NonModal)
                t->windowHandle()->setTransientParent(nullptr);
    }
};

}

namespace {

// A window closed while the next one is still on its way (the hub comes back once the
// closing character's save has returned, or on a timer) leaves none on screen for a
// moment: the program ends only when none has come back after a short grace, and never
// while a server call is still waiting for its answer.
void EncerrarSemJanelas()
{
    QTimer::singleShot(400, qApp, [] {
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->testAttribute(Qt::WA_QuitOnClose) && t->windowType() != Qt::Popup
                && t->windowType() != Qt::ToolTip)
                return;
        if (Uteis::EmEspera()) {
            EncerrarSemJanelas();
            return;
        }
        QCoreApplication::quit();
    });
}

}

QWidget *TrazerEsperada()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return nullptr;
    if (modal->windowState() & Qt::WindowMinimized)
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
    modal->raise();
    modal->activateWindow();
    return modal;
}

void InstalarBloqueios()
{
    static TBloqueios *b = nullptr;
    if (b || !qApp)
        return;
    b = new TBloqueios(qApp);
    qApp->installEventFilter(b);
    // Qt ends the program when no window without a transient parent is left on screen;
    // a form opened over another still is a window of the user's: the program ends only
    // when none at all is left.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, b, [] { EncerrarSemJanelas(); });
}

bool ProgramaEmUso()
{
    return QApplication::activeWindow() || QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void MostrarFormulario(QWidget *form)
{
    if (!form)
        return;
    // Shown while a server call waits for its answer (from a timer), the form's set-up
    // would run inside that call: it opens once the call has returned.
    if (Uteis::EmEspera()) {
        if (form->property(kPropriedadeAdiado).toBool())
            return;
        form->setProperty(kPropriedadeAdiado, true);
        QPointer<QWidget> adiado(form);
        Uteis::ForaDaEspera(form, [adiado] {
            if (!adiado)
                return;
            adiado->setProperty(kPropriedadeAdiado, QVariant());
            MostrarFormulario(adiado);
        });
        return;
    }
    // Windows stand side by side: none blocks the others. The new one stays above the
    // window it came from, so it cannot be lost behind it, and goes down and comes back
    // with it.
    if (form->windowModality() == Qt::ApplicationModal)
        form->setWindowModality(Qt::NonModal);
    if (QWidget *origem = JanelaDeOrigem(form)) {
        form->winId();
        origem->winId();
        if (form->windowHandle() && origem->windowHandle())
            form->windowHandle()->setTransientParent(origem->windowHandle());
    }
    if (form->windowState() & Qt::WindowMinimized)
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    const bool emUso = ProgramaEmUso();
    form->setAttribute(Qt::WA_ShowWithoutActivating, !emUso);
    form->show();
    form->setAttribute(Qt::WA_ShowWithoutActivating, false);
    Erguer(form);
}

bool Erguer(QWidget *janela)
{
    // Opened by what the channel brought while the user works in another program (or the
    // other copy), it waits behind: it neither takes the focus nor covers his windows.
    if (!janela || !ProgramaEmUso())
        return false;
    janela->raise();
    janela->activateWindow();
    return true;
}

void MostrarEsperando(QWidget *form, QWidget *origem)
{
    if (!form)
        return;
    if (!origem)
        origem = JanelaDeOrigem(form);
    if (origem) {
        form->winId();
        origem->window()->winId();
        if (form->windowHandle() && origem->window()->windowHandle())
            form->windowHandle()->setTransientParent(origem->window()->windowHandle());
    }
    form->setWindowModality(Qt::WindowModal);
    form->show();
    form->raise();
    form->activateWindow();
}

void AbrirDialogo(QWidget *dialogo)
{
    if (!dialogo)
        return;
    Aparencia::Tema(dialogo);
    QWidget *dono = dialogo->parentWidget() ? dialogo->parentWidget()->window() : nullptr;
    const QRect centro = dono && dono->isVisible() ? dono->frameGeometry() : Aparencia::AreaUtil(dialogo);
    const QSize tamanho = dialogo->size();
    Aparencia::Colocar(dialogo, QRect(centro.x() + (centro.width() - tamanho.width()) / 2,
                                      centro.y() + (centro.height() - tamanho.height()) / 2, tamanho.width(),
                                      tamanho.height()));
}

QTimer *Temporizador(QObject *dono, const char *nome, int intervalo)
{
    auto *t = new QTimer(dono);
    t->setObjectName(QLatin1String(nome));
    t->setSingleShot(true);
    t->setInterval(intervalo);
    return t;
}

}
