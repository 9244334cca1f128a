#pragma once
// What a familiar gives its master, one table for the sheet's gathering and for a shape
// that keeps the character's bonuses.

#include <QString>
#include <optional>

namespace Regras {

// The bonus a familiar gives its master, by the familiar's creature id: the statistic's
// tag and id and the value (the weasel +2 Reflex, the rat +2 Fortitude, the bat, snake,
// raven, cat and lizard +3 on a skill). The toad's hit points and the owl's and hawk's
// Spot in some light are no benefit row: none for them and for any other creature.
struct TBonusFamiliar {
    QString tipo, idTp;
    int valor = 0;
};
std::optional<TBonusFamiliar> BonusFamiliarMestre(const QString &idCriatura);

}
