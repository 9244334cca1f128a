#include "RegraVenda.h"

namespace RegraVenda {

bool SemReducao(const QString &classificacao, const QString &similar, bool montariaBenDeTroca)
{
    return classificacao == QLatin1String("Bens de Troca") ||
           (montariaBenDeTroca && classificacao == QLatin1String("Montaria") && similar == QLatin1String("Animal"));
}

int ReduzVenda(int p, int s)
{
    if (p <= s)
        return p;
    // (p - s) / 2 + 50 in halves: an odd difference lands on a half, taken to the even neighbour.
    const int dobro = (p - s) + 100;
    const int base = dobro / 2;
    if (dobro % 2 == 0)
        return base;
    return base % 2 == 0 ? base : base + 1;
}

}
