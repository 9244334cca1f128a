/*
 * Converts the scene's light entries between tagged text and panel rows, and turns metres into
 * holes in pixels. Linhas reads both texts into rows and Textos writes them back, so the two must
 * agree on field order. Fields three and four are darkvision and low-light for a token, but X and
 * Y for a fixed light. Hole and UsaVisao are pure calculations that take no rows.
 */
#include "LuzesQuadro.h"

#include "LinhaToken.h"
#include "Listas.h"
#include "Tags.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace Luzes {

namespace {

// Pads to four fields so that callers can index 0 to 3 unchecked. An empty list means there is no
// entry. The closing bar written by Entrada yields a fifth, empty field that nobody reads.
QStringList camposLuz(const QString &texto, const QString &chave)
{
    const QString e = Uteis::GetTag(texto, chave);
    if (e.isEmpty())
        return {};
    QStringList c = e.split(QLatin1Char('|'));
    while (c.size() < 4)
        c << QString();
    return c;
}

int numeroChaveLuz(const QString &chave)
{
    bool ok = false;
    const int k = chave.mid(chave.indexOf(QLatin1String("LUZ_")) + 4).toInt(&ok);
    // The -1 becomes 0 in ProximaChave, so an unreadable key never raises the next number.
    return ok ? k : -1;
}

}

QString Entrada(const QString &chave, const QStringList &campos)
{
    QString s = QLatin1Char('<') + chave + QLatin1Char('>');
    for (const QString &c : campos)
        s += c + QLatin1Char('|');
    return s + QStringLiteral("</") + chave + QLatin1Char('>');
}

QVector<TLinhaLuz> Linhas(const QVector<TTokenLuz> &tokens, const QString &tokensTexto, const QString &fixosTexto)
{
    QVector<TLinhaLuz> r;
    for (const TTokenLuz &t : tokens) {
        // A deleted token's tombstone has no light to set.
        if (t.nome == TokenLinha::Lapide)
            continue;
        TLinhaLuz l;
        l.chave = t.tpini;
        l.nome = t.nome;
        const QStringList c = camposLuz(tokensTexto, t.tpini);
        if (!c.isEmpty()) {
            l.raio = c[0];
            l.esmaecer = c[1];
            l.escuro = c[2];
            l.penumbra = c[3];
        } else {
            // A new row starts with "0" in both fields; clearing them keeps a token without an
            // entry apart from one stored with zeros.
            l.raio.clear();
            l.esmaecer.clear();
        }
        r.append(l);
    }
    // Every fixed light by its own key, whatever the count or the number of tokens.
    std::map<int, QStringList> fixas;
    // Six digits at most keep the number within an int. The map then sorts by number, placing
    // LUZ_10 after LUZ_2, and gives a repeated key a single row.
    static const QRegularExpression chave(QStringLiteral("<LUZ_(\\d{1,6})>"));
    for (auto it = chave.globalMatch(fixosTexto); it.hasNext();) {
        const int k = it.next().captured(1).toInt();
        const QStringList c = camposLuz(fixosTexto, QStringLiteral("LUZ_%1").arg(k));
        if (!c.isEmpty())
            fixas[k] = c;
    }
    for (const auto &[k, c] : fixas) {
        TLinhaLuz l;
        l.chave = QStringLiteral("LUZ_%1").arg(k);
        l.nome = QStringLiteral("Ponto de Luz %1").arg(k);
        l.raio = c[0];
        l.esmaecer = c[1];
        l.x = c[2];
        l.y = c[3];
        r.append(l);
    }
    return r;
}

int ProximaChave(const QVector<TLinhaLuz> &linhas)
{
    // Starts from the count of all rows, fixed ones included. Three token rows plus LUZ_7 start at
    // 4 and end at 8.
    int k = int(linhas.size());
    for (const TLinhaLuz &l : linhas)
        if (l.Fixa())
            k = std::max(k, numeroChaveLuz(l.chave) + 1);
    return k;
}

TTextos Textos(const QVector<TLinhaLuz> &linhas)
{
    TTextos t;
    int n = 0;
    QString fixos;
    for (const TLinhaLuz &l : linhas) {
        if (l.Fixa()) {
            fixos += Entrada(l.chave, {l.raio, l.esmaecer, l.x, l.y});
            ++n;
        } else {
            t.tokens += Entrada(l.chave, {l.raio, l.esmaecer, l.escuro, l.penumbra});
        }
    }
    t.fixos = QString::number(n) + fixos;
    return t;
}

double Metros(const QString &texto)
{
    bool ok = false;
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

THole Hole(double raio, bool esmaecer, double escuro, bool penumbra, double celula)
{
    THole h;
    // Low-light vision stretches a light; in the dark it sees nothing.
    if (raio + escuro == 0)
        return h;
    h.existe = true;
    // One square is 1.5 metres, so 6 metres at 30 pixels a square make 120.
    const double luz = raio / 1.5 * celula;
    double r = luz;
    if (escuro > 0) {
        const double d = escuro / 1.5 * celula;
        h.rim = d - luz;
        r = std::max(luz, d);
    } else {
        h.rim = esmaecer ? luz / 2 : 0;
    }
    // Low-light vision sees twice as far as the light the token carries: the doubled
    // reach is the dim rim.
    if (penumbra && 2 * luz > r) {
        h.rim = luz;
        r = 2 * luz;
    }
    h.raio = r;
    return h;
}

bool UsaVisao(bool mestre, const QString &idPer, const QString &visivel, const QString &idPerToken,
              const QString &controle)
{
    if (mestre)
        return true;
    const QString id = idPer.trimmed();
    // A viewer without an id must stop here, or the comparison below would match a token whose own
    // id is blank.
    if (visivel.trimmed() != QLatin1String("S") || id.isEmpty())
        return false;
    if (idPerToken.trimmed() == id)
        return true;
    const QString lista = QString(controle).replace(QLatin1Char('.'), QLatin1Char(','));
    return Uteis::ListContains(id, lista, true, true, true);
}

}
