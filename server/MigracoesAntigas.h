#pragma once
// What databases of the older shape still hold, carried into the shape the program reads:
// the options of polls stored apart from their text, and the calendar's early entries.
// Each runs once, as the step of its migration, and finds nothing to do on a database that
// never had them (or lost them to an earlier version of the migrations).

#include "Storage.h"

#include <QString>
#include <QStringList>

namespace srv {

// The options an old poll kept in its own column: tagged R0, R1... as the poll text has
// them, or one per line, or separated by "|" or ";". Each keeps its position, which the
// answers name; only blanks at the end are dropped.
QStringList opcoesAntigas(const QString &opcoes);

// Polls without a poll text get one with their question (the old question is their name)
// and their old options, under the new poll's default settings; the old options column goes.
void moveEnquetesAntigas(Connection &c);

// The old calendar's rows (a user, a campaign, a date-time and a text), kept aside by the
// calendar's reshaping, become appointments of their day; the old table goes.
void moveAgendaAntiga(Connection &c);

}
