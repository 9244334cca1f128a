/*
 * Computes the board's geometry for a zoom entry and the order and placing of its elements and
 * windows. A list index becomes a percentage, then a square size, and that size feeds the
 * configuration fields, token positions and fog edges. Positions kept in squares are multiplied by
 * the square size each time, so errors don't build up over repeated zooms. The window and stacking
 * functions are pure: they return rectangles or names for the caller to apply, and only the fog
 * functions write into what they are given.
 */
#include "ZoomQuadro.h"

#include "Listas.h"
#include "Numeros.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace Zoom {

namespace {

double decimalZoom(const QString &texto, bool *ok)
{
    bool lido = false;
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&lido);
    *ok = lido && std::isfinite(v);
    return *ok ? v : 0;
}

int arredondaZoom(double v)
{
    return int(Uteis::ArredondaPar(v));
}

}

const QStringList &Lista()
{
    static const QStringList l = {QStringLiteral("25%"),  QStringLiteral("50%"),  QStringLiteral("75%"),
                                  QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%"),
                                  QStringLiteral("250%"), QStringLiteral("300%"), QStringLiteral("350%"),
                                  QStringLiteral("400%"), QStringLiteral("450%"), QStringLiteral("500%"),
                                  QStringLiteral("600%"), QStringLiteral("750%")};
    return l;
}

int Percentual(int indice)
{
    if (indice < 0 || indice >= Lista().size())
        return 0;
    // The number is read from the list's own text, so the entries shown and the percentages used
    // can't drift apart. The copy is needed because remove() changes its string.
    return QString(Lista().at(indice)).remove(QLatin1Char('%')).toInt();
}

int TamanhoQuadrado(int indice, int base)
{
    const int z = Percentual(indice);
    if (z <= 0 || base <= 0)
        return 0;
    // The product is taken as a double, which keeps the fraction for rounding: 75 % of 70 is 52.5
    // and gives 52.
    return arredondaZoom(double(z) * base / 100);
}

double Fator(double grade, int base)
{
    return base > 0 ? grade / base : 0;
}

// With base 70, width 700 and left offset 50, a square size of 140 gives factor 2, width 1400 and
// left 70. The offsets scale from the square size itself, not from the factor.
TCamposConfig Campos(const std::array<int, 7> &linha0, double grade)
{
    TCamposConfig c;
    const double f = Fator(grade, linha0[4]);
    c.largura = arredondaZoom(linha0[0] * f);
    c.altura = arredondaZoom(linha0[1] * f);
    c.esquerda = arredondaZoom(linha0[2] * grade / 100);
    c.topo = arredondaZoom(linha0[3] * grade / 100);
    c.grade = arredondaZoom(linha0[4] * f);
    return c;
}

// Snaps to the nearest grid line, then shifts by the offset: 250 on squares of 100 with offset 10
// is 2.5 squares, rounds to 2 and gives 210. The guard avoids dividing by 0.
double Encaixe(double v, double grade, int deslocamento)
{
    if (grade <= 0)
        return v;
    return Uteis::ArredondaPar(v / grade) * grade + deslocamento;
}

QPointF PosicaoToken(const QString &px, const QString &py, double grade, bool comGrade, int esquerda, int topo)
{
    bool okx = false, oky = false;
    double x = decimalZoom(px, &okx), y = decimalZoom(py, &oky);
    if (!okx)
        x = 1;
    if (!oky)
        y = 1;
    // "3,5" at 140 gives 490. Snapping sees 3.5 squares, takes 4, and with offset 70 the token
    // stands at 630. Without a grid the offsets aren't added.
    x = Uteis::ArredondaPar(x * grade);
    y = Uteis::ArredondaPar(y * grade);
    if (comGrade) {
        x = Encaixe(x, grade, esquerda);
        y = Encaixe(y, grade, topo);
    }
    return {x, y};
}

double MargemStatus(double altura)
{
    return altura / 5 * 3;
}

bool BordasNevoa(const TGradeCamada &g, int r, double grade, std::array<float, 8> &linha)
{
    bool ok[4] = {};
    const double l = decimalZoom(g.Celula(r, ColNevoa::Largura), &ok[0]);
    const double a = decimalZoom(g.Celula(r, ColNevoa::Altura), &ok[1]);
    const double x = decimalZoom(g.Celula(r, ColNevoa::X), &ok[2]);
    const double y = decimalZoom(g.Celula(r, ColNevoa::Y), &ok[3]);
    // All four cells are checked before the first write, so a bad row never ends up with a mix of
    // old and new edges.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
        return false;
    linha[1] = float(x * grade);
    linha[2] = float(x * grade + l * grade);
    linha[3] = float(y * grade);
    linha[4] = float(y * grade + a * grade);
    return true;
}

void RecalculaNevoas(TEstadoQuadro &q, double grade)
{
    // The shorter of grid and table sets the limit, so neither is read past its end. A row that
    // can't be read keeps its earlier edges.
    const int n = std::min(q.GridNevoas.Linhas(), int(q.vNevoas.size()));
    for (int r = 0; r < n; ++r)
        BordasNevoa(q.GridNevoas, r, grade, q.vNevoas[r]);
}

// With displays 1920 wide starting at 0 and 1920, a left edge of 1900 matches both and gives index
// 1.
int GetMonitor(int esquerda, const QVector<QRect> &telas)
{
    int m = 0;
    for (int i = 0; i < telas.size(); ++i) {
        const QRect &t = telas.at(i);
        if (esquerda >= t.left() - 40 && t.left() + t.width() + 40 >= esquerda)
            m = i;
    }
    return m;
}

// A list 1045 wide leaves 680: 40 per item on the master's copy, while the other's 85 is cut to
// 48.
double LarguraCompacta(int larguraLista, bool mestre)
{
    return std::min(48.0, double(larguraLista - 365) / (mestre ? 17 : 8));
}

double AlturaCompacta(double e, int xFim, int larguraForm)
{
    return xFim + 25 > larguraForm ? e + 8 : e;
}

// The medieval glyph gives up a fifth of its width and gets a tenth as margin: 40 becomes 32 with
// margin 4.
TGlifo Glifo(double e, bool medieval)
{
    if (medieval)
        return {e - e / 5, e / 10};
    return {e, 0};
}

double RaioBotao(double altura, bool medieval)
{
    return medieval ? altura / 6 : altura / 2;
}

// The order of the tests is the priority: if several forms are named, the first one tested wins.
TAbridor Abridor(const QString &callingFormName)
{
    const auto nomeia = [&](const char *f) {
        return Uteis::ListContains(QString::fromLatin1(f), callingFormName, true, true, true);
    };
    if (nomeia("FrmINI"))
        return TAbridor::INI;
    if (nomeia("FrmFichas"))
        return TAbridor::Ficha;
    if (nomeia("FrmAliados"))
        return TAbridor::Aliados;
    if (nomeia("FrmFormas"))
        return TAbridor::Formas;
    return TAbridor::Nenhum;
}

QRect MaxMonitor(const QRect &tela)
{
    return QRect(tela.left(), 0, tela.width(), tela.height() - 40);
}

TArranjo BtnResize(int esquerdaQuadro, const QRect &telaQuadro, const QRect &telaAbridor, TAbridor abridor,
                   int larguraGeometria, bool configVisivel, int zoom)
{
    TArranjo a;
    a.temAbridor = abridor != TAbridor::Nenhum;
    const QRect e = a.temAbridor ? telaAbridor : telaQuadro;
    // The left edge alone tells the current arrangement. Alone, the board starts at the display's
    // left bound; beside its opener it starts 485 further right, so successive calls alternate.
    if (esquerdaQuadro != telaQuadro.left()) {
        a.sozinho = true;
        if (!configVisivel && zoom < Indice100)
            a.zoom = Indice100;
        if (abridor == TAbridor::INI) {
            a.abridor = QRect(e.left(), 0, e.width(), e.height());
            a.abridorExpandido = true;
        } else if (a.temAbridor) {
            a.abridor = QRect(e.left(), 0, larguraGeometria, e.height() - 40);
        }
        a.quadro = QRect(e.left(), 0, e.width(), e.height());
        a.normal = false;
        a.imagem = 12;
        return a;
    }
    if (a.temAbridor)
        a.abridor = QRect(e.left(), 0, 500, e.height() - 40);
    // On a display 1920 wide the board starts at 485 and is 1440 wide, overlapping the opener's
    // 500 by 15.
    a.quadro = QRect(e.left() + 485, 0, e.width() - 480, e.height() - 40);
    // Zoom drops one entry, say from 100 % to 75 %, to suit the narrower board; entries 0 to 2
    // stay, as does any entry while the configuration is open.
    if (!configVisivel && zoom > 2)
        a.zoom = zoom - 1;
    a.imagem = 13;
    return a;
}

// Names are appended each time they are raised, and the hash keeps the last position of each. The
// order of these steps is therefore the stacking rule: moving a step changes what covers what.
QStringList Ordem(const TCenaOrdem &c)
{
    // Each name where it was brought to the front last (one pass, no searching).
    QStringList o;
    QHash<QString, int> ultimo;
    const auto frente = [&](const QString &n) {
        ultimo.insert(n, int(o.size()));
        o << n;
    };
    const auto textos = [&] {
        for (const int n : c.textos)
            if (n > 0)
                frente(NomeQuadro::Texto(n));
    };
    frente(QStringLiteral("Grid"));
    if (c.pdj)
        textos();
    for (const char *n : {"ImgArea", "REventos", "Alcance", "Desloca"})
        frente(QString::fromLatin1(n));
    if (c.mestre)
        textos();
    if (c.pdj)
        for (const int t : c.tokens)
            frente(NomeQuadro::Token(t));
    frente(QStringLiteral("RLuz"));
    // Raises tokens above RLuz. On a "pdj" board with tokens 0 and 1 where only 1 is controlled,
    // the result is Tok0, RLuz, Tok1.
    for (const int t : c.tokens)
        if (c.mestre || c.controlados.contains(t))
            frente(NomeQuadro::Token(t));
    for (int r = 0; r < c.nevoas; ++r)
        frente(NomeQuadro::Nevoa(r));
    for (int r = 0; r < c.paredes; ++r)
        frente(NomeQuadro::Parede(r));
    for (int k = 0; k < c.eventos; ++k) {
        frente(NomeQuadro::Evento(k));
        frente(NomeQuadro::Chegada(k));
    }
    frente(QStringLiteral("ImgLuz"));
    // A second raise: with the areas panel open, ImgArea leaves its low place and ends above
    // ImgLuz, under the balloons.
    if (c.areasVisivel)
        frente(QStringLiteral("ImgArea"));
    frente(QStringLiteral("BalaoL"));
    frente(QStringLiteral("BalaoR"));
    QStringList r;
    r.reserve(ultimo.size());
    // Keeps a name only at its last position, which removes the earlier duplicates without
    // disturbing the order.
    for (int i = 0; i < o.size(); ++i)
        if (ultimo.value(o.at(i)) == i)
            r << o.at(i);
    return r;
}

}
