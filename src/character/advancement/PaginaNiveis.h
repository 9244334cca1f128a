#pragma once
// Layout rules of the advancement page that hold no widget.

#include <QString>
#include <QStringList>

namespace PaginaNiveis {

// Items of a comma list as CopulaCombo adds them: ",," and ", ," collapse to one comma;
// "" and "," give nothing; other blanks and repeats are kept, in order.
QStringList ItensCombo(const QString &lista);

// Height of a grid of this many rows: rows × 24 + max(0, 20 − rows).
int AlturaGrade(int linhas);

// "01" .. the two-digit level, for CmbNiveis.
QStringList ItensNiveis(int nivel);

// The initial abilities are editable only on level 1 and when the campaign's method lets
// the player type them.
bool AtributosEditaveis(int linhaAtual, const QString &metodo);

}
