#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One row of record text, as the server answers a query.
inline QString Registro(const QList<QPair<QString, QString>> &campos)
{
    QString linha;
    for (const auto &[k, v] : campos)
        linha += "<" + k + ">" + v + "</" + k + ">";
    return "<Reg_0001>" + linha + "</Reg_0001>     \r";
}
