#pragma once
// The measuring tools of the board, open to the master and the players alike: the area
// template panel (PAreas: shape, texture, size in metres, rotation; laid on the selected
// token or in the middle of what shows, shared while the scene is open), the reach panel
// (PAlcance: the selected token's reach circle by its kind or a range increment) and the
// ruler's button, with the ruler drawn while it is dragged.
//
//   AreasVTT::BtnAreaClick(f);            // the panel, the template's pointer back
//   AreasVTT::ImgConeClick(f, 3);         // a line; the template redrawn and shared
//   AreasVTT::BtnAreaAplicaClick(f);      // shown: "|VTT|AREA|3|0|9|0|4,00|2,00|" to the others

#include <QPixmap>
#include <QPointF>
#include <QStringList>

class QGraphicsSimpleTextItem;
class QWidget;
class TFrmVTT;

namespace AreasVTT {

// The panels' contents (their fields named as the design names them), and the bar's
// buttons ("Areas de Magias", "Alcance", "Medir") joined to their handlers.
QWidget *ConteudoAreas(TFrmVTT &f);
QWidget *ConteudoAlcance(TFrmVTT &f);
void Liga(TFrmVTT &f);

void BtnAreaClick(TFrmVTT &f);
// A shape (0 cone, 1 circle, 2 half circle, 3 line) or a texture (0 fire, 1 ice, 2 gas,
// 3 lightning, 4 plain) chosen: the mark moves around its picture, then the template is
// redrawn.
void ImgConeClick(TFrmVTT &f, int forma);
void ImgFogoClick(TFrmVTT &f, int textura);
// The size or the rotation changed (usual guard): redrawn, and shared while it shows.
void EdtArRotChange(TFrmVTT &f);
void BtnAreaAplicaClick(TFrmVTT &f);
void BtnAreaOcultaClick(TFrmVTT &f);
void BtnAreaCloseClick(TFrmVTT &f);
// The chosen shape and texture (the marks' tags).
int Forma(TFrmVTT &f);
int Textura(TFrmVTT &f);
// The template's message fields before its place: shape, texture, size and rotation texts.
QStringList CamposArea(TFrmVTT &f);
// A burst's template (circle, half circle) moved so that its centre sits on the grid
// intersection nearest to `centro` (scene units); other shapes stay.
void AjustaIntersecao(TFrmVTT &f, const QPointF &centro);
// The template turned by its handle: the rotation field follows (nothing sent).
void Girou(TFrmVTT &f, double angulo);

void BtnAlcanceClick(TFrmVTT &f);
// A reach kind or distance chosen (usual guard): the token's ARMA in memory, the circle.
void RbAlcNorChange(TFrmVTT &f);
void BtnCloseAlcClick(TFrmVTT &f);

// The ruler: hidden when it shows, else the next press on the board starts it.
void BtnMedirClick(TFrmVTT &f);
// Drawn from `inicio` with "0m", and to `ate` with the distance (board pixels).
// The ruler: started at a board point (tag -1) or on token `tag`'s centre, then laid from
// its start to the pointer as a bar turned to the bearing snapped to squares, its label
// counted from the token's rim when started on one.
inline constexpr double AlturaRegua = 20;
void Regua(TFrmVTT &f, const QPointF &inicio, int tag);
QGraphicsSimpleTextItem *RotuloRegua(TFrmVTT &f);
void Medir(TFrmVTT &f, const QPointF &de, const QPointF &ate);

// The panel's pictures, drawn in the theme's text colour: a shape and a texture swatch.
QPixmap ImagemForma(int forma, const QColor &cor);
QPixmap ImagemTextura(int textura);

}
