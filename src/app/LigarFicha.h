#pragma once
// The character sheet's hooks of the start-up (Programa::Ligar calls it).

namespace Programa {

void LigarFicha();

}
