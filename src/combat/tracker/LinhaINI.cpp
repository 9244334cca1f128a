/*
 * Packs a grid row into one text and unpacks it again. Codifica escapes every cell it stores
 * before adding the separator, so a raw "@" can only end a cell; Decodifica therefore splits on
 * "@" first and unescapes each piece afterwards. Reversing either order would break cells that
 * contain "@".
 */
#include "LinhaINI.h"

#include "Beneficios.h"

namespace LinhaINI {

namespace {

QString escapa(const QString &c)
{
    if (!c.contains(QLatin1Char('%')) && !c.contains(QLatin1Char('@')) && !c.contains(QLatin1Char('\r'))
        && !c.contains(QLatin1Char('\n')))
        return c;
    QString r;
    r.reserve(c.size() + 8);
    // A single pass, so the "%" brought in by a replacement is not escaped again: "a@%" gives
    // "a%40%25".
    for (QChar ch : c) {
        switch (ch.unicode()) {
        case '%': r += QLatin1String("%25"); break;
        case '@': r += QLatin1String("%40"); break;
        case '\r': r += QLatin1String("%0D"); break;
        case '\n': r += QLatin1String("%0A"); break;
        default: r += ch;
        }
    }
    return r;
}

QString restaura(QStringView c)
{
    if (!c.contains(QLatin1Char('%')))
        return c.toString();
    QString r;
    r.reserve(c.size());
    for (qsizetype i = 0; i < c.size(); ++i) {
        // A "%" with fewer than two characters after it is plain text and is copied as it stands.
        if (c[i] == QLatin1Char('%') && i + 2 < c.size()) {
            const QStringView h = c.mid(i + 1, 2);
            QChar v;
            if (h == QLatin1String("25"))
                v = QLatin1Char('%');
            else if (h == QLatin1String("40"))
                v = QLatin1Char('@');
            else if (h == QLatin1String("0D"))
                v = QLatin1Char('\r');
            else if (h == QLatin1String("0A"))
                v = QLatin1Char('\n');
            // An unknown code leaves v null, so "%41" is copied unchanged. The jump past a known
            // code keeps its result from being read twice: "%2540" gives "%40", not "@".
            if (!v.isNull()) {
                r += v;
                i += 2;
                continue;
            }
        }
        r += c[i];
    }
    return r;
}

}

QString Codifica(const QStringList &celulas)
{
    QString r;
    for (int i = 0; i < ColunaGrade::Total; ++i) {
        // The skipped columns still get their "@", or every later cell would move to a wrong
        // column.
        if (i != ColunaGrade::QrMonstro && i != ColunaGrade::QrModelo)
            r += escapa(celulas.value(i));
        r += QLatin1Char('@');
    }
    return r;
}

QStringList Decodifica(const QString &texto)
{
    QStringList c;
    c.reserve(ColunaGrade::Total);
    qsizetype pos = 0;
    while (c.size() < ColunaGrade::Total) {
        const qsizetype a = texto.indexOf(QLatin1Char('@'), pos);
        if (a < 0)
            break;
        c << restaura(QStringView(texto).mid(pos, a - pos));
        pos = a + 1;
    }
    while (c.size() < ColunaGrade::Total)
        c << QString();
    return c;
}

QString Chave(int linha)
{
    return QStringLiteral("INI_") + QString::number(linha).rightJustified(2, QLatin1Char('0'));
}

}
