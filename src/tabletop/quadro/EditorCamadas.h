#pragma once
// The scene editor's layers as numbers and text, without a window: the panel's boxes
// written into a fog, wall or image row, a row removed with the following ones moved up,
// the names of unnamed images, a layer read from and written to the scene document, and
// the fog bounds table of one viewer. The form (EditorVTT in ui/) shows and draws them.
//
//   TCaixas c{"30", "30", "60", "90", "725", "2"};
//   EditorCamadas::EditaNevoa(q.GridNevoas, 1, c, q.vGrade);   // rotation 5, row 1 written
//   EditorCamadas::RemoveNevoa(q.GridNevoas, 1);              // rows after it renumbered

#include "EstadoQuadro.h"

#include <IniStore.h>

#include <QString>
#include <QVector>
#include <array>

namespace EditorCamadas {

// The panel's boxes: size and position in board pixels, the rotation and the fog group as
// typed, the marked shape and the switches.
struct TCaixas {
    QString largura, altura, x, y, rotacao, grupo;
    int forma = 1;
    bool ocultaTokens = true, invisivel = false;
    // Images.
    QString nome, endereco;
    bool visivel = true;
};

// A typed rotation: a whole number (0 when it is none) brought into 0..359.
int Rotacao(const QString &texto);
// A box in pixels as squares with two decimals; a box that is no number counts one square.
QString Quadrados(const QString &caixa, double grade);
// A row's cell in squares as whole pixels for its box ("" stays "").
QString Pixels(const QString &celula, double grade);

// The boxes into row r (nothing outside the grid); the rotation as stored. For fog an
// invisible frame forces the rectangle (c.forma follows).
int EditaNevoa(TGradeCamada &g, int r, TCaixas &c, double grade);
int EditaParede(TGradeCamada &g, int r, const TCaixas &c, double grade);
int EditaImagem(TGradeCamada &g, int r, const TCaixas &c, double grade);
// The row's cells into the boxes (the inverse of the above).
TCaixas CaixasDe(const TGradeCamada &g, int camada, int r, double grade);

// Row r removed; every following row moves up one place. Fog and walls: its number
// becomes its new index; a fog group that was the row's own number follows it, any other
// group (shared, typed) stays as it was. Images move with all their fields. False when r
// is outside the grid.
bool RemoveNevoa(TGradeCamada &g, int r);
bool RemoveParede(TGradeCamada &g, int r);
bool RemoveImagem(TGradeCamada &g, int r);

// An unnamed image's name: the address's last segment cut before its first ".", after
// the row and a blank ("2 bau"); without an address "Imagem 2".
QString NomeImagem(int r, const QString &endereco);
// Every row of an image grid with an empty name gets one.
void NomeiaImagens(TGradeCamada &g);

// The layer section's rows into the grid, each split at "|" as stored (a forged QTD reads
// no more rows than the section holds). Camada: 0 fog, 2 walls, 3 images.
void LeCamada(IniStore &s, const QString &secao, TGradeCamada &g);
// The grid written over the section, through the rows' codecs: erased, QTD, every row.
// Camada: 0 fog, 1 events, 2 walls, 3 images.
void GravaCamada(IniStore &s, const QString &cena, int camada, const TGradeCamada &g);

// The fog bounds table of a viewer whose uncovered areas are `abertas` (a comma list; the
// master's is empty), one entry per grid row: number; left, right, top, bottom in board
// pixels; group; open; automatic hiding. A row with a size or place that is no number has
// an inert entry (number -1, far off the board, in no group), so it opens nothing and
// collides with nothing; a group that is no number takes a code shared by equal texts.
QVector<std::array<float, 8>> Bordas(const TGradeCamada &g, double grade, const QString &abertas);

}
