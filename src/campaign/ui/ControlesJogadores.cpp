/*
 * Builds object-named grids and buttons owned by the given parent widget, so callers can look them
 * up by name and need not delete them.
 */
#include "ControlesJogadores.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace CampanhaUi {

QTableWidget *grade(QWidget *pai, const char *nome, const QStringList &titulos, const QList<int> &ocultas)
{
    // The grid starts with no rows and one column per title; ocultas holds zero-based positions
    // within titulos.
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QLatin1String(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    for (int c : ocultas)
        g->setColumnHidden(c, true);
    return g;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

}
