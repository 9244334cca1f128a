/*
 * Checks what happens when a player spends an action or faith point on a roll already made.
 * GastaPonto takes the pending roll with its memo, throws the extra d6, and returns the changed
 * fields or message, the new memo and the points left. Around it, OfertaPontos decides whether to
 * ask, PerguntaPonto words the question and its buttons, SomaPonto applies the same dice to
 * another copy of the record, and LinhaTurnoTeste writes the turn log. The dice are scripted, so a
 * script must be in scope before each spend.
 */
#include "PontosAcaoFe.h"
#include "Comando.h"
#include "DadosRoteiro.h"
#include "RolaAtaque.h"
#include "TextoUtf8.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using Roteiro = test::DadosRoteiro;

// A pending attack with two action points. The "$" signs in the targets, the d20 and the weapon
// name are there to show that a text holding one comes through whole.
Rolagem::TEntradaPonto ataque(const char *ac, const char *dn)
{
    Rolagem::TEntradaPonto e;
    e.pendente.ativa = true;
    e.pendente.alvos = QStringLiteral("Orc$1,Lo$bo");
    e.pendente.d20 = QStringLiteral("$");
    // An empty argument leaves the field out of the part altogether, which is a different case
    // from a field with an empty value.
    if (*ac)
        e.pendente.parte.Campo(QStringLiteral("AC"), QString::fromLatin1(ac));
    if (*dn)
        e.pendente.parte.Campo(QStringLiteral("DN"), QString::fromLatin1(dn));
    e.pendente.parte.Campo(QStringLiteral("NM"), QStringLiteral("Espada $ Longa"));
    e.pontosAcao = 2;
    e.memo = QStringList({"Espada", "Acerto: 1d20 (12+5) = 17"});
    return e;
}

} // namespace

// The level sum sets how many d6 are added to damage: one at 7, two from 8 to 14, three at 15.
// With damage 10 and dice 4, 2, 5 the totals are 14, 16 and 21. The attack value must not move.
TEST(PontosAcaoFe, DamageDiceByLevelSum)
{
    struct Caso {
        int soma;
        const char *linha;
        const char *dn;
    };
    const Caso casos[] = {
        {7, "Usou 1 Ponto de Ação e Adicionou 1d6 (4) ao Dano = 14", "14"},
        {8, "Usou 1 Ponto de Ação e Adicionou 2d6 (4,2 = 6) ao Dano = 16", "16"},
        {14, "Usou 1 Ponto de Ação e Adicionou 2d6 (4,2 = 6) ao Dano = 16", "16"},
        {15, "Usou 1 Ponto de Ação e Adicionou 3d6 (4,2,5 = 11) ao Dano = 21", "21"},
    };
    for (const Caso &c : casos) {
        Roteiro d{4, 2, 5};
        Rolagem::TEntradaPonto e = ataque("17", "10");
        e.alvo = Rolagem::TAlvoPonto::Dano;
        e.somaNiveis = c.soma;
        const Rolagem::TGastoPonto g = Rolagem::GastaPonto(e, QStringLiteral("Lia"));
        EXPECT_EQ(g.memo.last(), u8(c.linha)) << c.soma;
        EXPECT_EQ(g.parte.Valor("DN"), QString::fromLatin1(c.dn)) << c.soma;
        EXPECT_EQ(g.parte.Valor("AC"), "17");
        EXPECT_EQ(g.chave, "PDA");
        EXPECT_EQ(g.restantes, 1);
    }
}

// No target is set here, so the die goes to the attack by default: 17+6=23.
TEST(PontosAcaoFe, AttackGainsTheDieAndOtherFieldsStayWhole)
{
    Roteiro d{6};
    const Rolagem::TEntradaPonto e = ataque("17", "10");
    const Rolagem::TGastoPonto g = Rolagem::GastaPonto(e, QStringLiteral("Lia"));
    EXPECT_EQ(g.parte.Valor("AC"), "23");
    EXPECT_EQ(g.parte.Valor("NM"), "Espada $ Longa");
    EXPECT_EQ(g.memo.last(), u8("Usou 1 Ponto de Ação e Adicionou 1d6 (6) ao Acerto = 23"));

    // A faith point (no action point left) says so and lowers PFE.
    Rolagem::TEntradaPonto fe = ataque("17", "10");
    // The faith point is used once there are no action points. The die 3 makes 17+3=20, and it is
    // the faith count that drops, from 1 to 0.
    fe.pontosAcao = 0;
    fe.pontosFe = 1;
    Roteiro d2{3};
    const Rolagem::TGastoPonto gf = Rolagem::GastaPonto(fe, QStringLiteral("Lia"));
    EXPECT_FALSE(gf.acao);
    EXPECT_EQ(gf.chave, "PFE");
    EXPECT_EQ(gf.restantes, 0);
    EXPECT_EQ(gf.memo.last(), u8("Usou 1 Ponto de Fé e Adicionou 1d6 (3) ao Acerto = 20"));
}

// When the chosen field is absent, is not a number or holds -99, neither the part nor the memo
// changes, yet the point is taken: 2 becomes 1.
TEST(PontosAcaoFe, FieldsThatCannotTakeTheDiceStayUnchanged)
{
    struct Caso {
        const char *ac, *dn;
        Rolagem::TAlvoPonto alvo;
    };
    const Caso casos[] = {
        {"17", "", Rolagem::TAlvoPonto::Dano},     // a miss that rolled no damage
        {"-99", "10", Rolagem::TAlvoPonto::Acerto}, // not rolled
        {"", "10", Rolagem::TAlvoPonto::Acerto},
        {"x", "10", Rolagem::TAlvoPonto::Acerto},
    };
    for (const Caso &c : casos) {
        Roteiro d{4, 4, 4};
        const Rolagem::TEntradaPonto e = [&] {
            Rolagem::TEntradaPonto t = ataque(c.ac, c.dn);
            t.alvo = c.alvo;
            return t;
        }();
        const Rolagem::TGastoPonto g = Rolagem::GastaPonto(e, QStringLiteral("Lia"));
        EXPECT_EQ(g.parte, e.pendente.parte) << c.ac << "/" << c.dn;
        EXPECT_EQ(g.memo, e.memo) << "no memo line";
        EXPECT_EQ(g.restantes, 1) << "the point is spent all the same";
    }
}

TEST(PontosAcaoFe, TestResultLineRewrittenAndOnlyTheMessageBuilt)
{
    Rolagem::TEntradaPonto e;
    e.pendente.ativa = true;
    e.pendente.teste = true;
    e.memo = QStringList({u8("Teste de Força"), "Teste Base: 3 + D20: 9", "Resultado: -2"});
    e.pontosAcao = 1;
    {
        Roteiro d{5};
        // The separator in the player's name must not split the message: it still reads back as
        // two words, "MSG" and the whole text.
        const Rolagem::TGastoPonto g = Rolagem::GastaPonto(e, QStringLiteral("Lia|x"));
        // The result line is replaced, not repeated: -2+5=3, with the line about the point placed
        // before it.
        EXPECT_EQ(g.memo, QStringList({u8("Teste de Força"), "Teste Base: 3 + D20: 9",
                                       u8("Usou 1 Ponto de Ação e Adicionou 1d6 = 5"), "Resultado: 3"}));
        EXPECT_EQ(Canal::TComando::Ler(g.mensagem).Palavras(),
                  QStringList({"MSG", u8("#Rolagem de Lia|x# \rTeste de Força\rTeste Base: 3 + D20: 9\r"
                                         "Usou 1 Ponto de Ação e Adicionou 1d6 = 5\rResultado: 3")}));
        // A test has no record fields to change, so the outcome travels in the message alone.
        EXPECT_TRUE(g.parte.Campos().isEmpty());
    }
    {
        // A faith point removes the old line.
        e.pontosAcao = 0;
        e.pontosFe = 2;
        Roteiro d{5};
        const Rolagem::TGastoPonto g = Rolagem::GastaPonto(e, QStringLiteral("Lia"));
        EXPECT_EQ(g.memo, QStringList({u8("Teste de Força"), "Teste Base: 3 + D20: 9", "Resultado: 3"}));
        EXPECT_EQ(g.restantes, 1);
    }
    {
        // The failure report follows the result, in the message and in the turn log; a
        // hidden roll logs name and result for the master alone.
        e.pendente.notas = QStringLiteral(" Falhou por 2");
        // e still holds the faith points set above, since GastaPonto returns its changes and
        // leaves its input as it was. The notes are added to the message and to the log line but
        // not to g.memo.
        Roteiro d{5};
        const Rolagem::TGastoPonto g = Rolagem::GastaPonto(e, QStringLiteral("Lia"));
        EXPECT_TRUE(Canal::TComando::Ler(g.mensagem).Palavras().value(1).endsWith("Resultado: 3 Falhou por 2"));
        const QString memo = g.memo.join('\r');
        EXPECT_EQ(Rolagem::LinhaTurnoTeste(e.pendente, "Lia", memo), (Rolagem::TLinhaTurno{"Lia", memo + " Falhou por 2"}));
        // For a hidden roll the name column becomes empty and the name moves inside the <MST> tags
        // with the memo, while the notes stay outside them.
        e.pendente.secreto = true;
        EXPECT_EQ(Rolagem::LinhaTurnoTeste(e.pendente, "Lia", memo),
                  (Rolagem::TLinhaTurno{"", "<MST>Lia: " + memo + "</MST> Falhou por 2"}));
    }
}

// A faith point alone is offered only with t504 set; an action point needs no such flag. The rule
// "Não" and category 5 both refuse although a point is there.
TEST(PontosAcaoFe, NeverOfferedWithoutPointsOrWithFaithButNoFeat)
{
    struct Caso {
        int categoria;
        bool marcado;
        const char *regra;
        int fe;
        bool t504;
        int acao;
        bool oferta;
    };
    const Caso casos[] = {
        {0, true, "Normal", 1, false, 0, false},
        {0, true, "Normal", 1, true, 0, true},
        {0, true, "Normal", 0, false, 1, true},
        {0, true, "Não", 0, false, 1, false},
        {5, true, "Normal", 0, false, 1, false},
        {2, false, "Bom", 0, false, 1, false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Rolagem::OfertaPontos(c.categoria, c.marcado, u8(c.regra), true, c.fe, c.t504, c.acao), c.oferta)
            << c.categoria << c.regra << c.fe << c.acao;
}

// Categories 0 and 1 with an action point offer two targets, attack or damage; the other cases
// have a single "Sim". The attack is always offered 1d6, while the number named for damage follows
// the level sum: 1 at 7, 2 at 8, 3 at 15.
TEST(PontosAcaoFe, QuestionByPointAndCategory)
{
    Registro::TParte p;
    p.Campo("AC", 17).Campo("CR", 0).Campo("DN", 9);
    const QString resultado = QStringLiteral("Teste\rResultado: 12");
    struct Caso {
        int categoria, acao, soma;
        const char *inicio, *b1, *b2;
    };
    const Caso casos[] = {
        {0, 0, 7, "Deseja Gastar o Ponto de Fé e Somar 1d6 a Rolagem?\rResultado Atual: 12", "Sim", ""},
        {3, 1, 7, "Deseja Gastar o Ponto de Ação e Somar 1d6 a Rolagem?\rResultado Atual: 12", "Sim", ""},
        {0, 1, 7, "Deseja Gastar o Ponto de Ação e Somar 1d6 ao ataque ou ao 1 dano?\rAcerto Atual = 17\r"
                  "Dano Atual = 9",
         "Acerto", "Dano"},
        {1, 1, 8, "Deseja Gastar o Ponto de Ação e Somar 1d6 ao ataque ou ao 2 dano?", "Acerto", "Dano"},
        {1, 1, 15, "Deseja Gastar o Ponto de Ação e Somar 1d6 ao ataque ou ao 3 dano?", "Acerto", "Dano"},
    };
    for (const Caso &c : casos) {
        const Rolagem::TPerguntaPonto q = Rolagem::PerguntaPonto(c.categoria, c.acao, c.soma, p, resultado);
        EXPECT_TRUE(q.texto.startsWith(u8(c.inicio))) << q.texto.toStdString();
        EXPECT_FALSE(q.texto.contains(u8("Crítico"))) << "a confirmation of 0 is not shown";
        EXPECT_EQ(q.botao1, u8(c.b1));
        EXPECT_EQ(q.botao2, u8(c.b2));
        EXPECT_EQ(q.botao3, u8("Não"));
    }
    p.Troca("CR", "25");
    EXPECT_TRUE(Rolagem::PerguntaPonto(0, 1, 7, p, resultado).texto.endsWith(u8("\rDano Crítico Atual = 25")));
}

// SomaPonto returns a changed copy, so the second sum starts again from the original 9 and gives
// 16. Adding 0 changes nothing, a missing DN is not created, and -99 stays -99 and does not turn
// into -94.
TEST(PontosAcaoFe, EveryTargetsCopyGainsTheSameDice)
{
    Registro::TParte p;
    p.Campo("AC", 17).Campo("DN", 9);
    EXPECT_EQ(Rolagem::SomaPonto(p, Rolagem::TAlvoPonto::Acerto, 4).Valor("AC"), "21");
    EXPECT_EQ(Rolagem::SomaPonto(p, Rolagem::TAlvoPonto::Dano, 7).Valor("DN"), "16");
    EXPECT_EQ(Rolagem::SomaPonto(p, Rolagem::TAlvoPonto::Dano, 0), p);
    Registro::TParte semDano;
    semDano.Campo("AC", -99);
    EXPECT_EQ(Rolagem::SomaPonto(semDano, Rolagem::TAlvoPonto::Dano, 5), semDano);
    EXPECT_EQ(Rolagem::SomaPonto(semDano, Rolagem::TAlvoPonto::Acerto, 5), semDano);
}
