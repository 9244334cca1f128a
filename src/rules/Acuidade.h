#pragma once
// Which melee weapons Weapon Finesse (feat 207) lets a character swing with Dexterity:
// the attacks, the shapes and the dice form all ask this one function.

class QString;

namespace Regras {

// categoria: the catalogue's CATEGORIA ("Leve" for a light weapon); especie: its SIMILAR;
// natural: a natural weapon. Light weapons, natural weapons, the rapier, the whip and the
// spiked chain qualify.
bool AcuidadeSeAplica(const QString &categoria, const QString &especie, bool natural);

}
