#pragma once
// What of the scene document reaches anyone but the campaign's master: the event rows
// without what only the master's board uses (the trap and door flow and the messages
// meant for him alone). The server's read rule of the document calls it; PostgreSQL
// runs a twin of it (server migration "vtt_jogador"), kept equal by the parity test.

#include <QString>

namespace Cena {

// An event row as a player's copy gets it: the kind data (field 15) emptied unless the
// row is a portal, the message (field 10) emptied unless its recipients are "2" or "3"
// (read as the event reader reads them). Every other character stays as it was.
QString EventoDoJogador(const QString &linha);

// The whole document as a player's copy gets it: the rows of every section whose name
// starts with "Even" (any letter case) pass through EventoDoJogador. Line by line, as
// the INI reader splits them; a changed line is written back as "key=row"; line ends
// become CR LF (the form every saved document already has).
QString DocumentoDoJogador(const QString &documento);

// The campaign's turn log (TURNOS) as anyone but its master gets it: every part from
// "<MST>" to the next "</MST>" goes, tags included; a "<MST>" never closed hides the
// rest of the log. The players' own "<PDJ>" parts stay for the board to unwrap. The
// server's read rule of the column calls it; PostgreSQL runs its twin (migration
// "turnos_jogador").
QString TurnosDoJogador(const QString &log);

}
