/*
 * Creates and destroys the long-lived forms, shows a form modally and reports exceptions that
 * escape an event handler. The forms sit in globals, built in a fixed order and deleted in the
 * reverse one. MostrarFormulario waits in a nested event loop until the form hides, but only when
 * the session platform is Windows, the value TFrmLogin sets while it is built.
 */
#include "Formularios.h"

#include "FrmDano.h"
#include "FrmInter.h"
#include "FrmLogin.h"
#include "FrmRolagens.h"
#include "FrmTeste.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"

#include <QEventLoop>
#include <QPointer>

namespace Shell {

void CriarFormulariosResidentes(const QString &argumento)
{
    // Comes first: its constructor fills Sessao() with theme, folder and platform before the other
    // forms are built.
    FrmLogin = new TFrmLogin(argumento);
    FrmInter = new TFrmInter;
    // FrmModulo (the data module with the server connection and the rules database) is
    // created here, third, once the data access library provides it; until then the
    // hooks in Ligacoes() stand for it.
    Mensagem = new TMensagem;
    FrmRolagens = new TFrmRolagens;
    FrmTeste = new TFrmTeste;
    FrmDano = new TFrmDano;
    RegistrarRespostasResidentes(Respostas());
}

void DestruirFormulariosResidentes()
{
    Respostas().Remover(QStringLiteral("Mensagem"));
    delete FrmDano;
    FrmDano = nullptr;
    delete FrmTeste;
    FrmTeste = nullptr;
    delete FrmRolagens;
    FrmRolagens = nullptr;
    delete Mensagem;
    Mensagem = nullptr;
    delete FrmInter;
    FrmInter = nullptr;
    delete FrmLogin;
    FrmLogin = nullptr;
}

namespace {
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

void MostrarFormulario(QWidget *form)
{
    if (!form)
        return;
    if (Sessao().vPlataforma != QLatin1String("Windows")) {
        form->show();
        return;
    }
    QEventLoop loop;
    TFimModal fim(&loop);
    // The form may be deleted while the loop runs; the pointer then turns null and the cleanup
    // below is skipped.
    QPointer<QWidget> guarda(form);
    // Qt ignores a modality change on a visible window, so this precedes show().
    form->setWindowModality(Qt::ApplicationModal);
    form->installEventFilter(&fim);
    form->show();
    loop.exec();
    if (guarda) {
        guarda->removeEventFilter(&fim);
        guarda->setWindowModality(Qt::NonModal);
    }
}

}

TAplicacao::TAplicacao(int &argc, char **argv) : QApplication(argc, argv) {}

bool TAplicacao::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        Shell::TratarExcecao(QString::fromUtf8(e.what()));
    } catch (...) {
        Shell::TratarExcecao(QStringLiteral("Erro desconhecido."));
    }
    // After an exception the event counts as not handled.
    return false;
}
