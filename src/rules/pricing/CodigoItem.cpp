/*
 * Parses the tagged item code and the small lists nested in its values. The constructor indexes
 * where the text after each distinct tag begins, and the tag lookups use that index to cut their
 * answer from the kept text. The free functions take a value already cut out, such as that of
 * "<HSM>", and split it by its own brackets, semicolons or dashes. Malformed input gives empty or
 * shorter results, not an error.
 */
#include "CodigoItem.h"

#include "Texto.h"

namespace Preco {

TCodigoLido::TCodigoLido(const QString &codigo)
    : m_codigo(codigo)
{
    // One pass from the end keeps the next ">" at hand, so a text of many "<" stays linear.
    const qsizetype n = m_codigo.size();
    // The extra slot at n stays -1, so looking up i + 1 is in range even when "<" is the last
    // character.
    QList<qsizetype> proximoFecha(n + 1, -1);
    for (qsizetype i = n - 1; i >= 0; --i)
        proximoFecha[i] = m_codigo.at(i) == u'>' ? i : proximoFecha[i + 1];
    QList<qsizetype> proximoAbre(n + 1, -1);
    for (qsizetype i = n - 1; i >= 0; --i)
        proximoAbre[i] = m_codigo.at(i) == u'<' ? i : proximoAbre[i + 1];
    for (qsizetype i = 0; i < n; ++i) {
        if (m_codigo.at(i) != u'<')
            continue;
        const qsizetype f = proximoFecha[i + 1];
        // With no ">" ahead, no later "<" can be closed either.
        if (f < 0)
            break;
        const qsizetype outro = proximoAbre[i + 1];
        if (outro >= 0 && outro < f)
            continue; // "<a<b>": the tag starts at the later "<"
        const QString tag = m_codigo.mid(i, f - i + 1);
        // The first occurrence wins: "<TAM>4|<TAM>5|" keeps position 5, so Valor answers "4".
        if (!m_inicio.contains(tag)) {
            m_inicio.insert(tag, f + 1);
            m_ordem << tag;
        }
    }
}

bool TCodigoLido::Tem(QStringView tag) const
{
    return m_inicio.contains(tag.toString());
}

QString TCodigoLido::Valor(QStringView tag) const
{
    const auto it = m_inicio.constFind(tag.toString());
    if (it == m_inicio.constEnd())
        return QString();
    const qsizetype f = m_codigo.indexOf(u'|', *it);
    return f < 0 ? QString() : m_codigo.mid(*it, f - *it);
}

QString TCodigoLido::Apos(QStringView tag, int k) const
{
    const auto it = m_inicio.constFind(tag.toString());
    if (it == m_inicio.constEnd() || k <= 0)
        return QString();
    const QString trecho = m_codigo.mid(*it, k);
    const qsizetype f = trecho.indexOf(u'|');
    return f < 0 ? trecho : trecho.left(f);
}

QList<TEntradaLida> EntradasMagia(const QString &valorHSM)
{
    QList<TEntradaLida> r;
    const QStringList pecas = valorHSM.split(u'-', Qt::SkipEmptyParts);
    for (const QString &p : pecas) {
        TEntradaLida e;
        qsizetype a = p.indexOf(u'[');
        e.idMagia = a < 0 ? p : p.left(a);
        QString *campos[] = {&e.usos, &e.nivel, &e.idClasse};
        for (QString *campo : campos) {
            if (a < 0)
                break;
            // "12[3/dia][5][2]" fills id, uses, level and class in turn. An unclosed "[" takes the
            // rest of the piece and leaves the later fields empty.
            const qsizetype f = p.indexOf(u']', a + 1);
            *campo = p.mid(a + 1, f < 0 ? -1 : f - a - 1);
            if (f < 0)
                break;
            a = p.indexOf(u'[', f + 1);
        }
        r << e;
    }
    return r;
}

QList<TGrupoLido> GruposMeta(const QString &valorMET)
{
    QList<TGrupoLido> r;
    qsizetype a = valorMET.indexOf(u'[');
    while (a >= 0) {
        const qsizetype f = valorMET.indexOf(u']', a + 1);
        const QStringList partes = valorMET.mid(a + 1, f < 0 ? -1 : f - a - 1).split(u';');
        TGrupoLido g;
        g.idMagia = partes.value(0);
        for (qsizetype i = 1; i < partes.size(); ++i)
            if (!partes.at(i).isEmpty())
                g.talentos << partes.at(i);
        r << g;
        if (f < 0)
            break;
        a = valorMET.indexOf(u'[', f + 1);
    }
    return r;
}

QList<int> IdsLista(const QString &valor)
{
    QList<int> r;
    QStringList pecas = valor.split(u'-');
    // split gives at least one piece even for empty text, so there is always one to remove: "5-8-"
    // reads 5 and 8, "5-8" only 5.
    pecas.removeLast(); // only pieces that a "-" closes
    for (const QString &p : pecas) {
        const QString d = Uteis::DigitsOnly(p);
        bool ok = false;
        // Nine digits always fit an int; longer runs are cut, not rejected.
        const int id = d.left(9).toInt(&ok);
        if (ok && !d.isEmpty())
            r << id;
    }
    return r;
}

}
