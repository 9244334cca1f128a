// How every opener shows a form, and where every window opens.

#include "Aparencia.h"
#include "Janelas.h"
#include "Sessao.h"

#include <QApplication>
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
