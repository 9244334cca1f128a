#pragma once
// The shape page's side of the program's wiring: the sheet-form factory, the actions
// service and the dice form's return button open the one page; the page reaches the dice
// form; the dice form reads the shape's attacks and end of turn. Programa::Ligar calls it.

namespace FormasUi {

void LigarAbridores();
// The page made when absent and shown (brought to the front when already shown).
void Abrir();

}
