/*
 * Turns the server's answer about a campaign group into rows of text for a grid. Linhas starts
 * from the titles, then appends the master, the player characters and finally the members who have
 * no character yet, so the order of the rows is fixed. User and character ids pass through one
 * helper that blanks what is not a positive number, and that blank decides whether a character or
 * member gets a row.
 */
#include "GrupoCampanha.h"

#include <QJsonArray>
#include <QJsonValue>

namespace GrupoCampanha {

namespace {

// Ids arrive as numbers; anything that is not a positive whole number shows empty.
QString IdGrupo(const QJsonValue &v)
{
    // Text that is not a number parses to 0 and so shows empty, as do "0" and -3; a numeric 12.7
    // is cut to 12.
    const qint64 n = v.isString() ? v.toString().toLongLong() : qint64(v.toDouble());
    return n > 0 ? QString::number(n) : QString();
}

}

QStringList Titulos()
{
    return {QStringLiteral("ID_USU"),  QStringLiteral("ID_PER"),     QStringLiteral("Fone"),
            QStringLiteral("Usuário"), QStringLiteral("Personagem"), QStringLiteral("Classe Nível")};
}

QList<QStringList> Linhas(const QJsonObject &resposta)
{
    QList<QStringList> linhas{Titulos()};
    const QJsonObject m = resposta.value(QLatin1String("mestre")).toObject();
    // The master's row is written even when the answer has no "mestre" object, with empty cells
    // around the fixed word, so characters start at row 2.
    linhas << QStringList{IdGrupo(m.value(QLatin1String("ID_USU"))), QString(), m.value(QLatin1String("FONE")).toString(),
                          m.value(QLatin1String("USUARIO")).toString(), QStringLiteral("Mestre"),
                          m.value(QLatin1String("EMAIL")).toString()};
    for (const QJsonValue &v : resposta.value(QLatin1String("personagens")).toArray()) {
        const QJsonObject p = v.toObject();
        const QString usu = IdGrupo(p.value(QLatin1String("ID_USU")));
        // Without a user id the entry is dropped; an empty character id alone does not drop it.
        if (usu.isEmpty())
            continue;
        linhas << QStringList{usu,
                              IdGrupo(p.value(QLatin1String("ID_PER"))),
                              p.value(QLatin1String("FONE")).toString(),
                              p.value(QLatin1String("USUARIO")).toString(),
                              p.value(QLatin1String("NOME")).toString(),
                              p.value(QLatin1String("RESUMO")).toString()};
    }
    for (const QJsonValue &v : resposta.value(QLatin1String("membros")).toArray()) {
        const QJsonObject p = v.toObject();
        const QString usu = IdGrupo(p.value(QLatin1String("ID_USU")));
        if (usu.isEmpty())
            continue;
        linhas << QStringList{usu,
                              QString(),
                              p.value(QLatin1String("FONE")).toString(),
                              p.value(QLatin1String("USUARIO")).toString(),
                              QStringLiteral("? Personagem ?"),
                              QStringLiteral("Falta definir o Personagem")};
    }
    return linhas;
}

}
