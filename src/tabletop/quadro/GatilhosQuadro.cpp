/*
 * Works out what a dragged token runs into and what follows from it. TIndiceParedes::Monta sorts
 * the wall sides into a grid of cells, and must run again whenever the walls or the square size
 * change; Varre asks it for the first wall on a path, then lists the fogs and events entered up to
 * there. Dispara turns one event row into a list of effects and messages without changing the row
 * or sending anything, so the caller applies them. ParadaAntesDaParede uses the same index to find
 * a resting square after a wall stops the token.
 */
#include "GatilhosQuadro.h"

#include "ComandosQuadro.h"
#include "Listas.h"
#include "MarcasQuadro.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gatilhos {

namespace {

double numeroGatilho(const QString &texto, double padrao) { return Marcas::Decimal(texto, padrao); }

int inteiroGatilho(const QString &texto, int padrao)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// Where the segment a→b enters the rectangle (fraction 0..1; 0 when a is inside), or -1.
double entradaGatilho(const QLineF &s, const QRectF &r)
{
    // The part of the segment inside the rectangle is the span t0..t1, which each edge can only
    // shorten. A level path from x 0 to 100 over a rectangle from 30 to 60 ends with 0.3..0.6 and
    // returns 0.3.
    double t0 = 0, t1 = 1;
    const double dx = s.dx(), dy = s.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1() - r.left(), r.right() - s.x1(), s.y1() - r.top(), r.bottom() - s.y1()};
    for (int i = 0; i < 4; ++i) {
        // The path runs parallel to this edge, so there is nothing to divide by: it is either
        // outside all the way or not limited by the edge. A path of zero length takes this branch
        // four times and so becomes a point test.
        if (p[i] == 0) {
            if (q[i] < 0)
                return -1;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Only a reversed span is a miss; touching a corner leaves t0 equal to t1 and still counts
        // as entering.
        if (t0 > t1)
            return -1;
    }
    return t0;
}

// Where segment s meets segment w (fraction along s), or -1.
double encontroGatilho(const QLineF &s, const QLineF &w)
{
    const double rx = s.dx(), ry = s.dy(), sx = w.dx(), sy = w.dy();
    // The cross product of both directions is zero for parallel segments and for a side of no
    // length, so a path running along a side does not meet that side.
    const double den = rx * sy - ry * sx;
    if (std::abs(den) < 1e-12)
        return -1;
    const double qx = w.x1() - s.x1(), qy = w.y1() - s.y1();
    const double t = (qx * sy - qy * sx) / den, u = (qx * ry - qy * rx) / den;
    // Both ends of both segments are included, so a path that merely touches a side meets it.
    return t >= 0 && t <= 1 && u >= 0 && u <= 1 ? t : -1;
}

// Fields 1 and 2 are the left and right edges, 3 and 4 the top and bottom. Normalising matters
// because entradaGatilho would find an empty span in a rectangle with swapped edges.
QRectF nevoaGatilho(const std::array<float, 8> &n)
{
    return QRectF(QPointF(n[1], n[3]), QPointF(n[2], n[4])).normalized();
}

}

QVector<int> GrupoNevoa(const QVector<std::array<float, 8>> &nevoas, int tocada)
{
    QVector<int> r;
    if (tocada < 0 || tocada >= nevoas.size())
        return r;
    const float grupo = nevoas[tocada][5];
    for (int j = 0; j < nevoas.size(); ++j)
        if (nevoas[j][5] == grupo || int(nevoas[j][0]) == tocada)
            r << j;
    return r;
}

QString AbreNaLista(const QString &lista, const QVector<int> &linhas)
{
    QString l = lista;
    // Each test looks at the list as grown so far, so a row repeated in `linhas` goes in once.
    for (const int j : linhas)
        if (!Uteis::ListContains(QString::number(j), l, true, true, true))
            l = Uteis::ListInsertSorted(QString::number(j), l);
    return l;
}

int Repeticoes(const QString &escolha, int anterior)
{
    // One less than the plays chosen, since the first play is not a repeat: choice 3 is 5x and
    // gives 4.
    static const int contagens[] = {0, 1, 2, 4, 9, 19, 99};
    const int i = inteiroGatilho(escolha, -1);
    return i >= 0 && i <= 6 ? contagens[i] : anterior;
}

QPointF DestinoPortal(const QString &dados)
{
    const QStringList c = dados.split(QLatin1Char(';'));
    return {numeroGatilho(c.value(0), 1), numeroGatilho(c.value(1), 1)};
}

int NevoaNoDestino(const QVector<std::array<float, 8>> &nevoas, double x, double y, double largura, double grade)
{
    if (!(grade > 0))
        return -1;
    const double t = largura / grade + 0.1;
    // Each pass loosens a single edge by t, in the order left, top, right, bottom, and holds the
    // other three to the corner itself.
    const auto passa = [&](int passe, const std::array<float, 8> &n) {
        const double l = n[1], r = n[2], tp = n[3], b = n[4];
        switch (passe) {
        case 0: return l < x + t && x < r && tp < y && y < b;
        case 1: return l < x && x < r && tp < y + t && y < b;
        case 2: return l < x && x - t < r && tp < y && y < b;
        default: return l < x && x < r && tp < y && y - t < b;
        }
    };
    for (int passe = 0; passe < 4; ++passe) {
        int achada = -1;
        for (int j = 0; j < nevoas.size(); ++j)
            if (nevoas[j][6] == 0 && passa(passe, nevoas[j]))
                achada = j;
        if (achada >= 0)
            return achada;
    }
    return -1;
}

// With strict comparisons a centre lying on the edge shared by two fogs is inside neither.
bool DentroEstrito(const QPointF &c, const std::array<float, 8> &n)
{
    return n[1] < c.x() && c.x() < n[2] && n[3] < c.y() && c.y() < n[4];
}

TDisparo Dispara(const QStringList &linha, int indiceLinha, const QString &idPer, int repeticoesAntes)
{
    TDisparo d;
    // Copied before any return, so an ignored trigger hands back the row's state, list and repeats
    // unchanged.
    d.estado = linha.value(ColEvento::Estado);
    d.encontrados = linha.value(ColEvento::Dados2);
    d.repeticoes = repeticoesAntes;
    if (d.estado != QLatin1String("Ativo") || idPer.isEmpty())
        return d;
    // A rule of 0, or one that does not read, lets the same player trigger the event again; a rule
    // above 0 limits it to once per player, by the met-by list.
    const int desativa = inteiroGatilho(linha.value(ColEvento::Desativa), 0);
    if (desativa > 0 && Uteis::ListContains(idPer, d.encontrados, true, true, true)) {
        d.desativaArea = true;
        return d;
    }
    d.ignora = false;
    d.encerraArrasto = true;
    d.tiraControle = linha.value(ColEvento::Controle) == QLatin1String("1");
    d.encontrados = Uteis::ListInsertSorted(idPer, d.encontrados);
    const QString n = QString::number(indiceLinha), outros = QStringLiteral("-") + idPer;
    const auto envia = [&d](const QString &para, const QStringList &cabeca, const QStringList &campos) {
        d.envios << TComandoEvento{para, ComandosQuadro::Monta(cabeca, campos).Texto()};
    };
    envia(QStringLiteral("MST"), {QStringLiteral("EVEN"), QStringLiteral("EOP")}, {n, idPer});
    // Rule 1 ends the event for everyone at the first player: the others are told, and the new
    // state makes a later Dispara on the updated row return early. Higher rules close the area on
    // this copy only.
    if (desativa == 1) {
        envia(outros, {QStringLiteral("EVEN"), QStringLiteral("OFF")}, {n});
        d.estado = QStringLiteral("Inativo");
    }
    d.desativaArea = desativa > 0;
    const QString som = linha.value(ColEvento::Som).trimmed();
    if (!som.isEmpty() && som != QLatin1String("Nenhum")) {
        d.som = som;
        d.repeticoes = Repeticoes(linha.value(ColEvento::Repete), repeticoesAntes);
        // The player's own copy plays the sound from `som` in any case; "0" also sends it to the
        // others, with the repeats just worked out.
        if (linha.value(ColEvento::SomPara).trimmed() == QLatin1String("0"))
            envia(outros, {QStringLiteral("EVEN"), QStringLiteral("SOM")}, {som, QString::number(d.repeticoes)});
    }
    d.tipo = linha.value(ColEvento::Tipo).trimmed();
    // A trap or a door takes control away even when the row's own control field does not ask for
    // it.
    if (d.tipo == QLatin1String("1") || d.tipo == QLatin1String("3"))
        d.tiraControle = true;
    const int alerta = inteiroGatilho(linha.value(ColEvento::Alerta), 0);
    const QString mensagem = linha.value(ColEvento::Mensagem);
    // Alert 3 tells the other players and other values above 1 tell the master, while this player
    // sees the text in both cases. At 1 or below the message is not shown at all.
    if (!mensagem.trimmed().isEmpty() && alerta > 1) {
        envia(alerta == 3 ? outros : QStringLiteral("MST"), {QStringLiteral("EVEN"), QStringLiteral("MSG")},
              {n, QStringLiteral("PDJ_") + idPer});
        d.mensagem = mensagem;
    }
    return d;
}

void TIndiceParedes::Monta(const TGradeCamada &paredes, double grade)
{
    m_segmentos.clear();
    m_celulas.clear();
    m_limites = QRectF();
    if (!(grade > 0))
        return;
    double soma = 0;
    for (int l = 0; l < paredes.Linhas(); ++l) {
        const double w = numeroGatilho(paredes.Celula(l, ColParede::Largura), 0) * grade;
        const double h = numeroGatilho(paredes.Celula(l, ColParede::Altura), 0) * grade;
        const double x = numeroGatilho(paredes.Celula(l, ColParede::X), 0) * grade;
        const double y = numeroGatilho(paredes.Celula(l, ColParede::Y), 0) * grade;
        const double a = numeroGatilho(paredes.Celula(l, ColParede::Rotacao), 0);
        // A wall with one side of zero is kept and acts as a thin line; only negative sizes and
        // single points are dropped.
        if (w < 0 || h < 0 || (w == 0 && h == 0))
            continue;
        // Turned about its centre, as the board draws it.
        const QPointF c(x + w / 2, y + h / 2);
        QTransform g;
        g.translate(c.x(), c.y());
        g.rotate(a);
        g.translate(-c.x(), -c.y());
        const QPointF p[4] = {g.map(QPointF(x, y)), g.map(QPointF(x + w, y)), g.map(QPointF(x + w, y + h)),
                              g.map(QPointF(x, y + h))};
        for (int i = 0; i < 4; ++i) {
            const QLineF s(p[i], p[(i + 1) % 4]);
            m_segmentos << TLado{s, l};
            // The margin of one pixel gives level and upright sides an area, as QRectF finds no
            // intersection with a rectangle of zero width or height.
            m_limites = m_limites.united(QRectF(s.p1(), s.p2()).normalized().adjusted(-1, -1, 1, 1));
            soma += s.length();
        }
    }
    if (m_segmentos.isEmpty())
        return;
    // Cells about twice a side's mean length: few sides per cell, few cells per sample.
    m_celula = std::clamp(2 * soma / m_segmentos.size(), 16.0, 512.0);
    m_colunas = std::max(1, int(std::ceil(m_limites.width() / m_celula)));
    m_linhas = std::max(1, int(std::ceil(m_limites.height() / m_celula)));
    // Keeps the grid to about a million cells by doubling their size: 100000 x 100000 pixels at 16
    // goes up to 128, giving 782 x 782. The product is taken in 64 bits because it could overflow
    // an int.
    while (qint64(m_colunas) * m_linhas > 1 << 20) {
        m_celula *= 2;
        m_colunas = std::max(1, int(std::ceil(m_limites.width() / m_celula)));
        m_linhas = std::max(1, int(std::ceil(m_limites.height() / m_celula)));
    }
    m_celulas.resize(m_colunas * m_linhas);
    for (int i = 0; i < m_segmentos.size(); ++i) {
        const QRectF b = QRectF(m_segmentos[i].linha.p1(), m_segmentos[i].linha.p2()).normalized();
        const int c0 = celula(b.left(), b.top()), c1 = celula(b.right(), b.bottom());
        // A cell number holds row * columns + column, so division and remainder recover both: with
        // 10 columns, 23 is row 2, column 3. A slanted side enters every cell of its bounding box,
        // including some it does not cross.
        for (int cy = c0 / m_colunas; cy <= c1 / m_colunas; ++cy)
            for (int cx = c0 % m_colunas; cx <= c1 % m_colunas; ++cx)
                m_celulas[cy * m_colunas + cx] << i;
    }
    m_visto.fill(0, m_segmentos.size());
    m_marca = 0;
}

// Points outside the walls' bounds fall into the nearest border cell, which lets a path start or
// end beyond them. It needs a built grid, as the clamp has no valid range without columns.
int TIndiceParedes::celula(double x, double y) const
{
    const int cx = std::clamp(int((x - m_limites.left()) / m_celula), 0, m_colunas - 1);
    const int cy = std::clamp(int((y - m_limites.top()) / m_celula), 0, m_linhas - 1);
    return cy * m_colunas + cx;
}

std::pair<int, double> TIndiceParedes::Primeira(const QLineF &caminho) const
{
    // Test the row, not the fraction, for a miss: the fraction stays 2 on the early returns and is
    // -1 after a full search. Starting at 2 lets any real hit replace it.
    std::pair<int, double> r{-1, 2};
    if (m_segmentos.isEmpty())
        return r;
    const QRectF b = QRectF(caminho.p1(), caminho.p2()).normalized();
    if (!b.adjusted(-1, -1, 1, 1).intersects(m_limites))
        return r;
    // A side is done when its mark equals this search's number, which saves clearing the marks on
    // each call. They are wiped only when the number runs out. Since this const method writes to
    // them, calls on one index must not overlap.
    if (++m_marca == std::numeric_limits<int>::max()) {
        m_visto.fill(0);
        m_marca = 1;
    }
    const int c0 = celula(b.left(), b.top()), c1 = celula(b.right(), b.bottom());
    for (int cy = c0 / m_colunas; cy <= c1 / m_colunas; ++cy)
        for (int cx = c0 % m_colunas; cx <= c1 % m_colunas; ++cx)
            for (const int i : m_celulas[cy * m_colunas + cx]) {
                if (m_visto[i] == m_marca)
                    continue;
                m_visto[i] = m_marca;
                const double t = encontroGatilho(caminho, m_segmentos[i].linha);
                if (t >= 0 && t < r.second)
                    r = {m_segmentos[i].parede, t};
            }
    if (r.first < 0)
        r.second = -1;
    return r;
}

QPointF ParadaAntesDaParede(const TIndiceParedes &paredes, const QPointF &onde, const QPointF &ajustado,
                            const QSizeF &tamanho, double grade)
{
    if (!(grade > 0) || paredes.Segmentos() == 0)
        return ajustado;
    // The snapped square first, then its neighbours by their distance.
    QVector<QPointF> casas{ajustado};
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
            if (i != 0 || j != 0)
                casas << ajustado + QPointF(i * grade, j * grade);
    const auto perto = [&onde](const QPointF &p) { return QLineF(onde, p).length(); };
    // The sort starts after the first entry, so the snapped square stays in front even when a
    // neighbour is nearer.
    std::stable_sort(casas.begin() + 1, casas.end(),
                     [&](const QPointF &a, const QPointF &b) { return perto(a) < perto(b); });
    const QPointF meio(tamanho.width() / 2, tamanho.height() / 2);
    // A pixel inside its rim: a token beside a wall on a grid line only touches it.
    const double folga = std::min({1.0, tamanho.width() / 4, tamanho.height() / 4});
    for (const QPointF &p : casas) {
        const QRectF r = QRectF(p, tamanho).adjusted(folga, folga, -folga, -folga);
        // The rim and both diagonals test the token's resting place, and the last line tests the
        // way there from centre to centre.
        const QLineF linhas[] = {QLineF(r.topLeft(), r.topRight()),    QLineF(r.topRight(), r.bottomRight()),
                                 QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft()),
                                 QLineF(r.topLeft(), r.bottomRight()), QLineF(r.topRight(), r.bottomLeft()),
                                 QLineF(onde + meio, p + meio)};
        if (std::all_of(std::begin(linhas), std::end(linhas),
                        [&](const QLineF &l) { return paredes.Primeira(l).first < 0; }))
            return p;
    }
    return onde;
}

QVector<TCruzamento> Varre(const QLineF &caminho, const TIndiceParedes &paredes,
                           const QVector<std::array<float, 8>> &nevoas, const QVector<QRectF> &eventos)
{
    QVector<TCruzamento> r;
    const auto [parede, emParede] = paredes.Primeira(caminho);
    // Areas beyond the wall are left out: with a wall at 0.6, a fog entered at 0.4 is listed and
    // an event at 0.8 is not. An area the path starts in enters at 0, so it is listed too.
    const double fim = parede >= 0 ? emParede : 1;
    for (int j = 0; j < nevoas.size(); ++j) {
        if (nevoas[j][6] != 0)
            continue;
        const double t = entradaGatilho(caminho, nevoaGatilho(nevoas[j]));
        if (t >= 0 && t <= fim)
            r << TCruzamento{TCamada::Nevoa, j, t};
    }
    for (int e = 0; e < eventos.size(); ++e) {
        const double t = entradaGatilho(caminho, eventos[e].normalized());
        if (t >= 0 && t <= fim)
            r << TCruzamento{TCamada::Evento, e, t};
    }
    // In path order; at one point the fog opens before an event there triggers.
    std::stable_sort(r.begin(), r.end(), [](const TCruzamento &a, const TCruzamento &b) {
        return a.em < b.em || (a.em == b.em && a.camada == TCamada::Nevoa && b.camada != TCamada::Nevoa);
    });
    // Added after the sort, so the wall comes last even when a fog or event is entered at the same
    // point.
    if (parede >= 0)
        r << TCruzamento{TCamada::Parede, parede, emParede};
    return r;
}

}
