/*
 * Covers the text built for a creature's special attacks and qualities, and the way the
 * shape-changing method filters them. ComplementoEspecial formats one special from the ability
 * modifiers and a level number. EspeciaisForma takes a whole list, keeps the rows its method
 * allows and offers them as a table, as text and as a healing value.
 */
#include "EspeciaisForma.h"

#include <gtest/gtest.h>

namespace {

Formas::TEspecialForma venenoEspeciaisForma()
{
    Formas::TEspecialForma e;
    e.id = QStringLiteral("9");
    e.aq = QStringLiteral("A");
    e.nome = QStringLiteral("Veneno");
    e.complemento = QStringLiteral("Veneno");
    e.teste = QStringLiteral("FOR");
    e.habCd = QStringLiteral("CON");
    e.efeito = QStringLiteral("1d6 For");
    return e;
}

}

TEST(EspeciaisForma, DificuldadeEDanoSemFracao)
{
    const std::array<int, 6> mod{0, 0, 3, 0, 0, 0};
    const Formas::TEspecialForma v = venenoEspeciaisForma();
    // 10 + half of 5 rounded down + the Constitution modifier 3 makes 15; with 7 the half is 3, so
    // 16.
    EXPECT_EQ(Formas::ComplementoEspecial(v, mod, 5, {}), QStringLiteral("Veneno (Fortitude CD 15 1d6 For)"));
    EXPECT_EQ(Formas::ComplementoEspecial(v, mod, 7, {}), QStringLiteral("Veneno (Fortitude CD 16 1d6 For)"));
    Formas::TEspecialForma outro = v;
    outro.teste = QStringLiteral("VON");
    // A number in habCd is the difficulty itself: 14 stays 14, with no half level or modifier
    // added.
    outro.habCd = QStringLiteral("14");
    outro.complemento.clear();
    EXPECT_EQ(Formas::ComplementoEspecial(outro, mod, 7, {}), QStringLiteral("(Vontade CD 14 1d6 For)"));

    Formas::TEspecialForma golpe;
    golpe.qtdDado = QStringLiteral("1");
    golpe.dado = QStringLiteral("d6");
    golpe.xfor = QStringLiteral("1,5");
    struct Caso {
        int forca;
        const char *esperado;
    };
    // Strength 3 times 1,5 is 4.5, cut to +4; -1 comes out as -1 and not -2, and 0 adds no bonus
    // text.
    for (const Caso &c : {Caso{0, "Dano: 1d6"}, Caso{3, "Dano: 1d6+4"}, Caso{-1, "Dano: 1d6-1"}})
        EXPECT_EQ(Formas::ComplementoEspecial(golpe, {c.forca, 0, 0, 0, 0, 0}, 4, QStringLiteral("1")),
                  QLatin1String(c.esperado))
            << c.forca;
}

TEST(EspeciaisForma, RegistroECuraPorMetodo)
{
    Formas::TEspecialForma cura;
    cura.id = QStringLiteral("1");
    cura.aq = QStringLiteral("Q");
    cura.nome = QStringLiteral("Cura Acelerada");
    cura.complemento = QStringLiteral("2");
    Formas::TEspecialForma regen = cura;
    regen.id = QStringLiteral("2");
    regen.nome = QStringLiteral("Regeneração");
    regen.complemento = QStringLiteral("5");
    const QVector<Formas::TEspecialForma> linhas{cura, regen, venenoEspeciaisForma()};
    const std::array<int, 6> mod{0, 0, 3, 0, 0, 0};

    const Formas::TEspeciaisForma selvagem = Formas::EspeciaisForma(linhas, QStringLiteral("Forma Selvagem"), mod, 5);
    // 5 and not 7: the values 2 and 5 of the two healing rows are not added up.
    EXPECT_EQ(selvagem.curaAcelerada, 5);
    EXPECT_EQ(selvagem.tabela.size(), 3);
    EXPECT_EQ(selvagem.ataques(), QStringLiteral("Veneno Veneno (Fortitude CD 15 1d6 For)"));
    EXPECT_EQ(selvagem.qualidades(), QStringLiteral("Cura Acelerada 2, Regeneração 5, "));

    const Formas::TEspeciaisForma alterar = Formas::EspeciaisForma(linhas, QStringLiteral("Alterar-se"), mod, 5);
    // Alterar-se drops the specials altogether, and an empty attack list reads as a dash.
    EXPECT_EQ(alterar.curaAcelerada, 0);
    EXPECT_TRUE(alterar.tabela.isEmpty());
    EXPECT_EQ(alterar.ataques(), QStringLiteral("-"));
    EXPECT_TRUE(Formas::EspeciaisForma(linhas, QStringLiteral("Metamorfose Tórrida"), mod, 5).tabela.isEmpty());

    // Any other method keeps the attacks only.
    const Formas::TEspeciaisForma outro = Formas::EspeciaisForma(linhas, QStringLiteral("Licantropia"), mod, 5);
    ASSERT_EQ(outro.tabela.size(), 1);
    EXPECT_EQ(outro.tabela[0].value(1), QStringLiteral("A"));
    EXPECT_EQ(outro.curaAcelerada, 0);
}
