/*
 * Checks the arithmetic behind a shape's stat block with plain values and no database: ability
 * scores by method, base attack, challenge rating, hit points, movement and armour class. Score
 * arrays run Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma, and speed arrays
 * have fixed slots too, so a value's position is its meaning.
 */
#include "EstatisticasForma.h"

#include <gtest/gtest.h>

TEST(EstatisticasFormaCorpo, AtributosPorMetodo)
{
    const Formas::Atributos personagem{12, 14, 13, 16, 11, 9};
    // The mental scores of 1 expose a leak: each expected row below ends in the character's own
    // 16, 11, 9.
    const Formas::Atributos propostos{20, 10, 18, 1, 1, 1};
    // Bear 548 adds 16, 2 and 8 to the character's own scores (12 + 16 = 28), while the draconic
    // form adds 8, 0 and 2 to the proposed ones (20 + 8 = 28). For the irda, S adds (12 + 4 = 16),
    // N gives 0 and ignores the 9, and an empty flag keeps the character's 13 and ignores the 2.
    struct Caso {
        const char *nome;
        Formas::TMetodoForma m;
        Formas::Atributos esperado;
    } casos[] = {
        {"alter self", {QStringLiteral("Alterar-se"), {}, 0, {}, {}, false}, personagem},
        {"bear 548", {QStringLiteral("Forma de Urso"), {}, 548, {}, {}, false}, {28, 16, 21, 16, 11, 9}},
        {"bear 23", {QStringLiteral("Forma de Urso"), {}, 23, {}, {}, false}, {32, 16, 21, 16, 11, 9}},
        {"other bear", {QStringLiteral("Forma de Urso"), {}, 7, {}, {}, false}, {20, 10, 18, 16, 11, 9}},
        {"irda",
         {QStringLiteral("Alterar Forma (Irda)"), {}, 0, {QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("2")},
          {QStringLiteral("S"), QStringLiteral("N"), QString()}, false},
         {16, 0, 13, 16, 11, 9}},
        {"draconic", {QStringLiteral("Alterar Forma"), QStringLiteral("Metamorfose Dracônica"), 0, {}, {}, false},
         {28, 10, 20, 16, 11, 9}},
        {"template 61", {QStringLiteral("Licantropia"), {}, 0, {}, {}, true}, {18, 10, 18, 16, 11, 9}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Formas::AtributosPorMetodo(c.m, propostos, personagem), c.esperado) << c.nome;
    // Strength 26 ends at 18 just as 20 did for the template above, so the last field sets a
    // ceiling and does not subtract.
    Formas::TMetodoForma t{QStringLiteral("Forma Selvagem"), {}, 0, {}, {}, true};
    EXPECT_EQ(Formas::AtributosPorMetodo(t, {26, 10, 10, 0, 0, 0}, {10, 10, 10, 20, 10, 10})[0], 18);
}

TEST(EstatisticasFormaCorpo, BaseAtaqueENivelDeDesafio)
{
    // Type 15 counts three quarters (4 * 3 / 4 = 3), 20 the whole and 10 half; an empty type is
    // treated as 15.
    EXPECT_EQ(Formas::BaseAtaqueTipo(QStringLiteral("15"), 4), 3);
    EXPECT_EQ(Formas::BaseAtaqueTipo(QStringLiteral("20"), 4), 4);
    EXPECT_EQ(Formas::BaseAtaqueTipo(QStringLiteral("10"), 4), 2);
    EXPECT_EQ(Formas::BaseAtaqueTipo(QString(), 4), 3);
    // With an empty last argument, the third argument's excess over the second is added to the
    // first: 1 + (7 - 2) = 6. A number there is added instead: 1 + 2 = 3. An excess below zero
    // adds nothing, so 2 stays 2.
    EXPECT_DOUBLE_EQ(Formas::NivelDesafio(1, 2, 7, QString(), 0, QStringLiteral("2")), 3);
    EXPECT_DOUBLE_EQ(Formas::NivelDesafio(1, 2, 7, QString(), 0, QString()), 6);
    EXPECT_DOUBLE_EQ(Formas::NivelDesafio(2, 3, 7, QStringLiteral("11"), 1, QString()), 5);
    EXPECT_DOUBLE_EQ(Formas::NivelDesafio(2, 8, 7, QString(), 0, QString()), 2);
}

TEST(EstatisticasFormaPV, LicantropiaELinhaDeDadosDeVida)
{
    const Formas::TPVLicantropo l = Formas::PVLicantropo(30, 20, 5, 2, 5, 0, 1, 3);
    EXPECT_EQ(l.pvCon, 15);
    EXPECT_EQ(l.atual, 40);
    EXPECT_EQ(l.pvMax, 42);
    EXPECT_EQ(Formas::PVLicantropo(30, 20, 5, 0, 5, -1, 1, 3).pvMax, 35);
    EXPECT_EQ(Formas::LinhaDadosVida({{3, QStringLiteral("d8")}, {2, QStringLiteral("d10")}, {1, QString()}}, 5, 40),
              QStringLiteral("3d8, 2d10 +5 (40 PV)"));
    EXPECT_EQ(Formas::LinhaDadosVida({{1, QStringLiteral("d4")}}, -1, 3), QStringLiteral("1d4 -1 (3 PV)"));
}

TEST(EstatisticasFormaMovimento, EmVigorETexto)
{
    const Formas::Deslocamentos criatura{QStringLiteral("9"), QString(), QString(), QStringLiteral("12"), QStringLiteral("Bom"), QString()};
    const Formas::Deslocamentos segunda{QStringLiteral("12"), QString(), QStringLiteral("3"), QString(), QString(), QString()};
    // A slot left empty in one set is filled from the other. Speeds come out with two decimals and
    // a comma, while slot 4 is text and passes unchanged.
    const Formas::Deslocamentos v = Formas::EmVigor(criatura, segunda);
    EXPECT_EQ(v[0], QStringLiteral("12,00"));
    EXPECT_EQ(v[2], QStringLiteral("3,00"));
    EXPECT_EQ(v[4], QStringLiteral("Bom"));
    const Formas::Deslocamentos nada{};
    // One square is 1.5 m, so 12 m gives 8 squares.
    EXPECT_EQ(Formas::TextoMovimento(v, nada, QStringLiteral("Bom")),
              QStringLiteral("12 m (8 quadrados), escalar 3 m, Voo 12 m (Bom)"));
    // Swimming alone: no leading comma.
    const Formas::Deslocamentos nado{QString(), QStringLiteral("6"), QString(), QString(), QString(), QString()};
    EXPECT_EQ(Formas::TextoMovimento(nado, nada, QString()), QStringLiteral("natação 6 m"));
    // A conditional speed adds to the one in force.
    const Formas::Deslocamentos cond{QStringLiteral("3"), QString(), QString(), QString(), QString(), QString()};
    EXPECT_EQ(Formas::TextoMovimento(nado, cond, QString()), QStringLiteral("3 m (2 quadrados), natação 6 m"));
}

TEST(EstatisticasFormaCA, PartesPorTipoEArmaduraMantida)
{
    Formas::TEntradaCA e;
    e.acCa = -1;
    e.modDestreza = 4;
    e.armadura = true;
    e.caArmadura = 5;
    e.destrezaMaxima = 1;
    // The two flags say whether a bonus counts for touch and for flat-footed: natural armour 3 is
    // missing from touch, dodge 1 from flat-footed. Moral is 0 and so stays out of the text.
    e.bonus = {{QStringLiteral("Natural"), 3, false, true}, {QStringLiteral("Esquiva"), 1, true, false},
               {QStringLiteral("Moral"), 0, true, true}};
    const Formas::TClasseArmadura c = Formas::ClasseArmadura(e);
    EXPECT_EQ(c.modDestreza, 1);
    EXPECT_EQ(c.ca, 19);       // 10 - 1 + 1 + 5 + 3 + 1
    EXPECT_EQ(c.toque, 11);    // 10 - 1 + 1 + 1
    EXPECT_EQ(c.surpresa, 17); // 10 - 1 + 5 + 3
    EXPECT_EQ(c.texto, QStringLiteral("19 (+5 Armadura, +1 Destreza, -1 Tamanho, +3 Natural, +1 Esquiva), Toque 11, Surpresa 17"));
    // Without the armour the form's Dexterity counts whole; a negative one lowers flat-footed.
    e.armadura = false;
    EXPECT_EQ(Formas::ClasseArmadura(e).modDestreza, 4);
    e.modDestreza = -2;
    e.bonus.clear();
    // 10 - 1 - 2 makes 7; caArmadura still holds 5 but is ignored once armadura is false.
    EXPECT_EQ(Formas::ClasseArmadura(e).surpresa, 7);

    // The second argument governs AÇA_208 and the third AÇA_207: a wanted mark is added in front
    // if missing, an unwanted one is taken out, and MAG_3 stays.
    EXPECT_EQ(Formas::AtivosComMarcas(QStringLiteral("MAG_3"), false, true), QStringLiteral("AÇA_207,MAG_3"));
    EXPECT_EQ(Formas::AtivosComMarcas(QStringLiteral("AÇA_207,AÇA_208,MAG_3"), true, false),
              QStringLiteral("AÇA_208,MAG_3"));
}
