// How every opener shows a form.

#include "Janelas.h"
#include "Sessao.h"

#include <QGuiApplication>
#include <QTimer>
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
