// The death routine with fake writes: the hit points at the death value, the master's
// message, the status line, the experience penalty by level, and a retry after a failed
// write that never takes the penalty twice.
#include "MortePersonagem.h"

#include "Beneficios.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "IFormNiveis.h"
#include "Sessao.h"
#include "Stores.h"

#include <gtest/gtest.h>

namespace {

// The three arguments are joined without a separator, so an expected entry such as "A185" checks
// all of them as one string.
struct AcoesFalsas : IAcoes {
    QStringList log;
    void SetaAcao(const QString &ad, const QString &id, const QString &b) override { log << ad + id + b; }
};

// Keeps the text handed to MostraPV and ignores SetaPV; the number that gets stored is checked
// through the GravarPV service instead.
struct FichaFalsa : IFichaPV {
    QStringList mostrados;
    void SetaPV(int, const QString &, const QString &) override {}
    void MostraPV(const QString &t) override { mostrados << t; }
};

// Index 2 starts at "1", the same value as the third field of Atributos_Permantes in the sheet
// that SetUp writes.
struct NiveisFalsos : TEdicoesNiveis {
    NiveisFalsos() { permanentes = {"0", "0", "1", "0", "0", "0"}; }
};

class Morte : public ::testing::Test {
protected:
    AcoesFalsas acoes;
    FichaFalsa ficha;
    NiveisFalsos niveis;
    QString resumo = QStringLiteral("NEP: 5 - Humano - Guerreiro 5");
    QString xppo;
    QStringList gravados, avisos, erros;
    int lerConf = 0;
    // Holds a name as escreve receives it, such as "PV=-10" or "CONF"; empty lets each write
    // succeed.
    QString falha; // the write that fails next

    // The state set here is global, so some tests call SetUp and TearDown again inside a loop. It
    // does not reset resumo, the recorded lists, lerConf or falha; a loop has to clear the ones it
    // checks.
    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vID_PER = "7";
        Sessao().vID_CMP = "3";
        Campanha() = TCampanha{};
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().nivelEfetivo = 5;
        PersonagemRegras() = TPersonagemRegras{};
        PersonagemRegras().nivel = 5;
        PersonagemRegras().atributos[2] = 14;
        EstadoBeneficios().pv = TPontosVida{};
        EstadoBeneficios().pv.PV_MAX = 35;
        EstadoBeneficios().pv.PV_TMP = 4;
        Uteis::CreateStores();
        // The sheet's XPs entry is dated 01/01/2026 and the campaign's 02/02/2026, so a test can
        // tell from the date which log was extended.
        Uteis::Store(Uteis::Doc::Ficha).doc.setText(
            "[Grupo]\r\nPV_TMP=4\r\nPV_TMX=4\r\nPV_DN=0\r\n[Niveis]\r\nXP=10000\r\nXPs=10000<I>01/01/2026|\r\n"
            "N\u00edvel=5\r\nAtributos_Permantes=0|0|1|0|0|0\r\n");
        Uteis::Store(Uteis::Doc::Conf).doc.setText("[XPs]\r\n7=10000<I>02/02/2026|\r\n[XPTotal]\r\n7=10000\r\n");
        niveis.xp = "10000";
        xppo = "<Reg_1><ID>4</ID><XP>6000</XP></Reg_1><Reg_2><ID>5</ID><XP>10000</XP></Reg_2>";
    }
    void TearDown() override
    {
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        Uteis::Store(Uteis::Doc::Conf).limpa();
        EstadoBeneficios().pv = TPontosVida{};
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
    }

    bool escreve(const QString &oQue)
    {
        // The failure is used up once: falha is cleared before returning, so the same write
        // succeeds on a retry. A failed write is not added to gravados.
        if (falha == oQue) {
            falha.clear();
            return false;
        }
        gravados << oQue;
        return true;
    }

    // The lambdas capture the fixture and the pointers aim at its members, so the result must not
    // outlive the test. Passing false leaves niveis null, as when the levels form is not open.
    TServicosMorte servicos(bool comNiveis = true)
    {
        TServicosMorte s;
        s.acoes = &acoes;
        s.ficha = &ficha;
        s.niveis = comNiveis ? &niveis : nullptr;
        s.LerResumo = [this](const QString &id) {
            EXPECT_EQ(id, "7");
            return resumo;
        };
        s.GravarPV = [this](const QString &, int pv) { return escreve("PV=" + QString::number(pv)); };
        // The new text replaces resumo only after a successful write, so a retry reads through
        // LerResumo what a failed write really left behind.
        s.GravarResumo = [this](const QString &, const QString &r) {
            if (!escreve("RESUMO"))
                return false;
            resumo = r;
            return true;
        };
        s.GravaFicha = [this](const QString &) { return escreve("FICHA"); };
        s.LerConf = [this] { ++lerConf; };
        s.GravaConf = [this] { return escreve("CONF"); };
        // The condition is fixed to levels 4 and 5, which fits a character of level 5. A run at
        // another level that asked for other rows would fail here.
        s.Xppo = [this](const QString &cond) {
            EXPECT_EQ(cond, "ID_SIS = 1 and (ID = 04 or ID = 05) order by ID");
            return xppo;
        };
        s.AvisaMestre = [this](const QString &cmp, const QString &t) { avisos << cmp + "#" + t; };
        // A fixed date makes the "<M>14/12/2026|" log entries predictable.
        s.Hoje = [] { return QDate(2026, 12, 14); };
        s.Erro = [this](const QString &e) { erros << e; };
        return s;
    }
    static QString ficha_(const char *secao, const QString &chave)
    {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, "L", secao, chave);
    }
    static QString conf(const char *secao) { return Uteis::MemIniOp(Uteis::Doc::Conf, "L", secao, "7"); }
};

}

// The result is half the sum of the XP of the row for the level and the row for the level below:
// level 5 gives (6000 + 10000) / 2 = 8000.
TEST(XPMorte, MiddleOfThePreviousLevelWhateverTheRowOrder)
{
    struct Caso {
        const char *linhas;
        int nivel, esperado;
    };
    const Caso casos[] = {
        {"<Reg_1><ID>4</ID><XP>6000</XP></Reg_1><Reg_2><ID>5</ID><XP>10000</XP></Reg_2>", 5, 8000},
        {"<Reg_1><ID>5</ID><XP>10000</XP></Reg_1><Reg_2><ID>4</ID><XP>6000</XP></Reg_2>", 5, 8000},
        {"<Reg_1><ID>1</ID><XP>0</XP></Reg_1><Reg_2><ID>2</ID><XP>1</XP></Reg_2>", 2, 0},  // half: to even
        {"<Reg_1><ID>1</ID><XP>0</XP></Reg_1><Reg_2><ID>2</ID><XP>3</XP></Reg_2>", 2, 2},  // 1.5: to even
        {"<Reg_1><ID>4</ID><XP>6000</XP></Reg_1>", 5, 3000},                               // a missing row counts 0
        {"", 5, 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(MortePersonagem::XPMorte(c.linhas, c.nivel), c.esperado) << c.linhas;
}

TEST_F(Morte, AboveFirstLevelInACampaign)
{
    // The rows in either order give the same result.
    for (const QString &linhas : {xppo, QString("<Reg_1><ID>5</ID><XP>10000</XP></Reg_1><Reg_2><ID>4</ID><XP>6000</XP></Reg_2>")}) {
        // SetUp puts the default rows back in xppo, so the rows under test are assigned after it.
        // The loop list holds its own copies and is not affected.
        SetUp();
        xppo = linhas;
        ASSERT_TRUE(MortePersonagem::Aplicar(servicos()));
        EXPECT_EQ(acoes.log, QStringList{"A185"});
        // The order matters: hit points and sheet first, then the status line, then the sheet with
        // the penalty, and the campaign last.
        EXPECT_EQ(gravados, (QStringList{"PV=-10", "FICHA", "RESUMO", "FICHA", "CONF"}));
        // Current hit points are PV_MAX - PV_DN: the sheet must read -10 again.
        EXPECT_EQ(ficha_("Grupo", "PV_DN"), "45");
        EXPECT_EQ(ficha_("Grupo", "PV_TMP"), "");
        EXPECT_EQ(ficha_("Grupo", "PV_TMX"), "");
        EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, -10);
        EXPECT_EQ(EstadoBeneficios().pv.PV_TMP, 0);
        // Only the last text is compared, because mostrados is not cleared between the two turns
        // of the loop.
        EXPECT_EQ(ficha.mostrados.last(), "-10/35");
        EXPECT_EQ(avisos, QStringList{"3#|RSP|DN|<PER>7</PER><PV>-10/35</PV>"});
        EXPECT_EQ(resumo, "Morto: 5 - Humano - Guerreiro 5");
        EXPECT_EQ(lerConf, 1);
        // From 10000 the XP drops to the middle of level 4, (6000 + 10000) / 2 = 8000, which is
        // why the log below gets -2000.
        EXPECT_EQ(ficha_("Niveis", "XP"), "8000");
        EXPECT_EQ(ficha_("Niveis", QString::fromUtf8("Nível")), "4");
        EXPECT_EQ(conf("XPTotal"), "8000");
        // The campaign's log is the one that grows, and the sheet gets the same text.
        EXPECT_EQ(conf("XPs"), "10000<I>02/02/2026|-2000<M>14/12/2026|");
        EXPECT_EQ(ficha_("Niveis", "XPs"), conf("XPs"));
        EXPECT_EQ(niveis.xp, "8000");
        EXPECT_TRUE(erros.isEmpty()) << erros.join(';').toStdString();
        TearDown();
        acoes.log.clear();
        gravados.clear();
        avisos.clear();
        lerConf = 0;
        resumo = "NEP: 5 - Humano - Guerreiro 5";
    }
}

TEST_F(Morte, ASecondCallOnlySwitchesTheConditionOn)
{
    // A status line that already starts with "Morto" marks the death as applied. The call still
    // succeeds, but writes nothing and leaves the XP at 10000.
    resumo = "Morto: 5 - Humano";
    ASSERT_TRUE(MortePersonagem::Aplicar(servicos()));
    EXPECT_EQ(acoes.log, QStringList{"A185"});
    EXPECT_TRUE(gravados.isEmpty());
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(ficha_("Niveis", "XP"), "10000");
}

TEST_F(Morte, FirstLevelOutsideACampaign)
{
    Sessao().vID_CMP = "0";
    PersonagemRegras().nivel = 1;
    Campanha().vMorrendo = 3;
    // With no colon in the line, "Morto" goes in front of the whole text; with one, as in "NEP:
    // 5", it replaces the part before the colon.
    resumo = "Aventureiro";
    niveis.xp = "500";
    ASSERT_TRUE(MortePersonagem::Aplicar(servicos()));
    EXPECT_EQ(gravados, (QStringList{"PV=-15", "FICHA", "RESUMO", "FICHA"}));
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_EQ(lerConf, 0);
    EXPECT_EQ(resumo, "MortoAventureiro");
    // At first level the penalty is two points off the permanent adjustment at index 2: 1 - 2 =
    // -1.
    EXPECT_EQ(niveis.permanentes[2], "-1");
    EXPECT_EQ(ficha_("Niveis", "Atributos_Permantes"), "0|0|-1|0|0|0");
    EXPECT_EQ(ficha_("Niveis", "XP"), "0");
    // The amount taken is the form's 500, not the sheet's 10000, so the form's value wins when
    // there is one.
    EXPECT_EQ(ficha_("Niveis", "XPs"), "10000<I>01/01/2026|-500<M>14/12/2026|");
    EXPECT_EQ(niveis.xp, "0");
    // The campaign document is neither read nor written.
    EXPECT_EQ(conf("XPTotal"), "10000");
    EXPECT_EQ(ficha_("Niveis", QString::fromUtf8("Nível")), "5");
}

TEST_F(Morte, WithoutTheLevelsFormTheSheetGivesTheValues)
{
    // An empty campaign id counts as no campaign, like "0": the log that grows is the sheet's,
    // dated 01/01/2026. With no form, the 10000 taken comes from the sheet's XP.
    Sessao().vID_CMP = "";
    PersonagemRegras().nivel = 1;
    ASSERT_TRUE(MortePersonagem::Aplicar(servicos(false)));
    EXPECT_EQ(ficha_("Niveis", "Atributos_Permantes"), "0|0|-1|0|0|0");
    EXPECT_EQ(ficha_("Niveis", "XPs"), "10000<I>01/01/2026|-10000<M>14/12/2026|");
}

TEST_F(Morte, ARetryAfterAFailedWriteTakesThePenaltyOnce)
{
    // The three points are the first write, the one between the two sheet writes and the last one,
    // so the retry starts from a different half-written state each time.
    for (const QString &ponto : {QString("PV=-10"), QString("RESUMO"), QString("CONF")}) {
        SCOPED_TRACE(ponto.toStdString());
        SetUp();
        resumo = "NEP: 5";
        erros.clear();
        gravados.clear();
        falha = ponto;
        EXPECT_FALSE(MortePersonagem::Aplicar(servicos()));
        ASSERT_EQ(erros.size(), 1);
        // escreve has already cleared falha, so this call meets no failure and the error count
        // stays at 1.
        EXPECT_TRUE(MortePersonagem::Aplicar(servicos()));
        EXPECT_EQ(erros.size(), 1);
        EXPECT_EQ(ficha_("Niveis", QString::fromUtf8("Nível")), "4");
        EXPECT_EQ(ficha_("Niveis", "XP"), "8000");
        EXPECT_EQ(ficha_("Niveis", "XPs").count("<M>"), 1);
        EXPECT_EQ(resumo, "Morto: 5");
        TearDown();
    }
}

TEST_F(Morte, NoCharacterIdWritesNothing)
{
    // An id that is not a plain number is refused before the condition is switched on: one error,
    // no write and a false result.
    Sessao().vID_PER = "7 or 1=1";
    EXPECT_FALSE(MortePersonagem::Aplicar(servicos()));
    EXPECT_TRUE(gravados.isEmpty());
    EXPECT_TRUE(acoes.log.isEmpty());
    EXPECT_EQ(erros.size(), 1);
}

// A massive-damage death runs this routine too: rule 4 takes the greater of level + 10 and
// Constitution + 1 (5 and 14 give 15; 8 gives 18).
TEST_F(Morte, RuleFourOnTheFieldTheStoredPointsAndTheStatusLine)
{
    Campanha().vMorrendo = 4;
    ASSERT_TRUE(MortePersonagem::Aplicar(servicos()));
    EXPECT_EQ(ficha.mostrados, QStringList{"-15/35"});
    EXPECT_EQ(gravados.value(0), "PV=-15");
    EXPECT_EQ(resumo, "Morto: 5 - Humano - Guerreiro 5");
    EXPECT_EQ(acoes.log, QStringList{"A185"});

    gravados.clear();
    ficha.mostrados.clear();
    // The first call left "Morto" in the line, and with it the second would stop early. The line
    // is put back so the whole routine runs again, now with level 8: 8 + 10 = 18 beats 14 + 1 =
    // 15.
    resumo = "NEP: 8 - Humano - Guerreiro 8";
    EstadoPersonagem().nivelEfetivo = 8;
    ASSERT_TRUE(MortePersonagem::Aplicar(servicos()));
    EXPECT_EQ(ficha.mostrados, QStringList{"-18/35"});
    EXPECT_EQ(gravados.value(0), "PV=-18");
}
