/*
 * Turns the text typed for area templates and reach into pixel sizes, places and message fields,
 * keeping no state between calls. A size text goes through MetrosArea and LadoForma into
 * TamanhoArea, and PosicaoArea needs the size in pixels as TamanhoArea gives it. MensagemArea
 * appends the place in squares to the fields that CamposArea lists. One square counts as 1,5
 * metres, and unreadable numbers fall to a default instead of failing.
 */
#include "FerramentasQuadro.h"

#include "Numeros.h"

#include <cmath>

namespace Ferramentas {

namespace {

// A number with a decimal comma or point; `padrao` when it does not read.
double numeroFerramenta(const QString &texto, double padrao)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : padrao;
}

// Takes whole numbers only: "12,5" gives 0, not 12, so a fractional offset counts as none.
int inteiroFerramenta(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

}

QStringList TamanhosArea()
{
    QStringList l;
    for (int i = 1; i <= 24; ++i) {
        QString s = QString::number(i * 1.5);
        l << s.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return l;
}

QString RotuloTamanho(int forma)
{
    return forma == Circulo || forma == SemiCirculo ? QStringLiteral("Tamanho Raio em Mt")
                                                    : QStringLiteral("Tamanho em metros");
}

double MetrosArea(const QString &tamanho) { return numeroFerramenta(tamanho, 3); }

double LadoArea(const QString &tamanho, double grade) { return MetrosArea(tamanho) / 1.5 * 2 * grade + grade; }

bool DeIntersecao(int forma) { return forma == Circulo || forma == SemiCirculo; }

double LadoForma(int forma, double metros, double grade)
{
    // An unreadable size never makes a negative side.
    const double quadros = std::abs(metros / 1.5 * 2);
    // At 30 pixels a square, 6 metres make 8 squares: a circle is 240 wide, a cone 9 squares or
    // 270.
    return (DeIntersecao(forma) ? quadros : quadros + 1) * grade;
}

QSizeF TamanhoArea(int forma, const QString &tamanho, double grade)
{
    const double lado = LadoForma(forma, MetrosArea(tamanho), grade);
    return {lado, forma == Linha ? grade : lado};
}

QPointF Intersecao(const QPointF &ponto, double grade, const QString &esquerda, const QString &topo)
{
    // Negated so that a NaN grid size also returns the point as it came, before the divisions.
    if (!(grade > 0))
        return ponto;
    const double ox = inteiroFerramenta(esquerda), oy = inteiroFerramenta(topo);
    // The floor of the value plus a half sends ties the same way on both sides of zero: on a grid
    // of 30 without offsets, 45 goes to 60 and -15 to 0.
    return {std::floor((ponto.x() - ox) / grade + 0.5) * grade + ox, std::floor((ponto.y() - oy) / grade + 0.5) * grade + oy};
}

QPointF PosicaoArea(const std::optional<QRectF> &token, const QSizeF &tamanho, const QString &esquerda,
                    const QString &topo, const QSizeF &form, const QPointF &fundo)
{
    // A line is one square high: its middle, where it starts, on the token's centre too.
    if (token)
        return {token->center().x() - tamanho.width() / 2 + inteiroFerramenta(esquerda),
                token->center().y() - tamanho.height() / 2 + inteiroFerramenta(topo)};
    return {form.width() / 2 - fundo.x(), form.height() / 2 - fundo.y()};
}

double RotacaoArea(const QString &rotacao) { return numeroFerramenta(rotacao, 0); }

QStringList CamposArea(int forma, int textura, const QString &tamanho, const QString &rotacao)
{
    return {QString::number(forma), QString::number(textura), tamanho, rotacao};
}

QStringList MensagemArea(const QStringList &campos, const QPointF &posicao, double grade)
{
    QStringList l = campos;
    // Without a usable grid the divisor is 1, so the place goes out in pixels.
    const double g = grade > 0 ? grade : 1;
    l << Uteis::FormatFloat2(float(posicao.x() / g)) << Uteis::FormatFloat2(float(posicao.y() / g));
    return l;
}

QString DestinoArea(bool mestre, const QString &idPersonagem)
{
    if (mestre)
        return QStringLiteral("PDJ");
    const QString id = idPersonagem.trimmed();
    return id.isEmpty() ? QString() : QStringLiteral("-") + id;
}

int RadioAlcance(const QString &arma)
{
    const QString a = arma.trimmed();
    if (a == QLatin1String("4"))
        return 3;
    if (a == QLatin1String("5"))
        return 2;
    if (a == QLatin1String("3"))
        return 1;
    // A kind not listed above shows as normal, which ArmaAlcance stores as "1": a stored "2"
    // becomes "1" after a round trip.
    return 0;
}

QString ArmaAlcance(int radio)
{
    switch (radio) {
    case 3: return QStringLiteral("4");
    case 2: return QStringLiteral("5");
    case 1: return QStringLiteral("3");
    default: return QStringLiteral("1");
    }
}

QStringList DistanciasAlcance()
{
    return {QStringLiteral("1,5"), QStringLiteral("3"),  QStringLiteral("4,5"), QStringLiteral("5"),
            QStringLiteral("6"),   QStringLiteral("9"),  QStringLiteral("10"),  QStringLiteral("12"),
            QStringLiteral("15"),  QStringLiteral("18"), QStringLiteral("21"),  QStringLiteral("24"),
            QStringLiteral("30"),  QStringLiteral("33"), QStringLiteral("36"),  QStringLiteral("39"),
            QStringLiteral("45"),  QStringLiteral("60")};
}

}
