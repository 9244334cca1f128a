#pragma once
// The two themes: their style sheets, colours and pictures. Pictures live in image lists
// named in pairs, one for each theme ("ImgRaros" for Medieval, "OutRaros" for Outline).

#include <QColor>
#include <QPixmap>
#include <QString>

class QToolButton;

namespace Temas {

constexpr int Medieval = 1;
constexpr int Outline = 2;

// "Medieval" -> 1; any other stored value -> Outline.
int DeNome(const QString &nome);
QString Nome(int tema);

// Colours shared by the theme code and the message dialog.
inline const QColor Sela{0x8B, 0x45, 0x13};       // saddle brown: outlines, button text
inline const QColor Couro{0xD9, 0x9C, 0x6F};      // rectangle fill under Medieval
inline const QColor Pergaminho{0xE7, 0xB6, 0x8F}; // labels on Medieval buttons
inline const QColor Papel{0xEC, 0xE9, 0xE1};      // every fill under Outline
inline const QColor Azul{0x00, 0x00, 0xFF};       // button text under Outline

// Every colour a theme may paint with: its sheet, the rectangles, the message dialog and
// the pictures' text all keep to it, so no control shows the other theme's colours.
// Text on the theme's backgrounds reaches a contrast of 4.5:1.
QList<QColor> Paleta(int tema);

// The application style sheet of a theme (fonts with fallbacks, lists, edits, buttons).
QString Folha(int tema);

// One picture of an image list ("ImgRaros", "OutIComuns", ...); null when absent.
QPixmap Imagem(const QString &lista, int indice);
// The partner list of the other theme, or empty for lists that are not exchanged.
QString Parceira(const QString &lista);
// The list of the same family for a theme: ListaDoTema("ImgRaros", Outline) == "OutRaros".
QString ListaDoTema(const QString &lista, int tema);

// Shows the eye of a password field closed (text hidden) or open (text shown), from the
// button's own image list ("ImgRaros" until a theme sets another).
void Olho(QToolButton *botao, bool aberto);

// Background, button face, logo and wait picture of a theme.
QPixmap Fundo(int tema);
QPixmap FaceBotao(int tema);
QPixmap Logo(int tema);
QPixmap Aguarde(int tema);

}
