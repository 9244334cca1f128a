#pragma once
// The grids and buttons the players panel and the invitations screen build alike.

#include <QList>
#include <QStringList>

class QPushButton;
class QTableWidget;
class QWidget;

namespace CampanhaUi {
// A read-only grid of whole rows, one picked at a time, with columns `ocultas` hidden.
QTableWidget *grade(QWidget *pai, const char *nome, const QStringList &titulos, const QList<int> &ocultas);
QPushButton *botao(QWidget *pai, const char *nome, const QString &texto);
}
