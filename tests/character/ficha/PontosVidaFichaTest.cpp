// The hit-point setter without a window: the counters after damage and typed values, the
// answer to the master, the death rules, the dying step and its question, fast healing,
// the breakdown and the new day, against fakes that record every switch, write and send.
#include "EstadoPersonagem.h"
#include "FalhaLigacao.h"
#include "Listas.h"
#include "PontosVidaFicha.h"
#include "Sessao.h"
#include "Stores.h"

#include <QMap>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Drives TPontosVidaFicha through a set of replaceable services, so the hit-point rules run
// without a window or a server. A test puts counters into the shared EstadoBeneficios().pv, calls
// SetaPV, OrdemMestre or NovoDia, then reads those counters back together with what the fakes
// recorded. The fakes also feed back: the condition switch edits the active list that the next
// call reads, and an edit made while the server is away ends up as a closure the test can run
// later. Session, sheet store and counters outlive a test, so SetUp resets them before the object
// is built.
class PontosVida_ : public ::testing::Test {
protected:
    // ativos holds comma-separated entries such as AÇA_181, the feat and item lists hold bare
    // numbers, and magias holds ten counters, each closed by a bar.
    QString ativos, talentos, itens, magias;
    // The services read these fields through the captured fixture, so a test may change a rule, a
    // level or the fast healing between two calls without building the object again.
    int cura = 0, regra = 0, nivel = 3, con = 14, niveis = 3, ppMax = 0;
    // falhaPV and semServidor are two different failures: the first refuses the hit-point write
    // alone, the second makes both writes and the message to the master fail as an outage.
    bool perdaMin = false, salvo = false, falhaPV = false, semServidor = false;
    // Edits waiting for the server. The map has one closure per key, so a second edit under the
    // same key replaces the first.
    QMap<QString, std::function<bool()>> pendentes;
    QStringList acoes, perguntas, comandos, confirmacoes, erros, log;
    QList<int> pvGravado;
    QList<QPair<int, int>> grupoGravado;
    QString mostrado;
    int mortes = 0, testes = 0, fichasGravadas = 0;
    TServicosPV s;
    // Declared last, so it is destroyed before the services and before the recorders their lambdas
    // reach through this.
    std::unique_ptr<TPontosVidaFicha> pv;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoBeneficios().pv = TPontosVida{};
        s.Ativos = [this] { return ativos; };
        s.Talentos = [this] { return talentos; };
        s.CuraAcelerada = [this] { return cura; };
        s.NivelEfetivo = [this] { return nivel; };
        s.Constituicao = [this] { return con; };
        s.RegraMorte = [this] { return regra; };
        s.PerdaDVMin = [this] { return perdaMin; };
        s.EfeitoSalvo = [this] { return salvo; };
        s.IdPersonagem = [] { return QStringLiteral("7"); };
        s.Campanha = [] { return qint64(3); };
        // Read at call time and not copied in SetUp, because the order comes and goes in the
        // session while OrdemMestre runs.
        s.OrdemMestre = [] { return Sessao().vCallDano; };
        // The effects service keeps the active list the setter reads.
        s.SetaAcao = [this](const QString &ad, const QString &id) {
            acoes << ad + id;
            const QString org = QStringLiteral("AÇA_") + id;
            // Without this update the next call would not see the condition: after A185 the list
            // holds AÇA_185, and that is how later calls find the character dead.
            ativos = ad == QLatin1String("A") ? Uteis::ListInsertSorted(org, ativos) : Uteis::ListRemove(org, ativos);
        };
        // The tag tells the questions apart in the record: 1 is fast healing, 2 is the one lost
        // hit point.
        s.Perguntar = [this](int tag, const QString &texto) { perguntas << QString::number(tag) + ":" + texto; };
        s.TesteEstabilizar = [this] { ++testes; };
        s.GravaPV = [this](int atual) {
            // Both failures are runtime_error, so the text alone separates them: the outage
            // carries FalhaLigacao::Conexao(), the refusal another message. falhaPV is tested
            // first and wins when both are set.
            if (falhaPV)
                throw std::runtime_error("Sem permissão para gravar este registro.");
            if (semServidor)
                throw std::runtime_error(Uteis::FalhaLigacao::Conexao().toStdString());
            pvGravado << atual;
            return true;
        };
        s.GravaGrupo = [this](int tmp, int dn) {
            // The sheet's save answers only that it failed.
            if (semServidor)
                return false;
            grupoGravado << qMakePair(tmp, dn);
            return true;
        };
        s.MostraPV = [this](const QString &t) { mostrado = t; };
        // As the sheet does: a send that fails is told.
        s.AvisaMestre = [this](const QString &cmp, const QString &c) {
            // A call made during the outage leaves a trace in erros, so a test that finds erros
            // empty also proves the setter did not try to tell the master.
            if (semServidor)
                erros << "Pontos de vida: o Mestre não foi avisado: " + Uteis::FalhaLigacao::Conexao();
            else
                comandos << cmp + " " + c;
        };
        // The death routine switches 185 on itself.
        s.Morte = [this] {
            ++mortes;
            // Goes through the fake switch, so A185 is recorded and enters the active list. The
            // true returned below tells the setter that it need not switch death on itself.
            s.SetaAcao("A", "185");
            return true;
        };
        s.Erro = [this](const QString &m) { erros << m; };
        // Stores the closure without running it; a test takes it out and calls it to play the
        // moment the server is tried again.
        s.Pendente = [this](const QString &chave, std::function<bool()> enviar) { pendentes[chave] = std::move(enviar); };
        s.Finalizar = [this](int t, const QString &dono, bool msg) {
            log << QStringLiteral("Finalizar %1 %2 %3").arg(t).arg(dono).arg(msg);
        };
        s.Niveis = [this] { return niveis; };
        s.ItensUsados = [this] { return itens; };
        s.ContadoresMagias = [this] { return magias; };
        s.ZeraContadoresMagias = [this] { magias = "0|0|0|0|0|0|0|0|0|0|"; };
        s.PontosPoderMax = [this] { return ppMax; };
        s.GravaFicha = [this] {
            ++fichasGravadas;
            return true;
        };
        s.Confirma = [this](const QString &t) { confirmacoes << t; };
        pv = std::make_unique<TPontosVidaFicha>(s);
    }
    void TearDown() override
    {
        Sessao() = TSessao{};
        EstadoBeneficios().pv = TPontosVida{};
    }

    // A character of base maximum `base` (dice and Constitution) with damage and temporary points.
    static TPontosVida &Personagem(int base, int dano, int tmp = 0)
    {
        // Writes the shared counters directly, past the setter, so nothing is recorded.
        // Personagem(20, 8) gives 16 from dice, 4 from Constitution, maximum 20 and current 12.
        // The returned reference lets a test alter a single counter afterwards.
        TPontosVida &p = EstadoBeneficios().pv;
        p = TPontosVida{};
        p.PV_DD = base - 4;
        p.PV_CON = 4;
        p.PV_TMP = tmp;
        p.PV_DN = dano;
        // Temporary points raise the maximum along with the current value, which keeps PV_ATU
        // equal to PV_MAX minus PV_DN.
        p.PV_MAX = base + tmp;
        p.PV_ATU = p.PV_MAX - dano;
        return p;
    }
    // Leaves ativos, mortes, testes, erros, confirmacoes and mostrado as they are; a test that
    // reuses the fixture for a fresh character has to reset those it depends on.
    void Limpa()
    {
        acoes.clear();
        perguntas.clear();
        comandos.clear();
        pvGravado.clear();
        grupoGravado.clear();
    }
};

struct Contadores {
    int atu, max, tmp, dn;
};

// Uses EXPECT, so one run reports every counter that is off; the caller's SCOPED_TRACE names the
// row.
void Confere(const Contadores &e)
{
    const TPontosVida &p = EstadoBeneficios().pv;
    EXPECT_EQ(p.PV_ATU, e.atu);
    EXPECT_EQ(p.PV_MAX, e.max);
    EXPECT_EQ(p.PV_TMP, e.tmp);
    EXPECT_EQ(p.PV_DN, e.dn);
}

}

// Each row starts from a base of 20 and gives either a hit or a typed value. Temporary points
// absorb a hit first and shrink the maximum: with 5 of them, a hit of 12 leaves 7 damage and
// 13/20. A typed value is absolute: 27 at 20/20 turns the excess into 7 temporary points, and 15
// at 25/25 drops the temporary points and records 5 damage.
TEST_F(PontosVida_, DamageAndTypedValuesKeepTheCountersConsistent)
{
    struct Caso {
        const char *nome;
        int dano, tmp;
        QString dan, atu;
        Contadores esperado;
    };
    // A sign does not make typing relative: "+5" at 10/20 sets 5. A text with a digit that does
    // not parse, such as "1a", sets 0, while "abc" has no digit and leaves 17.
    const Caso casos[] = {
        {"temporary points take the whole hit", 0, 5, "3", "", {22, 22, 2, 0}},
        {"a hit beyond the temporary points", 0, 5, "12", "", {13, 20, 0, 7}},
        {"damage 0 only recomputes", 4, 0, "0", "", {16, 20, 0, 4}},
        {"a negative damage is no damage", 4, 0, "-2", "", {16, 20, 0, 4}},
        {"damage that is no number", 4, 0, "x", "", {16, 20, 0, 4}},
        {"typing above the maximum", 0, 0, "", "27", {27, 27, 7, 0}},
        {"typing above the base with temporary points", 5, 0, "", "25", {25, 25, 5, 0}},
        {"typing below the base ends the temporary points", 0, 5, "", "15", {15, 20, 0, 5}},
        {"typing with a sign", 10, 0, "", "+5", {5, 20, 0, 15}},
        {"digits that are no number set 0", 3, 0, "", "1a", {0, 20, 0, 20}},
        {"a text without digits changes nothing", 3, 0, "", "abc", {17, 20, 0, 3}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Personagem(20, c.dano, c.tmp);
        pv->SetaPV(PontosVidaFicha::Direto, c.dan, c.atu);
        Confere(c.esperado);
        const TPontosVida &p = EstadoBeneficios().pv;
        EXPECT_EQ(p.PV_ATU, p.PV_MAX - p.PV_DN);
        // Every change is written, shown and told to the master.
        ASSERT_FALSE(pvGravado.isEmpty());
        // last() needs a non-empty list, hence the ASSERT before it. Rows that change no counter,
        // such as damage "0", must reach the writes too.
        EXPECT_EQ(pvGravado.last(), p.PV_ATU);
        EXPECT_EQ(grupoGravado.last(), qMakePair(p.PV_TMP, p.PV_DN));
        EXPECT_EQ(mostrado, QStringLiteral("%1/%2").arg(p.PV_ATU).arg(p.PV_MAX));
        // The session flag has to be down again when the call returns, also after the row that
        // ends at 0.
        EXPECT_FALSE(Sessao().vPVOcupado);
        Limpa();
    }
}

// The sign survives and the maximum is dropped, so a box still showing "15/20" is read as 15.
// Without a slash the whole text counts.
TEST_F(PontosVida_, TheBoxTakesThePartBeforeTheSlash)
{
    EXPECT_EQ(PontosVidaFicha::TextoDigitado("15/20"), "15");
    EXPECT_EQ(PontosVidaFicha::TextoDigitado("-3"), "-3");
    EXPECT_EQ(PontosVidaFicha::TextoDigitado("+5/"), "+5");
}

TEST_F(PontosVida_, TheMasterIsAnsweredUnlessHeOrderedTheChange)
{
    Personagem(20, 0);
    // The answer goes to campaign 3 and carries the state after the change: 20 less 7 is sent as
    // 13/20.
    pv->SetaPV(PontosVidaFicha::Direto, "7", "");
    EXPECT_EQ(comandos, QStringList{"3 |RSP|DN|<PER>7</PER><PV>13/20</PV>"});

    Limpa();
    Personagem(20, 0);
    // The first argument is the whole order, the second its value. The part before the slash is
    // used, so 25 on a base of 20 gives 5 temporary points.
    pv->OrdemMestre("|PV|25/20|", "25/20");
    Confere({25, 25, 5, 0});
    EXPECT_TRUE(comandos.isEmpty());
    // The order must be gone afterwards, or the next change made on the sheet would go unanswered
    // as well.
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_EQ(pvGravado, QList<int>{25});
}

// Types each value at full hit points. Rule 0 kills at -10. Under rule 4 the limit moves with the
// level: -15 kills at level 3, while at level 9 with the same Constitution -18 is still dying and
// -19 is death. Under rule 7 even -40 leaves the character dying.
TEST_F(PontosVida_, DeathByTheCampaignRule)
{
    struct Caso {
        int regra, nivel, con, valor;
        bool morto;
    };
    const Caso casos[] = {
        {0, 3, 14, -9, false}, {0, 3, 14, -10, true},
        {2, 3, 9, -8, false},  {2, 3, 9, -9, true},   // Constitution 9: modifier -1
        {3, 3, 14, -14, false}, {3, 3, 14, -15, true},
        {4, 3, 14, -15, true}, {4, 9, 14, -18, false}, {4, 9, 14, -19, true},
        {7, 3, 14, -40, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("regra %1 nivel %2 con %3 valor %4").arg(c.regra).arg(c.nivel).arg(c.con).arg(c.valor).toStdString());
        regra = c.regra;
        nivel = c.nivel;
        con = c.con;
        // A death in the previous row left AÇA_185 in the list, and the setter would ignore the
        // next character because of it.
        ativos.clear();
        mortes = 0;
        Limpa();
        Personagem(20, 0);
        pv->SetaPV(PontosVidaFicha::Direto, "", QString::number(c.valor));
        EXPECT_EQ(mortes, c.morto ? 1 : 0);
        if (c.morto) {
            // Death takes the place of the dying step: neither 146 nor 181 is switched and no
            // question is asked.
            EXPECT_EQ(acoes, QStringList{"A185"});
            EXPECT_TRUE(perguntas.isEmpty());
        } else {
            // Dying: the conditions and the one-point question.
            EXPECT_EQ(acoes, (QStringList{"A146", "A181"}));
            EXPECT_EQ(perguntas, QStringList{"2:" + PontosVidaFicha::TextoPonto(c.valor)});
        }
    }
}

TEST_F(PontosVida_, ADeadCharacterIgnoresEveryCall)
{
    Personagem(20, 0);
    pv->SetaPV(PontosVidaFicha::Direto, "30", "");
    ASSERT_EQ(mortes, 1);
    // A copy and not a reference, since the calls below work on the same shared object.
    const TPontosVida antes = EstadoBeneficios().pv;
    Limpa();
    // Damage and a typed value are both given for several call types, so a branch that misses the
    // check for death shows up as a changed counter or a new record.
    for (int tp : {0, 1, 2, 11, 12, 21, 22}) {
        pv->SetaPV(tp, "5", "15");
        EXPECT_EQ(EstadoBeneficios().pv, antes);
    }
    EXPECT_TRUE(pvGravado.isEmpty());
    EXPECT_TRUE(acoes.isEmpty());
    EXPECT_TRUE(comandos.isEmpty());
}

TEST_F(PontosVida_, WithoutTheDeathRoutineTheSetterSwitchesDeathOnItself)
{
    // False means the routine did not act, so the setter has to send A185 itself. That puts
    // AÇA_185 in the list, and the later hit of 1 writes nothing.
    pv->Servicos().Morte = [] { return false; };
    Personagem(20, 0);
    pv->SetaPV(PontosVidaFicha::Direto, "", "-10");
    EXPECT_EQ(acoes, QStringList{"A185"});
    Limpa();
    pv->SetaPV(PontosVidaFicha::Direto, "1", "");
    EXPECT_TRUE(pvGravado.isEmpty());
}

TEST_F(PontosVida_, ZeroHitPointsAndFeatsThatSpareTheConditionsButNotTheQuestion)
{
    Personagem(20, 0);
    // Exactly 0 switches on 145 alone, and the one-point question is already asked.
    pv->SetaPV(PontosVidaFicha::Direto, "20", "");
    EXPECT_EQ(acoes, QStringList{"A145"});
    EXPECT_EQ(perguntas, QStringList{"2:" + PontosVidaFicha::TextoPonto(0)});
    for (const char *feat : {"12,165", "2407"}) {
        SCOPED_TRACE(feat);
        talentos = feat;
        // The first feat's pass ends in death, so without this the second would start with a dead
        // character and be ignored.
        ativos.clear();
        Limpa();
        Personagem(20, 0);
        // 20 less 23 is -3, which would otherwise switch 146 and 181 on. The further hit of 7
        // below reaches -10, the limit of rule 0.
        pv->SetaPV(PontosVidaFicha::Direto, "23", "");
        EXPECT_TRUE(acoes.isEmpty());
        EXPECT_EQ(perguntas, QStringList{"2:" + PontosVidaFicha::TextoPonto(-3)});
        // ... and the death check still runs.
        pv->SetaPV(PontosVidaFicha::Direto, "7", "");
        EXPECT_EQ(mortes, 1);
        mortes = 0;
    }
}

TEST_F(PontosVida_, TheOnePointLostIsDamageWrittenAtOnce)
{
    Personagem(20, 15);
    pv->SetaPV(PontosVidaFicha::Direto, "7", "");
    Confere({-2, 20, 0, 22});
    EXPECT_EQ(perguntas.size(), 1);
    Limpa();
    // The lost point is added to PV_DN and not just taken from PV_ATU: -2 with 22 damage becomes
    // -3 with 23. If the damage stayed at 22, the next hit of 2 would recompute to -4 and the
    // point would be back.
    pv->SetaPV(PontosVidaFicha::PontoSim, "", "");
    Confere({-3, 20, 0, 23});
    // The loss is written at once: what a reload reads back.
    EXPECT_EQ(pvGravado.last(), -3);
    EXPECT_EQ(grupoGravado.last(), qMakePair(0, 23));
    EXPECT_EQ(mostrado, "-3/20");
    EXPECT_EQ(comandos.last(), "3 |RSP|DN|<PER>7</PER><PV>-3/20</PV>");
    // The next hit keeps it.
    pv->SetaPV(PontosVidaFicha::Direto, "2", "");
    Confere({-5, 20, 0, 25});
    // "Não" takes nothing.
    Limpa();
    pv->SetaPV(PontosVidaFicha::PontoNao, "", "");
    Confere({-5, 20, 0, 25});
    EXPECT_TRUE(perguntas.isEmpty());
    // A loss that reaches the death value kills.
    Personagem(20, 29);
    // 29 damage is -9, one above the limit of rule 0, so the lost point runs the death routine.
    pv->SetaPV(PontosVidaFicha::PontoSim, "", "");
    EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, -10);
    EXPECT_EQ(mortes, 1);
}

// With perdaMin set, the setter counts calls and holds the question back until the tenth; calls
// with both texts empty count as well. Nine stay silent at -3, the next one asks, and after the
// yes the value is -4 and the counter is 0.
TEST_F(PontosVida_, PerMinuteLossAsksOnTheTenthChangeAndASavedEffectNever)
{
    perdaMin = true;
    Personagem(20, 23);
    for (int i = 1; i <= 9; ++i)
        pv->SetaPV(PontosVidaFicha::Direto, "", "");
    EXPECT_TRUE(perguntas.isEmpty());
    pv->SetaPV(PontosVidaFicha::Direto, "", "");
    EXPECT_EQ(perguntas, QStringList{"2:" + PontosVidaFicha::TextoPonto(-3)});
    pv->SetaPV(PontosVidaFicha::PontoSim, "", "");
    EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, -4);
    EXPECT_EQ(pv->Contador(), 0);

    perdaMin = false;
    salvo = true;
    perguntas.clear();
    // This hit leads to -5, where a question would normally follow; the saved effect holds it back
    // even after fresh damage.
    pv->SetaPV(PontosVidaFicha::Direto, "1", "");
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(PontosVida_, AStableCharacterWithNoDamageStopsAfterTheWrites)
{
    // 175 marks the character as stable. With it in the list, a call without damage still writes
    // -3 but leaves out the dying step, and a hit of 1 is enough to bring the question back.
    ativos = "AÇA_175,AÇA_181";
    Personagem(20, 23);
    pv->SetaPV(PontosVidaFicha::Direto, "", "");
    EXPECT_EQ(pvGravado, QList<int>{-3});
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_TRUE(acoes.isEmpty());
    // Damage wakes the dying step again.
    pv->SetaPV(PontosVidaFicha::Direto, "1", "");
    EXPECT_EQ(perguntas.size(), 1);
}

TEST_F(PontosVida_, TheTurnAsksForFastHealingOrStartsTheStabilisationTest)
{
    // Dying without fast healing: the test, for the turn and for "Não" to the question.
    Personagem(20, 22);
    pv->SetaPV(PontosVidaFicha::Turno, "", "");
    EXPECT_EQ(testes, 1);
    // Fast healing above 0 changes what a turn does: the question comes first, and the test waits
    // until it is answered with no.
    cura = 3;
    pv->SetaPV(PontosVidaFicha::Turno, "", "");
    EXPECT_EQ(perguntas, QStringList{"1:" + PontosVidaFicha::TextoCura()});
    EXPECT_EQ(testes, 1);
    pv->SetaPV(PontosVidaFicha::CuraNao, "", "");
    EXPECT_EQ(testes, 2);
    // "Sim" at -2 with 3: 1, and the conditions off.
    ativos = "AÇA_145,AÇA_146,AÇA_181";
    acoes.clear();
    pv->SetaPV(PontosVidaFicha::CuraSim, "", "");
    Confere({1, 20, 0, 19});
    // The five codes are switched off without a look at which are active: 175 and 300 were not in
    // the list.
    EXPECT_EQ(acoes, (QStringList{"D145", "D146", "D175", "D181", "D300"}));
    EXPECT_EQ(pvGravado.last(), 1);
    EXPECT_EQ(testes, 2);
    // Capped at the maximum; at full hit points the turn asks nothing.
    Personagem(20, 1);
    // 19 plus 3 would be 22; healing stops at the maximum and does not turn the rest into
    // temporary points.
    pv->SetaPV(PontosVidaFicha::CuraSim, "", "");
    Confere({20, 20, 0, 0});
    perguntas.clear();
    pv->SetaPV(PontosVidaFicha::Turno, "", "");
    EXPECT_TRUE(perguntas.isEmpty());
    // Still below 0 after the healing: stable.
    Personagem(20, 27);
    acoes.clear();
    // -7 plus 3 is -4: 146 goes off, while 175 goes on beside 145 and 181.
    pv->SetaPV(PontosVidaFicha::CuraSim, "", "");
    EXPECT_EQ(acoes, (QStringList{"A145", "D146", "A175", "A181"}));
}

TEST_F(PontosVida_, AnyChangeBackAboveZeroEndsTheDyingConditions)
{
    Personagem(20, 23);
    // Going from -3 to 5 is what sends the switches, not the active list, which is empty here. The
    // hit from 5 to 4 stays above 0 and sends nothing.
    pv->SetaPV(PontosVidaFicha::Direto, "", "5");
    EXPECT_EQ(acoes, (QStringList{"D145", "D146", "D175", "D181", "D300"}));
    // A healthy character taking a light hit keeps its conditions as they are.
    acoes.clear();
    pv->SetaPV(PontosVidaFicha::Direto, "1", "");
    EXPECT_TRUE(acoes.isEmpty());
}

TEST_F(PontosVida_, AFailedWriteIsShownAndTheRestStillRuns)
{
    falhaPV = true;
    Personagem(20, 0);
    // The exception must be caught inside the setter. The write of 16 is refused, yet the damage
    // of 4 still goes to the group write and 16/20 to the display.
    pv->SetaPV(PontosVidaFicha::Direto, "4", "");
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains("Sem permissão")) << erros[0].toStdString();
    EXPECT_EQ(grupoGravado.last(), qMakePair(0, 4));
    EXPECT_EQ(mostrado, "16/20");
}

// The server stopped under a typed edit: the points are kept, the last edit replacing the
// earlier, and go to the server (and the master) once it answers; a refusal keeps nothing.
TEST_F(PontosVida_, AnEditTheServerDidNotTakeIsKeptAndSentWhenItIsBack)
{
    semServidor = true;
    Personagem(30, 0);
    pv->SetaPV(PontosVidaFicha::Direto, "1", "");
    pv->SetaPV(PontosVidaFicha::Direto, "2", "");
    // 30 less 1 and less 2 is 27. Copied, because the kept edit is compared with this state later.
    const TPontosVida ultimo = EstadoBeneficios().pv;
    ASSERT_LT(ultimo.PV_ATU, 30);
    EXPECT_EQ(mostrado, QStringLiteral("%1/30").arg(ultimo.PV_ATU));
    EXPECT_TRUE(pvGravado.isEmpty());
    ASSERT_EQ(pendentes.keys(), QStringList{"PV"});
    // The outage's notice is all that is said: no step's failure, nor the master's answer
    // (it goes with the kept edit), is a message of its own.
    EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
    EXPECT_TRUE(comandos.isEmpty()) << comandos.join(" | ").toStdString();

    // Still away on the first try: it stays kept.
    pendentes.take("PV")();
    // take() removed the entry before running it, so finding the key again shows that the failed
    // attempt registered itself anew.
    ASSERT_EQ(pendentes.keys(), QStringList{"PV"});
    EXPECT_TRUE(erros.isEmpty()) << erros.join(" | ").toStdString();
    semServidor = false;
    EXPECT_TRUE(pendentes.take("PV")());
    // Two edits end in one write and one message: what is sent is the state 27/30, not the hits of
    // 1 and 2 in turn.
    EXPECT_EQ(pvGravado, QList<int>{ultimo.PV_ATU});
    EXPECT_EQ(grupoGravado.last(), qMakePair(0, ultimo.PV_DN));
    ASSERT_EQ(comandos.size(), 1);
    EXPECT_TRUE(comandos[0].contains(QStringLiteral("%1/30").arg(ultimo.PV_ATU))) << comandos[0].toStdString();
    EXPECT_TRUE(pendentes.isEmpty());

    // Now the server answers but refuses the write, which is a failure to report and not an edit
    // to keep.
    falhaPV = true;
    pv->SetaPV(PontosVidaFicha::Direto, "3", "");
    EXPECT_TRUE(pendentes.isEmpty());
}

TEST_F(PontosVida_, TheBreakdown)
{
    TPontosVida p;
    p.PV_DD = 20;
    p.PV_CON = 6;
    p.PV_MAX = 26;
    p.PV_ATU = 21;
    // The total adds dice and Constitution alone, 20 + 6 = 26. Temporary Constitution, temporary
    // points and fixed bonus get a line when they are not 0, so none appears here.
    EXPECT_EQ(PontosVidaFicha::Detalhe(p, 2, 3, 0),
              "Pontos de Vida\rSoma dos Dados: 20\rConstituição x Nível: 2 x 3\rTotal: 26\r\r"
              "Variáveis de Controle\rAtual (PV_ATU): 21\rConstituição (PV_CON): 6\rMáximo (PV_MAX): 26");
    p.PV_TMP = 4;
    p.PV_BF = 3;
    // 26 + 4 + 3. The maximum grows to 33 while the total line below stays at 26.
    p.PV_MAX = 33;
    EXPECT_EQ(PontosVidaFicha::Detalhe(p, 2, 3, 2),
              "Pontos de Vida\rSoma dos Dados: 20\rConstituição x Nível: 2 x 3\rConstituição Temporária: 2\r"
              "Total: 26\r\rVariáveis de Controle\rAtual (PV_ATU): 21\rConstituição (PV_CON): 6\r"
              "Máximo (PV_MAX): 33\rTemporário (PV_TMP): 4\rBônus Fixo (PV_BF): 3");
}

// The message depends on what came back: hit points, spells or neither. The texts are compared
// letter by letter, so any rewording in the setter has to be repeated here.
TEST_F(PontosVida_, NewDayTexts)
{
    // Full hit points, counters at zero: no hit-point part.
    Personagem(20, 0);
    magias = "0|0|0|0|0|0|0|0|0|0|";
    pv->NovoDia(1);
    EXPECT_EQ(confirmacoes.last(),
              "O Mestre determinou um novo dia, sue personagem recuperou o limite diário de habilidades!");
    // 8 points back, untouched counters.
    Personagem(20, 8);
    // One day restores one point per level, so level 8 covers the 8 points of damage.
    niveis = 8;
    pv->NovoDia(1);
    EXPECT_EQ(confirmacoes.last(),
              "O Mestre determinou um novo dia, seu personagens recuperou 8 PVs e o limite diário de habilidades!");
    // Spells spent: reset.
    Personagem(20, 0);
    // Two spent counters are enough to name the spells in the text and to have all ten set back to
    // 0.
    magias = "1|0|2|0|0|0|0|0|0|0|";
    pv->NovoDia(1);
    EXPECT_EQ(confirmacoes.last(),
              "O Mestre determinou um novo dia, sue personagem recuperou o limite diário de Magias e habilidades!");
    EXPECT_EQ(magias, "0|0|0|0|0|0|0|0|0|0|");
    // One closing call for each of the three new days, even the first, where no points came back.
    // The flag is a bool and prints as 1.
    EXPECT_EQ(log, QStringList(3, "Finalizar 600 PDJ_7 1"));
}

// Recovery is days times level, cut at the damage: 2 x 5 = 10 takes 14 damage down to 4, and item
// 1170 makes it 11 over the same two days. In the dying row -3 plus 4 ends at 1, and 3 x 10 on 5
// damage stops at 20/20.
TEST_F(PontosVida_, NewDayRecovery)
{
    struct Caso {
        const char *nome;
        int dias, niveis;
        QString itens;
        int dano;
        Contadores esperado;
    };
    const Caso casos[] = {
        {"2 days at level 5", 2, 5, "", 14, {16, 20, 0, 4}},
        {"with item 1170", 2, 5, "3,1170", 14, {17, 20, 0, 3}},
        {"dying, level 4", 1, 4, "", 23, {1, 20, 0, 19}},
        {"never beyond the damage", 3, 10, "", 5, {20, 20, 0, 0}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        niveis = c.niveis;
        itens = c.itens;
        Personagem(20, c.dano);
        pv->NovoDia(c.dias);
        Confere(c.esperado);
        EXPECT_EQ(pvGravado.last(), c.esperado.atu);
        Limpa();
    }
}

TEST_F(PontosVida_, NewDayEndsTemporaryPointsAndSavesTheSheetAtFullHitPoints)
{
    // Starts at 26/26, 6 of them temporary. They leave both the current value and the maximum, so
    // the result is 20/20 and not 26/20.
    Personagem(20, 0, 6);
    ppMax = 7;
    // Operation G writes an entry and L reads it. The new day has to empty the used TAL_12 counter
    // and set PP to the maximum of 7.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Dia", "TAL_12", "1");
    pv->NovoDia(1);
    Confere({20, 20, 0, 0});
    EXPECT_EQ(grupoGravado.last(), qMakePair(0, 0));
    EXPECT_EQ(fichasGravadas, 1);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Dia", "TAL_12"), "");
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Dia", "PP"), "7");
    EXPECT_FALSE(Sessao().vPVOcupado);
}

TEST_F(PontosVida_, TheConstitutionsRecomputationSwitchesNoCondition)
{
    // As while a character opens: the current value not read yet.
    TPontosVida &p = Personagem(20, 3);
    // Puts the current value out of step with the damage. Recalculo derives it again as 20 less 3,
    // and the climb from 0 to 17 must not be taken for a recovery that switches conditions off.
    p.PV_ATU = 0;
    pv->SetaPV(PontosVidaFicha::Recalculo, "0", "");
    Confere({17, 20, 0, 3});
    EXPECT_TRUE(acoes.isEmpty());
    EXPECT_EQ(mostrado, "17/20");
}
