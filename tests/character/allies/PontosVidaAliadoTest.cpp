// The ally's hit points: the master's order, the player's entry, a stable ally, the
// conditions, the bleeding question and its answers, and death by the ally's own values.
#include "PontosVidaAliado.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Drives a TPontosVidaAliado through callbacks that read and write plain fixture fields, so a test
// sets the fields, calls SetaPV or Digitado and checks what was stored, shown, reported, refused,
// asked or applied. A question is only recorded; the test answers it by calling SetaPV again with
// tag 12 for "Sim" or 22 for "Não". GoogleTest builds a new fixture for each test, so the lists
// and the round counter never carry over, but within one test they pile up unless cleared.
class PontosVidaAliadoTest : public ::testing::Test {
protected:
    QString campo = "8/12", registro, ativos, talentos, ordem;
    QStringList acoes, avisos, perguntas, recusas;
    int tagPergunta = 0;
    qint64 campanha = 3;
    bool porMinuto = false;
    int regra = 0, dv = 4, con = 14;
    // Declared last so that the fields its callbacks capture through this are already initialised
    // when it is built.
    TPontosVidaAliado pv{servicos()};

    TServicosPVAliado servicos()
    {
        TServicosPVAliado s;
        s.Ativos = [this] { return ativos; };
        s.Talentos = [this] { return talentos; };
        s.Chave = [] { return QStringLiteral("Cmp_520_12"); };
        s.Maximo = [] { return 12; };
        s.Campo = [this] { return campo; };
        // Shown text goes back into campo, so the next Campo call reads it as if it stood on the
        // form.
        s.MostraPV = [this](const QString &t) { campo = t; };
        s.GravaRegistro = [this](const QString &t) { registro = t; };
        s.Campanha = [this] { return campanha; };
        s.OrdemMestre = [this] { return ordem; };
        // Joins the three parts into one string, so "A", "145" and the ally's key are recorded as
        // "A145@Cmp_520_12".
        s.SetaAcao = [this](const QString &ad, const QString &id, const QString &dono) { acoes << ad + id + '@' + dono; };
        s.EfeitoAplicando = [] { return false; };
        s.PorMinuto = [this] { return porMinuto; };
        s.RegraMorte = [this] { return regra; };
        s.DadosVida = [this] { return dv; };
        s.Constituicao = [this] { return con; };
        s.Perguntar = [this](int tag, const QString &t) {
            tagPergunta = tag;
            perguntas << t;
        };
        s.AvisaMestre = [this](const QString &c) { avisos << c; };
        s.Recusa = [this](const QString &m) { recusas << m; };
        return s;
    }
};

TEST_F(PontosVidaAliadoTest, MastersOrderAndThePlayersEntry)
{
    ordem = "|PV|5";
    pv.SetaPV(2, QString(), "5");
    EXPECT_EQ(campo, "5/12");
    EXPECT_EQ(registro, "5/12");
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_TRUE(acoes.isEmpty());
    EXPECT_FALSE(pv.Editando());

    ordem.clear();
    // The typed maximum is dropped: 99 gives way to the 12 from Maximo, and only the 7 is kept.
    campo = "7/99";
    pv.Digitado();
    EXPECT_EQ(campo, "7/12");
    EXPECT_EQ(registro, "7/12");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith("|RSP|DN|")) << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains("<ALI>Cmp_520_12</ALI>"));
    EXPECT_TRUE(avisos[0].contains("<PV>7/12</PV>"));
    // Without a campaign the entry is kept and nothing is sent.
    campanha = 0;
    campo = "6";
    EXPECT_TRUE(pv.Digitado());
    EXPECT_EQ(registro, "6/12");
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_TRUE(recusas.isEmpty());
}

TEST_F(PontosVidaAliadoTest, AnEmptiedOrMistypedEntryIsRefusedAndTheAllyKeepsItsPoints)
{
    registro = "8/12";
    // The whole current part must be a number: "7a" is not read as 7, and "/12" has a maximum but
    // no points.
    for (const char *digitado : {"", " ", "/12", "x/12", "7a"}) {
        SCOPED_TRACE(digitado);
        campo = QString::fromUtf8(digitado);
        // Cleared on each pass so that exactly one refusal is required per entry.
        recusas.clear();
        EXPECT_FALSE(pv.Digitado());
        EXPECT_EQ(recusas, QStringList{QString::fromUtf8(PontosVidaAliado::Invalido)});
        EXPECT_EQ(registro, "8/12");
        EXPECT_EQ(campo, QString::fromUtf8(digitado)) << "what was typed stays for the player to mend";
        EXPECT_TRUE(avisos.isEmpty());
    }
}

TEST_F(PontosVidaAliadoTest, StableAndDeadAlliesAndTheConditions)
{
    ativos = "AÇA_175";
    pv.SetaPV(2, QString(), "-3");
    EXPECT_EQ(registro, "-3/12");
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_TRUE(acoes.isEmpty());
    EXPECT_TRUE(perguntas.isEmpty());

    ativos = "AÇA_185,MAG_3";
    // Emptied first, since it still holds "-3/12"; staying empty proves that with 185 active the 4
    // is not stored.
    registro.clear();
    pv.SetaPV(2, QString(), "4");
    EXPECT_TRUE(registro.isEmpty());

    ativos.clear();
    pv.SetaPV(2, QString(), "0");
    EXPECT_EQ(acoes, QStringList{"A145@Cmp_520_12"});
    // The master's feats spare the conditions, not death.
    acoes.clear();
    talentos = "12,2407";
    // -20 is far beyond the -10 limit of regra 0, so death applies while 146 and 181 stay out.
    pv.SetaPV(12, QString(), "-20");
    EXPECT_EQ(acoes, QStringList{"A185@Cmp_520_12"});
}

TEST_F(PontosVidaAliadoTest, BleedingQuestionAndItsAnswers)
{
    pv.SetaPV(2, QString(), "-2");
    EXPECT_EQ(acoes, (QStringList{"A146@Cmp_520_12", "A181@Cmp_520_12"}));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], "Está com -2 PVs, \r Posso Tirar 1 PV nesta Rodada?");
    EXPECT_EQ(tagPergunta, 2);
    EXPECT_FALSE(pv.Editando());
    avisos.clear();
    // "Sim": the point is lost, stored and reported after the loss.
    pv.SetaPV(12, QString(), QString());
    EXPECT_EQ(campo, "-3/12");
    EXPECT_EQ(registro, "-3/12");
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_TRUE(avisos.last().contains("<PV>-3/12</PV>"));
    // "Não": kept.
    campo = "-2/12";
    pv.SetaPV(22, QString(), QString());
    EXPECT_EQ(campo, "-2/12");
    // Still the first question; neither answer asked another.
    EXPECT_EQ(perguntas.size(), 1);
}

TEST_F(PontosVidaAliadoTest, PerMinuteBleedingAsksOnTheTenthRound)
{
    porMinuto = true;
    // Nine rounds at -2 only advance the counter; the tenth asks, and "Sim" sets it back to 0.
    for (int r = 1; r <= 9; ++r)
        pv.SetaPV(2, QString(), "-2");
    EXPECT_TRUE(perguntas.isEmpty());
    pv.SetaPV(2, QString(), "-2");
    EXPECT_EQ(perguntas.size(), 1);
    pv.SetaPV(12, QString(), QString());
    EXPECT_EQ(pv.Contador(), 0);
    EXPECT_EQ(campo, "-3/12");
}

TEST_F(PontosVidaAliadoTest, DeathByTheRuleOnTheAllysOwnValues)
{
    // Each regra gets the last value that spares the ally and the next one that kills, with dv 4
    // and con 14. Rules 3 and 4 both kill at -15 here, so these values do not tell them apart.
    struct Caso {
        int regra, pv;
        bool morto;
    } casos[] = {{0, -9, false}, {0, -10, true}, {1, -13, false}, {1, -14, true},
                 {2, -11, false}, {2, -12, true}, {3, -14, false}, {3, -15, true}, {4, -14, false}, {4, -15, true}};
    for (const Caso &c : casos) {
        // SetaAcao only records and ativos stays empty, so each case starts with an ally not yet
        // dead.
        acoes.clear();
        regra = c.regra;
        // "Não" to the question: no bleeding, the death step only.
        pv.SetaPV(22, QString(), QString::number(c.pv));
        EXPECT_EQ(acoes.contains("A185@Cmp_520_12"), c.morto) << c.regra << " " << c.pv;
    }
    // Dead once: no second 185.
    ativos = "AÇA_185";
    acoes.clear();
    // regra is still 4 from the last case, and -30 is well past its -15.
    pv.SetaPV(22, QString(), "-30");
    EXPECT_TRUE(acoes.isEmpty());
}

}
