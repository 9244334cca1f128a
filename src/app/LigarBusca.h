#pragma once
// The online token picker's side of the program's wiring: the bestiary's and the identity
// form's "Buscar" open it, and its choice lands in their token fields. Programa::Ligar
// calls it.

namespace BuscaUi {

void LigarAbridores();

}
