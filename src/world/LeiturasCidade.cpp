/*
 * Runs short SELECTs on the rules database for the city page and hands back strings, ids or lists.
 * Table and column names cannot be bound as SQL parameters, so they must match a name pattern
 * before they are joined into the text, while the names and ids looked up are bound. A database
 * exception ends in an empty or default result, except in Coluna, which passes it on.
 */
#include "LeiturasCidade.h"

#include "IBancoRegras.h"

#include <QRegularExpression>
#include <exception>
#include <stdexcept>

namespace LeiturasCidade {

namespace {

bool nomeSimples(const QString &n)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(n).hasMatch();
}

// "X" or "distinct(X) X" with plain names.
bool campoSimples(const QString &c)
{
    // The \1 ties the alias to the name in parentheses: "distinct(NOME) NOME" passes and
    // "distinct(NOME) ID" does not.
    static const QRegularExpression re(QStringLiteral("^(?:[A-Za-z_][A-Za-z0-9_]*|distinct\\(([A-Za-z_][A-Za-z0-9_]*)\\) \\1)$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(c).hasMatch();
}

}

QStringList Divindades(IBancoRegras &banco)
{
    // Kept outside the try, so a query that fails midway still returns the names already read.
    QStringList l;
    try {
        Sql::Comando q = banco.Prepara(QStringLiteral("SELECT NOME FROM divindade WHERE ID > 0 ORDER BY NOME"));
        while (q.step())
            l << q.texto(0);
    } catch (const std::exception &) {
    }
    return l;
}

qint64 IdPorNome(IBancoRegras &banco, const QString &tabela, const QString &nome)
{
    if (!nomeSimples(tabela))
        return 0;
    try {
        // When several rows share the name, the lowest ID answers.
        Sql::Comando q =
            banco.Prepara(QStringLiteral("SELECT ID FROM ") + tabela + QStringLiteral(" WHERE NOME = ? ORDER BY ID LIMIT 1"));
        q.bind(1, nome);
        return q.step() ? q.inteiro(0) : 0;
    } catch (const std::exception &) {
        return 0;
    }
}

QStringList Coluna(IBancoRegras &banco, const QString &tabela, const QString &campo, const QString &condicao)
{
    // A refused name throws, as a failed query does, so the caller never takes it for an empty
    // table.
    if (!nomeSimples(tabela) || !campoSimples(campo))
        throw std::invalid_argument("lista sem tabela ou campo válido: " + (tabela + QLatin1Char('.') + campo).toStdString());
    QStringList r;
    Sql::Comando q = banco.Prepara(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela +
                                             (condicao.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicao));
    while (q.step())
        r << q.texto(0);
    return r;
}

QString Nome(IBancoRegras &banco, const QString &tabela, const QString &campo, const QString &id)
{
    if (!nomeSimples(tabela) || !nomeSimples(campo))
        return QString();
    try {
        Sql::Comando q =
            banco.Prepara(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ID = ?"));
        // Text that is no number converts to 0, so the row searched is then ID 0.
        q.bind(1, id.toLongLong());
        return q.step() ? q.texto(0) : QString();
    } catch (const std::exception &) {
        return QString();
    }
}

}
