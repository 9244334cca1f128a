/*
 * Turns the campaign's dying rule into a hit-point threshold and compares current hit points with
 * it.
 */
#include "Morte.h"

#include "Numeros.h"

#include <algorithm>

namespace Regras {

int ValorMorte(int regra, int nivelEfetivo, int constituicao)
{
    // The one ability modifier (floor): a score of 9 is -1, not 0.
    const int modificador = Uteis::AbilityModifier(constituicao);
    switch (regra) {
    case 1: return -(nivelEfetivo + 10);
    case 2: return -(modificador + 10);
    case 3: return -(constituicao + 1);
    // Level 3 with Constitution 16 gives max(13, 17), so -17.
    case 4: return -std::max(nivelEfetivo + 10, constituicao + 1);
    default: return -10;
    }
}

bool Morto(int pv, int regra, int nivelEfetivo, int constituicao)
{
    // Must come before ValorMorte, which would answer -10 here.
    if (regra < 0 || regra > 4)
        return false;
    return pv <= ValorMorte(regra, nivelEfetivo, constituicao);
}

}
