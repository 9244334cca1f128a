#include "Tags.h"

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

QStringView GetTagView(QStringView texto, QStringView tag)
{
    QString abre;
    abre.reserve(tag.size() + 2);
    abre += '<';
    abre += tag;
    abre += '>';
    QString fecha;
    fecha.reserve(tag.size() + 3);
    fecha += QLatin1String("</");
    fecha += tag;
    fecha += '>';
    const qsizetype a = texto.indexOf(abre);
    if (a < 0)
        return {};
    const qsizetype f = texto.indexOf(fecha);
    const qsizetype ini = a + abre.size();
    if (f < ini)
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
    static const QLatin1String abre("<Reg_");
    const QStringView t(m_texto);
    qsizetype gt;
    QStringView numero;
    // A loop, not a call per false tag: values are unescaped and may hold any number
    // of them.
    for (;;) {
        const qsizetype a = t.indexOf(abre, m_pos);
        gt = a < 0 ? -1 : t.indexOf('>', a + abre.size());
        if (gt < 0) {
            m_pos = t.size();
            m_row = {};
            return false;
        }
        numero = t.mid(a + abre.size(), gt - a - abre.size());
        bool ok = false;
        m_numero = numero.toInt(&ok);
        if (ok)
            break;
        // Not a row tag after all; look further on.
        m_pos = gt + 1;
    }
    QString fecha;
    fecha.reserve(numero.size() + 7);
    fecha += QLatin1String("</Reg_");
    fecha += numero;
    fecha += '>';
    const qsizetype f = t.indexOf(fecha, gt + 1);
    if (f < 0) {
        // A row that was cut off: what there is of it, and nothing after.
        m_row = t.mid(gt + 1);
        m_pos = t.size();
        return true;
    }
    m_row = t.mid(gt + 1, f - gt - 1);
    m_pos = f + fecha.size();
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
