#pragma once
// The master's handles on the board and the players' reach into the layers: the press on
// a layer object (the master moves it, anyone else pans), the alignment frame laid by the
// grid size and moved or resized by its zones, the text editor opened over a text, the
// roll log switch for the players, and the layer objects' handlers the map builds.
//
//   MapaVTT::SetObjetos(std::make_unique<AlcasVTT::TObjetosVTT>());   // the wiring
//   AlcasVTT::PosicionaAjust(f, 120, 80);                              // the frame, 10 x 10 squares

#include "MapaVTT.h"

#include <QPointF>
#include <functional>

class TFrmVTT;

namespace AlcasVTT {

// The scene editor's layer grids: row `linha` of layer `camada` (0 fog, 1 events, 2 walls)
// selected with its row handler run, as a press on its object asks.
struct TVizinhosAlcas {
    std::function<void(int camada, int linha)> SelecionaLinha;
};
TVizinhosAlcas &Vizinhos();

// The layer objects' handlers: the press, the fog, walls and automatic visibility of a
// player's board, and the text editor.
class TObjetosVTT : public TObjetosPendentes {
public:
    void ObjetoMouseDown(TFrmVTT &f, const QString &nome, int tag) override;
    void ObjetoMouseDownEm(TFrmVTT &f, const QString &nome, int tag, const QPointF &ponto, const QPointF &peca) override;
    void OpenNevoa(TFrmVTT &f, int tag) override;
    void Parede(TFrmVTT &f, int tag) override;
    void AutoVer(TFrmVTT &f, int linha, int modo) override;
    void Editar(TFrmVTT &f, int n) override;
    // The scene editor's pictures and its new rows (EditorVTT).
    void MontaImagem(TFrmVTT &f, int r) override;
    void Adicionado(TFrmVTT &f, int camada, int linha) override;
};

// A press on layer object `nome` (row `tag`) at board point `ponto`, the piece's own
// place being `peca`: the master with the editor open (or adding) starts moving it and
// selects its row; anyone else pans the board from there. The name is a copy: selecting
// the row may build the pressed piece again, and the name came from it.
void ObjetoMouseDown(TFrmVTT &f, QString nome, int tag, QPointF ponto, QPointF peca);
// A press on scene image `tag` at board point `ponto` (the image's place `peca`): with the
// editor open on the images it starts moving it and answers true; otherwise false, and
// the press is the board's.
bool ImgMouseDown(TFrmVTT &f, int tag, const QPointF &ponto, const QPointF &peca);
// A press on the light marker: with the lights panel open it starts moving it (the
// release writes its square into the lights grid) and answers true.
bool ImgLuzMouseDown(TFrmVTT &f, const QPointF &ponto, const QPointF &peca);
// The pieces a press disabled, enabled again at the release.
void Habilita(TFrmVTT &f);
// The alignment frame laid at board point (x, y), ten squares of the grid field wide.
void PosicionaAjust(TFrmVTT &f, double x, double y);
// The text editor over text n.
void Editar(TFrmVTT &f, int n);
// The master's "Jogadores podem ver o Log": sent and stored while the scene is open from
// the tracker.
void ChkLogsChange(TFrmVTT &f, bool marcado);
// The roll log panel shown or hidden (filled when shown).
void BtnLogsClick(TFrmVTT &f);

}
