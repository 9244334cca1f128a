// The master's handles as numbers: the alignment frame's zones and resizing, its size
// from the grid field, the text editor's place and a stored text row.
#include "AlcasQuadro.h"

#include <gtest/gtest.h>

namespace {

TEST(AlcasQuadro, TheFramesZonesAndItsResizing)
{
    const QSizeF s(700, 700);
    // On a side of 700 the edge band begins just past 690: 691 is inside it and 690 is not. A
    // point in both bands names the corner, and a point in neither gives an empty string.
    const struct {
        QPointF p;
        const char *zona;
    } zonas[] = {{{695, 698}, "BR"}, {{691, 691}, "BR"}, {{300, 695}, "B"}, {{695, 300}, "R"},
                 {{690, 690}, ""},   {{10, 10}, ""},     {{350, 350}, ""}};
    for (const auto &z : zonas)
        EXPECT_EQ(Alcas::Zona(s, z.p), QString::fromLatin1(z.zona)) << z.p.x() << "," << z.p.y();

    const QPointF de(100, 100), ate(130, 150);
    // The drag is (+30, +50) and a zone takes just its own axis: BR gives 730 by 750, B leaves the
    // width alone and R the height.
    EXPECT_EQ(Alcas::Redimensiona(QStringLiteral("BR"), s, de, ate), QSizeF(730, 750));
    EXPECT_EQ(Alcas::Redimensiona(QStringLiteral("B"), s, de, ate), QSizeF(700, 750));
    EXPECT_EQ(Alcas::Redimensiona(QStringLiteral("R"), s, de, ate), QSizeF(730, 700));
    EXPECT_EQ(Alcas::Redimensiona(QString(), s, de, ate), s);
    // A drag of -1000 would take both sides to -300, so each is held at 1.
    EXPECT_EQ(Alcas::Redimensiona(QStringLiteral("BR"), s, de, QPointF(-900, -900)), QSizeF(1, 1));
}

TEST(AlcasQuadro, TheFrameIsTenSquaresOfTheGridField)
{
    EXPECT_EQ(Alcas::LadoAjuste(QStringLiteral("70")), 700);
    EXPECT_EQ(Alcas::LadoAjuste(QStringLiteral(" 45 ")), 450);
    // Text that is no number counts as a grid of 10, hence ten squares of 10.
    EXPECT_EQ(Alcas::LadoAjuste(QStringLiteral("x")), 100);
    EXPECT_EQ(Alcas::LadoAjuste(QString()), 100);
}

TEST(AlcasQuadro, TheTextEditorOpensAboveOrBelowAndInsideTheMap)
{
    // The first choice is 56 above the text's top, 200 - 56 = 144. A top of 61 gives 5 and still
    // fits, while 60 gives 4 and sends the editor below, to 60 + 30 = 90.
    EXPECT_EQ(Alcas::PosicaoEditor(QRectF(100, 200, 80, 30), 2000), QPointF(100, 144));
    EXPECT_EQ(Alcas::PosicaoEditor(QRectF(100, 60, 80, 30), 2000), QPointF(100, 90));
    EXPECT_EQ(Alcas::PosicaoEditor(QRectF(100, 61, 80, 30), 2000), QPointF(100, 5));
    // The right limit is 2000 - 320 = 1680, so an x of 1900 is pulled back to it.
    EXPECT_EQ(Alcas::PosicaoEditor(QRectF(1900, 200, 80, 30), 2000), QPointF(1680, 144));
}

TEST(AlcasQuadro, AStoredTextRow)
{
    const Alcas::TTexto t = Alcas::LeTexto(QStringLiteral("|120|45,5|40|255|0|10|200|15|<b>x</b>|"));
    ASSERT_TRUE(t.valido);
    EXPECT_DOUBLE_EQ(t.x, 120);
    EXPECT_DOUBLE_EQ(t.y, 45.5);
    EXPECT_EQ(t.tamanho, 40);
    EXPECT_EQ(t.cor, QColor(255, 0, 10, 200));
    EXPECT_DOUBLE_EQ(t.rotacao, 15);
    EXPECT_EQ(t.texto, QStringLiteral("<b>x</b>"));
    // The text is the ninth and last field, so a separator inside it stays part of the text.
    EXPECT_EQ(Alcas::LeTexto(QStringLiteral("|1|2|30|0|0|0|255|0|a|b|")).texto, QStringLiteral("a|b"));
    EXPECT_FALSE(Alcas::LeTexto(QStringLiteral("|1|2|")).valido);
    EXPECT_FALSE(Alcas::LeTexto(QString()).valido);
}

}
