#pragma once
// Rules formulas over a creature's statistics ("NIV/2", "CD_SAB", "10+BDES").

#include <QString>

namespace Uteis {

// modo: 0 display with standard values; 1 the open character; 2 the creature being
// computed; 11 and 12 the same with substitution only. dono: a class id (its level
// stands for NV/NIV) or 0. moeda: non-zero for money values ("2.50").
QString ValorVariavel(const QString &formula, int modo, int dono, int moeda);

}
