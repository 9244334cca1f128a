// The player's test roll with scripted dice: the natural rule on tests only, the choice
// between the two dice, d100 luck, the manual value and the untrained notes.
#include "DadosRoteiro.h"
#include "RolaTeste.h"
#include "TextoUtf8.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

// Each test queues die faces, runs Rolagem::RolaTeste() and checks the faces it asked for, the
// total and the printed lines. The fixture owns the scripted dice and gives the tests short
// references to the queue of results and to the list of requested faces. The queue must be filled
// before each roll, with two values, because the roll takes two dice even when just one counts.
// The list of faces keeps growing from roll to roll, so a test that checks it after several rolls
// has to clear it. The check on which forms and types roll here needs no dice and stays outside
// the fixture.
class RolaTesteTest : public ::testing::Test {
protected:
    test::DadosRoteiro roteiro;
    std::deque<int> &dados = roteiro.dados;
    QList<int> &faces = roteiro.faces;
};

// Type and form must both fit, and the form name must match whole: a list with a second form is
// refused, and so is FrmFichasX. For d100 the word Sorte is not enough, as the D20 luck test
// shows.
TEST(RolaTesteRegras, OnlyThePlayersFormsRollHere)
{
    struct {
        const char *tipo, *cfn;
        bool aplica;
    } casos[] = {
        {"Teste de Vontade", "FrmFichas", true},
        {"Iniciativa", "FrmAliados", true},
        {"Teste de Sorte D100", "FrmFormas", true},
        {"Teste de Vontade", "FrmFichas,FrmINI", false}, // the master's request
        {"Teste de Vontade", "FrmMagias", false},
        {"Outras Rolagens", "FrmFichas", false},
        {"012_Espada", "FrmFichas", false},
        {"Teste de Vontade", "FrmFichasX", false},
    };
    for (const auto &k : casos)
        EXPECT_EQ(Rolagem::TesteDoJogador(u8(k.tipo), u8(k.cfn)), k.aplica) << k.tipo << " / " << k.cfn;
    EXPECT_TRUE(Rolagem::TesteD100("Teste de Sorte do Grupo D100"));
    EXPECT_FALSE(Rolagem::TesteD100("Teste de Sorte D20"));
}

// Soma turns a natural 20 into 30 and a 1 into -10 on both dice before the choice, so 1 and 20
// with advantage become -10 and 30 and keep 30. The other modes leave the die alone and mark the
// kept one with #S or #F. A manual 17 replaces both dice, so advantage and disadvantage both give
// 17 + 1 = 18. The bonus is printed as typed even when it counts as 0.
TEST_F(RolaTesteTest, DiceRuleAndLinesByCase)
{
    struct {
        const char *nome, *tipo;
        Rolagem::Escolha escolha;
        Rolagem::ModoNatural modo;
        const char *bonus;
        int d1, d2, infAc;
        int total;
        const char *base;
    } casos[] = {
        {"sum mode natural 20", "Teste de Reflexos", Rolagem::Escolha::Normal, Rolagem::ModoNatural::Soma, "5", 20, 4, 0, 35,
         "Teste Base: 5 + D20: 30"},
        {"sum mode natural 1", "Teste de Reflexos", Rolagem::Escolha::Normal, Rolagem::ModoNatural::Soma, "5", 1, 4, 0, -5,
         "Teste Base: 5 + D20: -10"},
        {"both replaced before the choice", "Teste de Vontade", Rolagem::Escolha::Vantagem, Rolagem::ModoNatural::Soma, "0", 1, 20, 0,
         30, "Teste Base: 0 + D20: -10 e 30 = 30"},
        {"automatic marks the kept 20", "Teste de Vontade", Rolagem::Escolha::Vantagem, Rolagem::ModoNatural::Automatico, "3", 7, 20,
         0, 23, "Teste Base: 3 + D20: 7 e 20 = 20 #S"},
        {"normal marks a natural 1", "Teste de Força", Rolagem::Escolha::Normal, Rolagem::ModoNatural::Nenhum, "+2", 1, 20, 0, 3,
         "Teste Base: +2 + D20: 1 #F"},
        {"initiative is never replaced nor marked", "Iniciativa", Rolagem::Escolha::Normal, Rolagem::ModoNatural::Soma, "4", 20, 3, 0,
         24, "Teste Base: 4 + D20: 20"},
        {"empty bonus", "Teste de Ouvir", Rolagem::Escolha::Normal, Rolagem::ModoNatural::Nenhum, "", 9, 3, 0, 9,
         "Teste Base:  + D20: 9"},
        {"unreadable bonus counts 0", "Teste de Ouvir", Rolagem::Escolha::Normal, Rolagem::ModoNatural::Nenhum, "2d6", 9, 3, 0, 9,
         "Teste Base: 2d6 + D20: 9"},
        {"manual value with advantage", "Teste de Ouvir", Rolagem::Escolha::Vantagem, Rolagem::ModoNatural::Nenhum, "1", 3, 19, 17, 18,
         "Teste Base: 1 + D20: 17 e 17 = 17"},
        {"manual value with disadvantage", "Teste de Ouvir", Rolagem::Escolha::Desvantagem, Rolagem::ModoNatural::Nenhum, "1", 3, 19,
         17, 18, "Teste Base: 1 + D20: 17 e 17 = 17"},
        {"disadvantage keeps the lower", "Teste de Ouvir", Rolagem::Escolha::Desvantagem, Rolagem::ModoNatural::Nenhum, "-1", 12, 5, 0,
         4, "Teste Base: -1 + D20: 12 e 5 = 5"},
    };
    for (const auto &k : casos) {
        dados = {k.d1, k.d2};
        faces.clear();
        Rolagem::TEntradaTeste e;
        e.tipo = u8(k.tipo);
        e.escolha = k.escolha;
        e.modo = k.modo;
        e.bonus = u8(k.bonus);
        e.infAc = k.infAc;
        const Rolagem::TSaidaTeste r = Rolagem::RolaTeste(e);
        // Two d20 are asked for even with Escolha::Normal, where the second is ignored.
        EXPECT_EQ(faces, QList<int>({20, 20})) << k.nome;
        EXPECT_EQ(r.total, k.total) << k.nome;
        // The lines are indexed below, so a wrong count has to end the test here.
        ASSERT_EQ(r.linhas.size(), 2) << k.nome;
        EXPECT_EQ(r.linhas[0], u8(k.base)) << k.nome;
        EXPECT_EQ(r.linhas[1], QStringLiteral("Resultado: ") + QString::number(k.total)) << k.nome;
    }
}

// Bonus 5 and Soma are set on purpose and must change nothing: disadvantage keeps 12 out of 64 and
// 12, shown as a percentage.
TEST_F(RolaTesteTest, LuckD100KeepsItsDieWithPercentAndNoTotal)
{
    dados = {64, 12};
    Rolagem::TEntradaTeste e;
    e.tipo = QStringLiteral("Teste de Sorte D100");
    e.escolha = Rolagem::Escolha::Desvantagem;
    e.modo = Rolagem::ModoNatural::Soma;
    e.bonus = QStringLiteral("5");
    Rolagem::TSaidaTeste r = Rolagem::RolaTeste(e);
    EXPECT_EQ(faces, QList<int>({100, 100}));
    EXPECT_TRUE(r.d100);
    EXPECT_EQ(r.mantido, 12);
    EXPECT_EQ(r.linhas, QStringList({" Resultado: 64 e 12 = 12%"}));

    // The mode is still Soma from the first roll, so a die of 1 would become -10 if the d20 rule
    // reached this type.
    dados = {1, 90};
    e.escolha = Rolagem::Escolha::Normal;
    e.tipo = QStringLiteral("Teste de Sorte do Grupo D100");
    r = Rolagem::RolaTeste(e);
    EXPECT_EQ(r.linhas, QStringList({" Resultado: 1%"})) << "no natural rule on d100";
}

// The manual damage adds its note at the top but stays out of the total, which is 8 + 2 = 10. The
// untrained note goes last.
TEST_F(RolaTesteTest, ManualDamageAndUntrainedNotesAddTheirLines)
{
    dados = {8, 8};
    Rolagem::TEntradaTeste e;
    e.tipo = u8("Teste de Prestidigitação");
    e.bonus = QStringLiteral("2");
    e.infDn = 4;
    e.semTreino = 3;
    const Rolagem::TSaidaTeste r = Rolagem::RolaTeste(e);
    ASSERT_EQ(r.linhas.size(), 4);
    EXPECT_EQ(r.linhas[0], "Rolado Manualmente");
    EXPECT_EQ(r.linhas[2], "Resultado: 10");
    EXPECT_EQ(r.linhas[3], Rolagem::NotaSemTreino(3));

    // Codes 1 to 5 have a note. The values on either side, 0 and 6, must give an empty string.
    for (int codigo = 1; codigo <= 5; ++codigo)
        EXPECT_TRUE(Rolagem::NotaSemTreino(codigo).startsWith("Sem Treinamento: ")) << codigo;
    EXPECT_TRUE(Rolagem::NotaSemTreino(0).isEmpty());
    EXPECT_TRUE(Rolagem::NotaSemTreino(6).isEmpty());
}

}
