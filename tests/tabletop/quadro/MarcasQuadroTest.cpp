// The board's marks as numbers and texts: presence, group lists, the area template, the
// view centred on a token, the roll log for each viewer, what clearing a scene erases.
#include "MarcasQuadro.h"

#include <gtest/gtest.h>

namespace {

TEST(MarcasQuadro, PresenceStatusReadsAnythingButANumberAsAway)
{
    const struct {
        const char *texto;
        int status;
    } casos[] = {{"0", 0}, {"1", 1}, {"2", 2}, {" 2 ", 2}, {"x", 0}, {"", 0}, {"2a", 0}, {"1,5", 0}};
    for (const auto &c : casos)
        EXPECT_EQ(Marcas::Presenca(QString::fromLatin1(c.texto)), c.status) << c.texto;
}

TEST(MarcasQuadro, AGroupListKeepsEveryTokenItNamesTheLastIncluded)
{
    EXPECT_EQ(Marcas::IndicesGrupo(QStringLiteral("0,2,4"), 5), (QVector<int>{0, 2, 4}));
    EXPECT_EQ(Marcas::IndicesGrupo(QStringLiteral("3,x,,-1,5,1"), 5), (QVector<int>{3, 1}));
    EXPECT_TRUE(Marcas::IndicesGrupo(QString(), 5).isEmpty());
    EXPECT_TRUE(Marcas::IndicesGrupo(QStringLiteral("0"), 0).isEmpty());
}

TEST(MarcasQuadro, TheAreaTemplateMessage)
{
    const Marcas::TArea off = Marcas::LeArea(QStringLiteral("OFF|"));
    EXPECT_TRUE(off.desliga);
    EXPECT_FALSE(Marcas::LeArea(QStringLiteral("OFF")).desliga);

    const Marcas::TArea a = Marcas::LeArea(QStringLiteral("1|0|9|45|3,5|2.25|"));
    EXPECT_FALSE(a.desliga);
    EXPECT_EQ(a.forma, 1);
    EXPECT_EQ(a.elemento, 0);
    EXPECT_EQ(a.tamanho, 9);
    EXPECT_DOUBLE_EQ(a.angulo, 45);
    EXPECT_DOUBLE_EQ(a.x, 3.5);
    EXPECT_DOUBLE_EQ(a.y, 2.25);
    // A burst of 9 m is 6 squares each way from its intersection: 12 squares; a cone of 9 m
    // 6 squares each way plus the caster's square: 13.
    EXPECT_DOUBLE_EQ(a.Lado(30), 12 * 30);
    EXPECT_DOUBLE_EQ(a.Altura(30, 1), 12 * 30);
    EXPECT_DOUBLE_EQ(Marcas::LeArea(QStringLiteral("0|0|9|45|3,5|2.25|")).Lado(30), 13 * 30);
    EXPECT_DOUBLE_EQ(Marcas::LeArea(QStringLiteral("3|0|9|45|3,5|2.25|")).Altura(30, 3), 30);

    // Unreadable fields take -1: no picture, a third of a square.
    const Marcas::TArea b = Marcas::LeArea(QStringLiteral("x||y|z|w|"));
    EXPECT_EQ(b.forma, -1);
    EXPECT_EQ(b.elemento, -1);
    EXPECT_EQ(b.tamanho, -1);
    EXPECT_DOUBLE_EQ(b.angulo, -1);
    EXPECT_DOUBLE_EQ(b.x, -1);
    EXPECT_DOUBLE_EQ(b.Lado(30), 10);
    // The panel's sizes run by 1,5 metres: "4,5" is 3 squares each way, 7 across.
    EXPECT_DOUBLE_EQ(Marcas::LeArea(QStringLiteral("0|0|4,5|0|1|1|")).Lado(30), 7 * 30);

    const struct {
        int forma, elemento;
        const char *nome;
    } imagens[] = {{0, 0, "ImgCoFo"}, {1, 1, "ImgCiGe"}, {2, 3, "ImgScRa"}, {3, 4, "ImgQdVz"}, {-1, 0, ""},
                   {0, -1, ""}, {4, 0, ""}, {0, 5, ""}};
    for (const auto &i : imagens)
        EXPECT_EQ(Marcas::ImagemArea(i.forma, i.elemento), QString::fromLatin1(i.nome)) << i.forma << i.elemento;
}

TEST(MarcasQuadro, CentringWithAndWithoutTheLimit)
{
    const QSizeF janela(1000, 600), mapa(3000, 2000);
    const double barra = 40;
    const struct {
        const char *caso;
        bool limite;
        QPointF token, mapa;
    } casos[] = {
        {"in the middle", true, {1500, 1000}, {-1000, -700}},
        {"near the top-left corner: the map's corner stays at the window's", true, {50, 40}, {0, 0}},
        {"near the bottom-right corner: the map's edge meets the window's", true, {2990, 1990}, {-2000, -1400}},
        {"without the limit, the top-left corner", false, {50, 40}, {450, 260}},
        {"without the limit, the bottom-right corner", false, {2990, 1990}, {-2490, -1690}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Marcas::Centro(c.limite, janela, mapa, c.token, barra), c.mapa) << c.caso;
    // A map smaller than the window: at the left, under the bar.
    EXPECT_EQ(Marcas::Centro(true, janela, QSizeF(400, 300), QPointF(10, 10), barra), QPointF(0, barra));
}

TEST(MarcasQuadro, EachViewerReadsHisPartsOfTheLog)
{
    const QString log = QStringLiteral("comum 1\n<MST>do mestre</MST>\ncomum 2\n<PDJ>dos jogadores</PDJ>");
    EXPECT_EQ(Marcas::FiltraLog(log, true), QStringLiteral("comum 1\n\ncomum 2\ndos jogadores"));
    EXPECT_EQ(Marcas::FiltraLog(log, false), QStringLiteral("comum 1\ndo mestre\ncomum 2\n"));

    const struct {
        const char *log, *jogador, *mestre;
    } casos[] = {
        // An unclosed part of the master's hides the rest from the players; the master's
        // board shows an unclosed players' tag as it is.
        {"a<MST>b", "a", "ab"},
        {"a<PDJ>b", "ab", "a<PDJ>b"},
        {"a</MST>b<MST>c</MST>d", "a</MST>bd", "abcd"},
        {"<PDJ>x</PDJ><PDJ>y</PDJ>z", "xyz", "z"},
        {"", "", ""},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Marcas::FiltraLog(QString::fromLatin1(c.log), true), QString::fromLatin1(c.jogador)) << c.log;
        EXPECT_EQ(Marcas::FiltraLog(QString::fromLatin1(c.log), false), QString::fromLatin1(c.mestre)) << c.log;
    }

    // Only the first 10,000 characters: a part of the master's cut there stays hidden.
    const QString longo = QString(9995, QLatin1Char('a')) + QStringLiteral("<MST>segredo</MST>b");
    EXPECT_EQ(Marcas::FiltraLog(longo, true), QString(9995, QLatin1Char('a')));
    EXPECT_EQ(Marcas::FiltraLog(longo, false).size(), 10000 - 5);
}

TEST(MarcasQuadro, ClearingASceneNamesItsSevenLayersAndOnlyTheFreeTokens)
{
    EXPECT_EQ(Marcas::SecoesCena(QStringLiteral("Cena2")),
              (QStringList{"TextosCena2", "FogCena2", "FOpenCena2", "EvenCena2", "ParedesCena2", "ImagensCena2",
                           "LuzesCena2"}));
    const QStringList sql = Marcas::ApagaAvulsos(42);
    ASSERT_EQ(sql.size(), 3);
    for (const QString &s : sql)
        EXPECT_TRUE(s.startsWith(QStringLiteral("delete from campanha.tokens where ID_CMP = 42 and "))) << s.toStdString();
    // A prefix, never a LIKE whose "_" matches any character.
    EXPECT_TRUE(sql[0].endsWith(QStringLiteral("LEFT(TPINI, 7) = 'Avulso_'")));
    EXPECT_FALSE(sql.join(QLatin1Char(' ')).contains(QStringLiteral("like"), Qt::CaseInsensitive));
}

}
