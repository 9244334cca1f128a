#pragma once
// The open character's languages (EstadoPersonagem().idiomas) and the names it may still
// choose (idiomasEscolha): the common tongue, the race's, the classes', and one slot per
// point of Intelligence modifier, rank of Speak Language and grant of feat 1284. Writes
// nothing but those two.
//
//   Idiomas::MontaIdiomas();
//
// Slots are read from the sheet's [Idioma] IDM_01, IDM_02, ... with one counter over the
// slot rows in table order, the numbering the identity form writes them with.

namespace Idiomas {

void MontaIdiomas();

// The Intelligence modifier the slots count: the printed one of a templated character,
// otherwise the modifier of the current Intelligence score.
int ModificadorInteligencia();

}
