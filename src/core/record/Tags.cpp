#include "Tags.h"


#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Uteis {

int RecordCount(const QString &texto)
{
    const qsizetype fim = texto.lastIndexOf(QLatin1String("</Reg_"));
    if (fim < 0)
        return 0;
    const qsizetype ini = fim + 6;
    const qsizetype gt = texto.indexOf('>', ini);
    if (gt < 0)
        return 0;
    bool ok = false;
    const int n = QStringView(texto).mid(ini, gt - ini).toInt(&ok);
    return ok ? n : 0;
}

namespace {

// Whether "<nome>" (or "</nome>" when `fecha`) starts at p, where the caller found a '<'.
// Compared in place, without building the marker or a library call per candidate: most
// candidates differ at the second character.
inline bool EmMarca(QStringView t, qsizetype p, bool fecha, QStringView nome)
{
    const qsizetype j = fecha ? 2 : 1;
    const qsizetype n = nome.size();
    if (p + j + n + 1 > t.size())
        return false;
    const QChar *c = t.data() + p;
    if (fecha && c[1] != u'/')
        return false;
    const QChar *m = nome.data();
    for (qsizetype i = 0; i < n; ++i)
        if (c[j + i] != m[i])
            return false;
    return c[j + n] == u'>';
}

// Calls `para(p)` for each '<' from `de` on, in order, until it answers true; returns that
// position, or -1. Sixteen characters are looked at a time where the processor allows, and
// every '<' of a block is handed over before the next is read.
template <class Para>
inline qsizetype CadaMenor(QStringView t, qsizetype de, Para &&para)
{
    const char16_t *c = reinterpret_cast<const char16_t *>(t.data());
    const qsizetype n = t.size();
    qsizetype i = de;
#if defined(__SSE2__)
    const __m128i menor = _mm_set1_epi16(u'<');
    for (; i + 16 <= n; i += 16) {
        const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c + i));
        const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(c + i + 8));
        // Two bits per character: keep one.
        unsigned m = (unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(v0, menor))) |
                      unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(v1, menor))) << 16) &
                     0x55555555u;
        while (m) {
            const qsizetype p = i + std::countr_zero(m) / 2;
            if (para(p))
                return p;
            m &= m - 1;
        }
    }
#endif
    for (; i < n; ++i)
        if (c[i] == u'<' && para(i))
            return i;
    return -1;
}

}

QStringView GetTagView(QStringView texto, QStringView tag)
{
    // The first <tag> and the first </tag>, both found in one walk that ends at that
    // </tag>: a close before any open gives nothing, as it always has.
    qsizetype a = -1;
    const qsizetype f = CadaMenor(texto, 0, [&](qsizetype p) {
        if (a < 0 && EmMarca(texto, p, false, tag))
            a = p;
        return EmMarca(texto, p, true, tag);
    });
    const qsizetype ini = a + tag.size() + 2;
    if (a < 0 || f < ini)
        return {};
    return texto.mid(ini, f - ini);
}

QString GetTag(const QString &texto, const QString &tag)
{
    return GetTagView(texto, tag).toString();
}

QString SetTag(const QString &texto, const QString &tag, const QString &valor)
{
    const QString abre = '<' + tag + '>';
    const QString fecha = QStringLiteral("</") + tag + '>';
    const QString novo = abre + valor + fecha;
    const qsizetype a = texto.indexOf(abre);
    const qsizetype f = a < 0 ? -1 : texto.indexOf(fecha, a + abre.size());
    if (a < 0 || f < 0)
        return texto + novo;
    const QString antigo = texto.mid(a, f + fecha.size() - a);
    QString r = texto;
    r.replace(antigo, novo, Qt::CaseInsensitive);
    return r;
}

QString TextBetween(const QString &abre, const QString &fecha, const QString &texto)
{
    QString marca = '<' + abre + '>';
    marca.replace(QLatin1String("<<"), QLatin1String("<"));
    marca.replace(QLatin1String(">>"), QLatin1String(">"));
    const qsizetype a = texto.indexOf(marca);
    if (a < 0 || fecha.isEmpty())
        return QString();
    const qsizetype ini = a + marca.size();
    const qsizetype f = texto.indexOf(fecha, ini);
    if (f < 0)
        return QString();
    return texto.mid(ini, f - ini);
}

QString TagValue(const QString &tag, const QString &texto)
{
    const qsizetype a = texto.indexOf(tag);
    if (a < 0 || tag.isEmpty())
        return QString();
    const qsizetype ini = a + tag.size();
    const qsizetype f = texto.indexOf('|', ini);
    if (f < 0)
        return QString();
    return texto.mid(ini, f - ini);
}

RecordReader::RecordReader(const QString &texto)
    : m_texto(texto)
{
}

bool RecordReader::next()
{
    static constexpr QStringView prefixo(u"<Reg_");
    const QStringView t(m_texto);
    qsizetype a, gt;
    // A loop, not a call per false tag: values are unescaped and may hold any number
    // of them.
    for (;;) {
        a = CadaMenor(t, m_pos, [&](qsizetype p) { return t.mid(p, prefixo.size()) == prefixo; });
        gt = a < 0 ? -1 : t.indexOf('>', a + prefixo.size());
        if (gt < 0) {
            m_pos = t.size();
            m_row = {};
            return false;
        }
        bool ok = false;
        m_numero = t.mid(a + prefixo.size(), gt - a - prefixo.size()).toInt(&ok);
        if (ok)
            break;
        // Not a row tag after all; look further on.
        m_pos = gt + 1;
    }
    // "Reg_nnnn" as written: its closing marker ends the row.
    const QStringView nome = t.mid(a + 1, gt - a - 1);
    const qsizetype ini = gt + 1;
    const qsizetype p = CadaMenor(t, ini, [&](qsizetype q) { return EmMarca(t, q, true, nome); });
    if (p < 0) {
        // A row that was cut off: what there is of it, and nothing after.
        m_row = t.mid(ini);
        m_pos = t.size();
        return true;
    }
    m_row = t.mid(ini, p - ini);
    m_pos = p + nome.size() + 3;
    return true;
}

QStringView RecordReader::valueView(QStringView coluna) const
{
    return GetTagView(m_row, coluna);
}

QString RecordReader::value(QStringView coluna) const
{
    return valueView(coluna).toString();
}

}
