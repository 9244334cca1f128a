/*
 * Builds the SQL condition that picks the traits or defects a campaign offers.
 */
#include "CaracteristicasPersona.h"

namespace Caracteristicas {

QString Condicao(int tipo, bool outros, const QString &idMestre)
{
    bool ok = false;
    const qlonglong id = idMestre.trimmed().toLongLong(&ok);
    // Empty, zero, negative or non-numeric ids become -1, so only a parsed number enters the SQL.
    const QString mestre = QString::number(ok && id > 0 ? id : -1);
    const QString proprios = QStringLiteral("(ID_FON = 65 or ID_USU = ") + mestre;
    if (tipo == Defeito)
        return outros ? QStringLiteral("Tipo = 1") : QStringLiteral("Tipo = 1 and ") + proprios + QStringLiteral(" or COMUM > 0)");
    return QStringLiteral("Tipo = 0 and ") + proprios + (outros ? QStringLiteral(" or COMUM > 0)") : QStringLiteral(")"));
}

}
