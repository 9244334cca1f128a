/*
 * Stores nine background texts in one string of tagged elements and reads them back. Escreve
 * escapes each memo and wraps it in its tag; Le finds each pair of tags and undoes the escaping.
 * Both build the tags from the same table, so a text written by one is found by the other.
 */
#include "Historico.h"

namespace Historico {

namespace {

// Indexed by the Memo values, so the order here must follow that enum; a changed name would no
// longer find texts already stored under the old one.
const char *const kTags[Quantos] = {"Natal", "Tracos", "Objetivo", "Lema", "Robe", "Vicio", "Comida", "Itens", "Historia"};

QString Escapa(QString t)
{
    // The ampersand goes first: done second, it would escape the one in a freshly written "&lt;"
    // again, and a typed "<" would come back as "&lt;".
    t.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    t.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return t;
}

QString Restaura(const QString &t)
{
    // One pass, so "&amp;lt;" comes back as the "&lt;" that was typed.
    QString r;
    r.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i) == QLatin1Char('&')) {
            if (t.mid(i, 5) == QLatin1String("&amp;")) {
                r += QLatin1Char('&');
                // Four here plus the loop's own step passes the five characters of the entity.
                i += 4;
                continue;
            }
            if (t.mid(i, 4) == QLatin1String("&lt;")) {
                r += QLatin1Char('<');
                i += 3;
                continue;
            }
        }
        r += t.at(i);
    }
    return r;
}

}

QString Tag(int memo)
{
    return memo >= 0 && memo < Quantos ? QLatin1String(kTags[memo]) : QString();
}

QString Escreve(const TMemos &memos)
{
    QString r;
    for (int i = 0; i < Quantos; ++i) {
        const QString tag = Tag(i);
        r += QLatin1Char('<') + tag + QLatin1Char('>') + Escapa(memos[i]) + QStringLiteral("</") + tag + QLatin1Char('>');
    }
    return r;
}

TMemos Le(const QString &anotacoes)
{
    TMemos m;
    for (int i = 0; i < Quantos; ++i) {
        const QString abre = QLatin1Char('<') + Tag(i) + QLatin1Char('>');
        const QString fecha = QStringLiteral("</") + Tag(i) + QLatin1Char('>');
        // Each search starts at the beginning of the text, so the elements may stand in another
        // order and a missing one does not affect the rest.
        const qsizetype a = anotacoes.indexOf(abre);
        if (a < 0)
            continue;
        const qsizetype inicio = a + abre.size();
        const qsizetype f = anotacoes.indexOf(fecha, inicio);
        if (f < 0)
            continue;
        m[i] = Restaura(anotacoes.mid(inicio, f - inicio));
    }
    return m;
}

bool EmBranco(const TMemos &memos)
{
    for (const QString &t : memos)
        if (!t.trimmed().isEmpty())
            return false;
    return true;
}

}
