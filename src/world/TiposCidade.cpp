#include "TiposCidade.h"

#include "Numeros.h"
#include "Texto.h"

#include <cmath>

namespace TiposCidade {

const QList<TTipo> &Tipos()
{
    static const QList<TTipo> t{
        {"Sortear", 0, 0, 0},           {"Acampamento", 91, 10, 8},     {"Tribo", 381, 20, 8},
        {"Lugarejo", 61, 20, 8},        {"Comunidade", 461, 40, 8},     {"Povoado", 321, 80, 12},
        {"Aldeia", 501, 400, 16},       {"Vila Pequena", 1101, 900, 20}, {"Vila Grande", 3001, 2000, 24},
        {"Cidade Pequena", 7001, 5000, 28}, {"Cidade Grande", 13001, 12000, 29},
        {"Megalópole", 56001, 25000, 30}, {"Castelo", 451, 50, 24},   {"Fortaleza", 4501, 100, 20},
        {"Cidade Fortificada", 20001, 5000, 29},
    };
    return t;
}

QStringList Nomes()
{
    QStringList l;
    for (const TTipo &t : Tipos())
        l << QString::fromUtf8(t.nome);
    return l;
}

qint64 Populacao(int indice, const std::function<int(int)> &dado)
{
    if (indice < 1 || indice >= Tipos().size())
        return 0;
    const TTipo &t = Tipos().at(indice);
    return qint64(dado(t.dado)) + t.base;
}

QString TextoPopulacao(qint64 populacao)
{
    QString d = QString::number(populacao < 0 ? -populacao : populacao);
    for (qsizetype i = d.size() - 3; i > 0; i -= 3)
        d.insert(i, QLatin1Char('.'));
    return populacao < 0 ? QLatin1Char('-') + d : d;
}

QString Riqueza(const QString &tipo, const QString &populacao)
{
    int fator = 0;
    for (const TTipo &t : Tipos())
        if (tipo == QString::fromUtf8(t.nome))
            fator = t.fator;
    if (fator == 0)
        return QString();
    const QString digitos = Uteis::DigitsOnly(populacao);
    bool ok = false;
    qint64 n = digitos.toLongLong(&ok);
    if (!ok)
        n = 1;
    // Halves go to the even neighbour.
    const double metade = std::nearbyint(double(n) / 2.0);
    return Uteis::FormatDecimal(QString(), QStringLiteral("V"), metade * fator) + QStringLiteral(" PO");
}

}
