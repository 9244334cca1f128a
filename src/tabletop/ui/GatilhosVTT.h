#pragma once
// A player's dragged token on the board: the fog it opens, the walls that stop it, the
// events it triggers and the creatures a fog hides, run for everything the pointer's
// path crossed between two drag samples, in path order, until one ends the drag.
//
//   if (!GatilhosVTT::Arrasto(f, t, antes, agora)) ...   // a wall or a trigger ended it

#include <QPointF>
#include <QString>

class TFrmVTT;

namespace GatilhosVTT {

// One drag sample of token t from `de` to `ate` (board pixels, the pointer's path) on a
// player's board. False when a wall or a trigger ended the drag.
bool Arrasto(TFrmVTT &f, int t, const QPointF &de, const QPointF &ate);
// The fog row `tocada` and its group opened for the current character, saved in his
// [FOpen<scene>] key alone.
void OpenNevoa(TFrmVTT &f, int tocada);
// The drag ends at a wall: token t back where it last stood.
void Parede(TFrmVTT &f, int t);
// Event row `linha` triggered by token t; true when it ended the drag.
bool Evento(TFrmVTT &f, int t, int linha);
// The creatures under fog row `linha` shown (mostra) or hidden, when it hides tokens.
void AutoVer(TFrmVTT &f, int linha, bool mostra);
// The fog rows opened on this copy (what a move's undo reads).
QString &Abertas();
// A move undone: every fog row the turn's movement opened shown again, its creatures
// hidden again, the rows taken off the list and off the player's own [FOpen<scene>] key
// (that key alone saved).
void FechaAbertas(TFrmVTT &f);
// The walls changed (added, moved, removed): the index is built again on the next drag.
void ParedesMudaram();

}
