/*
 * Packs the rules and the notes into one tagged text and takes them apart again; escapa and
 * restaura undo each other, so what was typed survives the round trip.
 */
#include "Anotacoes.h"

namespace Uteis {

namespace {

QString escapa(const QString &texto)
{
    QString s;
    s.reserve(texto.size());
    for (QChar ch : texto) {
        // "&" is escaped as well as "<": a typed "&lt;" is stored as "&amp;lt;" and is not
        // mistaken for an escaped "<".
        if (ch == QLatin1Char('&'))
            s += QStringLiteral("&amp;");
        else if (ch == QLatin1Char('<'))
            s += QStringLiteral("&lt;");
        else
            s += ch;
    }
    return s;
}

// One pass, so "&amp;lt;" comes back as the "&lt;" that was typed.
QString restaura(QStringView texto)
{
    QString s;
    s.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QStringView resto = texto.mid(i);
        if (resto.startsWith(u"&amp;")) {
            s += QLatin1Char('&');
            // Four here plus the loop's own step pass the five characters of "&amp;". Any other
            // "&" sequence is copied unchanged.
            i += 4;
        } else if (resto.startsWith(u"&lt;")) {
            s += QLatin1Char('<');
            i += 3;
        } else {
            s += texto[i];
        }
    }
    return s;
}

QString bloco(const QString &texto, const QString &tag)
{
    const QString abre = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString fecha = QStringLiteral("</") + tag + QLatin1Char('>');
    const qsizetype i = texto.indexOf(abre);
    if (i < 0)
        return QString();
    const qsizetype ini = i + abre.size();
    // The search starts after the opening tag; with no closing tag the block reads as empty, not
    // as the rest of the text.
    const qsizetype f = texto.indexOf(fecha, ini);
    if (f < 0)
        return QString();
    return restaura(QStringView(texto).mid(ini, f - ini));
}

}

QString MontaAnotacoes(const QString &regras, const QString &notas)
{
    return QStringLiteral("<REGRAS>") + escapa(regras) + QStringLiteral("</REGRAS><NOTAS>") + escapa(notas)
           + QStringLiteral("</NOTAS>");
}

TAnotacoes LerAnotacoes(const QString &anotacoes)
{
    return {bloco(anotacoes, QStringLiteral("REGRAS")), bloco(anotacoes, QStringLiteral("NOTAS"))};
}

}
