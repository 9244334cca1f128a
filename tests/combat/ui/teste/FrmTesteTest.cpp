/*
 * Drives the roll form from a request to its answer, with scripted dice and recorders in place of
 * its neighbours. A test puts a request into the session and the rolling state, has the form shown
 * and runs the show timer's handler by hand, which sets the test up and enables the roll. Pressing
 * the roll button then puts the outcome into the label, the rolling state, the message to the
 * master and the log, and the closing countdown is ticked by hand as well. The session, the
 * campaign, the rolling state and the hooks are global, so what a test changes there can reach the
 * next one. Two tests near the end plug in the real outcome functions instead of recorders.
 */
#include "AbreTeste.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Dice.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "DesfechosTeste.h"
#include "FrmTeste.h"
#include "FrmTesteDesfechos.h"
#include "JogoMestre.h"
#include "ServicoAcoes.h"
#include "Stores.h"
#include "Sessao.h"
#include "SessaoFicha.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using namespace Recepcao;

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }

// The hook returns contexto as it stands when called, so a test must fill in feats, points or the
// sheet before it opens the form.
class FrmTesteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::FichaSeteNaCampanhaTres();
        TVizinhosTeste &v = VizinhosTeste();
        // Starts from empty hooks, so one left by another test cannot be called.
        v = TVizinhosTeste{};
        // The hooks capture the fixture and not the form, which is why they can be set before the
        // form is created.
        v.mostrar = [this] { form->show(); };
        v.contexto = [this] { return contexto; };
        // Stored as number, colon and text, so a test can check which question was asked by its
        // start, as in "14:".
        v.pergunta = [this](const QString &t, const QString &, const QString &, const QString &, int n) {
            perguntas << QString::number(n) + S(":") + t;
        };
        v.alerta = [this](const QString &t) { alertas << t; };
        v.ok = [this](const QString &t) { oks << t; };
        v.enviaMestre = [this](const QString &t) { enviados << t; };
        v.logTurn = [this](const QString &n, const QString &t) { logs << n + S("|") + t; };
        v.gravaPonto = [this](const QString &c, int valor) { pontos << c + S("=") + QString::number(valor); };
        v.desfechos.separaEnvia = [this] { ++separa; };
        contexto.orgRET = S("Ficha");
        contexto.orgPDJ = S("Ficha");
        contexto.perNome = S("Ana");
        form = new TFrmTeste;
    }
    // The form goes first, while its hooks still exist. The dice function must be taken out too,
    // since it refers to the fixture's list.
    void TearDown() override
    {
        delete form;
        VizinhosTeste() = TVizinhosTeste{};
        Uteis::SetDiceSource({});
        Sessao().vCallDano.clear();
    }

    // A request from the master's dice form, through the player's dispatcher.
    void Pedido(const QString &comando, const QString &titulo, int cd, const QString &memo = QString())
    {
        // The record, the calling form and the awaited title are written before the dispatcher is
        // called, because it judges the request by the session's record.
        Sessao().vCallDano = comando;
        Sessao().CallingFormName = S("FrmFichas");
        Sessao().vAguardando = titulo;
        // The middle flag marks the sender as the master. A failure here leaves just this helper
        // and not the test that called it.
        ASSERT_TRUE(AbrirPedido({titulo, memo, 0, cd}, {S("2"), true, true}));
        form->TShow->stop();
        form->TShowTimer();
    }
    // An opener inside this copy (damage form, spells, actions) writes the request and shows.
    void Abre(const QString &titulo, int cd, int bonus, const QString &cfn, const QString &callDano = QString())
    {
        // Skips the dispatcher and its checks on the sender. The request is reset before it is
        // filled, so no title, mode or answer text stays from an earlier test.
        Sessao().vCallDano = callDano;
        Sessao().CallingFormName = cfn;
        TPedidoTeste &t = EstadoRolagem().teste;
        t = TPedidoTeste{};
        t.TstTit = titulo;
        t.TstCD = cd;
        t.TstBonus = bonus;
        form->show();
        form->TShow->stop();
        form->TShowTimer();
    }
    void Dados(QList<int> valores)
    {
        // The number of sides is ignored: d20, d6 and d100 draw from the same list, so the values
        // must be given in the order the form asks for them. Once the list is empty the dice show
        // 10.
        dados = valores;
        Uteis::SetDiceSource([this](int) { return dados.isEmpty() ? 10 : dados.takeFirst(); });
    }

    TFrmTeste *form = nullptr;
    TContextoTeste contexto;
    QList<int> dados;
    QStringList perguntas, alertas, oks, enviados, logs, pontos;
    int separa = 0;
};

}

// The ordinary course of a request: set up, one roll, one answer and the countdown to closing.
TEST_F(FrmTesteTest, MastersRequestRollsAndAnswersWithTheTrueTotal)
{
    Pedido(S("|TST|<TST>Teste de Ouvir</TST><CD>12</CD>"), S("Teste de Ouvir"), 12,
           S("Teste de Ouvir Solicitado pelo Mestre\rRole pelo App ou Informe o Resultado!"));
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->LbCD->text(), S("CD do Teste 12"));
    EXPECT_FALSE(form->LayManu->isHidden());
    EXPECT_TRUE(Sessao().FormReady);
    form->EdtBon->setText(S("3"));
    // 9+3 = 12 meets the difficulty of 12, and a tie is a success. The 2 is drawn as the second
    // die and not used.
    Dados({9, 2});
    QTest::mouseClick(form->BtnSort, Qt::LeftButton);
    EXPECT_EQ(form->LbResult->text(), S("D20: 9+3 = 12 (Sucesso)"));
    EXPECT_EQ(enviados, QStringList{S("|MST|RSP|<D20>12</D20><PER>7</PER><TST>Teste de Ouvir</TST>")});
    EXPECT_EQ(logs, QStringList{S("Ana|Teste de Ouvir: D20: 9+3 = 12 (Sucesso)")});
    EXPECT_FALSE(form->BtnSort->isEnabled());  // one answer per request
    EXPECT_TRUE(Sessao().vAguardando.isEmpty());
    // The countdown closes the form and lets the pollers go.
    for (int i = 0; i < 5; ++i)
        form->TFechaTimer();
    // Five ticks are enough to close after a request from the master.
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
}

// A roll pressed before the show timer set the test up would go out with the last test's
// context: the button waits for it.
TEST_F(FrmTesteTest, TheRollWaitsForTheTestsSetUp)
{
    Sessao().vCallDano = S("|TST|<TST>Teste de Ouvir</TST><CD>12</CD>");
    Sessao().CallingFormName = S("FrmFichas");
    Sessao().vAguardando = S("Teste de Ouvir");
    ASSERT_TRUE(AbrirPedido({S("Teste de Ouvir"), QString(), 0, 12}, {S("2"), true, true}));
    ASSERT_TRUE(form->TShow->isActive());
    EXPECT_FALSE(form->BtnSort->isEnabled());
    Dados({9, 2});
    // A click on a disabled button does nothing, so the scripted dice are still there for the real
    // roll.
    QTest::mouseClick(form->BtnSort, Qt::LeftButton);
    EXPECT_TRUE(enviados.isEmpty());
    form->TShow->stop();
    form->TShowTimer();
    EXPECT_TRUE(form->BtnSort->isEnabled());
    QTest::mouseClick(form->BtnSort, Qt::LeftButton);
    // No bonus was typed, so the answer is the bare 9. The total is sent even though it misses the
    // difficulty of 12.
    EXPECT_EQ(enviados, QStringList{S("|MST|RSP|<D20>9</D20><PER>7</PER><TST>Teste de Ouvir</TST>")});
}

TEST_F(FrmTesteTest, RequestNotFromTheMasterOpensNothing)
{
    Sessao().vCallDano = S("|TST|<TST>Teste de Ouvir</TST>");
    // Fails on the master flag; the next line has that flag right and fails on the last one. Both
    // must hold.
    EXPECT_FALSE(AbrirPedido({S("Teste de Ouvir"), QString(), 0, 10}, {S("5"), false, true}));
    EXPECT_FALSE(AbrirPedido({S("Teste de Ouvir"), QString(), 0, 10}, {S("2"), true, false}));
    // From the master, but no request: a test without its title.
    Sessao().vCallDano = S("|TST|<CD>10</CD>");
    EXPECT_FALSE(AbrirPedido({S("Teste de Ouvir"), QString(), 0, 10}, {S("2"), true, true}));
    EXPECT_FALSE(form->isVisible());
    // A refused request is dropped from the session too, so it is not left pending.
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
}

// A resisted test is accepted from the master, or from a player who owns the character named in
// <RET>. The four cases cover an owned address, someone else's, none at all, and none but sent by
// the master.
TEST_F(FrmTesteTest, ResistedGrappleOpensOnlyForItsSender)
{
    const auto possui = [](qint64 id) { return id == 9; };  // the sender plays character 9
    struct Caso {
        const char *registro;
        bool mestre, abre;
    };
    for (const Caso &k : QList<Caso>{{"|7|AGA|<RET>9</RET><AGA>17</AGA>", false, true},
                                      {"|7|AGA|<RET>4</RET><AGA>17</AGA>", false, false},  // someone else's return
                                      {"|7|AGA|<AGA>17</AGA>", false, false},
                                      {"|7|AGA|<AGA>17</AGA>", true, true}}) {
        Sessao().vCallDano = S(k.registro);
        const bool abriu = AbrirResistido(S("Agarrar"), 17, S("FrmFichas"), {S("5"), k.mestre, true}, possui);
        EXPECT_EQ(abriu, k.abre) << k.registro;
        EXPECT_EQ(form->isVisible(), k.abre) << k.registro;
        // The record stays in the session while the form is open and is cleared when the request
        // is refused.
        EXPECT_EQ(Sessao().vCallDano.isEmpty(), !k.abre) << k.registro;
        if (abriu) {
            EXPECT_EQ(EstadoRolagem().teste.TstTit, S("Ataque Resistido de Agarrar"));
            EXPECT_EQ(EstadoRolagem().teste.TstCD, 17);
            EXPECT_EQ(Sessao().vAguardando, S("Agarrar"));
            // The next case expects to find the form hidden.
            form->FormClose();
        }
    }
}

// The SEC mark keeps the outcome from the player: no manual entry, a covering text instead of the
// result, and a log line wrapped in <MST>.
TEST_F(FrmTesteTest, SecretTestHidesManualEntryAndTheResultButAnswersTheTotal)
{
    Pedido(S("|TST|SEC|<TST>Teste de Observar</TST><CD>15</CD>"), S("Teste de Observar"), 15);
    EXPECT_TRUE(form->LayManu->isHidden());
    form->EdtBon->setText(S("2"));
    // 5+2 = 7 misses the 15, yet the stored result stays true; the true total travels in the
    // answer alone.
    Dados({5, 8});
    form->BtnSortClick();
    EXPECT_EQ(form->LbResult->text(), S("Tampado pelo Escudo do Mestre"));
    EXPECT_TRUE(EstadoRolagem().teste.TstResult);  // no failure follow-up on this copy
    EXPECT_EQ(enviados, QStringList{S("|MST|RSP|<D20>7</D20><PER>7</PER><TST>Teste de Observar</TST>")});
    EXPECT_EQ(logs, QStringList{S("|<MST>Ana: Teste de Observar:  D20 +2 = 7 D20: 5+2 = 7 (Fracasso)</MST>")});
}

// A typed value takes the place of the die: 15+4 = 19, and the scripted 3 is not counted. The
// warning is sent before the answer.
TEST_F(FrmTesteTest, InitiativeAnswerAndManualEntryWarnsTheMaster)
{
    // With an action still active, a finished initiative has to bring up question 19.
    Sessao().vAllAtivos = S("AÇA_12");
    Pedido(S("|7|INI|"), S("Iniciativa"), 0);
    form->EdtBon->setText(S("4"));
    form->EdtManual->setText(S("15"));
    Dados({3, 3});
    form->BtnSortClick();
    EXPECT_EQ(enviados, (QStringList{S("|MSG|#Atenção# Ana digitou manualmente os valores para Iniciativa|"),
                                     S("|MST|INI|RSP|<D20>19</D20><PER>7</PER>")}));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas.first().startsWith(S("19:Existem Ações Setadas")));
    EXPECT_TRUE(logs.isEmpty());  // initiative is reported by the tracker
}

// Covers a negative number, zero, one above the die and text. A refusal gives one alert, marks the
// field and leaves the request open for another try.
TEST_F(FrmTesteTest, BadManualEntryIsRefusedAndNothingRolls)
{
    Pedido(S("|TST|<TST>Teste de Ouvir</TST>"), S("Teste de Ouvir"), 10);
    for (const char *t : {"-5", "0", "21", "dez"}) {
        alertas.clear();
        form->EdtManual->setText(S(t));
        // With no values queued a roll would give 10, so a roll made by mistake would show in the
        // total.
        Dados({});
        form->BtnSortClick();
        EXPECT_EQ(alertas.size(), 1) << t;
        EXPECT_FALSE(form->LbErroManual->isHidden()) << t;
        EXPECT_TRUE(form->BtnSort->isEnabled()) << t;
        EXPECT_TRUE(enviados.isEmpty()) << t;
        // Still the value from before the roll, so no result was written.
        EXPECT_EQ(EstadoRolagem().teste.TstRes, -99) << t;
        EXPECT_TRUE(EstadoRolagem().vTestar) << t;
    }
    // A stabilising roll takes a D100 value.
    EXPECT_EQ(form->Label2->text(), S("Manual, Digite o valor do D20:"));
}

// A healing spell can be accepted without a save, so pressing the roll first asks question 14 and
// stops there.
TEST_F(FrmTesteTest, BeneficialSpellOffersAcceptanceAndAsksBeforeTesting)
{
    contexto.talentos = S("2373");
    contexto.PDA = 2;
    Abre(S("Teste de Vontade"), 14, 0, S("FrmDano"), S("|MST|MAG|<FT>Cura</FT><NM>Curar Ferimentos</NM>"));
    EXPECT_FALSE(form->LayAceita->isHidden());
    EXPECT_EQ(form->BrtnAceita->text(), S("Magia de Cura, Aceitar sem teste"));
    EXPECT_TRUE(form->LayRepete->isHidden());
    Dados({18, 2});
    form->BtnSortClick();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas.first().startsWith(S("14:ATENÇÃO")));
    EXPECT_TRUE(form->LbResult->text().isEmpty());
    // Stands for the confirmation. The first press drew no dice, so the 18 is still the next
    // value.
    form->ConfirmaTeste();
    EXPECT_TRUE(form->LbResult->text().startsWith(S("D20: 18+")));
    EXPECT_EQ(logs.size(), 1);  // the damage form's save is logged under the name
}

// Accepting the spell counts as failing the save, so the result is false and no dice are drawn.
// The held action is released once, and the form closes at once without a countdown.
TEST_F(FrmTesteTest, AcceptingTheSpellReleasesTheActionAndCloses)
{
    Abre(S("Teste de Vontade"), 14, 0, S("FrmDano,FrmAcoes"), S("|MST|MAG|<FT>Buff</FT><NM>Bênção</NM>"));
    form->BrtnAceitaClick();
    // Counts calls of the hook that lets the held action go on.
    EXPECT_EQ(separa, 1);
    EXPECT_FALSE(EstadoRolagem().teste.TstResult);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(Sessao().vCallDano.isEmpty());  // the damage form still holds its record
}

// A point and a reroll used on the same failed save. The point alone is not enough, so the reroll
// is still made.
TEST_F(FrmTesteTest, RerollOfferAndPointsUnderBom)
{
    contexto.talentos = S("2373");
    contexto.ativos = S("MAG_919");
    contexto.PDA = 1;
    Campanha().vPDA_PFE = S("Bom");
    Abre(S("Teste de Reflexos"), 15, 0, S("FrmDano"));
    ASSERT_FALSE(form->LayRepete->isHidden());
    EXPECT_EQ(form->ChkRepete->text(), S("Caso Fracasse, Repetir usando a Magia Ressurgimento"));
    form->EdtBon->setText(S("3"));
    form->ChkPDA_PFE->setChecked(true);
    form->ChkRepete->setChecked(true);
    // The order of drawing is the pair for the roll, the d6 of the point and one die for the
    // repetition.
    Dados({6, 2, 5, 12});  // 6+3 = 9 fails by 6: a point (d6 5) gives 14, still short; reroll 12 + 3
    form->BtnSortClick();
    // The one point the character had is spent and the new balance is stored.
    EXPECT_EQ(pontos, QStringList{S("PDA=0")});
    EXPECT_EQ(form->LbResult->text(), S("D20: 12+3 = 15 (Sucesso)"));
    EXPECT_TRUE(EstadoRolagem().teste.TstResult);
    EXPECT_TRUE(logs.contains(S("Ana|Usou 1 Ponto de Ação e Adicionou 1d6 (5) ao D20 no Teste de Reflexos")));
    EXPECT_TRUE(logs.contains(S("Ana|Usou a Magia Ressurgimento e Repetiu o D20 (12) com Sucesso")));
    // One notice for the whole roll. It names the point but reports the final outcome, after the
    // reroll, which is why it says "Sucesso".
    ASSERT_EQ(oks.size(), 1);
    EXPECT_EQ(oks.first(), S("AnaUsou 1 Ponto de Ação e Adicionou 1d6 (5) ao D20 no Teste de Reflexos e teve Sucesso"));
}

// Three points are there, but the campaign's "Não" turns their use off, so the offers stay hidden.
TEST_F(FrmTesteTest, NoPointsAndDcZeroHideTheRerolls)
{
    contexto.talentos = S("2373");
    contexto.PDA = 3;
    Campanha().vPDA_PFE = S("Não");
    Abre(S("Teste de Reflexos"), 0, 2, S("FrmDano"));
    EXPECT_TRUE(form->LayRepete->isHidden());
    // 1+2 = 3 against a difficulty of 0: such a test has nothing to beat, so even a natural 1 is
    // not called a failure.
    Dados({1, 5});
    form->BtnSortClick();
    EXPECT_TRUE(EstadoRolagem().teste.TstResult);  // DC 0 with a 1: not judged
    EXPECT_FALSE(form->LbResult->text().contains(S("Fracasso")));
}

TEST_F(FrmTesteTest, AdvantageTakesTheHigherDie)
{
    Abre(S("Teste de Força"), 0, 0, S("FrmAcoes"));
    form->EdtBon->setText(S("0"));
    form->RbVan->setChecked(true);
    // The lower value comes first, so a form that just took the first die would give 4.
    Dados({4, 17});
    form->BtnSortClick();
    EXPECT_EQ(EstadoRolagem().teste.TstRes, 17);
    EXPECT_TRUE(logs.first().endsWith(S(" Rolagem: Com Vantagem")));
}

// The form opens with 2, the value given as bba. Escape Artist has 6, which is higher, so question
// 9 offers it.
TEST_F(FrmTesteTest, EscapeArtistQuestionAndItsAnswer)
{
    contexto.ficha.bba = 2;
    contexto.ficha.pericias = {{S("4"), S("Arte da Fuga"), 6, 0, 0, S("DES"), 0}};
    Sessao().vAguardando = S("Agarrar");
    Abre(S("Ataque Resistido de Agarrar"), 14, 0, S("FrmFichas"), S("|4|AGA|"));
    EXPECT_EQ(form->EdtBon->text(), S("2"));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas.first().startsWith(S("9:O Bônus de Arte da Fuga (6) de Ana")));
    // Replaces the bonus and does not add to it: 6, not 8.
    form->UsarArtedaFuga(6);
    EXPECT_EQ(form->EdtBon->text(), S("6"));
}

// In mode 2 there is no die: the player picks one of up to three answers, and the number of the
// answer becomes the result.
TEST_F(FrmTesteTest, ThreeAnswerModeShowsOnlyTheGivenAnswers)
{
    TPedidoTeste &t = EstadoRolagem().teste;
    t = TPedidoTeste{};
    t.TstTit = S("Teste de Identificação de Item");
    t.TstMod = 2;
    t.TstMemo = S("Ana quer identificar Anel");
    t.TstOp1 = S("Sucesso (Identificar o Item)");
    // The third text is left empty, so its button must stay hidden.
    t.TstOp2 = S("Fracasso mas pode usar");
    int respondida = 0;
    VizinhosTeste().desfechos.resposta = [&](int n) { respondida = n; };
    Sessao().vCallDano = S("|IDT|<ID>4</ID>");
    form->show();
    form->TShow->stop();
    form->TShowTimer();
    EXPECT_TRUE(form->LayGeral->isHidden());
    EXPECT_FALSE(form->LayResp->isHidden());
    EXPECT_FALSE(form->BtnTst[1]->isHidden());
    EXPECT_TRUE(form->BtnTst[2]->isHidden());
    // Counted from 1 here, while BtnTst is indexed from 0: answer 2 is the button BtnTst[1].
    form->BtnTstClick(2);
    EXPECT_EQ(respondida, 2);
    EXPECT_EQ(EstadoRolagem().teste.TstRes, 2);
    EXPECT_TRUE(form->TFecha->isActive());
}

// Closing means two things. Before the roll it gives the test up, with a log line and the action
// released; after the roll it just ends the wait.
TEST_F(FrmTesteTest, CloseButtonDismissesWithItsLogLine)
{
    Pedido(S("|TST|SEC|<TST>Teste de Ouvir</TST>"), S("Teste de Ouvir"), 10);
    QTest::mouseClick(form->BtnClose, Qt::LeftButton);
    // The request was a secret one, so the line is wrapped for the master alone. No answer is sent
    // to him, as enviados shows below.
    EXPECT_EQ(logs, QStringList{S("|<MST>Ana: Fechou sem realizar: Teste de Ouvir</MST>")});
    EXPECT_EQ(separa, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_FALSE(EstadoRolagem().vTestar);
    EXPECT_TRUE(enviados.isEmpty());

    // After a roll the button, or the window's close box, only closes and lets the request go.
    for (const bool caixa : {false, true}) {
        logs.clear();
        Pedido(S("|TST|<TST>Teste de Ouvir</TST>"), S("Teste de Ouvir"), 10);
        Dados({10, 10});
        form->BtnSortClick();
        // Drops the line written by the roll, so a line found afterwards could come just from
        // closing.
        logs.clear();
        if (caixa)
            form->close();
        else
            form->BtnFechaClick();
        EXPECT_TRUE(logs.isEmpty()) << caixa;
        EXPECT_FALSE(form->isVisible()) << caixa;
        EXPECT_TRUE(Sessao().vCallDano.isEmpty()) << caixa;
    }
}

// The damage form asked for this roll, so the total is handed back through the closing hook and
// the record stays in the session for it.
TEST_F(FrmTesteTest, DefensiveRollGoesBackToTheDamageForm)
{
    Campanha().vSecessoFalahas = S("Misto");
    int devolvido = 0;
    VizinhosTeste().desfechos.fechando = [&](const TResultadoTeste &r) {
        devolvido = r.total;
        return false;
    };
    Abre(S("Jogada Defensiva (CA)"), 0, 4, S("FrmDano"), S("|MST|ATQ|<AC>18</AC>"));
    // Tests opened from the damage form count down from 3 here.
    EXPECT_EQ(form->vConta, 3);
    // Under "Misto" a natural 20 counts as 99, so 99+4 = 103 is both shown and handed back.
    Dados({20, 3});
    form->BtnSortClick();
    EXPECT_EQ(form->LbResult->text(), S("D20: 99+4 = 103 20 Natural Sempre é Sucesso"));
    for (int i = 0; i < 3; ++i)
        form->TFechaTimer();
    EXPECT_EQ(devolvido, 103);
    EXPECT_EQ(Sessao().vCallDano, S("|MST|ATQ|<AC>18</AC>"));
}

// Uses the real outcome functions: after each unit's roll they start the next one, and the summary
// is made when the form closes.
TEST_F(FrmTesteTest, AWarbandRollsEachUnitOnceAndTheLastRollClosesTheForm)
{
    FrmTeste = form;
    DesfechosUi::LigarDesfechosDano();
    VizinhosTeste().desfechos.aposRolagem = AposRolagem;
    VizinhosTeste().desfechos.fechando = Fechando;
    Sessao().vMestre = true;
    Sessao().vPDJ = false;
    // Three units need a list of four, since the units are kept at indexes 1 to 3.
    BandoAtaque() = TBandoAtaque{true, 3, 3, QStringList(4, QString())};
    Abre(S("Teste de Vontade"), 10, 0, S("FrmINI"));
    EXPECT_EQ(form->vConta, 3);
    // A pair for each of the three units, and a fourth pair that must be left over.
    Dados({15, 1, 3, 1, 12, 1, 18, 1});
    form->BtnSortClick();
    // The follow-up rolls come through the event loop and so need it to run. The limit of ten ends
    // the wait if they do not come.
    for (int i = 0; i < 10 && dados.size() > 2; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(dados.size(), 2);  // three rolls, not four
    // Entries 1 to 3 are the units: two successes and one failure against 10. Entry 0 is not one
    // of the units counted in the summary.
    EXPECT_EQ(BandoAtaque().resultados, (QStringList{S("True"), S("True"), S("False"), S("True")}));
    EXPECT_EQ(form->LbResult->text(), S("D20: 12+0 = 12 (Sucesso)"));
    EXPECT_TRUE(form->TFecha->isActive());
    EXPECT_EQ(form->vConta, 3);
    // The countdown is still at 3 after the last unit, so three ticks close the form.
    for (int i = 0; i < 3; ++i)
        form->TFechaTimer();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(BandoAtaque().bando);  // summed up once, then no longer a warband's
    const QString resumo = S("Teste de Vontade\r2 unidades obtiveram sucesso e \r1 unidades falharam no teste!");
    EXPECT_EQ(logs.filter(S("unidades")), QStringList{S("|<MST>") + resumo + S("</MST>")});
    EXPECT_EQ(alertas, QStringList{resumo});
    // The warband, the outcome steps and the form pointer are global and not reset by TearDown,
    // which deletes the form next.
    BandoAtaque() = TBandoAtaque{};
    PassosDesfecho() = TPassosDesfecho{};
    FrmTeste = nullptr;
}

// The sheet's side on a player's copy: a failed stabilisation goes back to the sheet's
// setter, a failed massive-damage save the damage form asked runs the death routine once.
TEST_F(FrmTesteTest, FailuresOnTheSheetReachItsSetterAndItsDeathRoutine)
{
    struct Ficha : IFichaPV {
        QStringList chamadas;
        void SetaPV(int tp, const QString &dan, const QString &atu) override
        {
            chamadas << QString::number(tp) + u'|' + dan + u'|' + atu;
        }
    } ficha;
    FrmTeste = form;
    DesfechosUi::LigarDesfechosDano();
    VizinhosTeste().desfechos.aposRolagem = AposRolagem;
    VizinhosTeste().desfechos.fechando = Fechando;
    EstadoBeneficios().ficha = &ficha;
    EstadoPersonagem().PerNome = S("Ana");
    int mortes = 0;
    // The actions service is shared, so its own routine is kept and put back at the end; the
    // replacement refers to a local counter.
    const auto morte = ServicoAcoes().vizinhos.Morte;
    ServicoAcoes().vizinhos.Morte = [&mortes] { ++mortes; };

    DesfechosUi::AbrirEstabilizar(S("Ficha"), QString());
    Abre(S("10% Chance de Estabilizar"), 10, 0, S("FrmFichas"));
    Dados({55});
    form->BtnSortClick();
    // 55 against a 10% chance fails. The call arrives with kind 2 and both texts empty, hence
    // "2||".
    EXPECT_EQ(ficha.chamadas, QStringList{S("2||")});
    EXPECT_EQ(logs.filter(S("Não Estabilizou")), QStringList{S("Ana|Fracassou no teste e Não Estabilizou!")});
    form->FormClose();

    Abre(S("Teste de Fortitude Dano Maciço"), 15, 0, S("FrmDano"), S("|MST|ATQ|<AC>20</AC>"));
    Dados({16, 1});
    form->BtnSortClick();
    // 16 passes the save of 15, so the death routine must not have run yet; the 3 in the next
    // round fails and runs it once.
    EXPECT_EQ(mortes, 0);
    form->FormClose();
    Abre(S("Teste de Fortitude Dano Maciço"), 15, 0, S("FrmDano"), S("|MST|ATQ|<AC>20</AC>"));
    Dados({3, 1});
    form->BtnSortClick();
    EXPECT_EQ(mortes, 1);
    EXPECT_EQ(Sessao().CallingFormName, S("FrmDano"));  // the damage form still resumes on close

    ServicoAcoes().vizinhos.Morte = morte;
    // The sheet is a local object, so the global pointer to it must be cleared before the test
    // ends.
    EstadoBeneficios().ficha = nullptr;
    EstadoPersonagem().PerNome.clear();
    PassosDesfecho() = TPassosDesfecho{};
    FrmTeste = nullptr;
}

TEST_F(FrmTesteTest, DISABLED_Capturas)
{
    // Runs on request, as its name is marked disabled and it skips itself without a target folder.
    // The folder must exist, since save() does not create it.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    contexto.talentos = S("2373");
    contexto.PDA = 2;
    Campanha().vPDA_PFE = S("Bom");
    // Three pictures for each of the two themes: a roll asked by the master, a spell that can be
    // accepted, and the three-answer mode.
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        Pedido(S("|TST|<TST>Teste de Reflexos</TST><CD>15</CD>"), S("Teste de Reflexos"), 15,
               S("Teste de Reflexos Solicitado pelo Mestre\rRole pelo App ou Informe o Resultado!"));
        QTest::qWait(50);
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/teste-rolagem-tema%1.png").arg(tema)));
        form->FormClose();
        Abre(S("Teste de Vontade"), 14, 0, S("FrmDano"), S("|MST|MAG|<FT>Buff</FT><NM>Bênção</NM>"));
        QTest::qWait(50);
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/teste-aceita-tema%1.png").arg(tema)));
        form->FormClose();
        TPedidoTeste &t = EstadoRolagem().teste;
        t = TPedidoTeste{};
        t.TstTit = S("Teste de Identificação de Item");
        t.TstMod = 2;
        t.TstMemo = S("Ana quer identificar Anel de Prata (visto como Anel)\rTestes: Identificar");
        t.TstOp1 = S("Sucesso (Identificar o Item)");
        t.TstOp2 = S("Insuficiente mas já pode usar");
        // Filled in here, unlike in the three-answer test above, so the picture shows all three
        // buttons.
        t.TstOp3 = S("Fracasso e NÃO poderá usá-lo");
        Sessao().vCallDano = S("|IDT|<ID>4</ID>");
        Sessao().CallingFormName = S("FrmINI");
        form->show();
        form->TShow->stop();
        form->TShowTimer();
        QTest::qWait(50);
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/teste-respostas-tema%1.png").arg(tema)));
        form->FormClose();
    }
}
