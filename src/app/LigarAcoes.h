#pragma once
// The actions service's side of the program's wiring: what it asks of the sheet, the
// character's recalculation and the levels page once an action applies. Programa::Ligar
// calls it.

namespace Programa {

void LigarAcoes();

}
