// The measuring tools as numbers: the template's size and place, its message, and the
// reach kinds and circles.
#include "FerramentasQuadro.h"
#include "MovimentoQuadro.h"

#include <gtest/gtest.h>

namespace {

// A cone and a line start at the caster's square: twice their length plus that square; a
// burst (circle, half circle) starts at a grid intersection: twice its radius.
TEST(FerramentasQuadro, TheTemplateIsTwiceItsSizeInSquaresPlusTheCastersSquareAndABurstTwiceItsRadius)
{
    const struct {
        int forma;
        const char *tamanho;
        double largura, altura;  // squares
    } casos[] = {
        {Ferramentas::Cone, "9", 13, 13},
        {Ferramentas::Circulo, "1,5", 2, 2},
        {Ferramentas::Circulo, "6", 8, 8},
        {Ferramentas::SemiCirculo, "36", 48, 48},
        {Ferramentas::Cone, "x", 5, 5},     // no number: 3 metres
        {Ferramentas::Circulo, "", 4, 4},
        {Ferramentas::Linha, "6", 9, 1},
        {Ferramentas::Linha, "4.5", 7, 1},
    };
    for (const auto &c : casos) {
        const QSizeF s = Ferramentas::TamanhoArea(c.forma, QString::fromLatin1(c.tamanho), 30);
        EXPECT_DOUBLE_EQ(s.width(), c.largura * 30) << c.tamanho;
        EXPECT_DOUBLE_EQ(s.height(), c.altura * 30) << c.tamanho;
    }
    const QStringList l = Ferramentas::TamanhosArea();
    ASSERT_EQ(l.size(), 24);
    EXPECT_EQ(l.first(), "1,5");
    EXPECT_EQ(l.at(5), "9");
    EXPECT_EQ(l.last(), "36");
    for (int f : {Ferramentas::Cone, Ferramentas::Linha})
        EXPECT_EQ(Ferramentas::RotuloTamanho(f), "Tamanho em metros");
    for (int f : {Ferramentas::Circulo, Ferramentas::SemiCirculo})
        EXPECT_EQ(Ferramentas::RotuloTamanho(f), "Tamanho Raio em Mt");
}

TEST(FerramentasQuadro, ATemplateIsLaidOnTheSelectedTokenWithTheGridOffsetsElseAtTheVisibleCentre)
{
    // A one-square token at (300, 150), a template of 13 squares of 30.
    const QRectF token(300, 150, 30, 30);
    EXPECT_EQ(Ferramentas::PosicaoArea(token, {390, 390}, "0", "0", {1366, 728}, {0, 32}), QPointF(120, -30));
    EXPECT_EQ(Ferramentas::PosicaoArea(token, {390, 390}, "7", "-4", {1366, 728}, {0, 32}), QPointF(127, -34));
    // Offsets that are no whole number count 0.
    EXPECT_EQ(Ferramentas::PosicaoArea(token, {390, 390}, "7,5", "x", {1366, 728}, {0, 32}), QPointF(120, -30));
    // A line of 6 m, 9 squares by 1: its middle on the token's centre, not 4 squares above.
    EXPECT_EQ(Ferramentas::PosicaoArea(token, {270, 30}, "0", "0", {1366, 728}, {0, 32}), QPointF(180, 150));
    // No token: the form's centre less the picture's place (panned 200 left, 100 up).
    EXPECT_EQ(Ferramentas::PosicaoArea(std::nullopt, {390, 390}, "7", "7", {1366, 728}, {-200, -100}), QPointF(883, 464));
}

TEST(FerramentasQuadro, ABurstsCentreGoesToTheNearestGridIntersection)
{
    const struct {
        QPointF ponto;
        const char *esquerda, *topo;
        QPointF intersecao;
    } casos[] = {
        {{315, 165}, "0", "0", {330, 180}},   // a square's centre: right and down
        {{301, 179}, "0", "0", {300, 180}},
        {{344, 151}, "0", "0", {330, 150}},
        {{315, 165}, "7", "-4", {307, 176}},  // the grid's offsets
        {{-14, -16}, "0", "0", {0, -30}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Ferramentas::Intersecao(c.ponto, 30, QString::fromLatin1(c.esquerda), QString::fromLatin1(c.topo)),
                  c.intersecao)
            << c.ponto.x() << "," << c.ponto.y();
    EXPECT_TRUE(Ferramentas::DeIntersecao(Ferramentas::Circulo));
    EXPECT_TRUE(Ferramentas::DeIntersecao(Ferramentas::SemiCirculo));
    EXPECT_FALSE(Ferramentas::DeIntersecao(Ferramentas::Cone));
    EXPECT_FALSE(Ferramentas::DeIntersecao(Ferramentas::Linha));
}

TEST(FerramentasQuadro, TheMessageCarriesTheTemplateInSquaresAndGoesToThePlayersOrToAllButTheSender)
{
    const QStringList c = Ferramentas::CamposArea(3, 0, QStringLiteral("6"), QStringLiteral("45"));
    EXPECT_EQ(Ferramentas::MensagemArea(c, {135, 60}, 30),
              (QStringList{"3", "0", "6", "45", "4,50", "2,00"}));
    EXPECT_EQ(Ferramentas::DestinoArea(true, QStringLiteral("12")), "PDJ");
    EXPECT_EQ(Ferramentas::DestinoArea(false, QStringLiteral(" 12 ")), "-12");
    EXPECT_EQ(Ferramentas::DestinoArea(false, QString()), "");
    EXPECT_DOUBLE_EQ(Ferramentas::RotacaoArea(QStringLiteral("12,5")), 12.5);
    EXPECT_DOUBLE_EQ(Ferramentas::RotacaoArea(QStringLiteral("x")), 0);
}

TEST(FerramentasQuadro, ReachKindsAndTheirCirclesAroundAOneSquareToken)
{
    const struct {
        const char *arma;
        int radio;
        const char *lista;
        double quadrados;
    } casos[] = {
        {"1", 0, "30", 3}, {"3", 1, "30", 5}, {"5", 2, "30", 7}, {"4", 3, "30", 41},
        {"4", 3, "x", 9},      // an increment that is no number: 6 metres
        {"x", 0, "30", 3},     // a kind that is no number counts 1
        {"", 0, "30", 3},
        {"2", 0, "30", 4},     // any other kind counts its number
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Ferramentas::RadioAlcance(QString::fromLatin1(c.arma)), c.radio) << c.arma;
        const QSizeF s = Movimento::Alcance(QString::fromLatin1(c.arma), QString::fromLatin1(c.lista), {30, 30}, 30);
        EXPECT_DOUBLE_EQ(s.width(), c.quadrados * 30) << c.arma << " " << c.lista;
    }
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Ferramentas::RadioAlcance(Ferramentas::ArmaAlcance(r)), r);
    EXPECT_EQ(Ferramentas::ArmaAlcance(0), "1");
    EXPECT_EQ(Ferramentas::DistanciasAlcance().size(), 18);
}

}
