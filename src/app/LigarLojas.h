#pragma once
// Trading with a shop's side of the program's wiring: the places form's sale mode reads
// the items form's sale and hands the shop's percentage back, a purchase refreshes the
// items form, a paid casting opens the spells page. Programa::Ligar calls it.

namespace LojasUi {

void LigarAbridores();

}
