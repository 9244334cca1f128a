/*
 * Measures token movement on the board and decides who may move a token, with TTrilha's list of
 * points as the only lasting state. All tokens share that list, in insertion order, and are told
 * apart by the rounded token field. Move appends points, Conta walks one token's points and turns
 * them into lengths with MetrosGrade, then into a class and labels with Velocidade and Prefixo.
 * The undo methods blank points where they stand and trim only the list's end, so an index from
 * Ultimo holds only until points are removed. The remaining functions work from their arguments
 * alone.
 */
#include "MovimentoQuadro.h"

#include "Listas.h"
#include "Numeros.h"
#include "TextosRegras.h"
#include "TokensVTT.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Movimento {

namespace {

// A speed or reach text with a decimal comma; `padrao` when it is not a number.
double numeroMov(const QString &texto, double padrao)
{
    bool ok = false;
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(v) ? v : padrao;
}

int inteiroMov(const QString &texto, int padrao)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

QString metrosMov(double m) { return Uteis::FormatFloat2(float(m)) + QStringLiteral(" m"); }

}

QString Prefixo(double c, double s, bool comGrade)
{
    // This comes before the speed tests, so a step of 1.5 m keeps this class even at speed 0,
    // where any longer distance falls into EX.
    if (c <= 1.5 || (comGrade && c < 2.2))
        return QStringLiteral("Mov.(A)   ");
    // Tested from the longest band down, each limit belonging to the band below: with s 9, c 9 is
    // N, 18 is x2 and 18.5 is x3.
    if (c > 4 * s)
        return QStringLiteral("Mov.(EX)   ");
    if (c > 3 * s)
        return QStringLiteral("Mov.(x4)   ");
    if (c > 2 * s)
        return QStringLiteral("Mov.(x3)   ");
    if (c > s)
        return QStringLiteral("Mov.(x2)   ");
    return QStringLiteral("Mov.(N)   ");
}

double Velocidade(const QStringList &linha, bool *valida)
{
    const QString d = linha.value(ColToken::DESLOCA).trimmed();
    int col = -1;
    if (d == QLatin1String("T"))
        col = ColToken::TERRA;
    else if (d == QLatin1String("E"))
        col = ColToken::ESCALA;
    else if (d == QLatin1String("V"))
        col = ColToken::VOO;
    // Tells only whether the letter, matched in capitals, was known. A known letter with an empty
    // column is still valid and gives speed 1.
    if (valida)
        *valida = col >= 0;
    return col < 0 ? 0 : numeroMov(linha.value(col), 1);
}

// The caller keeps `diagonais` across the stops of a turn, so the doubling carries on between
// legs. With 1 diagonal already made, (3, 2) has 2 diagonals and 1 straight; 3/2 - 1/2 doubles
// one, giving 4 squares, 6 m, and `diagonais` becomes 3.
double MetrosGrade(double dx, double dy, int &diagonais)
{
    const long ax = std::lround(std::fabs(dx)), ay = std::lround(std::fabs(dy));
    const long diag = std::min(ax, ay), reto = std::max(ax, ay) - diag;
    // The even-numbered diagonals of the turn count two squares.
    const long dobras = (diagonais + diag) / 2 - diagonais / 2;
    diagonais += int(diag);
    return double(reto + diag + dobras) * 1.5;
}

QVector<int> Membros(const QStringList &unir, int t)
{
    QVector<int> r;
    const QString g = unir.value(t);
    if (t < 0 || t >= unir.size() || !g.contains(QRegularExpression(QStringLiteral("\\d"))))
        return r;
    // Whole texts are compared, so "3" and "03" are different groups.
    for (int i = 0; i < unir.size(); ++i)
        if (unir.at(i) == g)
            r.append(i);
    return r;
}

void TTrilha::Move(double x, double y, int t, int tipo, double grade)
{
    // Written as a negation so that a NaN grid size is refused along with zero and negatives.
    if (!(grade > 0))
        return;
    m_pontos.append({float(x / grade), float(y / grade), float(tipo), float(t)});
}

void TTrilha::ZeraMov(int t)
{
    QVector<TPonto> resto;
    resto.reserve(m_pontos.size());
    for (const TPonto &p : m_pontos)
        if (std::lround(p.token) != t)
            resto.append(p);
    m_pontos = std::move(resto);
}

int TTrilha::Ultimo(int t) const
{
    for (int i = int(m_pontos.size()) - 1; i >= 0; --i)
        if (std::lround(m_pontos[i].token) == t)
            return i;
    return -1;
}

void TTrilha::TrocaPonto(int i, const TPonto &p)
{
    // An index of -1, Ultimo's answer for no point, is ignored here.
    if (i >= 0 && i < m_pontos.size())
        m_pontos[i] = p;
}

void TTrilha::RemovePonto(int i)
{
    if (i >= 0 && i < m_pontos.size())
        m_pontos.remove(i);
}

void TTrilha::Apaga(int t)
{
    // Coordinates stay, so the undo's trimming, which looks for -1 in both x and y, does not take
    // these for cleared points.
    for (TPonto &p : m_pontos)
        if (std::lround(p.token) == t)
            p.token = -1;
}

namespace {

bool DoTokenTrilha(const TPonto &p, int t) { return std::lround(p.token) == t; }
void LimpaPontoTrilha(TPonto &p) { p = {-1, -1, 0, -1}; }

}

std::optional<TTrilha::TVolta> TTrilha::VoltaUm(int t)
{
    int ultimo = -1;
    for (int i = int(m_pontos.size()) - 1; i >= 0 && ultimo < 0; --i)
        if (DoTokenTrilha(m_pontos[i], t))
            ultimo = i;
    if (ultimo < 0)
        return std::nullopt;
    TVolta v{QPointF(m_pontos[ultimo].x, m_pontos[ultimo].y), false};
    LimpaPontoTrilha(m_pontos[ultimo]);
    // With kinds 2, 0, 0, 2 the last stop is already cleared; both passing points go and the first
    // stop is returned with grava true. If no kind above 0 is left, v keeps the latest point's
    // place and grava stays false.
    for (int i = int(m_pontos.size()) - 1; i >= 0; --i) {
        TPonto &p = m_pontos[i];
        if (!DoTokenTrilha(p, t))
            continue;
        if (p.tipo > 0) {
            v = {QPointF(p.x, p.y), true};
            break;
        }
        LimpaPontoTrilha(p);
    }
    // Only the tail is dropped: a cleared point with another token's point after it stays as a
    // gap.
    while (!m_pontos.isEmpty() && m_pontos.last().x == -1 && m_pontos.last().y == -1)
        m_pontos.removeLast();
    return v;
}

std::optional<QPointF> TTrilha::VoltaTodo(int t)
{
    std::optional<QPointF> primeiro;
    for (int i = int(m_pontos.size()) - 1; i >= 0; --i)
        if (DoTokenTrilha(m_pontos[i], t)) {
            // Walking backwards, the last assignment is the earliest point; it is copied before
            // the clearing overwrites it.
            primeiro = QPointF(m_pontos[i].x, m_pontos[i].y);
            LimpaPontoTrilha(m_pontos[i]);
        }
    while (!m_pontos.isEmpty() && m_pontos.last().x == -1 && m_pontos.last().y == -1)
        m_pontos.removeLast();
    return primeiro;
}

TContagem TTrilha::Conta(int t, double grade, const QStringList &linha, bool comGrade, double largura) const
{
    TContagem c;
    // antP is the previous point of any kind, for the path; antC is the last counted stop. On the
    // grid, a stop at (0,0), a passing point at (3,0) and a stop at (3,4) give a path of 7
    // squares, 10.5 m, but count 5, 7.5 m.
    const TPonto *antP = nullptr, *antC = nullptr;
    int diagonais = 0;
    // The path on the grid by the same diagonal rule as the count: its straight and
    // diagonal squares summed, every second diagonal square counted double at the end.
    double retos = 0, diagonaisPercurso = 0;
    for (const TPonto &p : m_pontos) {
        if (std::lround(p.token) != t)
            continue;
        // A portal's landing: the jump is neither walked nor counted; the count goes on
        // from there.
        if (!antP || std::lround(p.tipo) == -1) {
            // Both restart here, but `diagonais` does not, so the doubling goes on across a jump.
            antP = antC = &p;
            continue;
        }
        // Grid units are squares of 1,5 m whatever the zoom.
        const double dx = std::fabs(p.x - antP->x), dy = std::fabs(p.y - antP->y);
        if (comGrade) {
            retos += std::max(dx, dy) - std::min(dx, dy);
            diagonaisPercurso += std::min(dx, dy);
        } else {
            c.percurso += std::hypot(dx, dy) * 1.5;
        }
        antP = &p;
        if (std::lround(p.tipo) != 2)
            continue;
        if (comGrade)
            c.contado += MetrosGrade(p.x - antC->x, p.y - antC->y, diagonais);
        else
            c.contado += std::hypot(p.x - antC->x, p.y - antC->y) * 1.5;
        antC = &p;
    }
    // The 0.01 absorbs float error, so a diagonal sum of 1.999 still doubles one square.
    if (comGrade)
        c.percurso = (retos + diagonaisPercurso + std::floor((diagonaisPercurso + 0.01) / 2)) * 1.5;
    c.temPontos = antP != nullptr;
    const double s = Velocidade(linha, &c.dimensiona);
    c.velocidade = s;
    const double C = c.contado;
    c.EdtMov = Prefixo(C, s, comGrade) + metrosMov(C);
    c.EdtMov2 = QStringLiteral("Percurso    ") + metrosMov(c.percurso);
    // What is used of the current band: speed 9 and 21 m counted leave 3. Past four bands, 99
    // pushes the diameter below zero at ordinary speeds, hiding the circle.
    double u = C;
    if (C > 4 * s)
        u = 99;
    else if (C > 3 * s)
        u = C - 3 * s;
    else if (C > 2 * s)
        u = C - 2 * s;
    else if (C > s)
        u = C - s;
    // Metres to squares, doubled for a diameter. Speed 9, 3 m used, grid 50 and token 50 give 600
    // - 200 + 50 = 450.
    const double usado = u > 0 ? u / 1.5 * 2 * grade : 0;
    if (c.dimensiona)
        c.diametro = s / 1.5 * 2 * grade - usado + largura;
    return c;
}

TRegua Medir(const QPointF &a, const QPointF &b, double grade, int tag, double larguraToken, double anguloAtual)
{
    TRegua r;
    r.angulo = Uteis::GridBearing(float(a.x()), float(b.x()), float(a.y()), float(b.y()), float(grade), anguloAtual);
    double l = std::hypot(b.x() - a.x(), b.y() - a.y());
    r.largura = l;
    // Only the label is shortened; the bar's width, taken above, keeps the full length.
    if (tag >= 0)
        l -= larguraToken / 2;
    const double m = grade > 0 ? std::round(l / grade * 1.5 * 100) / 100 : 0;
    QString s = QString::number(m, 'f', 2);
    // The two fixed decimals stop this loop at the point, so "10.00" becomes "10." and then "10",
    // never "1".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    r.rotulo = s.replace(QLatin1Char('.'), QLatin1Char(',')) + QStringLiteral("m");
    r.virado = r.angulo > 90 && r.angulo < 270;
    return r;
}

bool PodeMover(bool mestre, const QString &id, const QString &controle)
{
    if (mestre)
        return true;
    const QString i = id.trimmed();
    if (i.isEmpty())
        return false;
    // Older rows kept the list with points.
    const QString lista = QString(controle).replace(QLatin1Char('.'), QLatin1Char(','));
    return Uteis::ListContains(i, lista, true, true, true);
}

QSizeF Alcance(const QString &arma, const QString &lista, const QSizeF &token, double grade)
{
    const int k = inteiroMov(arma, 1);
    // At grid 50 with a 50 px token, the default 6 m is 400 + 50 = 450 across, while code 1 is 50
    // + 100 = 150.
    if (k == 4) {
        const double r = numeroMov(lista, 6) / 1.5 * 2 * grade;
        return {r + token.width(), r + token.height()};
    }
    return {k * grade + 2 * token.width(), k * grade + 2 * token.height()};
}

int TMenuToken::Altura() const
{
    // The `token` flag adds no height. A master's menu for a token with trail points and no speeds
    // has five buttons: 60 + 150 = 210.
    return 60 + 30 * (int(umMov) + int(allMov) + int(movT) + int(movV) + int(movE) + int(visivel) + int(unir) + int(controle));
}

TMenuToken Menu(bool mestre, bool controla, bool temMov, const QStringList &linha)
{
    TMenuToken m;
    if (!mestre && !controla)
        return m;
    m.token = true;
    m.visivel = m.controle = mestre;
    m.umMov = m.allMov = temMov;
    m.movT = numeroMov(linha.value(ColToken::TERRA), 0) > 0;
    m.movE = numeroMov(linha.value(ColToken::ESCALA), 0) > 0;
    m.movV = numeroMov(linha.value(ColToken::VOO), 0) > 0;
    m.unir = true;
    // An empty or non-numeric UNIR reads as -1, so it offers joining.
    m.rotuloUnir = inteiroMov(linha.value(ColToken::UNIR), -1) < 0 ? QStringLiteral("Unir-se a") : QStringLiteral("Separar");
    return m;
}

QPointF PosicaoMenu(const QRectF &tokenJanela, const QSizeF &menu, const QSizeF &janela, const QPointF &atual)
{
    const QPointF c = tokenJanela.center();
    const double w2 = janela.width() / 2, h2 = janela.height() / 2;
    if (c.x() == w2 || c.y() == h2)
        return atual;
    // A token left of centre gets the menu at its right edge. In the upper half their tops align;
    // in the lower half the menu ends at the token's top.
    const double x = c.x() < w2 ? tokenJanela.right() : tokenJanela.left() - menu.width();
    const double y = c.y() < h2 ? tokenJanela.top() : tokenJanela.top() - menu.height();
    return {x, y};
}

QPointF Ajusta(const QPointF &p, double grade, bool comGrade, const QString &left, const QString &top)
{
    if (!comGrade || !(grade > 0))
        return p;
    // Offsets are added after rounding: x 130 on grid 50 with left "5" goes to 150, then 155.
    return {std::round(p.x() / grade) * grade + inteiroMov(left, 0), std::round(p.y() / grade) * grade + inteiroMov(top, 0)};
}

}
