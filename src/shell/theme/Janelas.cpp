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

namespace Shell {

namespace {
// A form waiting to open until the server call under way has returned.
constexpr const char *kPropriedadeAdiado = "tavroMostrarAdiado";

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

// A message the form raised while it was being shown (its first steps run inside show())
// went up before the form became modal, and Qt gives input to the modal window shown
// last: shown again, the message is the one the user can answer.
void ReergueMensagens(QWidget *form)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible() && w->windowModality() == Qt::ApplicationModal
            && (w->windowFlags() & Qt::WindowStaysOnTopHint)) {
            w->hide();
            w->show();
        }
}

void MostrarFormulario(QWidget *form)
{
    if (!form)
        return;
    if (Sessao().vPlataforma != QLatin1String("Windows")) {
        form->show();
        return;
    }
    // Opened from a timer while a server call waits for its answer, the form's loop would
    // sit on top of the call's and hold it (and whatever waits on it) until the form
    // closed: it opens once the call has returned.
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
    QPointer<QWidget> alvo(form);
    EsperarPerguntas(form);
    if (!alvo)
        return;
    QEventLoop loop;
    TFimModal fim(&loop);
    QPointer<QWidget> guarda(form);
    form->setWindowModality(Qt::ApplicationModal);
    form->installEventFilter(&fim);
    form->show();
    ReergueMensagens(form);
    loop.exec();
    if (guarda) {
        guarda->removeEventFilter(&fim);
        guarda->setWindowModality(Qt::NonModal);
    }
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
