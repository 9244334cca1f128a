#pragma once
// Which races the campaign lets a player take: the one condition the identity page's race
// list and the quick creation's list and search both use, so the two never disagree.
//
//   "SELECT RACA FROM raca WHERE " + RacasCampanha::DaCampanha()

#include <QString>

namespace RacasCampanha {

// Built from whole numbers only: allowed sources (empty: all), the campaign's race kind
// (1 basic, 2 without adjustment, 3 up to an effective level, other: all), the
// effective-level cap and the banned ids.
QString Condicao(const QString &fontes, int racTP, const QString &nep, const QString &banidas);

// The condition of the open campaign's settings.
QString DaCampanha();

}
