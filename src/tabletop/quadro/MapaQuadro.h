#pragma once
// The scene's map and its layer shapes as numbers, without a window: a scene's keys as
// the board's settings, the grid's geometry, what a fog or wall row draws and what a new
// layer object writes. The form turns them into items (MapaVTT in ui/).
//
//   const Mapa::TConfigMapa c = Mapa::LeConfig(Uteis::Store(Uteis::Doc::Vtt), "Cena1", 1366, 768);
//   const Mapa::TForma f = Mapa::FormaNevoa(EstadoQuadro(), 3, mestre, pdj);
//   if (f.valida) desenha(f);

#include "EstadoQuadro.h"

#include <IniStore.h>

#include <QRectF>
#include <QString>
#include <array>

namespace Mapa {

// One scene section's keys as the configuration controls and vMapa take them.
struct TConfigMapa {
    // The texts as stored (EdtImg, EdtWidth, EdtHeigth, EdtLeft, EdtTop, EdtGrade).
    QString link, largura, altura, esquerda, topo, grade;
    // The reference size: the stored size, or the form's where it is not a whole number.
    int tagLargura = 0, tagAltura = 0;
    bool livre = false;    // UsaGrade exactly "False"
    bool verLog = false;   // exactly "True"
    bool luzes = false;    // Luz exactly "ComLuz"
    bool trava = false, exede = false;
    // Alpha in the high byte, then red, green, blue: a scene without CorA has a
    // transparent grid.
    quint32 cor = 0;
    // vGrade: Grade as a whole number above 0, else 30.
    int vGrade = 30;
    // vMapa row 0: width, height, Left and Top in hundredths of a square, Grade (0 when
    // not a whole number), the zoom index and the pending trap (0).
    std::array<int, 7> linha0{};
};
TConfigMapa LeConfig(IniStore &s, const QString &cena, int larguraForm, int alturaForm);

// The grid over a map of this size (board pixels): placed at the offset minus one pixel,
// one column per square across, one row per square down, a square larger than the map.
struct TGeometriaGrade {
    double x = 0, y = 0, largura = 0, altura = 0, passo = 30;
    int colunas = 0, linhas = 0;
};
TGeometriaGrade Grade(double larguraMapa, double alturaMapa, float vGrade, const std::array<int, 7> &linha0);

// What a fog or wall row draws. Geometry in board pixels.
struct TForma {
    bool valida = false;
    // Only the players' token visibility under a fog already opened (AutoVer(linha, 1)).
    bool autoVer = false;
    QString nome;
    int tag = -1;
    int forma = 1; // 1 rectangle, 2 rounded rectangle
    QRectF geometria;
    double rotacao = 0;
    quint32 preenchimento = 0, traco = 0;
    // The master's "LBFog" + row: "ID: " row "\r" "Grupo: " group.
    QString nomeRotulo, rotulo;
    // The player's black rectangles nested in the shape (0 or 3); the innermost takes the
    // handlers.
    int aninhados = 0;
    bool openNevoa = false;  // pointer-move handler (fog on a player's board)
    bool parede = false;     // pointer-move handler (wall on a player's board)
    bool objetoMouseDown = false;
};
// Why the last row built nothing (traced): "" when it built.
QString &MotivoForma();
TForma FormaNevoa(const TEstadoQuadro &q, int linha, bool mestre, bool pdj);
TForma FormaParede(const TEstadoQuadro &q, int linha, bool mestre, bool transmitir);

// A new object of the edited layer (0 fog, 1 events, 2 walls, 3 images) where the master
// pressed (board pixels): its row appended to the layer grid, one square wide and high;
// answers the row (also vLinha).
int NovoObjeto(TEstadoQuadro &q, int camada, double x, double y, int forma);

// The number of the next board text of the scene: its "Textos" QTD + 1.
int ProximoTexto(IniStore &s, const QString &cena);

}
