#pragma once
// The board's openers and the board interfaces of the tracker, the sheet and the campaign
// form, set in the program's start-up (Programa::Ligar).

class TFrmVTT;

namespace TabuleiroUi {

// Sets every hook: the tracker's VTT, VTTAberto, Quadro and QuadroCanal, the sheet's board
// for its channel and its tabletop page, the campaign form's FecharVTT and what the loader
// reads of the tracker and the open character.
void LigarAbridores();
// The program's board form, created on first use.
TFrmVTT *Formulario();
// Shows the board for whoever opened it: the tracker ("FrmINI") or a sheet form.
void Abrir();
// Frees the board form (the end of the program and tests).
void Destruir();

}
