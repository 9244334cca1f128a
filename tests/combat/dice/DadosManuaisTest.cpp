/*
 * Exercises the path of dice values typed by hand instead of rolled. ChecaManual turns the typed
 * texts into numbers, or into an alert and the field to focus, and MaximoDano works out the
 * highest sum the damage dice can show. DanoNormal and RolaD20 then take a typed number in place
 * of their dice, and AvisoManualMestre builds the message that reports the typing. The remaining
 * tests cover the list of dice to clear and TrocaDado, which writes a value over a die expression
 * inside a text.
 */
#include "DadosManuais.h"
#include "Comando.h"
#include "RegraD20.h"
#include "TextoUtf8.h"

#include <gtest/gtest.h>

namespace {

struct CasoManual {
    // The three typed texts come first: the d20, the confirmation die and the damage dice. The
    // label matters because "Dano:" makes the damage value required and bounds it by maximo, while
    // "Outros:" leaves it optional.
    const char *ac, *crit, *dn, *rotulo;
    int maximo;
    const char *alertaInicio; // "" when the roll goes on
    Rolagem::TSaidaManual::Foco foco;
    // Parsed numbers, where 0 stands for an empty optional field. A refused input leaves all three
    // at 0, even those typed correctly.
    int infAc, infCri, infDn;
};

} // namespace

TEST(DadosManuais, ChecksInOrderAndBounds)
{
    using F = Rolagem::TSaidaManual;
    // A d20 of "0" or "abc" counts as not filled in, but "-3" is a number out of range and gets
    // another alert. Text that is partly numeric is refused whole, so "4d" is not read as 4, while
    // spaces around a number are accepted.
    const CasoManual casos[] = {
        {"21", "", "", "Dano:", 12, "O valor máximo de um dado deve ser 20!", F::ModificadorD20, 0, 0, 0},
        // The d20 checks come before the damage check.
        {"0", "", "", "Dano:", 12, "Preencha o valor tirado no D20", F::Ac, 0, 0, 0},
        {"", "", "5", "Dano:", 12, "Preencha o valor tirado no D20", F::Ac, 0, 0, 0},
        {"abc", "", "", "Outros:", 0, "Preencha o valor tirado no D20", F::Ac, 0, 0, 0},
        {"-3", "", "", "Outros:", 0, "O valor do D20 deve ser de 1 a 20!", F::Ac, 0, 0, 0},
        {"12", "0", "", "Outros:", 0, "O valor do dado de confirmação", F::Crit, 0, 0, 0},
        {"12", "21", "", "Outros:", 0, "O valor do dado de confirmação", F::Crit, 0, 0, 0},
        {"12", "x", "", "Outros:", 0, "O valor do dado de confirmação", F::Crit, 0, 0, 0},
        {"12", "", "", "Dano:", 12, "Preencha o valor tirado na rolagem dos dados de dano", F::Dn, 0, 0, 0},
        {"12", "", "13", "Dano:", 12, "O valor dos dados de dano deve ser de 1 a 12!", F::Dn, 0, 0, 0},
        {"12", "", "0", "Dano:", 12, "O valor dos dados de dano deve ser de 1 a 12!", F::Dn, 0, 0, 0},
        {"12", "", "4d", "Dano:", 12, "O valor dos dados de dano deve ser de 1 a 12!", F::Dn, 0, 0, 0},
        {"12", "", "-2", "Outros:", 0, "O valor dos dados de dano deve ser um número", F::Dn, 0, 0, 0},
        // Accepted: the edges and the optional fields.
        {"20", "1", "12", "Dano:", 12, "", F::Nenhum, 20, 1, 12},
        {"1", "", "", "Outros:", 0, "", F::Nenhum, 1, 0, 0},
        {" 7 ", "20", "3", "Outros:", 0, "", F::Nenhum, 7, 20, 3},
    };
    for (const CasoManual &c : casos) {
        SCOPED_TRACE(std::string(c.ac) + "/" + c.crit + "/" + c.dn);
        const Rolagem::TSaidaManual s = Rolagem::ChecaManual({u8(c.ac), u8(c.crit), u8(c.dn), u8(c.rotulo), c.maximo});
        // The table holds just the start of each alert, so a prefix is compared; the full
        // two-sentence text is checked once after the loop.
        if (*c.alertaInicio)
            EXPECT_TRUE(s.alerta.startsWith(u8(c.alertaInicio))) << s.alerta.toStdString();
        EXPECT_EQ(s.ok(), *c.alertaInicio == 0);
        EXPECT_EQ(s.foco, c.foco);
        // The d20 field is to be emptied solely when the value is above 20, the same case that
        // sends the focus to the modifier field.
        EXPECT_EQ(s.limpaAc, c.foco == F::ModificadorD20);
        EXPECT_EQ(s.infAc, c.infAc);
        EXPECT_EQ(s.infCri, c.infCri);
        EXPECT_EQ(s.infDn, c.infDn);
    }
    EXPECT_EQ(Rolagem::ChecaManual({"21", "", "", "", 0}).alerta,
              u8("O valor máximo de um dado deve ser 20!\rOs Demais Bônus devem ser preenchidos no campo +"));
}

TEST(DadosManuais, DamageMaximumCountsCriticalDice)
{
    // The empty list already has its rows, so a test writes by index: 3 is the d6 row and 2 is the
    // d8 row.
    QList<Rolagem::TLinhaDano> linhas = Rolagem::LinhasDanoVazias();
    linhas[3] = {6, "2", "3"}; // 2d6+3
    Rolagem::TArmaCritico semArma;
    // The modifier is left out of the maximum: 2d6+3 gives 12, not 15, because it limits what the
    // dice themselves can show.
    EXPECT_EQ(Rolagem::MaximoDano(linhas, semArma), 12);

    // A 1d8 weapon x3: the critical rolls 3d8 where the normal roll has 1d8.
    linhas = Rolagem::LinhasDanoVazias();
    linhas[2] = {8, "1", "2"};
    Rolagem::TArmaCritico arma;
    arma.dado = "d8";
    arma.qtdd = 1;
    arma.decisivo = 3;
    EXPECT_EQ(Rolagem::MaximoDano(linhas, arma), 24);
    // The extra critical dice are read out of the text and the word after them is ignored, so
    // "1d10 Fogo" raises the maximum by 10.
    arma.extraCritico = u8("1d10 Fogo");
    EXPECT_EQ(Rolagem::MaximoDano(linhas, arma), 24 + 10);
    // Feat 635 adds its d6 to a d6 row in use.
    linhas[3] = {6, "1", ""};
    arma.dados635 = 1;
    // The last 12 is the row's own 1d6 plus one more d6 from dados635.
    EXPECT_EQ(Rolagem::MaximoDano(linhas, arma), 24 + 10 + 12);
    EXPECT_EQ(Rolagem::MaximoDano(Rolagem::LinhasDanoVazias(), semArma), 0);
}

TEST(DadosManuais, TypedValuesReplaceDice)
{
    // Typed 9 on 2d6+3: every die counts 0 and the total is 12.
    QList<Rolagem::TLinhaDano> linhas = Rolagem::LinhasDanoVazias();
    linhas[3] = {6, "2", "3"};
    const Rolagem::TDano d = Rolagem::DanoNormal(linhas, 9);
    EXPECT_EQ(d.total, 12);
    EXPECT_TRUE(d.texto.endsWith(QStringLiteral("9 Rolado Manualmente Total: 12"))) << d.texto.toStdString();
    // Typed 20 with advantage: both dice 20.
    const Rolagem::TD20 v = Rolagem::RolaD20(Rolagem::Escolha::Vantagem, 20);
    EXPECT_EQ(v.d1, 20);
    EXPECT_EQ(v.d2, 20);
    EXPECT_EQ(v.natural, 20);
}

TEST(DadosManuais, MasterWarningEscapesTheName)
{
    EXPECT_EQ(Rolagem::AvisoManualMestre(u8("Lia"), u8("Teste de Força")),
              u8("|MSG|#Atenção# Lia digitou manualmente os valores para Teste de Força|"));
    // A name holding the separator stays inside the one word.
    const QString hostil = Rolagem::AvisoManualMestre(u8("A|MSG|x"), u8("Espada"));
    // The message is read back through the command parser instead of being compared raw, so the
    // test does not depend on how the separator is escaped.
    EXPECT_EQ(Canal::TComando::Ler(hostil).Palavras(),
              QStringList({"MSG", u8("#Atenção# A|MSG|x digitou manualmente os valores para Espada")}))
        << hostil.toStdString();
}

TEST(DadosManuais, ClearingLeavesTheResistedRow)
{
    // The row for 22 must survive a clearing, and the size check catches any other entry being
    // lost or added.
    EXPECT_FALSE(Rolagem::DadosLimpos().contains(22));
    EXPECT_EQ(Rolagem::DadosLimpos().size(), 9);
}

TEST(TrocaDado, ReplacesEveryExpressionOfTheDie)
{
    struct Caso {
        const char *texto, *dado, *valor, *esperado;
    };
    // The match covers an optional count, the die in either letter case and a signed modifier with
    // digits. A sign before the count stays, so "-2d20" becomes "-7", and a plus without digits
    // stays too. Looking for d2 must not hit the start of d20.
    const Caso casos[] = {
        {"<FOR>1d6+2|", "d6", "5", "<FOR>5|"},
        {"<SAB>-2d20|", "d20", "7", "<SAB>-7|"},
        {"<A>1d8</A><B>1d8</B>", "d8", "4", "<A>4</A><B>4</B>"},
        {"<A>2D8-1|", "d8", "4", "<A>4|"},
        {"d6 e 3d6", "d6", "2", "2 e 2"},
        {"1d20+3|1d2|", "d2", "1", "1d20+3|1|"},
        {"1d6+|", "d6", "3", "3+|"},
        {"sem dados", "d6", "3", "sem dados"},
        // A value that itself holds the die is written once.
        {"1d6", "d6", "1d6", "1d6"},
        {"1d6 2d6", "d6", "d6d6", "d6d6 d6d6"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Rolagem::TrocaDado(u8(c.texto), u8(c.dado), u8(c.valor)), u8(c.esperado)) << c.texto;
}

TEST(TrocaDado, LargeHostileTextEnds)
{
    // Replacing with "d6d6" puts new dice into the text, so a search restarting on its own output
    // would not end. Each two-character die becomes four characters, hence double the size. The
    // second call shows that the 6 of one die is not taken as the count of the next.
    const QString grande = QStringLiteral("d6").repeated(50000);
    EXPECT_EQ(Rolagem::TrocaDado(grande, "d6", "d6d6").size(), grande.size() * 2);
    EXPECT_EQ(Rolagem::TrocaDado(grande, "d6", "1"), QStringLiteral("1").repeated(50000));
}
