/*
 * Edits and queries lists kept as plain text with commas between items. Whole-item matching works
 * by putting a comma at both ends of the list and of the item, so the first and last items look
 * like the inner ones. Insertion relies on the list being sorted already, since it stops at the
 * first larger item.
 */
#include "Listas.h"

#include <QStringList>

namespace Uteis {

namespace {

// An empty text passes as numeric, which is what sends empty items to valorNumerico and its
// 999999.
bool ehNumerico(const QString &s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Numbers past 32 bits and empty items sort as 999999.
int valorNumerico(const QString &s)
{
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? v : 999999;
}

}

bool ListContains(const QString &item, const QString &lista, bool wrapInCommas, bool ignoreCase, bool ignoreBlanks)
{
    QString i = item, l = lista;
    if (wrapInCommas) {
        i = QLatin1Char(',') + i + QLatin1Char(',');
        l = QLatin1Char(',') + l + QLatin1Char(',');
    }
    if (ignoreCase) {
        i = i.toLower();
        l = l.toLower();
    }
    if (ignoreBlanks) {
        i.remove(QLatin1Char(' '));
        l.remove(QLatin1Char(' '));
    }
    return l.contains(i);
}

QString ListInsertSorted(const QString &item, const QString &lista)
{
    if (lista.isEmpty())
        return item;
    if (item.isEmpty())
        return lista;
    // Duplicates are looked for without regard to case or blanks, so "A" is not added to "a,b".
    if (ListContains(item, lista, true, true, true))
        return lista;

    QStringList itens = lista.split(QLatin1Char(','));
    const bool itemNumerico = ehNumerico(item);
    // Stays at the end when no item sorts after the new one.
    int onde = itens.size();
    for (int i = 0; i < itens.size(); ++i) {
        const QString &atual = itens[i];
        const bool menor = itemNumerico && ehNumerico(atual) ? valorNumerico(item) < valorNumerico(atual)
                                                             : item < atual;
        if (menor) {
            onde = i;
            break;
        }
    }
    itens.insert(onde, item);
    QString r = itens.join(QLatin1Char(','));
    // An empty item at either end would leave a stray comma: "7" put into "1,5," gives "1,5,7,"
    // and then "1,5,7".
    if (r.startsWith(QLatin1Char(',')))
        r.remove(0, 1);
    if (r.endsWith(QLatin1Char(',')))
        r.chop(1);
    return r;
}

QString ListRemove(const QString &item, const QString &lista)
{
    // Taking "1" out of "1,5,12" turns ",1,5,12," into ",5,12,", while the 1 inside 12 stays.
    QString l = QLatin1Char(',') + lista + QLatin1Char(',');
    const QString alvo = QLatin1Char(',') + item + QLatin1Char(',');
    // Repeated so that adjacent copies ("a,a") all go; each pass shortens the text.
    while (l.contains(alvo, Qt::CaseInsensitive))
        l.replace(alvo, QStringLiteral(","), Qt::CaseInsensitive);
    if (l.startsWith(QLatin1Char(',')))
        l.remove(0, 1);
    if (l.endsWith(QLatin1Char(',')))
        l.chop(1);
    return l;
}

int ListCount(const QString &texto)
{
    // Separators are counted, not items: "1,5,12" gives 2.
    const int barras = CharCount(texto, QLatin1Char('|'));
    return barras > 0 ? barras : CharCount(texto, QLatin1Char(','));
}

int CharCount(const QString &texto, QChar c) { return static_cast<int>(texto.count(c)); }

QString PairedListValue(const QString &chave, const QString &chaves, const QString &valores)
{
    // The match is exact, case and blanks included, and the first of repeated keys wins.
    const int i = static_cast<int>(chaves.split(QLatin1Char(',')).indexOf(chave));
    if (i < 0)
        return QString();
    const QStringList v = valores.split(QLatin1Char(','));
    return i < v.size() ? v[i] : QString();
}

}
