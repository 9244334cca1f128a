#include "Morte.h"

#include <algorithm>

namespace Regras {

int ValorMorte(int regra, int nivelEfetivo, int constituicao)
{
    // Floor division: a score of 9 is a modifier of -1, not 0.
    const int modificador = (constituicao - 10 >= 0) ? (constituicao - 10) / 2 : -((11 - constituicao) / 2);
    switch (regra) {
    case 1: return -(nivelEfetivo + 10);
    case 2: return -(modificador + 10);
    case 3: return -(constituicao + 1);
    case 4: return -std::max(nivelEfetivo + 10, constituicao + 1);
    default: return -10;
    }
}

}
