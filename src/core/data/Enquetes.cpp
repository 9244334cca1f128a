/*
 * Decides whether a poll is still open from its server row: STS must be "1" and DATA must not lie
 * before today.
 */
#include "Enquetes.h"

#include "Consulta.h"
#include "Tags.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace Uteis {

bool EnqueteEmAberto(const QString &idQuiz)
{
    bool numero = false;
    const qint64 id = idQuiz.trimmed().toLongLong(&numero);
    // The number goes into the condition text, so anything but a positive integer is answered here
    // without a query.
    if (!numero || id <= 0)
        return false;
    const QString reg = SelectRows(QStringLiteral("campanha"), QStringLiteral("quiz"), QStringLiteral("STS,DATA"),
                                   QStringLiteral("ID = ") + QString::number(id), QStringLiteral("1"));
    const QDateTime data = ParseDateTime(GetTag(reg, QStringLiteral("DATA")));
    // The comparison is with today's midnight, so a poll dated today stays open all day; a missing
    // or unreadable date counts as closed.
    return GetTag(reg, QStringLiteral("STS")).trimmed() == QLatin1String("1") && data.isValid() &&
           data >= QDateTime(QDate::currentDate(), QTime(0, 0));
}

}
