/*
 * Works out a starting age from two rule lookups and a dice roll. Coluna and Dados fall back to
 * column 1 and to an empty text on a bad id, a missing row or a read error, and Rola accepts both
 * fallbacks, so a failed lookup still ends in a usable age.
 */
#include "IdadeInicial.h"

#include "IBancoRegras.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace IdadeInicial {

int Coluna(const QString &idClasse)
{
    bool ok = false;
    const qint64 id = idClasse.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        return 1;
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT IDADE_INICIAL FROM classe WHERE ID = ?"));
        q.bind(1, id);
        if (!q.step())
            return 1;
        const int c = q.texto(0).trimmed().toInt();
        return c >= 1 && c <= 3 ? c : 1;
    } catch (const std::exception &) {
        return 1;
    }
}

QString Dados(const QString &idRaca)
{
    bool ok = false;
    const qint64 id = idRaca.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        return {};
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT IDADE_INICIAL FROM raca WHERE ID = ?"));
        q.bind(1, id);
        return q.step() ? q.texto(0).trimmed() : QString();
    } catch (const std::exception &) {
        return {};
    }
}

int Rola(int adulto, const QString &dados, int coluna, const TDado &dado)
{
    const QStringList colunas = dados.split(QLatin1Char('|'));
    // Columns count from 1, the list from 0. A column the text lacks uses the first one, so "2d6"
    // alone serves all three.
    const QString d = colunas.value(std::clamp(coluna, 1, 3) - 1, colunas.value(0)).trimmed();
    static const QRegularExpression formato(QStringLiteral("^(\\d{1,2})d(\\d{1,3})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = formato.match(d);
    int idade = std::max(0, adulto);
    if (!m.hasMatch() || !dado)
        return idade;
    const int quantos = m.captured(1).toInt(), faces = m.captured(2).toInt();
    // Each die is held within 1 and its faces. Adult age 15 with "1d4|1d6|2d6" and column 3,
    // rolling 3 and 5, gives 23.
    for (int i = 0; i < quantos && faces > 0; ++i)
        idade += std::clamp(dado(faces), 1, faces);
    return idade;
}

}
