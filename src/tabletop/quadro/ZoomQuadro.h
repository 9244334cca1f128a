#pragma once
// The board's zoom, stacking and window arrangements as numbers, without a window: the
// zoom list and the square size of each entry, what a rescale writes into the
// configuration fields, where a token stands and snaps, the fog edges at a square size,
// the layer order of the board's elements, the monitor a form is on, the compact bar's
// measures and the two window arrangements. The form applies them (ZoomVTT in ui/).
//
//   const int g = Zoom::TamanhoQuadrado(5, 70);                 // 200 %: 140
//   const QPointF p = Zoom::PosicaoToken("3,5", "2", 140, true, 70, 0);
//   const QStringList ordem = Zoom::Ordem(cena);                 // bottom to top
//
// Roundings are to the nearest whole number, halves to the even one.

#include "EstadoQuadro.h"

#include <QPointF>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace Zoom {

// "25%" ... "750%": 14 entries, "100%" at index 3.
const QStringList &Lista();
inline constexpr int Indice100 = 3;
// The wheel and the pinch step through entries 0 to 9 only.
inline constexpr int UltimoPasso = 9;
// The percentage of an entry; 0 outside the list.
int Percentual(int indice);
// The square size at an entry for the scene's base size: round(z x base / 100); 0 when
// the base is not above 0 or the entry is outside the list.
int TamanhoQuadrado(int indice, int base);
// The new square size over the base; 0 when the base is not above 0 (no rescale then).
double Fator(double grade, int base);

// The configuration fields at a new square size (EdtWidth, EdtHeigth, EdtLeft, EdtTop,
// EdtGrade): sizes times the factor, the offsets (hundredths of a square) in pixels of
// the new size.
struct TCamposConfig {
    int largura = 0, altura = 0, esquerda = 0, topo = 0, grade = 0;
};
TCamposConfig Campos(const std::array<int, 7> &linha0, double grade);

// round(v / grade) x grade + deslocamento.
double Encaixe(double v, double grade, int deslocamento);
// A token's top-left in board pixels: PX and PY in squares (1 when not a number) times the
// square size, rounded; on a grid snapped with the offsets.
QPointF PosicaoToken(const QString &px, const QString &py, double grade, bool comGrade, int esquerda, int topo);
// The top margin of a token's condition layout: a fifth of its height, times three.
double MargemStatus(double altura);

// Fog row r's edges in board pixels at this square size: [1] left, [2] right, [3] top,
// [4] bottom. False (nothing written) when a cell is not a number: the row is skipped.
bool BordasNevoa(const TGradeCamada &g, int r, double grade, std::array<float, 8> &linha);
// Every fog row's edges in vNevoas at this square size.
void RecalculaNevoas(TEstadoQuadro &q, double grade);

// The index of the display holding a form whose left edge is `esquerda`: a display
// matches within 40 pixels of its sides, and the last that matches wins; 0 when none.
int GetMonitor(int esquerda, const QVector<QRect> &telas);

// The compact bar: items (the list's width - 365) / 17 wide on the master's copy, / 8
// on any other, at most 48.
double LarguraCompacta(int larguraLista, bool mestre);
// The compact bar's height: e + 8 when the last item's X plus 25 passes the form's width.
double AlturaCompacta(double e, int xFim, int larguraForm);
// A glyph of the compact bar: its width and its left, top and bottom margin.
struct TGlifo {
    double largura = 0, margem = 0;
};
TGlifo Glifo(double e, bool medieval);
// A bar button's corner radius for its height.
double RaioBotao(double altura, bool medieval);

// Who opened the board.
enum class TAbridor { Nenhum, INI, Ficha, Aliados, Formas };
// The form the board is measured against: the first opener named in CallingFormName.
TAbridor Abridor(const QString &callingFormName);

// The board filling the display of its reference form.
QRect MaxMonitor(const QRect &tela);

// One window arrangement: where the board and its opener go, which bar the opener takes,
// the zoom entry the board goes to and the picture of BtnResize.
struct TArranjo {
    bool sozinho = false;       // the board alone on its display
    QRect quadro;
    bool normal = true;         // the board a normal window (not maximised)
    bool temAbridor = false;
    QRect abridor;
    bool abridorExpandido = false;
    int zoom = -1;              // the entry to select; -1 keeps it
    int imagem = 12;
};
// Switches the arrangement: the board alone when its left edge is not its display's left
// bound, beside its opener otherwise. telaAbridor: the opener's display (the board's when
// there is no opener); larguraGeometria: the shared window record's width.
TArranjo BtnResize(int esquerdaQuadro, const QRect &telaQuadro, const QRect &telaAbridor, TAbridor abridor,
                   int larguraGeometria, bool configVisivel, int zoom);

// What the stacking sees of the board.
struct TCenaOrdem {
    bool mestre = false, pdj = false;
    QVector<int> textos;                 // text numbers n above 0, in vTextos order
    QVector<int> tokens;                 // token indexes with an item
    QSet<int> controlados;               // of those, the ones this copy controls
    int nevoas = 0, paredes = 0, eventos = 0;  // layer grid rows
    bool areasVisivel = false;           // the areas panel is open
    bool operator==(const TCenaOrdem &) const = default;
};
// The board's element names bottom to top after OrdenarObjetos ("Grid", "LayTxt3",
// "ImgArea", "REventos", "Alcance", "Desloca", "Tok0", "RLuz", "Nev0", "Prd0", "Evn0",
// "Fim0", "ImgLuz", "BalaoL", "BalaoR"); a name brought to the front twice stands where
// it went last.
QStringList Ordem(const TCenaOrdem &c);

}
