#pragma once
// Layout rules of the advancement page that hold no widget.

#include <QString>
#include <QStringList>
#include <QVector>

namespace PaginaNiveis {

// Items of a comma list as CopulaCombo adds them: ",," and ", ," collapse to one comma;
// "" and "," give nothing; other blanks and repeats are kept, in order.
QStringList ItensCombo(const QString &lista);

// Height of a grid of this many rows: rows × 24 + max(0, 20 − rows).
int AlturaGrade(int linhas);

// "01" .. the two-digit level, for CmbNiveis.
QStringList ItensNiveis(int nivel);

// The level the selector stands on: the first of levels 1 .. `itens` whose row has no class
// id (a row missing from the table counts as empty), else the last item. Levels are filled
// in order, so a saved level moves it to the next empty one.
int NivelAEditar(const QVector<QStringList> &niveis, int itens);

// The level a class is written into: the one asked for, unless an earlier level is still
// empty; a level is never stored past an empty one.
int NivelDeGravacao(const QVector<QStringList> &niveis, int pedido);

// The initial abilities are editable only on level 1 and when the campaign's method lets
// the player type them.
bool AtributosEditaveis(int linhaAtual, const QString &metodo);

}
