/*
 * Reads the short texts the board receives or stores and works out what to show from them. LeArea
 * splits an area message into a TArea, whose methods then give the size in pixels. FiltraLog cuts
 * the roll log down to one viewer's share, and Centro places the map around a token. Unreadable
 * fields become defaults instead of errors, and no state is kept between calls.
 */
#include "MarcasQuadro.h"

#include "FerramentasQuadro.h"

#include "VisaoJogador.h"

#include <algorithm>
#include <cmath>

namespace Marcas {

namespace {

// A field of the area message: a whole number (or a decimal) or -1.
double numeroArea(const QString &campo, bool inteiro)
{
    if (!inteiro)
        return Decimal(campo, -1);
    bool ok = false;
    const int v = campo.trimmed().toInt(&ok);
    return ok ? v : -1;
}

// Every part from `abre` to the next `fecha` dropped, tags included; an opening never
// closed stays as it is.
QString semPartes(const QString &log, const QString &abre, const QString &fecha)
{
    QString r;
    qsizetype de = 0;
    for (;;) {
        const qsizetype i = log.indexOf(abre, de);
        // The search for the end starts past the opening tag, and the first end found closes the
        // part, so parts do not nest. "a<PDJ>b</PDJ>c" becomes "ac".
        const qsizetype f = i < 0 ? -1 : log.indexOf(fecha, i + abre.size());
        if (f < 0) {
            r += QStringView(log).mid(de);
            return r;
        }
        r += QStringView(log).mid(de, i - de);
        de = f + fecha.size();
    }
}

}

double Decimal(const QString &texto, double padrao)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : padrao;
}

int Presenca(const QString &status)
{
    bool ok = false;
    const int v = status.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QVector<int> IndicesGrupo(const QString &tokens, int quantos)
{
    QVector<int> r;
    for (const QString &k : tokens.split(QLatin1Char(','))) {
        bool ok = false;
        const int t = k.trimmed().toInt(&ok);
        // With six tokens, "3,5,x,9" gives 3 and 5. A repeated index is kept twice.
        if (ok && t >= 0 && t < quantos)
            r << t;
    }
    return r;
}

double TArea::Lado(double grade) const
{
    // A burst is twice its radius; an unreadable size (-1) comes out as a third of a
    // square, never a negative side.
    if (Ferramentas::DeIntersecao(forma))
        return Ferramentas::LadoForma(forma, tamanho, grade);
    return std::abs(tamanho / 1.5 * 2 + 1) * grade;
}

double TArea::Altura(double grade, int marca) const
{
    return marca == 3 ? grade : Lado(grade);
}

TArea LeArea(const QString &texto)
{
    TArea a;
    // Only this exact text hides the template. "OFF" without its bar is split like any message and
    // leaves every field at -1.
    if (texto == QLatin1String("OFF|")) {
        a.desliga = true;
        return a;
    }
    // value() answers an empty text for a missing field, so a short message also yields -1 instead
    // of reading past the list.
    const QStringList c = texto.split(QLatin1Char('|'));
    a.forma = int(numeroArea(c.value(0), true));
    a.elemento = int(numeroArea(c.value(1), true));
    a.tamanho = numeroArea(c.value(2), false);
    a.angulo = numeroArea(c.value(3), false);
    a.x = numeroArea(c.value(4), false);
    a.y = numeroArea(c.value(5), false);
    return a;
}

QString ImagemArea(int forma, int elemento)
{
    static const char *formas[] = {"Co", "Ci", "Sc", "Qd"};
    static const char *elementos[] = {"Fo", "Ge", "Ga", "Ra", "Vz"};
    // Also catches the -1 of an unreadable field before it can index the tables.
    if (forma < 0 || forma > 3 || elemento < 0 || elemento > 4)
        return {};
    return QStringLiteral("Img") + QLatin1String(formas[forma]) + QLatin1String(elementos[elemento]);
}

QPointF Centro(bool limite, const QSizeF &janela, const QSizeF &mapa, const QPointF &token, double barra)
{
    double x = janela.width() / 2 - token.x(), y = janela.height() / 2 - token.y();
    if (!limite)
        return {x, y};
    // First keeps the left and top edges from moving inside the window, then the right and bottom.
    // In a window 800 wide with a map of 2000, a token at 1900 asks for -1500, and the right edge
    // pulls that back to -1200.
    x = std::min(x, 0.0);
    y = std::min(y, 0.0);
    if (janela.width() > x + mapa.width())
        x = janela.width() - mapa.width();
    // A map narrower than the window was just pushed right by the step above; this returns it to
    // the left edge. Vertically such a map may move down, but only as far as barra.
    x = std::min(x, 0.0);
    if (janela.height() > y + mapa.height())
        y = janela.height() - mapa.height();
    if (y > barra)
        y = barra;
    return {x, y};
}

QString FiltraLog(const QString &log, bool comoJogador)
{
    static const QString mst = QStringLiteral("<MST>"), fmst = QStringLiteral("</MST>"), pdj = QStringLiteral("<PDJ>"),
                         fpdj = QStringLiteral("</PDJ>");
    // The cut comes before the filtering, so it can separate a part from its closing tag. In the
    // master's reading such a part stays, opening tag included.
    const QString texto = log.left(LimiteLog);
    if (comoJogador) {
        // What the master's board shows the players must hide what the server hides
        // from them: an unclosed part of the master's stays his.
        QString r = Cena::TurnosDoJogador(texto);
        return r.remove(pdj).remove(fpdj);
    }
    QString r = semPartes(texto, pdj, fpdj);
    return r.remove(mst).remove(fmst);
}

QStringList SecoesCena(const QString &cena)
{
    QStringList s;
    for (const char *c : {"Textos", "Fog", "FOpen", "Even", "Paredes", "Imagens", "Luzes"})
        s << QLatin1String(c) + cena;
    return s;
}

QStringList ApagaAvulsos(qint64 idCampanha)
{
    const QString base = QStringLiteral("delete from campanha.tokens where ID_CMP = ") + QString::number(idCampanha);
    // LEFT compares the underscore literally; in a LIKE pattern it would stand for any character.
    // Each statement repeats the campaign condition, so they do not depend on one another.
    return {base + QStringLiteral(" and LEFT(TPINI, 7) = 'Avulso_'"), base + QStringLiteral(" and TPINI = ''"),
            base + QStringLiteral(" and NOME = ''")};
}

}
