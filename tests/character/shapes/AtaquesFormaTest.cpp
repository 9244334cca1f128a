/*
 * Checks the Formas functions that rework a character's combat numbers when its body changes:
 * manoeuvre sums, weapons kept in the new shape, natural attacks and special attacks. The
 * functions get plain values and return a number or a finished text, so there is no fixture,
 * server or shared state, and the tests can run in any order. Most cases pin down rounding toward
 * zero, the sign written in front of a bonus, and talent lists matched by whole ids.
 */
#include "AtaquesForma.h"

#include <gtest/gtest.h>

TEST(AtaquesFormaManobras, EstabilidadeSoNoAtropeladoEncontraoEImobilizado)
{
    // Q and R give 4 even without a race name. With S the name decides: "Anão da Montanha" gives 4
    // and "Humano" 0.
    EXPECT_EQ(Formas::Estabilidade(QString(), QStringLiteral("Q")), 4);
    EXPECT_EQ(Formas::Estabilidade(QString(), QStringLiteral("R")), 4);
    EXPECT_EQ(Formas::Estabilidade(QStringLiteral("Anão da Montanha"), QStringLiteral("S")), 4);
    EXPECT_EQ(Formas::Estabilidade(QStringLiteral("Humano"), QStringLiteral("S")), 0);

    // Base attack 3, Strength +2, a Large size row (AGARRAR 4, ATROPELAR 4), no kept sums.
    EXPECT_EQ(Formas::TextoManobras(3, 2, 4, 4, 0, {}),
              QStringLiteral("Agarrar/Agarrado: +9, Atropelado: +4, Desarme: +4, Encontrão: +6, Imobilizado: +4, Separar: +4"));
    // Stability 4 is added to three entries only: Atropelado 4 to 8, Encontrão 6 to 10 and
    // Imobilizado 4 to 8.
    EXPECT_EQ(Formas::TextoManobras(3, 2, 4, 4, 4, {}),
              QStringLiteral("Agarrar/Agarrado: +9, Atropelado: +8, Desarme: +4, Encontrão: +10, Imobilizado: +8, Separar: +4"));
    // Each kept sum reaches its own manoeuvre only; a small body goes negative without "+".
    const Formas::TSomasManobras s{1, 2, 3, 4, 5, 6};
    // Agarrar is 0 - 1 - 4 + 1 = -4 and Encontrão -1 - 4 + 4 = -1. The other four take size and
    // their own sum, without Strength: Desarme is -4 + 3 = -1, Separar -4 + 6 = +2.
    EXPECT_EQ(Formas::TextoManobras(0, -1, -4, -4, 0, s),
              QStringLiteral("Agarrar/Agarrado: -4, Atropelado: -2, Desarme: -1, Encontrão: -1, Imobilizado: +1, Separar: +2"));
}

TEST(AtaquesFormaArmas, TrocaOTermoDeHabilidadeLinhaALinha)
{
    // Str, Dex, Con, Int, Wis, Cha.
    const std::array<int, 6> p{3, 1, 0, 0, 2, 0};
    // p holds the modifiers before the change and f those after it. The old term is taken out of
    // the bonus and the new one put in: Strength gives 10 - 3 + 5 = 12, Dexterity 10 - 1 + 4 = 13.
    const std::array<int, 6> f{5, 4, 2, 0, 2, 0};
    struct Caso {
        const char *nome, *base, *categoria, *similar, *talentos;
        int esperado;
    };
    // Where a talent allows the better of two abilities, the better one is chosen separately on
    // each side. For 56 that is Wisdom 2 before and Dexterity 4 after, so 10 - 2 + 4 = 12.
    const Caso casos[] = {
        {"sling with 56: max(Wis,Dex) 2 -> 4", "AD", "", "", "56", 12},
        {"ranged with 60: max(Str,Dex) 3 -> 5", "AA", "", "", "60", 12},
        {"756 on any weapon: max(Str,Dex) 3 -> 5", "CC", "", "", "756", 12},
        {"ranged: Dexterity 1 -> 4", "AA", "", "", "", 13},
        {"thrown-Dex: Dexterity", "TD", "", "", "", 13},
        {"finesse light 207: max(Str,Dex) 3 -> 5", "CC", "Leve", "", "207", 12},
        {"finesse sabre 207", "TQ", "Média", "Sabre", "207", 12},
        {"207 on a heavy weapon: Strength", "CC", "Pesada", "", "207", 12},
        {"melee: Strength 3 -> 5", "CC", "Leve", "", "", 12},
        {"56 needs AD: AA with 56 is Dexterity", "AA", "", "", "56", 13},
        {"other base: nothing", "XX", "", "", "", 10},
        {"1756 is not 756", "XX", "", "", "1756", 10},
    };
    for (const Caso &c : casos) {
        // The category is read as UTF-8 because "Média" has an accent that a Latin-1 reading would
        // garble; the other fields are plain ASCII.
        const Formas::TArmaMantida a{QLatin1String(c.base), QString::fromUtf8(c.categoria), QLatin1String(c.similar), {}};
        EXPECT_EQ(Formas::AtaqueArmaMantida(10, a, QLatin1String(c.talentos), p, f), c.esperado) << c.nome;
    }
}

TEST(AtaquesFormaArmas, DanoEAtaquesIterativos)
{
    // Two hands: 6 - trunc(4,5) + trunc(7,5) = 6 - 4 + 7.
    EXPECT_EQ(Formas::DanoArmaMantida(6, 3, 5, true), 9);
    // One hand swaps the whole modifier: 6 - 3 + 5.
    EXPECT_EQ(Formas::DanoArmaMantida(6, 3, 5, false), 8);
    EXPECT_EQ(Formas::DanoArmaMantida(2, 1, -1, true), 0);  // 2 - 1 + (-1): toward zero
    // Two hands raise a bonus only: a penalty is whole on either side, as the attack list has it.
    EXPECT_EQ(Formas::DanoArmaMantida(5, 3, -2, true), -1); // 5 - 4 + (-2)
    EXPECT_EQ(Formas::DanoArmaMantida(4, -2, 3, true), 10); // 4 + 2 + 4

    const Formas::TArmaMantida espada{QStringLiteral("CC"), QString(), QString(), QStringLiteral("Médio")};
    // The second argument sets how many attacks there are and the first where they start. 11 gives
    // three (11, 6, 1), each 5 lower than the one before; 5 gives one and 16 gives four.
    EXPECT_EQ(Formas::TextoAtaquesArmaMantida(14, 11, espada, QString()), QStringLiteral("+14/+9/+4"));
    EXPECT_EQ(Formas::TextoAtaquesArmaMantida(14, 5, espada, QString()), QStringLiteral("+14"));
    EXPECT_EQ(Formas::TextoAtaquesArmaMantida(3, 16, espada, QString()), QStringLiteral("+3/-2/-7/-12"));
    const Formas::TArmaMantida natural{QStringLiteral("CC"), QString(), QString(), QStringLiteral("Natural")};
    // A natural weapon with 648 in the list makes one attack at the full bonus; with 81 it makes
    // one at 14 - 2 = 12. In "1648,6480" neither id stands whole, so the normal series of attacks
    // remains.
    EXPECT_EQ(Formas::TextoAtaquesArmaMantida(14, 11, natural, QStringLiteral("1,648")), QStringLiteral("+14"));
    EXPECT_EQ(Formas::TextoAtaquesArmaMantida(14, 11, natural, QStringLiteral("81")), QStringLiteral("+12"));
    EXPECT_EQ(Formas::TextoAtaquesArmaMantida(14, 11, natural, QStringLiteral("1648,6480")), QStringLiteral("+14/+9/+4"));
}

TEST(AtaquesFormaNaturais, PenalidadeDoSecundarioEAlivio)
{
    // A secondary attack loses 5, or 2 with talent 81, and 648 removes the penalty even when 81 is
    // there too. A primary attack has none to reduce.
    EXPECT_EQ(Formas::PenalidadeNatural(true, QString()), -5);
    EXPECT_EQ(Formas::PenalidadeNatural(true, QStringLiteral("81")), -2);
    EXPECT_EQ(Formas::PenalidadeNatural(true, QStringLiteral("81,648")), 0);
    EXPECT_EQ(Formas::PenalidadeNatural(true, QStringLiteral("1648")), -5);
    EXPECT_EQ(Formas::PenalidadeNatural(false, QStringLiteral("81")), 0);
    EXPECT_EQ(Formas::PenalidadeNatural(false, QString()), 0);

    // "OP" counts as 1, a number as itself, and an empty text as 0.
    EXPECT_EQ(Formas::MagicoNatural(QStringLiteral("OP")), 1);
    EXPECT_EQ(Formas::MagicoNatural(QStringLiteral("2")), 2);
    EXPECT_EQ(Formas::MagicoNatural(QString()), 0);

    // Unlike the kept weapon's text, only the first bonus gets a "+"; later ones are bare, and
    // negative ones keep their minus, as in 6, 1, -4, -9.
    EXPECT_EQ(Formas::TextoAtaqueNaturalBBA(14, 11), QStringLiteral("+14/9/4"));
    EXPECT_EQ(Formas::TextoAtaqueNaturalBBA(14, 4), QStringLiteral("+14"));
    EXPECT_EQ(Formas::TextoAtaqueNaturalBBA(6, 15), QStringLiteral("+6/1/-4/-9"));
}

TEST(AtaquesFormaEspeciais, DificuldadeEForcaSemFracao)
{
    // The second argument is halved and its fraction dropped: 10 + 3 + 2 = 15 for 5, and 10 + 3 +
    // 3 = 16 for 7.
    EXPECT_EQ(Formas::DificuldadeEspecial(3, 5), 15);
    EXPECT_EQ(Formas::DificuldadeEspecial(3, 7), 16);
    EXPECT_EQ(Formas::ForcaEspecial(1.5, 0), 0);
    // 1.5 times 3 is 4.5, cut to 4. For -1 the result is -1, where rounding down would give -2.
    EXPECT_EQ(Formas::ForcaEspecial(1.5, 3), 4);
    EXPECT_EQ(Formas::ForcaEspecial(1.5, -1), -1);
}
