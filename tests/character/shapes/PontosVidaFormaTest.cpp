/*
 * Runs the hit point setter of a changed shape against callbacks that read and write the fixture's
 * own fields. A test puts the box text and the rules in those fields, calls SetaPV with a kind of
 * event, or Digitado for a typed value, then checks the box, the log of outgoing calls and the
 * global benefit state. A question takes two calls: one logs it, a later one brings the answer
 * (CuraSim, CuraNao, PontoSim, PontoNao). Benefit and session state are global and outlive a test,
 * so SetUp resets the hit points and two session flags first.
 */
#include "PontosVidaForma.h"

#include "Beneficios.h"
#include "Sessao.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A character of level 4 (Constitution +1) in a form of Constitution +1: the shape's
// maximum is the character's own 20.
struct PontosVidaFormaTest : ::testing::Test {
    // Plays the box on screen as "current/maximum": Campo reads it and MostraPV overwrites it, so
    // a second SetaPV starts from what the first one left.
    QString campo = QStringLiteral("20/20");
    QString ativos;
    QString talentos;
    int curaForma = 0;
    int regra = 0;
    int constituicao = 12;
    int dadosVida = 4;
    bool porMinuto = false;
    // What the Morte callback answers. False stands for a death routine that did not run, and the
    // setter must then log A185 itself.
    bool morteRoda = true;
    qint64 campanha = 0;
    QString ordem;
    // Outgoing effects in the order they happen. Writes to the box are not logged, so a test
    // checks campo for those.
    QStringList log;
    // The callbacks hold this and read the fields when called, so a test may change a field after
    // construction and the next call sees it.
    TPontosVidaForma pv{servicos()};

    void SetUp() override
    {
        EstadoBeneficios().pv = TPontosVida{};
        EstadoBeneficios().pv.PV_MAX = 20;
        // The last test leaves this guard raised. Without the reset, a later Digitado in the same
        // process would do nothing.
        Sessao().vPVOcupado = false;
        Sessao().vVTTAberto = false;
    }

    TServicosPVForma servicos()
    {
        TServicosPVForma s;
        s.Ativos = [this] { return ativos; };
        s.Talentos = [this] { return talentos; };
        s.CuraForma = [this] { return curaForma; };
        s.Nivel = [] { return 4; };
        s.ModConPersonagem = [] { return 1; };
        s.ModConForma = [] { return 1; };
        s.DadosVida = [this] { return dadosVida; };
        s.Constituicao = [this] { return constituicao; };
        s.RegraMorte = [this] { return regra; };
        s.PorMinuto = [this] { return porMinuto; };
        s.IdPersonagem = [] { return QStringLiteral("7"); };
        s.Campanha = [this] { return campanha; };
        s.OrdemMestre = [this] { return ordem; };
        s.Campo = [this] { return campo; };
        // Joins the letter and the number into one entry: "A" with "145" gives "A145" for
        // switching on, "D145" for switching off.
        s.SetaAcao = [this](const QString &ad, const QString &id) { log << ad + id; };
        // Only the tag is kept: 1 is the healing question and 2 the lost point, and the wording is
        // not compared here.
        s.Perguntar = [this](int tag, const QString &) { log << QStringLiteral("pergunta %1").arg(tag); };
        s.TesteEstabilizar = [this] { log << QStringLiteral("estabilizar"); };
        s.GravaPV = [this](int atual) {
            log << QStringLiteral("PV %1").arg(atual);
            return true;
        };
        s.GravaForma = [this](const QString &t) {
            log << QStringLiteral("forma ") + t;
            return true;
        };
        s.MostraPV = [this](const QString &t) {
            // Sits in the callback, so the guard is checked at each write of the box in whichever
            // test causes it.
            EXPECT_TRUE(Sessao().vPVOcupado) << "the box is written under the edit guard";
            campo = t;
        };
        s.AvisaMestre = [this](const QString &cmp, const QString &comando) { log << cmp + QLatin1Char(' ') + comando; };
        s.Morte = [this] {
            log << QStringLiteral("morte");
            return morteRoda;
        };
        s.Recusa = [this](const QString &m) { log << QStringLiteral("recusa ") + m; };
        return s;
    }

    QStringList perguntas() const { return log.filter(QStringLiteral("pergunta")); }
};

}

TEST(PontosVidaFormaTextos, AtualEMaximo)
{
    EXPECT_EQ(PontosVidaForma::Atual(QStringLiteral("17/30")), 17);
    EXPECT_EQ(PontosVidaForma::Atual(QStringLiteral("-3")), -3);
    // Unreadable text gives the same 0 as a real zero, so a caller cannot use this result to tell
    // a bad entry from a fallen character.
    EXPECT_EQ(PontosVidaForma::Atual(QStringLiteral("abc/30")), 0);
    EXPECT_EQ(PontosVidaForma::Atual(QString()), 0);
    // Level 5, Constitution +1 as a character and +3 as the form: 10 more.
    EXPECT_EQ(PontosVidaForma::Maximo(40, 5, 1, 3), 50);
    EXPECT_EQ(PontosVidaForma::TextoPonto(-2), QStringLiteral("Está com -2 PVs,\r Posso Tirar 1 PV nesta Rodada?"));
}

// The box shows real plus temporary points; the temporary ones take the damage first and the
// box loses the whole blow.
TEST_F(PontosVidaFormaTest, DanoConsomeTemporariosPrimeiro)
{
    struct Caso {
        int temporarios, dano, tmpDepois, dnDepois, caixa;
    } casos[] = {{4, 10, 0, 6, 10}, {5, 3, 2, 0, 17}, {0, 5, 0, 5, 15}};
    // First case: 4 temporary points absorb 4 of the 10, the other 6 go to PV_DN, and the box
    // drops the full 10, from 20 to 10. In the second, 5 points absorb all 3, leaving 2 and no
    // real damage.
    for (const Caso &k : casos) {
        EstadoBeneficios().pv.PV_TMP = k.temporarios;
        EstadoBeneficios().pv.PV_DN = 0;
        campo = QStringLiteral("20/20");
        pv.SetaPV(PontosVidaForma::Dano, QString::number(k.dano), QString());
        EXPECT_EQ(EstadoBeneficios().pv.PV_TMP, k.tmpDepois) << k.dano;
        EXPECT_EQ(EstadoBeneficios().pv.PV_DN, k.dnDepois) << k.dano;
        EXPECT_EQ(campo, QStringLiteral("%1/20").arg(k.caixa)) << k.dano;
        // The log is not cleared between cases. This still works because the entries are compared
        // whole and the three results, 10, 17 and 15, differ.
        EXPECT_TRUE(log.contains(QStringLiteral("PV %1").arg(k.caixa)));
    }
    EXPECT_FALSE(Sessao().vPVOcupado) << "the guard is lowered after the run";
    EXPECT_EQ(Sessao().OrgPDJ, QStringLiteral("Forma"));
}

TEST_F(PontosVidaFormaTest, CuraAceleradaPerguntaNoTurno)
{
    curaForma = 5;
    campo = QStringLiteral("12/20");
    // A turn takes no value: the amount to heal comes from CuraForma, and the setter only asks
    // here.
    pv.SetaPV(PontosVidaForma::Turno, QString(), QString());
    EXPECT_EQ(perguntas(), QStringList{QStringLiteral("pergunta 1")});
    EXPECT_EQ(campo, QStringLiteral("12/20")) << "asking writes nothing";

    // The answer does the healing, 12 + 5 = 17. Being above zero, it also switches the five
    // conditions below off.
    pv.SetaPV(PontosVidaForma::CuraSim, QString(), QString());
    EXPECT_EQ(campo, QStringLiteral("17/20"));
    for (const char *c : {"D145", "D146", "D175", "D181", "D300"})
        EXPECT_TRUE(log.contains(QLatin1String(c))) << c;

    campo = QStringLiteral("12/20");
    // Cleared so that the question logged by the turn above does not count against the refusal.
    log.clear();
    pv.SetaPV(PontosVidaForma::CuraNao, QString(), QString());
    EXPECT_EQ(campo, QStringLiteral("12/20"));
    EXPECT_TRUE(perguntas().isEmpty());

    // At the maximum nothing is asked; healing never passes it.
    campo = QStringLiteral("20/20");
    log.clear();
    pv.SetaPV(PontosVidaForma::Turno, QString(), QString());
    EXPECT_TRUE(perguntas().isEmpty());
    campo = QStringLiteral("18/20");
    // 18 + 5 would be 23, so the result is held at the maximum of 20.
    pv.SetaPV(PontosVidaForma::CuraSim, QString(), QString());
    EXPECT_EQ(campo, QStringLiteral("20/20"));
}

TEST_F(PontosVidaFormaTest, CuraAteZeroLigaIncapacitado)
{
    curaForma = 2;
    campo = QStringLiteral("-2/20");
    // -2 + 2 lands exactly on 0, where 145 goes on while 146, 175 and 181 go off.
    pv.SetaPV(PontosVidaForma::CuraSim, QString(), QString());
    EXPECT_EQ(campo, QStringLiteral("0/20"));
    // The pattern keeps entries of a letter A or D followed by a digit, which leaves out "PV 0"
    // and the like. The order of the four is part of the check.
    EXPECT_EQ(log.filter(QRegularExpression(QStringLiteral("^[AD]\\d"))),
              (QStringList{"A145", "D146", "D175", "D181"}));
}

// The conditions by the value a blow leaves; the two feats that keep a character up skip them.
TEST_F(PontosVidaFormaTest, CondicoesPorValor)
{
    struct Caso {
        int dano;
        const char *talentos;
        QStringList acoes;
    } casos[] = {{19, "", {}},
                 {20, "", {"A145"}},
                 {21, "", {"A146", "A181"}},
                 {21, "12,165", {}},
                 {21, "2407", {}},
                 {21, "1650", {"A146", "A181"}}};
    // Blows of 19, 20 and 21 leave 1, 0 and -1, one value on each side of the change and the
    // change itself. The feat "1650" contains 165 yet must not count as it, so the list has to be
    // matched by whole ids.
    for (const Caso &k : casos) {
        // PV_DN is not reset between cases. The results hold because the setter starts from the
        // box text, which is put back here.
        campo = QStringLiteral("20/20");
        talentos = QLatin1String(k.talentos);
        log.clear();
        pv.SetaPV(PontosVidaForma::Dano, QString::number(k.dano), QString());
        EXPECT_EQ(log.filter(QRegularExpression(QStringLiteral("^A\\d"))), k.acoes) << k.dano << k.talentos;
    }
}

TEST_F(PontosVidaFormaTest, RegrasDeMorte)
{
    struct Caso {
        int regra, constituicao, dadosVida, valor;
        bool morto;
    } casos[] = {{0, 12, 4, -9, false}, {0, 12, 4, -10, true},  {2, 16, 4, -12, false},
                 {2, 16, 4, -13, true}, {4, 14, 3, -14, false}, {4, 14, 3, -15, true}};
    // The cases come in pairs around each rule's limit: the last value survived and the first that
    // kills. Rule 0 turns between -9 and -10, rule 2 with Constitution 16 between -12 and -13,
    // rule 4 with Constitution 14 and 3 dice between -14 and -15.
    for (const Caso &k : casos) {
        regra = k.regra;
        constituicao = k.constituicao;
        dadosVida = k.dadosVida;
        campo = QStringLiteral("0/20");
        log.clear();
        // The box starts at 0, so a blow of 9 leaves -9: the wanted value with its sign turned.
        pv.SetaPV(PontosVidaForma::Dano, QString::number(-k.valor), QString());
        EXPECT_EQ(log.contains(QStringLiteral("morte")), k.morto) << k.regra << k.valor;
        // A dying character not yet dead is asked for the round's point; the dead are not.
        EXPECT_EQ(perguntas().isEmpty(), k.morto) << k.regra << k.valor;
    }
    // Without the engine's death routine the setter switches 185 on itself.
    morteRoda = false;
    // The loop ended on rule 4. Back on rule 0, the blow of 12 below leaves -12, past the limit of
    // -10.
    regra = 0;
    campo = QStringLiteral("0/20");
    log.clear();
    pv.SetaPV(PontosVidaForma::Dano, QStringLiteral("12"), QString());
    EXPECT_TRUE(log.contains(QStringLiteral("A185")));
}

TEST_F(PontosVidaFormaTest, PontoPorRodadaEPorMinuto)
{
    campo = QStringLiteral("-1/20");
    // An empty value is a blow of nothing: the points stay, but the steps that follow a blow run
    // again and ask for the round's point.
    pv.SetaPV(PontosVidaForma::Dano, QString(), QString());
    EXPECT_EQ(perguntas(), QStringList{QStringLiteral("pergunta 2")});
    pv.SetaPV(PontosVidaForma::PontoSim, QString(), QString());
    EXPECT_EQ(campo, QStringLiteral("-2/20")) << "the lost point is written over the shape's maximum";
    EXPECT_TRUE(log.contains(QStringLiteral("PV -2")));
    pv.SetaPV(PontosVidaForma::PontoNao, QString(), QString());
    EXPECT_EQ(campo, QStringLiteral("-2/20"));

    // Per minute: asked on the tenth call only, and the point resets the count.
    porMinuto = true;
    log.clear();
    for (int i = 1; i <= 10; ++i) {
        pv.SetaPV(PontosVidaForma::Dano, QString(), QString());
        // The log is kept through the loop, so the size is a running total: nine silent calls,
        // then one question.
        EXPECT_EQ(perguntas().size(), i == 10 ? 1 : 0) << i;
    }
    pv.SetaPV(PontosVidaForma::PontoSim, QString(), QString());
    EXPECT_EQ(pv.Contador(), 0);
    // From -2 to -3: the nine calls without a question cost no point.
    EXPECT_EQ(campo, QStringLiteral("-3/20"));
}

TEST_F(PontosVidaFormaTest, TurnoCaidoEstabilizaSemTesteDeMorte)
{
    campo = QStringLiteral("0/20");
    pv.SetaPV(PontosVidaForma::Turno, QString(), QString());
    EXPECT_TRUE(log.contains(QStringLiteral("estabilizar")));
    EXPECT_FALSE(log.contains(QStringLiteral("morte")));
    EXPECT_TRUE(perguntas().isEmpty());

    // Stable and not hurt again: the dying steps stay away.
    ativos = QStringLiteral("AÇA_175,MAG_3");
    campo = QStringLiteral("-4/20");
    log.clear();
    pv.SetaPV(PontosVidaForma::Dano, QString(), QString());
    EXPECT_TRUE(perguntas().isEmpty());
    // "A14" covers both A145 and A146, so neither may be switched on.
    EXPECT_FALSE(log.filter(QStringLiteral("A14")).size());
}

TEST_F(PontosVidaFormaTest, MortoNaoMudaNada)
{
    // 185 is the condition the setter switches on at death. With it active the call ends before
    // the log, the box or the damage count is touched.
    ativos = QStringLiteral("AÇA_185");
    campo = QStringLiteral("-12/20");
    pv.SetaPV(PontosVidaForma::Dano, QStringLiteral("5"), QString());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(campo, QStringLiteral("-12/20"));
    EXPECT_EQ(EstadoBeneficios().pv.PV_DN, 0);
}

TEST_F(PontosVidaFormaTest, DigitadoGanhaMaximoEAvisaMestre)
{
    campanha = 3;
    campo = QStringLiteral("17");
    pv.Digitado();
    EXPECT_EQ(campo, QStringLiteral("17/20"));
    // The order counts: the shape's text is stored, then the character's points, and the master
    // hears last, with the completed "17/20" rather than the typed "17".
    EXPECT_EQ(log, (QStringList{"forma 17/20", "PV 17", "3 |RSP|DN|<PER>7</PER><PV>17/20</PV>"}));

    // A value the master set is not sent back; outside a campaign nothing is sent.
    ordem = QStringLiteral("|PV|17|");
    log.clear();
    pv.Digitado();
    EXPECT_EQ(log, (QStringList{"forma 17/20", "PV 17"}));
    // Emptied so that in the next run only the campaign number 0 can be what keeps the message
    // back.
    ordem.clear();
    campanha = 0;
    log.clear();
    pv.Digitado();
    EXPECT_EQ(log.size(), 2);

    // A form of higher Constitution: the shape's maximum, 20 - 4 x 1 + 4 x 3.
    pv.Servicos().ModConForma = [] { return 3; };
    campo = QStringLiteral("17");
    pv.Digitado();
    EXPECT_EQ(campo, QStringLiteral("17/28"));
    pv.Servicos().ModConForma = [] { return 1; };

    // An emptied or mistyped box: refused beside it, nothing stored, written or sent (the
    // character's points on the server were set to 0 before).
    campanha = 3;
    // The last two have a maximum but no readable current value. They must be refused as well,
    // since Atual would turn them into 0.
    for (const char *digitado : {"", "abc", "/28", "x/28"}) {
        SCOPED_TRACE(digitado);
        campo = QString::fromUtf8(digitado);
        log.clear();
        EXPECT_FALSE(pv.Digitado());
        EXPECT_EQ(log, QStringList{QStringLiteral("recusa ") + QString::fromUtf8(PontosVidaForma::Invalido)});
        // The refused text stays in the box as typed.
        EXPECT_EQ(campo, QString::fromUtf8(digitado));
    }

    // While code writes the box, keys do nothing.
    Sessao().vPVOcupado = true;
    log.clear();
    pv.Digitado();
    EXPECT_TRUE(log.isEmpty());
}
