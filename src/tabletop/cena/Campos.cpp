/*
 * Converts single fields of a "|" row to numbers and back to text. Reading trims the field and
 * gives the caller's default at the first character or value it can't accept, so a damaged row
 * still loads. Writing goes through Linha, which cleans each field before closing it.
 */
#include "Campos.h"

#include <Numeros.h>

#include <cmath>
#include <limits>

namespace Cena {

namespace {

bool brancoCampos(QChar c) { return c.unicode() <= 0x20; }

QStringView aparado(QStringView s)
{
    while (!s.isEmpty() && brancoCampos(s.front()))
        s = s.mid(1);
    while (!s.isEmpty() && brancoCampos(s.back()))
        s.chop(1);
    return s;
}

}

int Inteiro(QStringView campo, int padrao)
{
    // Read by hand: the filter of the players' copy (and its PostgreSQL twin) must agree
    // with this reader on every text, so only plain ASCII digits count.
    const QStringView s = aparado(campo);
    qsizetype i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        negativo = s[i++] == QLatin1Char('-');
    if (i == s.size())
        return padrao;
    long long v = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c < u'0' || c > u'9')
            return padrao;
        v = v * 10 + (c - u'0');
        // Checked after each digit, so v stays far below the long long limit. The sign is applied
        // later, so "-2147483648" also gives padrao.
        if (v > std::numeric_limits<int>::max())
            return padrao;
    }
    return int(negativo ? -v : v);
}

double Decimal(QStringView campo, double padrao)
{
    QString s = aparado(campo).toString();
    if (s.isEmpty())
        return padrao;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    for (QChar c : s)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('+'))
            return padrao;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok && std::isfinite(v) ? v : padrao;
}

QString Dec2(double valor) { return Uteis::FormatFloat2(float(valor)); }

QString TextoLivre(const QString &texto)
{
    QString s = texto;
    s.replace(QLatin1Char('|'), QLatin1Char('/'));
    // Must come before the lone "\r" and "\n", or one Windows line break would become two blanks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

QString Linha(const QStringList &campos)
{
    QString s;
    for (const QString &c : campos)
        s += TextoLivre(c) + QLatin1Char('|');
    return s;
}

}
