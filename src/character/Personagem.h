#pragma once
// The open character's state (EstadoPersonagem()) as the character engine keeps it: its
// reset registered with Uteis::LimpaPer, and the values that come straight from the sheet.

namespace Personagem {

// Makes Uteis::LimpaPer reset the whole character state; later calls change nothing.
void RegistraEstado();

// Copies into the state the values the sheet holds as they are: alignment words, size
// step, race, form and template ids, point pools, level values, temporary hit points
// and nonlethal damage. What the sheet lacks takes its default.
void LeFicha();

}
