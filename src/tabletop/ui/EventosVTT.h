#pragma once
// The events layer's effects on the board: a player meeting an event on the master's board
// (EOP) and an event switched off on a player's, the trap and door flow with its question
// panel (PPergunta) and the dice form's hand-over, and the event sounds from the store.
//
//   EventosVTT::Armadilha(f, 2, 5);   // row 2's flow for token 5, from the state it is in
//   EventosVTT::BtnSimClick(f);       // the answer moves it on

#include "EventosQuadro.h"

#include <QString>
#include <functional>

class TFrmVTT;
namespace Canal {
class TComando;
}

namespace EventosVTT {

struct TVizinhosEventos {
    // Shows the dice form for the flow's roll (the tracker's roll on the master's board).
    std::function<void()> Rolar;
};
TVizinhosEventos &Vizinhos();

// The board's flow, its state shared with the dice form (VizinhosRolagem().estadoMesa).
Eventos::TFluxo &Fluxo();

// Runs the flow for event e and token t (-2, -2: the remembered ones).
void Armadilha(TFrmVTT &f, int e, int t);
void BtnSimClick(TFrmVTT &f);
void BtnNaoClick(TFrmVTT &f);
// What the dice form reads of the flow's event ("EdtCD01", "CmbTst", ...).
QString Valor(const QString &controle);

// The layer read from the scene: the grid, an area "Evn" + row per event (the master's
// green and pressable while the editor shows, a portal's labels and arrival mark; the
// players' clear, with the bounds table their trigger reads).
void GetEventos(TFrmVTT &f);
// The areas built again from the grid as it is.
void MontaEventos(TFrmVTT &f);
// Row r removed, the following ones moving up with their areas; saved at once while the
// scene is open. False outside the grid.
bool Remove(TFrmVTT &f, int r);
// The events saved from the grid, unnamed rows named; with the editor open the players
// are told and the master sees it.
void Salva(TFrmVTT &f);

// "nome|vezes|": a sound of the list played from the store's effects folder.
void Som(TFrmVTT &f, const QString &nmRep);
// The master's board: "|VTT|EVEN|EOP|n|id|" (its sender already checked as the
// character's owner). A player's: "|VTT|EVEN|OFF|n|".
void SetEventos(TFrmVTT &f, const Canal::TComando &c);

}
