// The board's lighting without a window: the scene keys to the panel's rows and back,
// fixed lights by their own keys whatever the tokens, the hole a light or a vision cuts,
// and whose vision a viewer uses.
#include "LuzesQuadro.h"

#include <gtest/gtest.h>

TEST(LuzesQuadro, CodecDasChavesDaCena)
{
    EXPECT_EQ(Luzes::Entrada("PDJ_12", {"6", "1", "18", "0"}).toStdString(), "<PDJ_12>6|1|18|0|</PDJ_12>");
    const QVector<Luzes::TTokenLuz> dois = {{"PDJ_12", "Ayla"}, {"CRI_3", "Orc"}};
    // Two tokens, one fixed light of 9 m without fade at (4, 7).
    QVector<Luzes::TLinhaLuz> l = Luzes::Linhas(dois, "<PDJ_12>6|1|18|0|</PDJ_12>", "1<LUZ_2>9|0|4|7|</LUZ_2>");
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].raio.toStdString(), "6");
    EXPECT_EQ(l[0].escuro.toStdString(), "18");
    EXPECT_EQ(l[1].raio.toStdString(), "");
    EXPECT_TRUE(l[2].Fixa());
    EXPECT_EQ(l[2].nome.toStdString(), "Ponto de Luz 2");
    EXPECT_EQ(l[2].x.toStdString(), "4");
    EXPECT_EQ(l[2].y.toStdString(), "7");
    const Luzes::TTextos t = Luzes::Textos(l);
    EXPECT_EQ(t.fixos.toStdString(), "1<LUZ_2>9|0|4|7|</LUZ_2>");
    EXPECT_EQ(t.tokens.toStdString(), "<PDJ_12>6|1|18|0|</PDJ_12><CRI_3>||||</CRI_3>");
    // Saved twice without changes: the same texts.
    const Luzes::TTextos t2 = Luzes::Textos(Luzes::Linhas(dois, t.tokens, t.fixos));
    EXPECT_EQ(t2.tokens, t.tokens);
    EXPECT_EQ(t2.fixos, t.fixos);
    // Two tokens and no light: FIXOS "0".
    EXPECT_EQ(Luzes::Textos(Luzes::Linhas(dois, {}, {})).fixos.toStdString(), "0");
    // Reloaded with three tokens, the light keeps its key and square, after the token rows;
    // a new light takes the next unused key.
    const QVector<Luzes::TTokenLuz> tres = {{"PDJ_12", "Ayla"}, {"CRI_3", "Orc"}, {"CRI_4", "Lobo"}};
    l = Luzes::Linhas(tres, t.tokens, t.fixos);
    ASSERT_EQ(l.size(), 4);
    EXPECT_FALSE(l[2].Fixa());
    EXPECT_EQ(l[3].chave.toStdString(), "LUZ_2");
    EXPECT_EQ(l[3].x.toStdString(), "4");
    EXPECT_EQ(Luzes::ProximaChave(l), 4);
    // A deleted token's tombstone gets no row.
    l = Luzes::Linhas({{"PDJ_12", "Ayla"}, {"4p494d0_7", "4p494d0"}}, t.tokens, t.fixos);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[1].chave.toStdString(), "LUZ_2");
    // A count that disagrees with the entries reads every entry; deleting one drops it.
    l = Luzes::Linhas(dois, {}, "1<LUZ_9>3|1|1|1|</LUZ_9><LUZ_2>9|0|4|7|</LUZ_2>");
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[2].chave.toStdString(), "LUZ_2");
    EXPECT_EQ(l[3].chave.toStdString(), "LUZ_9");
    EXPECT_EQ(Luzes::ProximaChave(l), 10);
    l.remove(2);
    EXPECT_EQ(Luzes::Textos(l).fixos.toStdString(), "1<LUZ_9>3|1|1|1|</LUZ_9>");
}

TEST(LuzesQuadro, BuracosPorLuzEVisao)
{
    struct Caso {
        double raio;
        bool esm;
        double escuro;
        bool pen;
        bool existe;
        double r, rim;
    };
    const Caso casos[] = {
        {6, true, 0, false, true, 120, 60},     // a fixed light of 6 m with fade
        {6, false, 0, false, true, 120, 0},
        {6, true, 18, false, true, 360, 240},   // darkvision past the light
        {9, true, 6, false, true, 180, -60},    // darkvision short of it: the default rim
        // Low-light vision: twice the light the token carries, the doubled part dim; beyond
        // it only when darkvision reaches further; in the dark, nothing.
        {3, false, 0, true, true, 120, 60},
        {6, true, 0, true, true, 240, 120},
        {6, true, 18, true, true, 360, 240},
        {9, true, 6, true, true, 360, 180},
        {0, false, 0, true, false, 0, 0},
        {0, true, 0, false, false, 0, 0},
    };
    for (const Caso &k : casos) {
        const Luzes::THole h = Luzes::Hole(k.raio, k.esm, k.escuro, k.pen, 30);
        EXPECT_EQ(h.existe, k.existe) << k.raio;
        EXPECT_DOUBLE_EQ(h.raio, k.r) << k.raio << "/" << k.escuro;
        EXPECT_DOUBLE_EQ(h.rim, k.rim) << k.raio << "/" << k.escuro;
    }
    EXPECT_DOUBLE_EQ(Luzes::Metros("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(Luzes::Metros("x"), 0);
}

TEST(LuzesQuadro, QuemUsaAVisaoDoToken)
{
    struct Caso {
        bool mestre;
        const char *id, *visivel, *dono, *controle;
        bool usa;
    };
    const Caso casos[] = {
        {true, "", "N", "", "", true},         {false, "12", "S", "", "12,15", true},
        {false, "15", "S", "", "12,15", true}, {false, "15", "S", "", "12.15", true},
        {false, "7", "S", "7", "", true},      {false, "12", "N", "", "12,15", false},
        {false, "3", "S", "7", "12,15", false}, {false, "", "S", "", "", false},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(Luzes::UsaVisao(k.mestre, k.id, k.visivel, k.dono, k.controle), k.usa) << k.id << " " << k.controle;
}
