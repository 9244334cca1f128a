#pragma once
// Whose hit points and conditions the command being handled changes: "Ficha" (the
// character), "Aliados" (an ally), empty on the master's copy (a tracker combatant).
// Set by the player's and the master's dispatchers, read by the damage and test forms.

#include <QString>

namespace Sessoes {
QString &TipoAlvo();
}
