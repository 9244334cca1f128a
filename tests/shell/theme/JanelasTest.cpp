// How every opener shows a form.

#include "Janelas.h"
#include "Sessao.h"

#include <QTimer>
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

}
