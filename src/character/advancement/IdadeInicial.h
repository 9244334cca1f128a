#pragma once
// A new character's age: the race's adult age plus the dice of the class's column of the
// race's starting-age dice ("1d4|1d6|2d6"), so a new character is always an adult and never
// starts in middle age. A race without dice starts at its adult age.
//
//   int idade = IdadeInicial::Rola(15, "1d4|1d6|2d6", IdadeInicial::Coluna(idClasse), dado);

#include "PontosVida.h"

#include <QString>

namespace IdadeInicial {

// The column (1, 2 or 3) a class uses; 1 for a class without one or no class at all.
int Coluna(const QString &idClasse);
// The race's dice text, "" when it has none.
QString Dados(const QString &idRaca);
// adulto + the roll of the dice of that column ("3d6": three dice of six faces).
int Rola(int adulto, const QString &dados, int coluna, const TDado &dado);

}
