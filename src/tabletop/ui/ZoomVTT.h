#pragma once
// The board's zoom, stacking and window arrangements on the form: Redimensionar (the
// view's transform is the zoom, so every layer keeps its squares; the tokens take their
// places and looks at the new square size), OrdenarObjetos (the layers' z-values), the
// zoom list's handler, the expanded and compact bar, the two window arrangements, the
// deferred re-layout after a resize and the entry into the scene configuration.
//
//   ZoomVTT::Redimensionar(f, Zoom::TamanhoQuadrado(5, base), 1);   // 200 %
//   ZoomVTT::OrdenarObjetos(f);

#include "ZoomQuadro.h"

#include <QRect>
#include <QVector>

class TFrmVTT;

namespace ZoomVTT {

// The displays, left to right as the system lists them; tests set their own (an empty
// list gives the system's back).
QVector<QRect> Telas();
void DefinirTelas(const QVector<QRect> &telas);

// Rescales the board to a square of `grade` pixels. Modo 1 (a zoom step) also rewrites
// the configuration fields and puts the map back at the top left under vLimite; modo 2
// (the configuration just applied) only the elements. A scene without a base square size
// is not rescaled: the zoom list stays disabled.
void Redimensionar(TFrmVTT &f, float grade, int modo);
// The board's layers in their order (z-values of the map's children).
void OrdenarObjetos(TFrmVTT &f);
// What the stacking sees of the board now.
Zoom::TCenaOrdem CenaOrdem(TFrmVTT &f);

// The zoom list's handler: the chosen entry's square size, the placement, the order, one
// paint, the lights.
void CmbZoomChange(TFrmVTT &f);

// The board fills the display of its opener.
void MaxMonitor(TFrmVTT &f);
// Alone on a display, or beside the opener.
void BtnResizeClick(TFrmVTT &f);
// The expanded and the compact bar, each ending with the common placement.
void BtnExpClick(TFrmVTT &f);
void BtnRedzClick(TFrmVTT &f);
bool BarraExpandida(const TFrmVTT &f);
// A size change waits one tick of TResize, then the bar is laid again and the lights
// rebuilt.
void FormResize(TFrmVTT &f);
void TResizeTimer(TFrmVTT &f);

// "Configurações do VTT": the configuration panel at 100 %, the zoom list kept and
// disabled; closing it gives the kept entry back.
void BtnConfigClick(TFrmVTT &f);
void FechaConfig(TFrmVTT &f);

}
