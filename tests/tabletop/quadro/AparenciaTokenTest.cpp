// How a token looks: abbreviations, kind colours, diameter and border, the life bar,
// the parking place, label styles and what a player sees.
#include "AparenciaToken.h"

#include <gtest/gtest.h>

namespace {

TEST(AparenciaToken, Abbreviations)
{
    // Two words give their initials. A longer single name gives its first letter and the next
    // consonant, as Aeon gives An and Goblin gives Gb, while names of up to three letters give
    // their first two characters and numbers pass unchanged. The table is read as UTF-8 because
    // the accented capital takes two bytes there.
    const struct {
        const char *nome, *esperado;
    } casos[] = {{"12", "12"}, {"Al", "Al"}, {"Orc", "Or"}, {"Aeon", "An"}, {"Goblin", "Gb"},
                 {"Orc Chefe", "OC"}, {"Aeo", "Ae"}, {"Ébano", "Éb"}, {"0", "0"}, {"-3", "-3"}};
    for (const auto &c : casos)
        EXPECT_EQ(AparenciaToken::Abreviatura(QString::fromUtf8(c.nome)), QString::fromUtf8(c.esperado)) << c.nome;
}

TEST(AparenciaToken, KindNumbersChooseColoursAndTheThirteenthIsGainsboroAndRed)
{
    QStringList especies;
    // A player's character has no kind number, and asking for one must leave the list of kinds
    // empty, or the first creature would not get 0.
    EXPECT_EQ(AparenciaToken::NumeroEspecie(especies, QStringLiteral("PDJ"), QStringLiteral("7")), -1);
    EXPECT_TRUE(especies.isEmpty());
    // A creature's number is the order in which its id was first seen. Asking again for 40 finds
    // the old entry and adds none, so its colour stays the same while the list lives.
    EXPECT_EQ(AparenciaToken::NumeroEspecie(especies, QStringLiteral("CRI"), QStringLiteral("40")), 0);
    EXPECT_EQ(AparenciaToken::NumeroEspecie(especies, QStringLiteral("CRI"), QStringLiteral("41")), 1);
    EXPECT_EQ(AparenciaToken::NumeroEspecie(especies, QStringLiteral("CRI"), QStringLiteral("40")), 0);
    // With 0 and 1 taken, the ids 102 to 112 fill the numbers 2 to 12, which makes thirteen kinds.
    for (int i = 2; i < 13; ++i)
        EXPECT_EQ(AparenciaToken::NumeroEspecie(especies, QStringLiteral("CRI"), QString::number(100 + i)), i);
    const auto treze = AparenciaToken::Cores(QStringLiteral("CRI"), 12);
    EXPECT_EQ(treze.preenchimento, QColor(0xDC, 0xDC, 0xDC));
    EXPECT_EQ(treze.borda, QColor(Qt::red));
    // A number far past the thirteenth kind still gets the red border, so the list of kinds may
    // grow beyond the colours.
    EXPECT_EQ(AparenciaToken::Cores(QStringLiteral("CRI"), 40).borda, QColor(Qt::red));
    EXPECT_EQ(AparenciaToken::Cores(QStringLiteral("PDJ"), -1).preenchimento, QColor(Qt::cyan));
    EXPECT_EQ(AparenciaToken::Cores(QStringLiteral("PDJ"), -1).borda, QColor(0x7F, 0xFF, 0x00));
    EXPECT_EQ(AparenciaToken::Cores(QStringLiteral("ALI"), -1).borda, QColor(0x5F, 0x9E, 0xA0));
    EXPECT_EQ(AparenciaToken::Cores(QStringLiteral("CRI"), 0).preenchimento, QColor(0xFF, 0xA5, 0x00));
    EXPECT_FALSE(AparenciaToken::Cores(QStringLiteral("CRI"), 0).rotuloBranco);
    EXPECT_TRUE(AparenciaToken::Cores(QStringLiteral("CRI"), 1).rotuloBranco);
}

TEST(AparenciaToken, DiametersBordersAndLabelStyles)
{
    // The diameter is the space divided by 1.5, times the grid of 30 and the percentage: 3 gives 2
    // squares, 60, and half of that at 50. A space of 0,1 would give 2 and is raised to a quarter
    // square, 7.5. Unreadable texts count as one square at 100 per cent.
    const struct {
        const char *espaco, *proporcao;
        double d;
        const char *estilo;
    } casos[] = {{"0,75", "100", 15, "LbTk15B"}, {"0,1", "100", 7.5, "LbTk15B"}, {"3", "100", 60, "LbTk30B"},
                 {"3", "50", 30, "LbTk15B"},     {"0,75", "50", 7.5, "LbTk15B"}, {"x", "y", 30, "LbTk15B"},
                 {"6", "100", 120, "LbTk40B"}};
    for (const auto &c : casos) {
        const double d = AparenciaToken::Diametro(QString::fromLatin1(c.espaco), 30, QString::fromLatin1(c.proporcao));
        EXPECT_DOUBLE_EQ(d, c.d) << c.espaco << " " << c.proporcao;
        // The number in the style is half the diameter held between 15 and 40: 60 gives 30, 7.5 is
        // raised to 15 and 120 is cut to 40.
        EXPECT_EQ(AparenciaToken::EstiloRotulo(d, false), QLatin1String(c.estilo)) << c.espaco;
    }
    // A grid of 0 falls back to 30 and an empty proportion to 100.
    EXPECT_DOUBLE_EQ(AparenciaToken::Diametro(QStringLiteral("1,5"), 0, QString()), 30);
    // The border is a tenth of the diameter, rounded and at least 1: 26 gives 2.6 and so 3, while
    // 4 gives 0.4 and is raised to 1.
    EXPECT_EQ(AparenciaToken::Borda(26), 3);
    EXPECT_EQ(AparenciaToken::Borda(4), 1);
    EXPECT_EQ(AparenciaToken::Borda(25), 2);  // halves to even
    EXPECT_EQ(AparenciaToken::Borda(35), 4);
    EXPECT_EQ(AparenciaToken::EstiloRotulo(70, true), QStringLiteral("LbTk35W"));
}

TEST(AparenciaToken, LifeBarHeightWidthAndColour)
{
    // The height is a fifth of the diameter held between 6 and 12: 40 gives 8, 20 would give 4 and
    // 100 would give 20.
    EXPECT_DOUBLE_EQ(AparenciaToken::AlturaBarra(100), 12);
    EXPECT_DOUBLE_EQ(AparenciaToken::AlturaBarra(20), 6);
    EXPECT_DOUBLE_EQ(AparenciaToken::AlturaBarra(40), 8);
    // The percentage is held between 0 and 100, so 12/10 is full and -3/20 is empty. A text
    // without a maximum, a maximum of 0 and unreadable numbers come out as 0 and red.
    const struct {
        const char *pv;
        int p;
        QRgb cor;
    } casos[] = {{"10/10", 100, 0xFF00FF00}, {"5/10", 50, 0xFFFFA500}, {"1/10", 10, 0xFFFF0000},
                 {"12/10", 100, 0xFF00FF00}, {"7", 0, 0xFFFF0000},  {"25/20", 100, 0xFF00FF00},
                 {"5/20", 25, 0xFFFF4500},   {"-3/20", 0, 0xFFFF0000}, {"0/0", 0, 0xFFFF0000},
                 {"0/20", 0, 0xFFFF0000},    {"x/y", 0, 0xFFFF0000},  {"", 0, 0xFFFF0000},
                 {"16/20", 80, 0xFFADFF2F},  {"12/20", 60, 0xFFFFFF00}, {"3/-5", 100, 0xFF00FF00}};
    for (const auto &c : casos) {
        const auto b = AparenciaToken::Barra(QString::fromLatin1(c.pv), 50);
        EXPECT_EQ(b.percentual, c.p) << c.pv;
        // The factor 50.0 keeps the division in floating point: 25 per cent of 50 is 12.5, which
        // whole numbers would cut to 12.
        EXPECT_DOUBLE_EQ(b.largura, 50.0 * c.p / 100) << c.pv;
        EXPECT_EQ(b.cor.rgba(), c.cor) << c.pv;
    }
}

TEST(AparenciaToken, ParkingAndVisibility)
{
    // The column starts at the map's width in squares, rounded up, so 300 gives 10 and 301 gives
    // 11. Five tokens fill a row and the rows start at 2: token 9 is at column 0 + 4 and row 2 +
    // 1.
    EXPECT_EQ(AparenciaToken::Estacionamento(5, 300, 30), QPoint(10, 3));
    EXPECT_EQ(AparenciaToken::Estacionamento(0, 301, 30), QPoint(11, 2));
    EXPECT_EQ(AparenciaToken::Estacionamento(9, 0, 30), QPoint(4, 3));

    EXPECT_DOUBLE_EQ(AparenciaToken::OpacidadeMestre(QStringLiteral("N"), false), 0.4);
    EXPECT_DOUBLE_EQ(AparenciaToken::OpacidadeMestre(QStringLiteral("N"), true), 0.2);
    EXPECT_DOUBLE_EQ(AparenciaToken::OpacidadeMestre(QStringLiteral("S"), true), 1);
    // The list's ids are split at a comma or a dot, blanks are dropped and whole ids are compared,
    // so 112 does not open 12. A player sees his own character even when it is hidden, but an
    // empty id must not match the bare prefix.
    const struct {
        const char *visivel, *tpini, *id;
        bool ve;
    } casos[] = {{"S", "CRI_1", "7", true},     {"N", "CRI_1", "7", false},  {"N", "PDJ_7", "7", true},
                 {"N", "PDJ_71", "7", false},   {"12,15", "X", "15", true},  {"12.15", "X", "15", true},
                 {"12.15", "X", "1", false},    {"12, 15", "X", "12", true}, {"112.15", "X", "12", false},
                 {"N", "PDJ_", "", false}};
    for (const auto &c : casos)
        EXPECT_EQ(AparenciaToken::VisivelJogador(QString::fromLatin1(c.visivel), QString::fromLatin1(c.tpini),
                                                 QString::fromLatin1(c.id)),
                  c.ve)
            << c.visivel << " " << c.tpini << " " << c.id;
}

TEST(AparenciaToken, PictureChoiceInFivePasses)
{
    using namespace Qt::StringLiterals;
    using L = AparenciaToken::TEscolhaImagem;
    // The second field is compared with the token's own id, the third with the model, where 0
    // stands for none, and the fourth with the master's id.
    const L estaComModelo{u"a"_s, u"7"_s, u"3"_s, u"50"_s}, estaSem{u"b"_s, u"7"_s, u"0"_s, u"50"_s},
        mestreModelo{u"c"_s, u"8"_s, u"3"_s, u"1"_s},
        mestreSem{u"d"_s, u"8"_s, u"0"_s, u"1"_s}, outro{u"e"_s, u"9"_s, u"0"_s, u"99"_s};
    // Each case drops the best row of the one before, so the next pass has to answer: own with
    // model, own without, the master's with model, the master's without, then the rest. The better
    // rows stand last, or first in the fifth case, so their place in the list does not explain the
    // choice.
    const struct {
        QList<L> linhas;
        const char *esperado;
    } casos[] = {
        {{outro, mestreSem, mestreModelo, estaSem, estaComModelo}, "a"},
        {{outro, mestreSem, mestreModelo, estaSem}, "b"},
        {{outro, mestreSem, mestreModelo}, "c"},
        {{outro, mestreSem}, "d"},
        {{mestreSem, outro}, "d"},
        {{outro, L{u"f"_s, u"10"_s, u"0"_s, u"98"_s}}, "f"},
        {{}, ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(AparenciaToken::EscolheImagem(c.linhas, QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("1")),
                  QLatin1String(c.esperado))
            << c.esperado;
}

}
