#pragma once
// The lights panel "Pluz": its editors, the grid GridLuzes mirroring LuzVTT::Linhas()
// (one row per light, ten columns, only key and name shown) and its handlers. Edits go to
// the rows; the mask follows them only after "Salvar" and a reopening.
//
//   PainelLuzVTT::BtnLuzPntClick(f);          // the toolbar's "Pontos de Luz"
//   PainelLuzVTT::GridLuzesCellClick(f, 2);   // editors show row 2
//   PainelLuzVTT::BtnLuzSalvClick(f);         // rows into the scene, players told

#include <QRectF>
#include <QString>

class QWidget;
class TFrmVTT;

namespace PainelLuzVTT {

// The panel's content, its handlers bound to f.
QWidget *Conteudo(TFrmVTT &f);
// The grid from LuzVTT::Linhas() (after each GetLuzes).
void MontaGrid(TFrmVTT &f);
// ChkLuzes ticked when the scene's Luz is "ComLuz" (the map loader), quietly.
void LeComLuz(TFrmVTT &f);

void BtnLuzPntClick(TFrmVTT &f);
void ChkLuzesChange(TFrmVTT &f);
void BtnLuzCloseClick(TFrmVTT &f);
void BtnLuzMovClick(TFrmVTT &f);
void BtnLuzAddClick(TFrmVTT &f);
void GridLuzesCellClick(TFrmVTT &f, int linha);
void CmbLuzRaioChange(TFrmVTT &f);
// False when the scene document refused the save (its message already shown).
bool BtnLuzSalvClick(TFrmVTT &f);
void BtnDelLuzesClick(TFrmVTT &f);
// Drops the selected fixed light from the rows; stored at the next "Salvar".
void BtnDelLuzClick(TFrmVTT &f);
void BtnLuzDescClick(TFrmVTT &f);
void BtnLuzInfClick(TFrmVTT &f);

// Mode 9's click: a fixed light at square (x, y), its row selected; the row's index.
int NovaLuz(TFrmVTT &f, int x, int y);
// The marker ImgLuz over `quadro` (scene pixels) for row `linha`, the panel shown again.
void MarcaLuz(TFrmVTT &f, int linha, const QRectF &quadro);
// The marker dropped: row `linha`'s square.
void GuardaLuz(TFrmVTT &f, int linha, int x, int y);
int TagMarcaLuz(TFrmVTT &f);

}
