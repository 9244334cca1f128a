#pragma once
// The stored form of one tracker grid row, the value of [Iniciativas] INI_nn: every cell
// followed by "@". Every writer of those keys goes through here.
//
//   QString v = LinhaINI::Codifica(celulas);   // "Orc_Orc_1@+2@7/7@...@"
//   QStringList c = LinhaINI::Decodifica(v);   // always 44 cells
//
// A cell may hold any text: "%", "@", CR and LF are written "%25", "%40", "%0D", "%0A",
// and only those four are read back, so rows stored without them read as before. The
// record caches (columns 41 and 42) are never stored: they are read again when needed.

#include <QString>
#include <QStringList>

namespace LinhaINI {

QString Codifica(const QStringList &celulas);
// Cells in order up to the 44th; a row with fewer leaves the rest empty, text past the
// last "@" or past the 44th cell is dropped.
QStringList Decodifica(const QString &texto);

// "INI_" + the row number in two digits.
QString Chave(int linha);

}
