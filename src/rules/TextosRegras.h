#pragma once
// Rules wording shown to players (casting times, movement, manoeuvrability, sizes), the
// load reduction of speeds and the bearing between two board points.

#include <QString>

namespace Uteis {

// Abbreviated times and actions written out ("10 Min/Nv" -> "10 Minuto(s);Nv").
QString ExpandTimeWords(const QString &texto);
// Movement in metres and squares for a mode: "T" land, "N" swim, "L" climb, "E"
// burrow, or a manoeuvrability word for flight.
QString MovementText(const QString &deslocamento, const QString &modo);
QString ManeuverabilityName(const QString &primeiro, const QString &segundo, int passo);
// For "P", lowers the open character's current speeds for its load.
void RacialSpeedRule(const QString &tipo);
// A speed in metres as medium or heavy armour or load leaves it (9 → 6); others unchanged.
double ReducedSpeed(double metros);
QString SizeName(int indice);
// Degrees clockwise from the positive x axis (y grows downwards), between grid cells.
// Both points in the same cell, or no grid, give back the current bearing.
double GridBearing(float x1, float x2, float y1, float y2, float grid, double atual = 0);

}
