#pragma once
// The page viewer's side of the program's wiring: the spells page's printed spellbook and
// the master's links open it. Programa::Ligar calls it.

class TFrmWeb;

namespace WebUi {

void LigarAbridores();
// The viewer the last opener made, null before any (or once it was destroyed).
TFrmWeb *Atual();
// A new viewer, shown; the one before it is dropped when it was closed.
TFrmWeb *Novo();
void Destruir();

}
