// Hit points of a level: the die, each method over many seeds, and the Constitution terms.
#include "DadoSemeado.h"
#include "PontosVida.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Gathers the distinct values one method gives over seeds 0 to vezes - 1, so a test can compare a
// whole range at once. A roll without a value is skipped, so an unrollable die ends as an empty
// set. A comparison with a full range relies on every face turning up within the 400 seeds.
std::set<int> Valores(int metodo, const QString &dado, int nivel, int vezes = 400)
{
    std::set<int> r;
    for (int s = 0; s < vezes; ++s) {
        const TRolagemPV p = PontosVida::Rolar({metodo, dado, nivel, "Guerreiro", "02"}, DadoSemeado(s));
        if (p.valor)
            r.insert(*p.valor);
    }
    return r;
}

}

// The die comes back as the text it was given: "d12" against "d8" returns "d12" with its prefix.
// An empty or "++" template die falls back to the class's.
TEST(PontosVida, TheDieOfALevelFollowsTheTemplate)
{
    const struct {
        int modelo;
        const char *dvModelo, *dvClasse, *esperado;
    } casos[] = {
        {0, "", "8", "8"},      // no template
        {92, "12", "8", "12"},  // larger template die
        {92, "6", "8", "8"},    // smaller: the class's
        {101, "++", "10", "10"},
        {125, "d12", "d8", "d12"},
        {7, "6", "8", "6"},     // any other template: its die whatever its size
        {7, "", "8", "8"},
        {7, "++", "8", "8"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PontosVida::Dado(c.modelo, c.dvModelo, c.dvClasse), c.esperado) << c.modelo << " " << c.dvModelo;
}

TEST(PontosVida, EachMethodStaysInItsRange)
{
    // Padrão never gives a 1.
    EXPECT_EQ(Valores(0, "8", 2), (std::set<int>{2, 3, 4, 5, 6, 7, 8}));
    // Rolagem Dupla keeps the larger of two such rolls.
    EXPECT_EQ(*Valores(1, "8", 2).begin(), 2);
    // The lower half of the die is cut off: a d8 starts at 4 and a d12 at 6.
    EXPECT_EQ(Valores(3, "8", 2), (std::set<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(Valores(3, "12", 2), (std::set<int>{6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Valores(2, "10", 2), (std::set<int>{5}));
    // One value over all seeds means no chance is involved, but the level counts: a d10 gives 7 at
    // level 2 and 8 at level 3.
    EXPECT_EQ(Valores(4, "10", 2), (std::set<int>{7}));
    EXPECT_EQ(Valores(4, "10", 3), (std::set<int>{8}));
    EXPECT_EQ(Valores(4, "8", 5), (std::set<int>{6}));
    EXPECT_EQ(Valores(5, "d12", 4), (std::set<int>{12}));
    // Level 1 takes the maximum whatever the method, with no message.
    for (int metodo : {0, 1, 2, 3, 4, 5}) {
        const TRolagemPV p = PontosVida::Rolar({metodo, "8", 1, "Guerreiro", "01"}, DadoSemeado(1));
        EXPECT_EQ(p.valor, 8) << metodo;
        EXPECT_TRUE(p.mensagem.isEmpty());
        EXPECT_TRUE(p.linhaLog.isEmpty());
    }
}

TEST(PontosVida, UnrollableDiceAndUnknownMethodsLeaveTheValue)
{
    // A leading "d" with a number is accepted elsewhere, but "1d8" is not read as a d8. The result
    // is an empty value, not 0, so the caller can tell that nothing was rolled.
    for (const char *dado : {"d", "", "x", "1d8", "0", "-4"})
        EXPECT_FALSE(PontosVida::Rolar({0, dado, 2, "Guerreiro", "02"}, DadoSemeado(1)).valor) << dado;
    EXPECT_FALSE(PontosVida::Rolar({-1, "8", 2, "Guerreiro", "02"}, DadoSemeado(1)).valor);
    EXPECT_FALSE(PontosVida::Rolar({4, "20", 2, "Guerreiro", "02"}, DadoSemeado(1)).valor); // Média Alta of a d20
}

TEST(PontosVida, RollsAreReportedAndLoggedOnlyForTheRollingMethods)
{
    // The scripted draw is one below the reported face: 4 gives 5 here, and 2 and 6 give 3 and 7
    // below.
    const TRolagemPV p = PontosVida::Rolar({0, "8", 2, "Guerreiro", "02"}, DadoFixo({4}));
    EXPECT_EQ(p.valor, 5);
    EXPECT_EQ(p.mensagem, QString::fromUtf8("Método Padrão: Role o Dado, sem repetições\rDado de Vida: D8\rSorteado: 5"));
    EXPECT_EQ(p.linhaLog, "Sorteio do DV Guerreiro 02: 5\r");
    const TRolagemPV d = PontosVida::Rolar({1, "8", 2, "Guerreiro", "02"}, DadoFixo({2, 6}));
    EXPECT_EQ(d.valor, 7);
    // Both faces are shown in the order drawn, while the value and the log line carry just the
    // larger.
    EXPECT_TRUE(d.mensagem.endsWith("Sorteados: 3 e 7")) << d.mensagem.toStdString();
    EXPECT_EQ(d.linhaLog, "Sorteio do DV Guerreiro 02: 7\r");
    for (int metodo : {2, 4, 5}) {
        const TRolagemPV m = PontosVida::Rolar({metodo, "8", 2, "Guerreiro", "02"}, DadoSemeado(1));
        EXPECT_FALSE(m.mensagem.isEmpty());
        EXPECT_TRUE(m.linhaLog.isEmpty()) << metodo;
    }
}

TEST(PontosVida, TemplatesFortySixAndFiftySixForceTheMaximum)
{
    // The second argument is the template. It replaces the chosen method by 5, the one that gave
    // 12 on a d12 above; template 92 leaves method 3 alone.
    EXPECT_EQ(PontosVida::Metodo(0, 46), 5);
    EXPECT_EQ(PontosVida::Metodo(3, 56), 5);
    EXPECT_EQ(PontosVida::Metodo(3, 92), 3);
}

// Maximo adds the modifier to each cell: 8 + 5 + 6 is 19, plus 3 times 1 is 22, plus 3 times 2 is
// 25. A level has no floor of its own: with -3, the cells 8 and "x" give 5 and -2, so 3.
TEST(PontosVida, ConstitutionTermsAndTheRecomputedMaximum)
{
    // A term below -2 counts as 0 and is not clamped to -2.
    EXPECT_EQ(PontosVida::TermoConstituicao(-3), 0);
    EXPECT_EQ(PontosVida::TermoConstituicao(-2), -2);
    EXPECT_EQ(PontosVida::TermoConstituicao(1), 1);
    // Constitution 13 to 14 on 8, 5 and 6: 22 to 25.
    EXPECT_EQ(PontosVida::Maximo({"8", "5", "6"}, 1), 22);
    EXPECT_EQ(PontosVida::Maximo({"8", "5", "6"}, 2), 25);
    // The full modifier here, also below −2; an unreadable cell counts 1.
    EXPECT_EQ(PontosVida::Maximo({"8", "x"}, -3), 3);
}
