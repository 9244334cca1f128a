/*
 * Grants, ends and looks up control of a character through server calls. Viva and RevogaMinhas
 * share the row query in linhas: the first asks only whether a row exists, the second ends each
 * row's grant through Revogar.
 */
#include "Concessoes.h"

#include "Consulta.h"
#include "Tags.h"
#include "ServerCall.h"
#include "Sessao.h"

#include <QJsonArray>

namespace Concessoes {

namespace {

QString linhas(qint64 idPer, qint64 idUsuario)
{
    // Expired grants are not among the rows the server shows.
    return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("concessao"), QStringLiteral("ID"),
                             QStringLiteral("ID_PER = ") + QString::number(idPer) + QStringLiteral(" and ID_USU = ") +
                                 QString::number(idUsuario),
                             QString());
}

}

qint64 Conceder(qint64 idPer, qint64 idUsuario)
{
    const QJsonValue r = Uteis::ServerCall(QStringLiteral("ConcederControle"),
                                           {QString::number(idPer), QString::number(idUsuario)});
    return r.toInteger();
}

bool Revogar(qint64 id)
{
    return Uteis::ServerCall(QStringLiteral("RevogarControle"), {QString::number(id)}).toBool();
}

bool Viva(qint64 idPer, qint64 idUsuario)
{
    if (idPer <= 0 || idUsuario <= 0)
        return false;
    Uteis::RecordReader rr(linhas(idPer, idUsuario));
    return rr.next();
}

int RevogaMinhas(qint64 idPer)
{
    bool ok = false;
    // The session keeps the id as text; a blank, non-numeric or non-positive one returns 0 without
    // a server call.
    const qint64 eu = Sessao().vID_USU.trimmed().toLongLong(&ok);
    if (!ok || eu <= 0 || idPer <= 0)
        return 0;
    int n = 0;
    // linhas has already returned the whole result as text, so revoking inside the loop does not
    // disturb the reading.
    Uteis::RecordReader rr(linhas(idPer, eu));
    while (rr.next()) {
        bool idOk = false;
        const qint64 id = rr.value(u"ID").toLongLong(&idOk);
        // A grant that ended meanwhile is not counted. An EServidor thrown here leaves the
        // remaining rows untouched.
        if (idOk && id > 0 && Revogar(id))
            ++n;
    }
    return n;
}

}
