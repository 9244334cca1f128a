#pragma once
// What the board shows that is no token's own state, worked out without a window: the
// presence status, who sees a token, the area template's message and size, the view
// centred on a token, the roll log as each viewer reads it, and what clearing a scene
// erases and deletes.
//
//   const Marcas::TArea a = Marcas::LeArea(QStringLiteral("1|0|9|45|3,5|2|"));
//   a.Lado(30);                                    // 13 squares of 30 px: 390
//   Marcas::FiltraLog(log, true);                  // a player's view of the log

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Marcas {

// A number of a stored row or a message: a decimal comma or point; `padrao` when it does
// not read (or is not finite).
double Decimal(const QString &texto, double padrao);

// A presence report's status: 0 away, 1 in the program, 2 on the board. A text that is
// no whole number reads 0 (a peer's word never raises).
int Presenca(const QString &status);

// A group's token list ("3,5,x,9"): the readable indexes naming a token of the array of
// `quantos`, in order; the others are skipped.
QVector<int> IndicesGrupo(const QString &tokens, int quantos);

// The area template's message (what follows "|VTT|AREA|"): "OFF|" hides it; else shape,
// element, size in metres, angle, X and Y in squares, each followed by "|"; a field that
// does not read takes -1.
struct TArea {
    bool desliga = false;
    int forma = -1, elemento = -1;
    // Metres as sent: the panel's sizes run by 1,5 ("4,5" is a size too).
    double tamanho = -1;
    double angulo = -1, x = -1, y = -1;
    // Twice the size in squares plus one square (a burst: twice its radius), in pixels.
    double Lado(double grade) const;
    // The picture's height: a line (the picker's shape 3) is one square high.
    double Altura(double grade, int marca) const;
};
TArea LeArea(const QString &texto);
// The picture component of a shape and an element ("ImgCoFo"); "" when either names
// none (the template then keeps its picture).
QString ImagemArea(int forma, int elemento);

// The map's place in the window that centres a token at `token` (map pixels). With the
// limit on, the map's edges stay inside the window (and its top under the bar); without
// it the token lands in the middle whatever shows around the picture.
QPointF Centro(bool limite, const QSizeF &janela, const QSizeF &mapa, const QPointF &token, double barra);

// The roll log as the viewer reads it: a player (or the master in broadcast mode) loses
// the master's parts (a "<MST>" never closed hides the rest) and keeps the players' text
// without its tags; the master loses the players' parts and keeps his own text. At most
// the first 10,000 characters of the stored log.
QString FiltraLog(const QString &log, bool comoJogador);
inline constexpr int LimiteLog = 10000;

// The seven layer sections of a scene that clearing it erases.
QStringList SecoesCena(const QString &cena);
// The three statements that delete a campaign's free tokens (keys starting "Avulso_",
// tested as a prefix) and its blank rows.
QStringList ApagaAvulsos(qint64 idCampanha);

}
