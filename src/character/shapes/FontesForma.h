#pragma once
// The stat block's reads as the shapes page gives them: the rules database, the benefit
// sums and rows under the shape's owner key, the creature builder's skill and spell
// routines. Only the picture is the page's own (its links answer it).
//
//   Formas::TFontesMON f = Formas::FontesRegras(QStringLiteral("FRM_7"), idModelo, primeiraClasse);

#include "MontaForma.h"

namespace Formas {

// `dono` is the shape's owner key ("FRM_" + character id); `idModelo` the lycanthrope
// template chosen in the list (0: none), whose attack and special rows join the creature's;
// `classe` the class the armour formulas are evaluated with.
TFontesMON FontesRegras(const QString &dono, qlonglong idModelo, int classe);

}
