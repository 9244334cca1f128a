#pragma once
// The master's handles on the board, as numbers: the alignment frame's zones and its
// resizing, the frame laid by the grid size, where the text editor opens over a text and
// a stored text row read back.
//
//   Alcas::Zona(QSizeF(700, 700), QPointF(695, 698));   // "BR": both ways
//   Alcas::Redimensiona("B", {700, 700}, {10, 690}, {12, 750});   // 700 x 760

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace Alcas {

// The side of the frame held by a press at `p` (inside a picture of `tamanho`): "BR"
// within 10 px of the bottom-right corner, "B" of the bottom edge, "R" of the right edge,
// "" elsewhere (the frame moves).
QString Zona(const QSizeF &tamanho, const QPointF &p);
// The frame's size while side `lado` is dragged from `pressao` to `agora` (board pixels).
QSizeF Redimensiona(const QString &lado, const QSizeF &inicio, const QPointF &pressao, const QPointF &agora);
// The frame's side: ten squares of the grid-size field (10 when it is no whole number).
int LadoAjuste(const QString &grade);

// Where the text editor opens over a text at `texto` (board pixels): 56 px above it, or
// below it near the map's top (Y 60 or less); at most at the map's width - 320.
QPointF PosicaoEditor(const QRectF &texto, double larguraMapa);

// A stored text row "|X|Y|size|R|G|B|A|rotation|text|".
struct TTexto {
    bool valido = false;
    double x = 0, y = 0, rotacao = 0;
    int tamanho = 0;
    QColor cor;
    QString texto;
};
TTexto LeTexto(const QString &linha);

}
