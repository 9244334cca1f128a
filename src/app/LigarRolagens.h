#pragma once
// The dice form's side of the program's wiring: its roll steps on the tracker and the open
// character, its view of the sheet and the actions form, the master's initiative requests,
// and the dice and actions forms the actions service opens. Programa::Ligar calls it.

namespace Programa {

void LigarRolagens();

}
