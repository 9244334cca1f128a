/*
 * Takes one piece of ammunition through a server call, then turns the count it answers into go or
 * stop and a text for the user.
 */
#include "Municao.h"

#include "ServerCall.h"
#include "Stores.h"

#include <QJsonArray>

namespace Rolagem {

namespace {
std::optional<qint64> Id(const QString &t)
{
    const auto id = Uteis::IdValido(t.trimmed());
    if (!id || *id <= 0)
        return std::nullopt;
    return id;
}
}

std::optional<int> ConsumirMunicao(const QString &idPer, const QString &idItem)
{
    const auto per = Id(idPer);
    const auto item = Id(idItem);
    if (!per || !item)
        return std::nullopt;
    const QJsonValue v = Uteis::ServerCall(QStringLiteral("ConsumirMunicao"),
                                           QJsonArray{QString::number(*per), QString::number(*item)});
    // An answer that is not a whole number becomes -1, which DecideMunicao treats as none left.
    return int(v.toInteger(-1));
}

TDisparo DecideMunicao(int restantes, const QString &nome)
{
    TDisparo d;
    if (restantes < 0) {
        d.alerta = QStringLiteral("Sem ") + nome
                   + QStringLiteral("(s), adquira mais ou, se possuir, altere a quantidade atual no inventário de itens!");
        return d;
    }
    d.dispara = true;
    // 0 means this shot took the last piece, so it still goes on; 5 warns, 6 stays silent.
    if (restantes < 6)
        d.alerta = QStringLiteral("Sua munição (") + nome + QStringLiteral("s) esta acabando restam apenas ")
                   + QString::number(restantes) + u'!';
    return d;
}

}
