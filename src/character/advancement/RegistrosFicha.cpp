/*
 * Converts grid rows to the text records kept in the sheet and splits such records again. Each
 * namespace pairs a key builder with a writer and a reader, and the two sides must agree on cell
 * order and separators. Short rows and truncated records yield empty cells instead of failing.
 */
#include "RegistrosFicha.h"

#include "Tags.h"

namespace {

QString Cel(const QStringList &l, int i)
{
    // Only the upper bound is checked, so i must not be negative.
    return i < l.size() ? l[i] : QString();
}

}

namespace RegistroNivel {

QString Chave(int nivel)
{
    return QStringLiteral("Nv") + QString::number(nivel);
}

QString Texto(const QStringList &linha)
{
    return QStringList{Cel(linha, 0), Cel(linha, 2), Cel(linha, 3), Cel(linha, 4)}.join(QLatin1Char('|'));
}

QStringList Celulas(const QString &texto)
{
    // Always yields four cells. "12|3" gives "12", "", "", "3", since the last cell takes the
    // remainder even when separators ran out early; in "1|2|Mago|8|x" it is "8|x".
    QStringList c;
    QString resto = texto;
    for (int i = 0; i < 3; ++i) {
        const qsizetype p = resto.indexOf(QLatin1Char('|'));
        if (p < 0) {
            c << QString();
            continue;
        }
        c << resto.left(p);
        resto.remove(0, p + 1);
    }
    c << resto;
    return c;
}

}

namespace RegistroPericia {

QString Chave(int n)
{
    return QStringLiteral("PRC") + QString::number(n);
}

int Celulas(int nivel)
{
    return 2 * nivel + 4;
}

QString Texto(const QStringList &linha, int nivel)
{
    QString v;
    const int n = Celulas(nivel);
    for (int i = 0; i < n; ++i)
        v += Cel(linha, i) + QLatin1Char('|');
    return v;
}

QStringList Decodifica(const QString &texto, int celulas)
{
    QStringList c;
    qsizetype de = 0;
    for (int i = 0; i < celulas; ++i) {
        const qsizetype p = texto.indexOf(QLatin1Char('|'), de);
        // de stays put here, so all later cells come out empty too. Text after the last "|" is
        // dropped: "a|b" read as three cells gives "a", "", "".
        if (p < 0) {
            c << QString();
            continue;
        }
        c << texto.mid(de, p - de);
        de = p + 1;
    }
    return c;
}

}

namespace RegistroTalento {

QString Chave(int linha)
{
    return QStringLiteral("Tal") + QStringLiteral("%1").arg(linha, 2, 10, QLatin1Char('0'));
}

QString Texto(const QStringList &l)
{
    return QStringLiteral("<ID>") + Cel(l, 0) + QStringLiteral("</ID><TAL>") + Cel(l, 2) + QStringLiteral("</TAL><TP>") +
           Cel(l, 3) + QStringLiteral("</TP><ID_TB>") + Cel(l, 5) + QStringLiteral("</ID_TB><DV>") + Cel(l, 6) +
           QStringLiteral("</DV>");
}

TCampos Decodifica(const QString &t)
{
    using Uteis::GetTag;
    // The values fill TCampos by position, so this order must follow its declaration: id, tal, tp,
    // idTB, dv.
    return {GetTag(t, QStringLiteral("ID")), GetTag(t, QStringLiteral("TAL")), GetTag(t, QStringLiteral("TP")),
            GetTag(t, QStringLiteral("ID_TB")), GetTag(t, QStringLiteral("DV"))};
}

}
