#pragma once
// An event's row picked in the scene editor (a click on the events grid, or a press on its
// area or arrival marker): the row selected, its area and marker in front and pressable,
// the board centred on the area and the players who met it marked. The editor's boxes are
// filled by the events editor through Vizinhos().PreencheCaixas.
//
//   LinhaEventosVTT::GridEventosCellClick(f, 2);   // event row 2 in the editor

#include <functional>

class QString;

class TFrmVTT;

namespace LinhaEventosVTT {

struct TVizinhosLinhaEventos {
    // The events editor's boxes from row `linha` (the board is marked busy meanwhile).
    std::function<void(TFrmVTT &f, int linha)> PreencheCaixas;
};
TVizinhosLinhaEventos &Vizinhos();

// Row `linha` of the events grid picked; without a row, the alert "Adicione um Evento".
void GridEventosCellClick(TFrmVTT &f, int linha);

// The piece `nome` ("Evn3", "Fim3") in front of every other of its kind, and pressable.
void EmFrente(TFrmVTT &f, const QString &nome);

}
