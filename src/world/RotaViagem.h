#pragma once
// A route drawn on the world map without a window: its length in displayed pixels, the
// kilometres that length spans by the world's scale, the travel times of the land, water
// and air modes, the terrain table, the travel page and where the map puts it.

#include <QList>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace Rota {

// The sum of the straight segments between consecutive points; 0 below two points.
double Comprimento(const QList<QPointF> &pontos);

// Kilometres for a length in displayed pixels: the displayed picture's width spans the
// world's longitudes times the kilometres per division. The edits' texts are read as the
// map reads them: 360 longitudes and 30 km per division when they hold no number. A
// picture without width measures nothing.
double Quilometros(double comprimento, const QString &kmPorDivisao, const QString &longitudes, double larguraImagem);

enum class TMeio { Terrestre, Aquatico, Aereo };
struct TModo {
    TMeio meio;
    QString rotulo;  // shown as it is, with its closing ": "
    double velocidade;  // km/h
    int horasDia;  // hours of travel in a day
};
// The 28 modes of the page, in its order: ten by land, seven by water, eleven by air.
const QList<TModo> &Modos();

// "<hours> h <days> dias " with two decimals and a decimal comma.
QString Tempo(double km, const TModo &modo);

// The heading line of the terrain table and its nine lines.
const QString &CabecalhoTerreno();
const QStringList &LinhasTerreno();

// The whole travel page for a distance in kilometres, closed and ready to show.
QString Pagina(double km);

// Where the page goes on the map: a wide form (more than 799 pixels) gets it under the
// tool bars down to the bottom; a narrow one gets it across its width, above the pointer
// when the release was in the lower half.
QRect Posicao(QSize form, int ponteiroY, QRect atual);

}
