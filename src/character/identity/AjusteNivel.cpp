/*
 * Adds up the level adjustments of body and templates, then splits experience into class and
 * effective level.
 */
#include "AjusteNivel.h"

#include "Numeros.h"

#include <algorithm>

namespace AjusteNivel {

namespace {

int Inteiro(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}

int Total(const TFontesAjuste &f)
{
    const int corpo = f.formaAtiva ? Inteiro(f.forma) : Inteiro(f.raca);
    return corpo + Inteiro(f.modelo1) + Inteiro(f.modelo2);
}

TNiveisAjuste Niveis(int experiencia, int total)
{
    TNiveisAjuste n;
    n.ajuste = total;
    // Experience worth level 5 with total 2 gives levels 3 and 5; with total 7, 1 and 8.
    n.nivel = std::max(1, Uteis::LevelFromXP(experiencia) - total);
    n.nep = n.nivel + total;
    return n;
}

}
