// The arithmetic of a creature's stat block, as tables of cases.
#include "RegrasCriatura.h"

#include <gtest/gtest.h>

using namespace Criaturas;

TEST(RegrasCriatura, AbilityModesAndCombinationRules)
{
    const struct {
        int valor, numero;
        const char *modo;
        int esperado;
    } casos[] = {{14, 4, "S", 18}, {14, 4, "N", 0}, {14, 10, "M", 10}, {14, 20, "M", 14},
                 {14, 3, "A", 3},  {14, 3, "", 14}, {14, 3, "X", 14}};
    for (const auto &c : casos)
        EXPECT_EQ(RegraAtributo(c.valor, c.numero, QString::fromLatin1(c.modo)), c.esperado) << c.modo;
    EXPECT_EQ(RegraTexto("Gigante", "  "), "Gigante");
    EXPECT_EQ(RegraTexto("Gigante", "Morto-Vivo"), "Morto-Vivo");
    EXPECT_EQ(RegraNumero(3, 0), 3);
    EXPECT_EQ(RegraNumero(3, 0.5), 0.5);
    EXPECT_EQ(Modificador(0), 0);
    EXPECT_EQ(Modificador(1), -5);
    EXPECT_EQ(Modificador(9), -1);
    EXPECT_EQ(Modificador(21), 5);
    EXPECT_EQ(SobeDado("d6"), "d8");
    EXPECT_EQ(SobeDado("d8"), "d10");
    EXPECT_EQ(SobeDado("d10"), "d12");
    EXPECT_EQ(SobeDado("d12"), "d12");
}

TEST(RegrasCriatura, BaseAttackSavesAndChallenge)
{
    EXPECT_EQ(BaseAtaque("15", 7), 5);
    EXPECT_EQ(BaseAtaque("20", 7), 7);
    EXPECT_EQ(BaseAtaque("", 7), 5);
    EXPECT_EQ(BaseAtaque("10", 7), 3);
    EXPECT_EQ(SalvaBoa(0), 2);
    EXPECT_EQ(SalvaRuim(0), 0);
    EXPECT_EQ(SalvaBoa(4) + SalvaBoa(3), 4 + 3);
    EXPECT_EQ(SalvaRuim(4) + SalvaRuim(3), 2);

    // Hit dice 10 on a row of 6, no class.
    EXPECT_EQ(NdAvancado("10", "6", "0", false, "2"), 2);
    EXPECT_EQ(NdAvancado("10", "6", "0", false, "3"), 1);
    // No step in the catalogue (empty or 0): one per die, never a division by zero.
    EXPECT_EQ(NdAvancado("10", "6", "0", false, ""), 4);
    EXPECT_EQ(NdAvancado("10", "6", "0", false, "0"), 4);
    EXPECT_EQ(NdAvancado("10", "6", "0", false, "-2"), 4);
    // With a class: one per die beyond racial dice and class levels.
    EXPECT_EQ(NdAvancado("10", "6", "1", true, "2"), 3);
    EXPECT_EQ(NdAvancado("6", "6", "0", false, "2"), 0);

    EXPECT_EQ(DeslocamentoClasse("1", 0), 3);
    EXPECT_EQ(DeslocamentoClasse("1", 19), 3);
    // A monk's fast movement: +3 m at 3rd level (position 2) and every three levels, 18 m at 18th.
    for (const auto &[posicao, metros] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 3}, std::pair{4, 3}, std::pair{5, 6},
                                          std::pair{8, 9}, std::pair{11, 12}, std::pair{14, 15}, std::pair{16, 15},
                                          std::pair{17, 18}, std::pair{19, 18}})
        EXPECT_EQ(DeslocamentoClasse("9", posicao), metros) << posicao;
    EXPECT_EQ(DeslocamentoClasse("5", 19), 0);

    EXPECT_EQ(ArredondaPar(2.5), 2);
    EXPECT_EQ(ArredondaPar(3.5), 4);
    EXPECT_EQ(ArredondaPar(0.5), 0);
}

TEST(RegrasCriatura, TemplateSpeeds)
{
    auto tabela = [](const QStringList &linha0) {
        QVector<QStringList> m(4, QStringList(6));
        m[0] = linha0;
        return m;
    };
    // Land 9 and a template fly of 6 at one and a half: fly 13,5 and no land of its own.
    QVector<QStringList> m = tabela({"9", "", "", "", "", ""});
    MovimentoModelo(m, "MOV*1.5", "", "6", "Ruim");
    EXPECT_EQ(m[1][3], "13,5");
    EXPECT_EQ(m[0][0], "");
    EXPECT_EQ(m[1][4], "Ruim");
    // Doubled and tripled speeds come from the creature's row.
    m = tabela({"9", "6", "", "12", "", ""});
    MovimentoModelo(m, "MOV*2", "", "", "");
    EXPECT_EQ(m[1].mid(0, 4), (QStringList{"18", "12", "0", "24"}));
    m = tabela({"9", "", "", "", "", ""});
    MovimentoModelo(m, "12", "3", "", "");
    EXPECT_EQ(m[1][0], "12");
    EXPECT_EQ(m[1][1], "3");
}

TEST(RegrasCriatura, SubtypePartsAndTheAdvancedWord)
{
    TSubtipos s = PartesSubtipo("Fogo Avançado, Extraplanar");
    EXPECT_TRUE(s.avancado);
    EXPECT_EQ(s.nomes, (QStringList{"Fogo", " Extraplanar"}));
    s = PartesSubtipo("");
    EXPECT_FALSE(s.avancado);
    EXPECT_EQ(s.nomes, QStringList{""});
}
