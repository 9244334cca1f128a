#pragma once
// The sale rule the items form and the server's shop trade share: a sale above the
// campaign's percentage S pays half the way from S towards the asked P, except for the
// goods sold at their full percentage.
//
//   RegraVenda::ReduzVenda(100, 50);                             // 75
//   RegraVenda::SemReducao("Montaria", "Animal", true);          // true

#include <QString>

namespace RegraVenda {

// A trade good, or a mount of kind "Animal" while mounts count as trade goods: sold at
// the percentage chosen, never reduced.
bool SemReducao(const QString &classificacao, const QString &similar, bool montariaBenDeTroca);
// (P - S) / 2 + 50 rounded half to even, when P is above S; else P.
int ReduzVenda(int p, int s);

}
