#pragma once
// Comma lists ("1,5,12"), the system's set type, and separator counting.
// Pure: no state, no tracing, never throws.

#include <QString>

namespace Uteis {

// Whether item occurs in lista. wrapInCommas matches whole items only ("1" is not in
// "10,11"); ignoreCase and ignoreBlanks compare lower-cased and without blanks.
bool ListContains(const QString &item, const QString &lista, bool wrapInCommas, bool ignoreCase,
                  bool ignoreBlanks);
// The list with item put before the first item that sorts after it (numbers by value,
// other texts by character code); unchanged when the list already holds it.
QString ListInsertSorted(const QString &item, const QString &lista);
// The list without item (compared without regard to case).
QString ListRemove(const QString &item, const QString &lista);
// The number of "|" when there is one (rows of a list text), else the number of ",".
int ListCount(const QString &texto);
int CharCount(const QString &texto, QChar c);
// The item of valores at the position of chave in chaves; "" when absent.
QString PairedListValue(const QString &chave, const QString &chaves, const QString &valores);

}
