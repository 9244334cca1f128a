#pragma once
// A character page opened while the shared geometry record holds the hub's 500 px.

#include "Aparencia.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace test {

// `abrir` shows the page and runs its opening; the page, narrower than its content,
// widens once as far as a 1366 px screen allows instead of scrolling sideways, and a
// width the user gives it afterwards stays.
template <class Pagina>
void ConferePaginaEstreita(const std::function<Pagina *()> &abrir, QScrollArea *Pagina::*rolagem)
{
    Aparencia::Geometria() = TGeometria{0, 0, 0, 700, 500};
    Pagina *f = abrir();
    EXPECT_TRUE(QTest::qWaitFor([f] { return !f->TResize->isActive(); }, 5000));
    EXPECT_GT(f->width(), 500);
    EXPECT_LE(f->width(), 1366);
    EXPECT_FALSE((f->*rolagem)->horizontalScrollBar()->isVisibleTo(f));
    f->resize(520, f->height());
    f->TResizeTimer();
    EXPECT_EQ(f->width(), 520);
    Aparencia::Geometria() = TGeometria{};
}

}
