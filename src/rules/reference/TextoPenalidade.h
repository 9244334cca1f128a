#pragma once
// A penalty as the item tables show it, always with its minus sign: the rules rows write an
// armour's check penalty as -6 and some hand-made rows as 6; both read "-6", none reads "0".
// A text that is not a number is shown as it is.

#include <QString>

#include <cstdlib>

namespace Uteis {

inline QString PenaltyText(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? QString::number(-std::abs(v)) : texto.trimmed();
}

}
