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

// Windows stand side by side: an opened form blocks nothing, stays above the window it
// came from and comes up active, on every platform name.
TEST(Janelas, AnOpenedFormBlocksNoWindowAndStaysAboveItsOpener)
{
    for (const char *plataforma : {"Windows", "Android"}) {
        Sessao() = TSessao{};
        Sessao().vPlataforma = QString::fromLatin1(plataforma);
        QWidget origem;
        origem.show();
        QApplication::setActiveWindow(&origem);
        QWidget form;
        Shell::MostrarFormulario(&form);
        EXPECT_TRUE(form.isVisible());
        EXPECT_FALSE(form.isModal());
        EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
        ASSERT_TRUE(form.windowHandle());
        EXPECT_EQ(form.windowHandle()->transientParent(), origem.windowHandle());
        // A second form from the first: the user goes on in the first one meanwhile.
        QApplication::setActiveWindow(&form);
        QWidget outra;
        Shell::MostrarFormulario(&outra);
        EXPECT_EQ(outra.windowHandle()->transientParent(), form.windowHandle());
        EXPECT_TRUE(form.isEnabled());
        outra.hide();
        form.hide();
    }
    Sessao() = TSessao{};
}

// The window that opened a form and then hides itself (the hub for a character) lets the
// form go: kept transient to a hidden window it would count as secondary, and closing it
// would end the program though the hub comes back.
TEST(Janelas, AFormWhoseOpenerHidesStandsOnItsOwn)
{
    Shell::InstalarBloqueios();
    Sessao() = TSessao{};
    QWidget origem;
    origem.show();
    QApplication::setActiveWindow(&origem);
    QWidget form;
    Shell::MostrarFormulario(&form);
    ASSERT_EQ(form.windowHandle()->transientParent(), origem.windowHandle());
    origem.hide();
    EXPECT_EQ(form.windowHandle()->transientParent(), nullptr);
    // Closing it while the opener comes back leaves the program running.
    bool ultima = false;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { ultima = true; });
    form.setAttribute(Qt::WA_QuitOnClose, true);
    origem.show();
    form.close();
    QApplication::processEvents();
    EXPECT_FALSE(ultima);
    origem.hide();
    Sessao() = TSessao{};
}

// A form the flow waits for blocks only the window it came from; activating that window
// (a click on it) brings the form to the front, restored if it was minimised.
TEST(Janelas, AClickOnTheBlockedWindowBringsTheFormItWaitsFor)
{
    Shell::InstalarBloqueios();
    QWidget origem;
    QWidget lado;
    origem.show();
    lado.show();
    QApplication::processEvents();
    QWidget form;
    Shell::MostrarEsperando(&form, &origem);
    ASSERT_TRUE(form.isVisible());
    EXPECT_EQ(form.windowModality(), Qt::WindowModal);
    EXPECT_EQ(form.windowHandle()->transientParent(), origem.windowHandle());
    QApplication::processEvents();
    form.showMinimized();
    QApplication::processEvents();
    origem.activateWindow();
    QElapsedTimer limite;
    limite.start();
    while ((QApplication::activeWindow() != &form || (form.windowState() & Qt::WindowMinimized))
           && limite.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(form.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(QApplication::activeWindow(), &form);
    // The window beside them is no part of the wait.
    EXPECT_FALSE(lado.property("tavroBloqueada").toBool());
    EXPECT_TRUE(origem.property("tavroBloqueada").toBool());
    form.hide();
}

// A timer that opens a form while a server call waits for its answer: the call returns
// first (the form's set-up would otherwise run inside it), then the form opens, once.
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
    QTimer usuario;
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        if (!form.isVisible())
            return;
        ++mostras;
        ordem << QStringLiteral("form");
        form.hide();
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
    EXPECT_EQ(ordem.join(QStringLiteral(", ")), QStringLiteral("pedido, chamada, form"));
    EXPECT_EQ(mostras, 1);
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

// Under a window manager the title bar goes above the position a window asks for: a
// window placed at the screen's top corner, as the sign-in form hands its place on, opens
// with its title bar on the screen, and a tall one with its frame's bottom too.
TEST_F(Enquadramento, TheTitleBarTheWindowManagerAddsOpensOnTheScreen)
{
    Aparencia::DefinirMolduraEstimada(QMargins(1, 20, 1, 5));
    TJanelaTeste t(QSize(400, 300));
    t.janela.setGeometry(0, 0, 500, 728);
    t.janela.show();
    QApplication::processEvents();
    EXPECT_GE(t.janela.geometry().top(), area.top() + 20);
    EXPECT_GE(t.janela.geometry().left(), area.left() + 1);
    EXPECT_LE(t.janela.geometry().bottom() + 5, area.bottom());

    TJanelaTeste alta(QSize(400, 300));
    alta.janela.setObjectName(QStringLiteral("FrmDano"));
    alta.janela.setGeometry(300, 83, 600, 700);
    alta.janela.show();
    QApplication::processEvents();
    EXPECT_GE(alta.janela.geometry().top(), area.top() + 20);
    EXPECT_LE(alta.janela.geometry().bottom() + 5, area.bottom());
    Aparencia::DefinirMolduraEstimada(QMargins());
}

// The shared geometry of a narrow hub (500 px) places a form, but its content decides how
// small it may be: the dice form's labels are not cut.
TEST_F(Enquadramento, TheSharedGeometryGivesAFormNoLessThanItsContent)
{
    Aparencia::Geometria() = TGeometria{0, 20, 60, 728, 500};
    TJanelaTeste t(QSize(900, 400));
    t.janela.setObjectName(QStringLiteral("FrmRolagens"));
    t.janela.show();
    // As a form's show handler does.
    Aparencia::SetSize(&t.janela);
    QApplication::processEvents();
    EXPECT_GE(t.janela.width(), 900);
    EXPECT_TRUE(area.contains(t.janela.frameGeometry()));
    Aparencia::Geometria() = TGeometria{};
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
