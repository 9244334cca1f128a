#pragma once
// The measuring tools as numbers: the area template's side, its size label and where it
// is laid, what its message carries, and the reach kinds of the reach circle. The form
// (AreasVTT in ui/) draws them.
//
//   Ferramentas::LadoArea(QStringLiteral("9"), 30);          // 13 squares of 30: 390
//   Ferramentas::TamanhoArea(3, QStringLiteral("6"), 30);    // a line: 270 x 30

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace Ferramentas {

// The shapes (MarcaArea's tag) and textures (MarcaTextura's tag) of the area panel.
enum Forma { Cone = 0, Circulo = 1, SemiCirculo = 2, Linha = 3 };
inline constexpr int QtdFormas = 4, QtdTexturas = 5;
// The panel's size list: every 1,5 metres up to 36 ("9" chosen at start).
QStringList TamanhosArea();
// The size label beside the list: the cone and the line measure their length, the
// circles their radius.
QString RotuloTamanho(int forma);

// The size in metres as typed (3 when it is no number).
double MetrosArea(const QString &tamanho);
// Twice the size in squares plus one square, in pixels of `grade`.
double LadoArea(const QString &tamanho, double grade);
// Bursts and spreads (the circle and the half circle) start at a grid intersection: their
// side is twice the radius. A cone and a line start at the caster's square: twice their
// length plus that square, the line drawn from the square's edge outwards.
bool DeIntersecao(int forma);
double LadoForma(int forma, double metros, double grade);
// The template's picture size: a line is one square high.
QSizeF TamanhoArea(int forma, const QString &tamanho, double grade);
// The grid intersection nearest to a point (the grid's offsets EdtLeft and EdtTop in whole
// pixels; a point halfway goes right and down).
QPointF Intersecao(const QPointF &ponto, double grade, const QString &esquerda, const QString &topo);

// Where a template `tamanho` big (board pixels) not yet shown is laid: centred on the
// selected token and moved by the grid offsets (the whole number of EdtLeft and EdtTop, in
// pixels), or without a token at the form's centre less the board picture's place.
QPointF PosicaoArea(const std::optional<QRectF> &token, const QSizeF &tamanho, const QString &esquerda,
                    const QString &topo, const QSizeF &form, const QPointF &fundo);

// The rotation typed (0 when it is no number), in degrees.
double RotacaoArea(const QString &rotacao);

// The template's message fields before its place: shape, texture, size text, rotation
// text; then X and Y in squares written with a decimal comma.
QStringList CamposArea(int forma, int textura, const QString &tamanho, const QString &rotacao);
QStringList MensagemArea(const QStringList &campos, const QPointF &posicao, double grade);

// Who hears of the template: the master's board tells the players ("PDJ"), a player's
// board everybody but his character ("-" + id); "" when a player has no character.
QString DestinoArea(bool mestre, const QString &idPersonagem);

// The reach kinds of the token's ARMA: the radio button (0 normal, 1 reach weapon,
// 2 whip, 3 increment) for a stored kind, and the kind a radio button stores.
int RadioAlcance(const QString &arma);
QString ArmaAlcance(int radio);
// The reach list's items (metres), "30" chosen at start.
QStringList DistanciasAlcance();

}
