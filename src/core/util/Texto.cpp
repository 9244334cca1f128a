/*
 * Each function here takes a text, leaves it untouched and returns a new one, with no state kept
 * between calls. The character filters share one loop and differ only in the test they hand to it,
 * while the others edit a copy in place or assemble a result piece by piece. The last two prepare
 * text for SQL, one as a quoted literal and one as a list of numbers.
 */
#include "Texto.h"

#include <QStringList>

namespace Uteis {

namespace {

bool ehDigitoTexto(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool ehLetraTexto(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || c == QChar(0x00C7) || c == QChar(0x00E7);
}

// The text is walked once and the kept characters are appended in their old order, so the result
// is never longer than the input and the single reserve is enough.
template<typename Keep>
QString filtra(const QString &texto, Keep keep)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto)
        if (keep(c))
            r += c;
    return r;
}

QChar semAcento(QChar c)
{
    struct Par { const char16_t *acentos; char16_t base; };
    static const Par tabela[] = {
        {u"àáâãä", u'a'}, {u"ÀÁÂÃÄ", u'A'}, {u"èéêë", u'e'}, {u"ÈÉÊË", u'E'},
        {u"ìíîï", u'i'},  {u"ÌÍÎÏ", u'I'},  {u"òóôõö", u'o'}, {u"ÒÓÔÕÖ", u'O'},
        {u"ùúü", u'u'},   {u"ÙÚÜ", u'U'},   {u"ç", u'c'},     {u"Ç", u'C'},
    };
    // The table holds nothing below U+00C0, so plain letters, digits and signs skip the scan.
    if (c.unicode() < 0x00C0)
        return c;
    for (const Par &p : tabela)
        for (const char16_t *a = p.acentos; *a; ++a)
            if (c.unicode() == *a)
                return QChar(p.base);
    return c;
}

}

QString DigitsOnly(const QString &texto) { return filtra(texto, ehDigitoTexto); }

QString LettersOnly(const QString &texto) { return filtra(texto, ehLetraTexto); }

QString StripQuotes(const QString &texto)
{
    return filtra(texto, [](QChar c) { return c != QLatin1Char('\'') && c != QLatin1Char('"'); });
}

QString StripQuotesCommas(const QString &texto)
{
    return filtra(texto, [](QChar c) {
        return c != QLatin1Char('\'') && c != QLatin1Char('"') && c != QLatin1Char(',');
    });
}

QString StripAccents(const QString &texto)
{
    QString r = texto;
    for (QChar &c : r)
        c = semAcento(c);
    return r;
}

QString StripBreaks(const QString &texto)
{
    QString r = texto;
    r.remove(QLatin1Char('\r'));
    r.remove(QStringLiteral("#SD"), Qt::CaseInsensitive);
    return r;
}

QString StripBracedBlocks(const QString &texto)
{
    QString r;
    r.reserve(texto.size());
    qsizetype pos = 0;
    while (pos < texto.size()) {
        const qsizetype abre = texto.indexOf(QLatin1Char('{'), pos);
        const qsizetype fecha = abre < 0 ? -1 : texto.indexOf(QLatin1Char('}'), abre + 1);
        // This covers both no "{" left and a "{" that is never closed; the rest is then appended
        // whole. Blocks do not nest: "a{b{c}d}e" closes at the first "}" and gives "ad}e".
        if (fecha < 0)
            break;
        r += QStringView(texto).mid(pos, abre - pos);
        pos = fecha + 1;
    }
    r += QStringView(texto).mid(pos);
    return r;
}

QString ReplaceText(const QString &texto, const QString &antigo, const QString &novo)
{
    // QString::replace with an empty search text would insert novo between all the characters.
    if (antigo.isEmpty())
        return texto;
    QString r = texto;
    return r.replace(antigo, novo, Qt::CaseSensitive);
}

QString PadZeros(const QString &texto, int largura)
{
    if (texto.size() >= largura)
        return texto;
    return QString(largura - texto.size(), QLatin1Char('0')) + texto;
}

QString ProperCase(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return QString();
    QString s = texto.toLower().trimmed();
    s.replace(QLatin1String("  "), QLatin1String(" "));
    // The blank check above guarantees a first character here. Since everything was lowered first,
    // the capitals in the result are the ones set from here on.
    s[0] = s[0].toUpper();
    const int espaco = s.indexOf(QLatin1Char(' '));
    if (espaco < 0)
        return s;

    QString r = s.left(espaco);
    const QStringList palavras = s.mid(espaco + 1).split(QLatin1Char(' '));
    for (QString p : palavras) {
        if (p.size() > 3) {
            // A leading bracket is skipped, so "[norte]" becomes "[Norte]". The length check above
            // also makes p[0] valid for empty pieces.
            const int i = p[0] == QLatin1Char('[') ? 1 : 0;
            if (i < p.size())
                p[i] = p[i].toUpper();
        }
        // "(norte)" -> "(Norte)", "silva-costa" -> "Silva-Costa": once per mark.
        for (const QChar marca : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char('('), QLatin1Char('-')}) {
            // This applies to short words too: "a/b" becomes "a/B". A mark that ends the word has
            // nothing after it to raise.
            const int m = p.indexOf(marca);
            if (m >= 0 && m + 1 < p.size())
                p[m + 1] = p[m + 1].toUpper();
        }
        r += QLatin1Char(' ') + p;
    }
    return r;
}

QString IfThenText(bool condicao, const QString &a, const QString &b) { return condicao ? a : b; }

QString QuotedStr(const QString &texto)
{
    QString r = texto;
    // The inner quotes are doubled before the outer ones go on, or those would be doubled as well:
    // d'água becomes 'd''água'.
    r.replace('\'', QLatin1String("''"));
    return '\'' + r + '\'';
}

QString ListaInteiros(const QString &lista)
{
    QStringList ok;
    for (const QString &parte : lista.split(',', Qt::SkipEmptyParts)) {
        bool e = false;
        // A number too large for 64 bits fails like any other text and is dropped. Writing the
        // parsed value back normalises it, "007" to "7". When no part passes, the result is empty.
        const qlonglong n = parte.trimmed().toLongLong(&e);
        if (e)
            ok << QString::number(n);
    }
    return ok.join(',');
}

}
