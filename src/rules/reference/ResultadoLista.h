#pragma once
// The result rows of the rules browser's list page: read from a list text, named for
// the grid, sorted by name or by a column, and the name an opened row is read by.

#include <QList>
#include <QString>
#include <QStringList>

namespace Descricoes {

struct TLinhaResultado {
    QString id;
    QString nome;    // F1 through the neutral formula values
    QString segundo; // F2 as listed ("" when absent or blank)
    // "nome (segundo)", or the name alone.
    QString Mostrado() const;
};

// "id#F1#F2|id#F1|..." into rows.
QList<TLinhaResultado> LeLinhas(const QString &lista);
// Ascending by the name without accents, by character code; equal names keep their order.
void OrdenaNome(QList<QStringList> &linhas, int coluna = 1);
// Rows sorted by one column as the list sorts them (case-insensitive, locale-aware),
// every cell moving with its row; descending reverses the whole order.
void OrdenaColuna(QList<QStringList> &linhas, int coluna, bool crescente);
// The direction of a title click: the tag holds the column sorted last ascending, or -1.
// Returns true for ascending and updates the tag.
bool DirecaoColuna(int &tag, int coluna);
// The name an entry opens by: without the " (…)" suffix the list added.
QString NomeParaAbrir(const QString &mostrado);

}
