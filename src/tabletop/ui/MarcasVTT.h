#pragma once
// What the board shows that is no token's own state, and what acts on the whole scene:
// the players' presence rows, who sees a token, the area template, the alert and the
// view centred on a token, the roll log, clearing a scene and closing the board.
//
//   MarcasVTT::Alerta(f, {}, linhaINI, -1);        // the actor's token blinks, the view on it
//   MarcasVTT::SetVer(f, QStringLiteral("12,15"), 3);
//   if (!MarcasVTT::VTTOFF(f)) ...                 // the master's board stays open

#include "Comando.h"

#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <functional>

class TFrmVTT;

namespace MarcasVTT {

// What the master's board asks of the tracker when a token's visibility changes: the
// grid's column 37 of the row whose key is `grid`, and the target list rebuilt.
struct TVizinhosMarcas {
    std::function<void(const QString &grid, const QString &ver)> ListarINI;
    std::function<void()> ListaAlvos;
};
TVizinhosMarcas &Vizinhos();

// Set by the players panel while it gives one value to a whole group: SetVer then
// neither sends nor rebuilds the targets.
bool &VerGrupo();

// A presence row in the status panel (LayPer + id): the name as plain text, and the two
// lights (program, board) by the status read as a number.
void SetPLAY(TFrmVTT &f, const QString &idPer, const QString &nome, const QString &status);
// Token t's visibility; on the master's board opened from the tracker it is also sent,
// saved and written to the tracker's row.
void SetVer(TFrmVTT &f, const QString &ver, int t);
// Every readable token of the list takes `ids`; nothing is sent or saved.
void SetVerGrp(TFrmVTT &f, const QString &tokens, const QString &ids);
// The area template from its message (the text after "|VTT|AREA|").
void SetArea(TFrmVTT &f, const QString &texto);
// One of the twenty template pictures by its name ("ImgCoFo") for a template of that size
// (a line's picture takes the bar's proportions); drawn once.
QPixmap ImagemArea(const QString &nome, const QSizeF &tamanho = QSizeF());
// The token blinks (the one blinking before gets its border back), its movement starts
// again and the view centres on it; from the tracker a character's alert also reaches
// each of its controllers. T -1: found by its key or its tracker row.
void Alerta(TFrmVTT &f, const QString &tpini, const QString &grd, int t);
// The view centred on token t.
void Posiciona(TFrmVTT &f, int t);
// The roll log panel filled with the viewer's parts of the campaign's turn log.
void VTTLog(TFrmVTT &f);
// The log panel's text now ("" before the first fill).
QString TextoLog(TFrmVTT &f);
// Every layer of the scene, its texts, lights and the free tokens removed; the players
// redraw while the scene is open to them.
void LimpaCena(TFrmVTT &f, const QString &cena);
// Closes the board. On the master's copy the server closes the tabletop for everybody
// first: when it refuses, the board stays as it was, the master reads why, and false.
bool VTTOFF(TFrmVTT &f);
// "|VTT|LOG|" to the others and this board's log read again (a roll was logged).
void EnviaLog(TFrmVTT &f);

}
