/*
 * Converts the texts of a token row between their saved and loaded forms, and supplies keys, sizes
 * and status text. ValoresGravacao and ValoresCarga walk all the columns and hand each text to its
 * single-field function, which consults Numerica first and returns any other text unchanged. A row
 * shorter than Total is read as if its missing fields were empty, so the result has the full
 * width.
 */
#include "LinhaToken.h"

#include "Numeros.h"

#include <cmath>
#include <optional>

namespace TokenLinha {

namespace {

std::optional<double> numeroLinhaToken(const QString &texto)
{
    bool ok = false;
    // Works on a copy, since replace changes the string in place. "1,5" reads as 1.5, while
    // "1.234,5" becomes "1.234.5" and is refused.
    const double v = QString(texto).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

}

bool EhLapide(const QStringList &linha) { return linha.value(ColToken::NOME) == Lapide; }

// The row id keeps the keys of several tombstones distinct.
QString ChaveLapide(qint64 idLinha) { return Lapide + QLatin1Char('_') + QString::number(idLinha); }

bool Numerica(int coluna)
{
    using namespace ColToken;
    switch (coluna) {
    case ESPACO:
    case ALCANCE:
    case PX:
    case PY:
    case TERRA:
    case ESCALA:
    case VOO:
    case ANGULO:
    case PROPORCAO:
        return true;
    default:
        return false;
    }
}

QString ValorGravacao(int coluna, const QString &valor)
{
    if (!Numerica(coluna))
        return valor;
    const auto v = numeroLinhaToken(valor);
    if (coluna == ColToken::ESPACO && (!v || *v == 0))
        return QStringLiteral("1.5");
    QString s = valor;
    const int virgula = s.indexOf(QLatin1Char(','));
    // Digits are cut, not rounded: in "1,23456" the comma is at 1, so 1 + 5 = 6 characters stay,
    // saved as "1.2345".
    if (virgula >= 0 && v && *v > 0)
        s.truncate(std::min<qsizetype>(s.size(), virgula + 5));
    return s.replace(QLatin1Char(','), QLatin1Char('.'));
}

QStringList ValoresGravacao(const QStringList &linha)
{
    QStringList v;
    for (int c = 0; c < ColToken::Total; ++c)
        v << ValorGravacao(c, linha.value(c));
    return v;
}

QString ValorCarga(int coluna, const QString &valor)
{
    // PROPORCAO counts as a number when saved, yet a load leaves its text alone.
    if (!Numerica(coluna) || coluna == ColToken::PROPORCAO)
        return valor;
    return Uteis::FormatDecimal(valor, QStringLiteral("Q"), 0);
}

QStringList ValoresCarga(const QStringList &linha)
{
    QStringList v;
    for (int c = 0; c < ColToken::Total; ++c)
        v << ValorCarga(c, linha.value(c));
    return v;
}

QList<int> ColunasJogador(const QStringList &antes, const QStringList &depois)
{
    QList<int> c;
    for (const int col : {ColToken::STATUS, ColToken::URL, ColToken::PROPORCAO})
        if (antes.value(col) != depois.value(col))
            c << col;
    return c;
}

TTamanhoAvulso TamanhoAvulso(int item)
{
    static const TTamanhoAvulso t[] = {
        {QStringLiteral("0,1"), QStringLiteral("0")},   {QStringLiteral("0,3"), QStringLiteral("0")},
        {QStringLiteral("0,5"), QStringLiteral("0")},   {QStringLiteral("0,75"), QStringLiteral("1,5")},
        {QStringLiteral("1,5"), QStringLiteral("1,5")}, {QStringLiteral("3"), QStringLiteral("1,5")},
        {QStringLiteral("4,5"), QStringLiteral("3")},   {QStringLiteral("6"), QStringLiteral("4,5")},
        {QStringLiteral("9"), QStringLiteral("6")},     {QStringLiteral("12"), QStringLiteral("6")},
    };
    // An index outside the table, such as -1, gives the empty pair.
    if (item < 0 || item >= int(std::size(t)))
        return {};
    return t[item];
}

QString ChaveAvulso(int indice) { return QStringLiteral("Avulso_") + QString::number(indice); }

QString TextoCarga(bool mestre, int n)
{
    static const QString giro[] = {QStringLiteral("|"), QStringLiteral("/"), QString::fromUtf8("—"),
                                   QStringLiteral("\\")};
    // The double remainder keeps the index within 0 to 3 even for a negative n: -1 gives 3, and 5
    // gives 1.
    return QStringLiteral("Criando os Token ") + (mestre ? QString::number(n) : giro[((n % 4) + 4) % 4]);
}

}
