#pragma once
// The share of a city's population a race may still take: the percentage choices offered
// when a race is picked, from what the city's other races hold.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace RacasCidade {

// A percentage text of the races grid ("20%", "0,5%") in tenths; 0 when unreadable.
int Decimos(const QString &percentual);

// The choices for `raca` given the grid's rows (race, percentage): what is free, counting
// the race's own share, in whole percents down to "1%", then the tenths "0,9%" .. "0,1%"
// that still fit in the total.
QStringList Percentuais(const QList<QPair<QString, QString>> &grade, const QString &raca);

}
