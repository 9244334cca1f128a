// How every opener shows a form, and where every window opens.

#include "Aparencia.h"
#include "Conexao.h"
#include "FakeServer.h"
#include "Janelas.h"
#include "Sessao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QGuiApplication>
#include <QWindow>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Janelas, WindowsOpenerWaitsUntilTheFormIsHidden)
{
    Sessao() = TSessao{};
    Sessao().vPlataforma = QStringLiteral("Windows");
    QWidget form;
    bool visivelDentro = false;
    QTimer::singleShot(0, &form, [&] {
        visivelDentro = form.isVisible() && form.isModal();
        form.hide();
    });
    Shell::MostrarFormulario(&form);
    EXPECT_TRUE(visivelDentro);
    EXPECT_FALSE(form.isVisible());

    Sessao().vPlataforma = QStringLiteral("Android");
    Shell::MostrarFormulario(&form);
    EXPECT_TRUE(form.isVisible());
}

// A timer that opens a blocking form while a server call waits for its answer: the call
// returns first (the form's loop would otherwise hold it until the form closed), then the
// form opens, once, blocking, and the user can close it.
TEST(Janelas, AFormOpenedWhileACallWaitsOpensAfterTheCallReturns)
{
    Sessao() = TSessao{};
    Sessao().vPlataforma = QStringLiteral("Windows");
    FakeServer servidor;
    servidor.handler = [](const Pedido &) { return Resposta::resultado(QStringLiteral("ok")); };
    TConexao conexao;
    conexao.HostName = servidor.endereco();
    QWidget form;
    QStringList ordem;
    int mostras = 0;
    // The user: closes the form once it is up (or, should it never let the call end, after a while).
    QElapsedTimer desde;
    desde.start();
    QTimer usuario;
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        if (!form.isVisible())
            return;
        if (ordem.contains(QStringLiteral("chamada")) || desde.elapsed() > 5000) {
            ++mostras;
            ordem << (form.isModal() ? QStringLiteral("form modal") : QStringLiteral("form solto"));
            form.hide();
        }
    });
    usuario.start(1);
    // Asked twice while the call waits: it still opens once.
    QTimer::singleShot(0, &form, [&] {
        Shell::MostrarFormulario(&form);
        Shell::MostrarFormulario(&form);
        ordem << QStringLiteral("pedido");
    });
    EXPECT_EQ(conexao.Chamar(QStringLiteral("Eco"), {}).value("result").toString(), QStringLiteral("ok"));
    ordem << QStringLiteral("chamada");
    QElapsedTimer limite;
    limite.start();
    while (mostras == 0 && limite.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(ordem.join(QStringLiteral(", ")), QStringLiteral("pedido, chamada, form modal"));
    EXPECT_EQ(mostras, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isModal());
    Sessao() = TSessao{};
}

// A form whose first steps put up a message (always on top, modal, as the message dialog
// is): the message, not the form, takes the user's input.
class JanelasFormComAviso : public QWidget {
public:
    QWidget aviso;
    JanelasFormComAviso()
    {
        aviso.setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
        aviso.setWindowModality(Qt::ApplicationModal);
    }

protected:
    void showEvent(QShowEvent *ev) override
    {
        QWidget::showEvent(ev);
        aviso.show();
    }
};

TEST(Janelas, AMessageRaisedWhileTheFormOpensStaysAnswerable)
{
    Sessao() = TSessao{};
    Sessao().vPlataforma = QStringLiteral("Windows");
    JanelasFormComAviso form;
    QWindow *modal = nullptr;
    QTimer::singleShot(0, &form, [&] {
        modal = QGuiApplication::modalWindow();
        form.aviso.hide();
        form.hide();
    });
    Shell::MostrarFormulario(&form);
    ASSERT_TRUE(form.aviso.windowHandle());
    EXPECT_EQ(modal, form.aviso.windowHandle());
    Sessao() = TSessao{};
}

}

namespace {

// A window as forms build them: buttons at the bottom of a column of content.
struct TJanelaTeste {
    QWidget janela;
    QPushButton *confirmar = nullptr;
    explicit TJanelaTeste(const QSize &conteudo)
    {
        janela.setObjectName(QStringLiteral("FrmAcoes"));
        auto *coluna = new QVBoxLayout(&janela);
        auto *corpo = new QWidget;
        corpo->setMinimumSize(conteudo);
        coluna->addWidget(Aparencia::Rolagem(corpo, &janela));
        confirmar = new QPushButton(QStringLiteral("Confirmar"));
        coluna->addWidget(confirmar);
    }
};

class Enquadramento : public ::testing::Test {
protected:
    void SetUp() override
    {
        Aparencia::Reiniciar();
        Aparencia::InstalarEnquadramento();
        Aparencia::DefinirAreaUtil(area);
    }
    void TearDown() override { Aparencia::DefinirAreaUtil(QRect()); }
    const QRect area{0, 27, 1366, 741};
};

TEST_F(Enquadramento, ATooLargeWindowOpensOnTheScreenWithItsButtonsInReach)
{
    TJanelaTeste t(QSize(600, 400));
    t.janela.setGeometry(1, -20, 1364, 798); // as designed, past a laptop's screen
    t.janela.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(t.janela.frameGeometry()));
    const QRect botao(t.confirmar->mapTo(&t.janela, QPoint(0, 0)), t.confirmar->size());
    EXPECT_TRUE(t.janela.rect().contains(botao));
}

TEST_F(Enquadramento, AWindowOpensAsLargeAsItsContentWithinTheScreen)
{
    TJanelaTeste estreita(QSize(900, 300));
    estreita.janela.resize(500, 300); // designed narrower than what it holds
    estreita.janela.show();
    QApplication::processEvents();
    EXPECT_GE(estreita.janela.width(), 900);

    TJanelaTeste enorme(QSize(3000, 2000));
    enorme.janela.setObjectName(QStringLiteral("FrmMonstros"));
    enorme.janela.resize(500, 300);
    enorme.janela.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(enorme.janela.frameGeometry()));
    // As wide as the screen, frame included; the rest scrolls.
    EXPECT_EQ(enorme.janela.frameGeometry().width(), area.width());
}

TEST_F(Enquadramento, TheSizeTheUserLeftAWindowAtIsTheOneItOpensWith)
{
    TJanelaTeste t(QSize(300, 200));
    t.janela.show();
    QApplication::processEvents();
    t.janela.resize(820, 610);
    t.janela.hide();
    t.janela.resize(400, 300);
    t.janela.show();
    QApplication::processEvents();
    EXPECT_EQ(t.janela.size(), QSize(820, 610));
}

}
