// The test form on player one's copy against a real tavro-server with a master and two
// players: the master's request opens it and the answer reaches the master from the player;
// the same request queued by the other player opens nothing; a point spent is stored once.
#include "World.h"
#include "JogoServidor.h"

#include "CanalDoJogador.h"

#include "AbreTeste.h"
#include "Campanha.h"
#include "CanalServidor.h"
#include "Consulta.h"
#include "Dice.h"
#include "DesfechosJogadorUi.h"
#include "DocumentStore.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FrmModulo.h"
#include "FrmTeste.h"
#include "ICallbackSink.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "Stores.h"
#include "Trace.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }

// Puts this process in the place of player one, with the session, the sheet and the test form all
// live against the server. A test queues a command under someone's token, polls once, fills in the
// form and then reads the server back: the master's queue, the other player's queue or the stored
// sheet row. The form's hooks are global and capture the fixture, so they live exactly from SetUp
// to TearDown.
class FrmTesteServidor : public WorldSuite<FrmTesteServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::string a, p1;
    std::shared_ptr<TCanalDoJogador> canal;
    TFrmTeste *form = nullptr;
    QStringList logs;
    // Dice results handed out from the front in drawing order. Once the list is empty every
    // further roll gives 10.
    QList<int> dados;

    void SetUp() override
    {
        auto &srv = world->server;
        a = world->s(world->cmp);
        p1 = world->s(world->per1);
        srv.sql("DELETE FROM campanha.callback");
        // The point count starts at 2 in the stored row as well as in memory below, so that
        // spending one has a known result in both places.
        srv.sql("UPDATE campanha.personagem SET FICHA = '[Persona]\r\nNome=Aria\r\nPDA=2\r\n' WHERE ID = " + p1);
        NovaSessaoNoServidor(pasta, *world);
        Campanha() = TCampanha{};
        EstadoRolagem() = TEstadoRolagem{};
        DocumentosNoServidor();
        Uteis::CreateStores();
        Uteis::RecriaModulo();
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Sessao().vID_PER = QString::fromStdString(p1);
        Sessao().vID_CMP = QString::fromStdString(a);
        Sessao().vPDJ = true;
        EstadoPersonagem().PerNome = S("Aria");
        // Loads the row just written into the character state. The session's ids must already be
        // set here, and the channel built further down copies them by value, so changing them
        // later would not redirect its polls.
        ASSERT_TRUE(Uteis::LerPer(Sessao().vID_PER));
        EstadoPersonagem().PDA = 2;
        Uteis::InstalaCanal();
        Canal::Zera();

        form = new TFrmTeste;
        LigarFrmTeste();
        Recepcao::TVizinhosTeste &v = Recepcao::VizinhosTeste();
        // Only shows the form and returns, which lets the test go on and drive the widgets itself.
        v.mostrar = [this] { form->show(); };
        // Evaluated on each call, so a form opened later in the same test sees the current point
        // count rather than the one from SetUp.
        v.contexto = [] {
            Recepcao::TContextoTeste c;
            c.orgRET = S("Ficha");
            c.orgPDJ = S("Ficha");
            c.perNome = EstadoPersonagem().PerNome;
            c.PDA = EstadoPersonagem().PDA;
            return c;
        };
        v.pergunta = nullptr;
        v.alerta = nullptr;
        v.ok = nullptr;
        // Name and text are joined with a bar so that a test can match a whole log entry as one
        // string.
        v.logTurn = [this](const QString &n, const QString &t) { logs << n + S("|") + t; };
        canal = CriaCanalDoJogador(Sessao().vID_CMP, Sessao().vID_PER,
                                   [](const QString &titulo, const QString &memo, int bonus, int cd) {
                                       // The sender is read at the moment of dispatch, so the
                                       // request is judged by who queued this very command.
                                       Recepcao::AbrirPedido({titulo, memo, bonus, cd}, Sessao().vRemetente);
                                   });
        // The number of sides is ignored: a test must list its values in the order the form draws
        // them.
        Uteis::SetDiceSource([this](int) { return dados.isEmpty() ? 10 : dados.takeFirst(); });
    }
    void TearDown() override
    {
        // The dice source and the hooks below capture this fixture and are held outside it, so
        // they have to be replaced before it goes away.
        Uteis::SetDiceSource({});
        canal.reset();
        delete form;
        Recepcao::VizinhosTeste() = Recepcao::TVizinhosTeste{};
        Canal::SetSink(nullptr);
        world->server.sql("DELETE FROM campanha.callback");
        Uteis::SetDocumentStore(nullptr);
        Uteis::LimpaPer();
        DesfazModulo();
    }
    // One command queued for player one's character by someone, and this copy's one poll.
    void Envia(const std::string &token, const QString &texto)
    {
        world->as(token)->ok("CallBack", {"E", "PDJ", a, p1, texto.toStdString()});
        Retorno(*canal);
        // A refused command leaves the form hidden, and then there is nothing to start. Otherwise
        // the show timer is stopped and its handler called by hand, so the test needs no event
        // loop and the handler does not run a second time.
        if (form->isVisible()) {
            form->TShow->stop();
            form->TShowTimer();
        }
    }
    json DoMestre()
    {
        const auto r = world->as(world->tMestre)->call("CallBack", {"R", "MST", a, "0", ""});
        return r.json();
    }
    // Reads the sheet straight from the table, bypassing the character state in memory, so it
    // proves what was really stored.
    std::string Ficha() { return world->server.scalar("SELECT FICHA FROM campanha.personagem WHERE ID = " + p1); }
};

}

TEST_F(FrmTesteServidor, TheMastersRequestIsAnsweredByThePlayer)
{
    Envia(world->tMestre, S("|TST|<TST>Teste de Ouvir</TST><CD>12</CD>"));
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->LbTeste->text(), S("Teste de Ouvir"));
    form->EdtBon->setText(S("3"));
    // The 11 is the D20: with the bonus of 3 it makes 14, which reaches the CD of 12. The 4 is
    // also queued but does not appear in the result text.
    dados = {11, 4};
    form->BtnSortClick();
    EXPECT_EQ(form->LbResult->text(), S("D20: 11+3 = 14 (Sucesso)"));
    const json r = DoMestre();
    // The closing tags come back with a backslash before the slash, even after the JSON has been
    // parsed, so the expected text spells it out.
    EXPECT_EQ(r["result"], "|MST|RSP|<D20>14<\\/D20><PER>" + p1 + "<\\/PER><TST>Teste de Ouvir<\\/TST>");
    // The answer carries player one's user id and no master flag, which shows it was sent under
    // the player's own token.
    EXPECT_EQ(r["sender"], (json{{"id", world->s(world->jog1)}, {"mestre", false}}));
    // Runs the closing countdown by hand; five ticks are enough for the form to finish and the
    // pending request to be cleared.
    for (int i = 0; i < 5; ++i)
        form->TFechaTimer();
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
}

TEST_F(FrmTesteServidor, AnotherPlayersRequestOpensNothing)
{
    // The text is the same as in the master's test above, so the sender is the only difference
    // that can keep the form shut.
    Envia(world->tJog2, S("|TST|<TST>Teste de Ouvir</TST><CD>12</CD>"));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_EQ(DoMestre()["result"], "");
    // A different kind of command from the same player must not open the form either.
    Envia(world->tJog2, S("|7|INI|"));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FrmTesteServidor, ASpentPointIsStoredOnceInTheSheet)
{
    // Has to be set before the request arrives, because the form decides while opening whether to
    // offer the point checkbox, as the assertion below checks.
    Campanha().vPDA_PFE = S("Normal");
    Envia(world->tMestre, S("|TST|<TST>Teste de Vontade</TST><CD>15</CD>"));
    ASSERT_TRUE(form->isVisible());
    ASSERT_FALSE(form->ChkPDA_PFE->isHidden());
    form->ChkPDA_PFE->setChecked(true);
    form->EdtBon->setText(S("2"));
    // The 9 is the D20 and the 5 is the added D6, so 9 + 5 + 2 = 16 passes the CD of 15. The 1
    // drawn between them is not part of the total.
    dados = {9, 1, 5};
    form->BtnSortClick();
    EXPECT_EQ(form->LbResult->text(), S("D20: 9+D6: 5+2 = 16 (Sucesso)"));
    const QString ficha = QString::fromStdString(Ficha());
    // One occurrence means the old PDA=2 was replaced, not joined by a second entry. The name must
    // survive the rewrite too.
    EXPECT_EQ(ficha.count(S("PDA=")), 1) << ficha.toStdString();
    EXPECT_TRUE(ficha.contains(S("PDA=1"))) << ficha.toStdString();
    EXPECT_TRUE(ficha.contains(S("Nome=Aria"))) << ficha.toStdString();
    EXPECT_TRUE(logs.contains(S("Aria|Usou 1 Ponto de Ação e Adicionou 1d6 (5) ao D20 no Teste de Vontade")));
}

// Support's snapshots: none by default; with the hidden box checked one row holds the form
// before the die and after it.
TEST_F(FrmTesteServidor, TheDebugRowHoldsBothSnapshotsOnlyWhenAskedFor)
{
    // The fixture does not empty this table, and the counts below are exact.
    world->server.sql("DELETE FROM logins.debug");
    Envia(world->tMestre, S("|TST|<TST>Teste de Ouvir</TST><CD>12</CD>"));
    ASSERT_TRUE(form->isVisible());
    dados = {11, 4};
    form->BtnSortClick();
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM logins.debug"), "0");
    EXPECT_TRUE(Uteis::TestDebugText().isEmpty());
    // Closes the form directly rather than through the countdown, so the second request starts
    // from a closed form.
    form->FormClose();

    Envia(world->tMestre, S("|TST|<TST>Teste de Ouvir</TST><CD>12</CD>"));
    ASSERT_TRUE(form->isVisible());
    form->ChKDebug->setChecked(true);
    form->EdtBon->setText(S("3"));
    dados = {11, 4};
    form->BtnSortClick();
    ASSERT_EQ(world->server.scalar("SELECT count(*) FROM logins.debug"), "1");
    EXPECT_EQ(world->server.scalar("SELECT FORM FROM logins.debug"), "Teste");
    const QString texto = QString::fromStdString(world->server.scalar("SELECT DESCRICAO FROM logins.debug"));
    EXPECT_EQ(texto.count(S("Componentes:")), 2) << texto.toStdString();
    // The result reads -99 before the die and 14 (11 + 3) after it. The check that the first
    // position is not negative matters: a missing first snapshot gives -1, which any found second
    // one would exceed.
    const qsizetype antes = texto.indexOf(S("TstRes:-99")), depois = texto.indexOf(S("TstRes:14"));
    EXPECT_GE(antes, 0);
    EXPECT_GT(depois, antes);
    EXPECT_TRUE(Uteis::TestDebugText().isEmpty());
}

// A grapple lost on the defender's copy is told to the attacking player the record's <RET>
// names, never to the defender himself; the condition is switched for the defender.
TEST_F(FrmTesteServidor, ALostGrappleIsToldToTheAttackingPlayer)
{
    const std::string p2 = world->s(world->per2);
    QStringList condicoes;
    // This hook captures a local list by reference and TearDown does not reset it, so the test
    // clears it at its end.
    Recepcao::VizinhosDesfechoJogador().condicao = [&condicoes](const QString &dono, int id) {
        condicoes << dono + u' ' + QString::number(id);
    };
    // A second channel on the same character. This test polls only this one, so the fixture's own
    // channel takes none of the commands.
    auto jogo = CriaCanalComJogo(Sessao().vID_CMP, Sessao().vID_PER,
                                 [](const QString &titulo, int valor, const std::function<bool(qint64)> &possui) {
                                     return AbrirResistidoJogador(titulo, valor, S("FrmFichas"), S("Ficha"), possui);
                                 });
    // Does what Envia does, but as player two and through the game channel. The only part that
    // varies is the return address in RET.
    const auto ataque = [&](const std::string &ret) {
        world->as(world->tJog2)->ok("CallBack", {"E", "PDJ", a, p1,
                                                 "|" + p1 + "|ATQ|<AGA>18</AGA><AC>25</AC><AP>1</AP><ATC>Bran</ATC><RET>" +
                                                     ret + "</RET>"});
        Retorno(*jogo);
        if (form->isVisible()) {
            form->TShow->stop();
            form->TShowTimer();
        }
    };
    const auto doJogador2 = [&] {
        return world->as(world->tJog2)->call("CallBack", {"R", "PDJ", a, p2, ""}).json();
    };

    // Another character's return address: the player does not send for it.
    ataque(p1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());

    ataque(p2);
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->LbTeste->text(), S("Ataque Resistido de Agarrar"));
    form->EdtBon->setText(S("1"));
    // The roll makes 5 + 1 = 6, below both the 18 and the 25 in the command, so the defender loses
    // whichever is compared.
    dados = {5, 2};
    form->BtnSortClick();
    const json r = doJogador2();
    EXPECT_EQ(r["result"], "|MSG|Aria Perdeu o Teste Resistido de Agarrar|");
    EXPECT_EQ(r["sender"], (json{{"id", world->s(world->jog1)}, {"mestre", false}}));
    // One entry only: the condition is switched once, for the defender's character and not for the
    // attacker's.
    EXPECT_EQ(condicoes, QStringList{S("PDJ_") + QString::fromStdString(p1) + S(" 149")});
    // Nothing of it reaches the master or the defender himself.
    EXPECT_EQ(DoMestre()["result"], "");
    EXPECT_EQ(world->as(world->tJog1)->call("CallBack", {"R", "PDJ", a, p1, ""}).json()["result"], "");
    for (int i = 0; i < 5; ++i)
        form->TFechaTimer();
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_TRUE(Sessao().vAguardando.isEmpty());
    Recepcao::VizinhosDesfechoJogador().condicao = nullptr;
}

// A failed taint test on the sheet grows the count by one, stored once in the sheet row.
TEST_F(FrmTesteServidor, AFailedTaintTestIsStoredInTheSheet)
{
    // SetUp has already loaded the sheet without this count, so the row is rewritten and then read
    // again. Without the reload the state in memory would not start from 2.
    world->server.sql("UPDATE campanha.personagem SET FICHA = '[Persona]\r\nNome=Aria\r\nMAC=2\r\n' WHERE ID = " + p1);
    ASSERT_TRUE(Uteis::LerPer(Sessao().vID_PER));
    Envia(world->tMestre, S("|TST|<TST>Teste de Mácula</TST><CD>15</CD>"));
    ASSERT_TRUE(form->isVisible());
    form->EdtBon->setText(S("0"));
    // 3 + 0 misses the CD of 15, so the count goes from 2 to 3, both in the row and in memory.
    dados = {3, 2};
    form->BtnSortClick();
    const QString ficha = QString::fromStdString(Ficha());
    EXPECT_EQ(ficha.count(S("MAC=")), 1) << ficha.toStdString();
    EXPECT_TRUE(ficha.contains(S("MAC=3"))) << ficha.toStdString();
    EXPECT_TRUE(ficha.contains(S("Nome=Aria"))) << ficha.toStdString();
    EXPECT_EQ(EstadoPersonagem().MAC, 3);

    // A success leaves it.
    for (int i = 0; i < 5; ++i)
        form->TFechaTimer();
    ASSERT_FALSE(form->isVisible());
    Envia(world->tMestre, S("|TST|<TST>Teste de Mácula</TST><CD>15</CD>"));
    ASSERT_TRUE(form->isVisible());
    form->EdtBon->setText(S("0"));
    // 18 + 0 passes the CD of 15, so the stored count stays at 3.
    dados = {18, 2};
    form->BtnSortClick();
    EXPECT_TRUE(form->LbResult->text().contains(S("Sucesso"))) << form->LbResult->text().toStdString();
    EXPECT_TRUE(QString::fromStdString(Ficha()).contains(S("MAC=3")));
}
