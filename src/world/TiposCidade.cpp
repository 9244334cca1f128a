#include "TiposCidade.h"

#include "Numeros.h"
#include "Texto.h"

#include <cmath>

namespace TiposCidade {

const QList<TTipo> &Tipos()
{
    // Populations drawn as the community table ranges them; the limits of its thorp (the
    // "Lugarejo"), hamlet, village, towns, cities and metropolis, and the form's own for the
    // camps, tribes, communities and strongholds it adds.
    static const QList<TTipo> t{
        {"Sortear", 0, 0, 0},               {"Acampamento", 91, 10, 20},      {"Tribo", 381, 20, 20},
        {"Lugarejo", 61, 20, 40},           {"Comunidade", 461, 40, 20},      {"Povoado", 321, 80, 100},
        {"Aldeia", 501, 400, 200},          {"Vila Pequena", 1101, 900, 800}, {"Vila Grande", 3001, 2000, 3000},
        {"Cidade Pequena", 7001, 5000, 15000}, {"Cidade Grande", 13001, 12000, 40000},
        {"Megalópole", 56001, 25000, 100000}, {"Castelo", 451, 50, 3000},    {"Fortaleza", 4501, 100, 800},
        {"Cidade Fortificada", 20001, 5000, 40000},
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

int Limite(const QString &tipo)
{
    for (const TTipo &t : Tipos())
        if (tipo == QString::fromUtf8(t.nome))
            return t.limite;
    return 0;
}

QString Riqueza(const QString &tipo, const QString &populacao)
{
    const int limite = Limite(tipo);
    if (limite == 0)
        return QString();
    bool ok = false;
    const qint64 n = Uteis::DigitsOnly(populacao).toLongLong(&ok);
    // Half the limit times a tenth of the people: limit x people / 20, exact to the cent.
    const double ativos = ok ? double(limite) * double(n) / 20.0 : 0.0;
    return Uteis::FormatDecimal(QString(), QStringLiteral("V"), ativos) + QStringLiteral(" PO");
}

}
