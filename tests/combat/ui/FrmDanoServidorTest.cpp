// The damage decisions' writes against a real tavro-server: the master stores a player
// character's hit points, a player's reply reaches the master with its sender, a spell's
// effect is stored once under its owner key, a player cannot write another player's
// character, and the report of a wrong result is its author's to read.
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "AbreDano.h"
#include "Campanha.h"
#include "CanalServidor.h"
#include "DecisaoDano.h"
#include "DecisoesDano.h"
#include "FrmDano.h"
#include "ICallbackSink.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"

#include <QJsonValue>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;
using namespace Recepcao;

namespace {

// Each test acts through the functions LigarDano puts in VizinhosDano, under the identity Como
// writes to the session, and then reads the server's tables directly to see what was really
// stored. SetUp signs in as the master; a test that needs a player switches with Como first. The
// client's return value and the stored row are checked separately, so a refusal must both be
// reported and leave the data alone.
class FrmDanoServidor : public WorldSuite<FrmDanoServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    // The connections as they were before LigarDano, restored in TearDown because VizinhosDano is
    // shared state.
    TVizinhosDano antes;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        DocumentosNoServidor();
        // Emptied so that the row counts and the message fetched later come from the running test
        // alone.
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.ativos");
        Sessao().vID_CMP = QString::number(world->cmp);
        // The copy has to be taken before LigarDano replaces the connections.
        antes = VizinhosDano();
        LigarDano();
        Uteis::InstalaCanal();
    }
    void TearDown() override { VizinhosDano() = antes; }

    // Changes who is calling without signing in again: later calls use the token and ids written
    // here. A personagem of 0 leaves the character empty, as for the master.
    void Como(const std::string &token, int64_t usuario, int64_t personagem, bool mestre)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_PER = personagem ? QString::number(personagem) : QString();
        Sessao().vMestre = mestre;
    }
    // Reads the column straight from the database, past the client's own calls, as text.
    std::string PV(int64_t per) { return world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + world->s(per)); }
};

TEST_F(FrmDanoServidor, HitPointsAreStoredByTheMasterOrTheOwnerOnly)
{
    // The same connection serves both identities below; the session alone changes between the
    // calls.
    TVizinhosDecisao &d = VizinhosDano().decisao;
    ASSERT_TRUE(d.gravaPV);
    // Negative hit points are valid and are stored as they are, not cut at zero.
    EXPECT_TRUE(d.gravaPV(world->per1, -5));
    EXPECT_EQ(PV(world->per1), "-5");

    Como(world->tJog1, world->jog1, world->per1, false);
    EXPECT_TRUE(d.gravaPV(world->per1, 12));
    EXPECT_EQ(PV(world->per1), "12");
    // Another player's character, and a character of another campaign: refused, unchanged.
    const std::string antes2 = PV(world->per2);
    // The old value is read first, since a false result alone would not prove that nothing was
    // written.
    EXPECT_FALSE(d.gravaPV(world->per2, 3));
    EXPECT_EQ(PV(world->per2), antes2);
    const std::string antesOutro = PV(world->perOther);
    EXPECT_FALSE(d.gravaPV(world->perOther, 3));
    EXPECT_EQ(PV(world->perOther), antesOutro);
}

TEST_F(FrmDanoServidor, APlayersReplyReachesTheMasterWithItsSender)
{
    Como(world->tJog1, world->jog1, world->per1, false);
    const QString resposta = RespostaPersonagem(QString::number(world->per1), QStringLiteral("13/30"));
    ASSERT_TRUE(VizinhosDano().decisao.responder(resposta));

    // The reply was sent as the player; fetching from the master's queue, MST with id 0, needs the
    // master's session.
    Como(world->tMestre, world->mestre, 0, true);
    const TRecebido r = Canal::Buscar(QStringLiteral("MST"), QStringLiteral("0"));
    EXPECT_EQ(r.texto, resposta);
    // The sender is checked apart from the text: it must be present, not be a master, and carry
    // player one's user id.
    EXPECT_TRUE(r.remetente.valido);
    EXPECT_FALSE(r.remetente.mestre);
    EXPECT_EQ(r.remetente.idUsuario, QString::number(world->jog1));
}

TEST_F(FrmDanoServidor, TheSpellEffectIsStoredOnceUnderItsOwnerKey)
{
    Como(world->tJog1, world->jog1, world->per1, false);
    TDecisoesDano d;
    d.vizinhos = VizinhosDano().decisao;
    QStringList alertas;
    // Collects the alerts in a list, so that a failure shows up in the message below.
    d.vizinhos.alerta = [&](const QString &t) { alertas << t; };
    d.quadro.orgRET = QStringLiteral("Ficha");
    d.quadro.idPer = QString::number(world->per1);
    d.quadro.ataque.nm = QStringLiteral("Lentidão");
    // The effect of the failed save, which must arrive unchanged in BENEFICIOS.
    d.quadro.fracasso = QStringLiteral("<DES>-2");
    d.quadro.rodadas = QStringLiteral("5");
    d.RetornoSalvamento(1);
    // The same result confirmed twice with nothing changed in between must leave one row and raise
    // no alert.
    d.RetornoSalvamento(1);
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('|').toStdString();
    // The owner key joins the kind and the character's id; a character with id 7 would give PDJ_7.
    const std::string dono = "PDJ_" + world->s(world->per1);
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos"), "1");
    EXPECT_EQ(world->server.scalar("SELECT TIPO FROM campanha.ativos"), dono);
    EXPECT_EQ(world->server.scalar("SELECT BENEFICIOS FROM campanha.ativos"), "<DES>-2");
    EXPECT_EQ(world->server.scalar("SELECT ID_CMP FROM campanha.ativos"), world->s(world->cmp));

    // Another player's character is not this player's to mark.
    EXPECT_FALSE(d.vizinhos.ativo("PDJ_" + QString::number(world->per2), QStringLiteral("Magia: X"),
                                  QStringLiteral("<FOR>-1"), QStringLiteral("1")));
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos"), "1");
}

TEST_F(FrmDanoServidor, TheErrorReportIsOneCallItsAuthorReads)
{
    Como(world->tJog1, world->jog1, world->per1, false);
    const QString call = QStringLiteral("|PDJ|ATQ|<ALV>Aria</ALV><AC>9</AC><DN>7</DN>");
    // The attack text and the armour class go in separately and come out joined in the report as
    // "Call:" plus the text plus " CA:15".
    ASSERT_TRUE(VizinhosDano().decisao.relato(RelatoErro(false, call, 15)));
    // The highest id among this user's reports is the one just written; an empty result would mean
    // none was stored.
    const std::string id = world->server.scalar("SELECT MAX(ID) FROM logins.report WHERE ID_USU = " + world->s(world->jog1));
    ASSERT_FALSE(id.empty());
    const QString lido = Uteis::ServerCall(QStringLiteral("LerReport"), {QString::fromStdString(id)}).toString();
    EXPECT_TRUE(lido.contains(QStringLiteral("Negado o Dano"))) << lido.toStdString();
    EXPECT_TRUE(lido.contains(QStringLiteral("Call:") + call + QStringLiteral(" CA:15"))) << lido.toStdString();

    // Someone else does not read it.
    Como(world->tJog2, world->jog2, world->per2, false);
    // The server may refuse with an error or with a reply that lacks the report's text; either
    // counts as refused.
    bool recusado = false;
    try {
        recusado = !Uteis::ServerCall(QStringLiteral("LerReport"), {QString::fromStdString(id)})
                        .toString()
                        .contains(QStringLiteral("Negado o Dano"));
    } catch (const std::exception &) {
        recusado = true;
    }
    EXPECT_TRUE(recusado);
}

}

namespace {

// A miss wears the target's armour and the attacker's weapon through the form's own
// wiring: counters rise by one for items of the campaign, another campaign's stay.
TEST_F(FrmDanoServidor, AMissWearsTheCampaignsItemsOnly)
{
    world->server.sql("DELETE FROM campanha.itens");
    // Inserts an item with a counter of 1 and returns its id.
    const auto item = [this](int64_t per, int64_t cmp, const char *nome) {
        return world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ITEM, PV) VALUES (" + world->s(per) +
                                    ", " + world->s(cmp) + ", '" + nome + "', '1')");
    };
    const int64_t armadura = item(world->per1, world->cmp, "Cota de malha");
    const int64_t arma = item(world->per2, world->cmp, "Espada");
    const int64_t deFora = item(world->perOther, world->otherCmp, "Arco");
    const auto pv = [this](int64_t id) {
        return world->server.scalar("SELECT PV FROM campanha.itens WHERE ID = " + world->s(id));
    };

    Como(world->tJog1, world->jog1, world->per1, false);
    const auto &desgaste = VizinhosDano().desgaste;
    ASSERT_TRUE(desgaste);
    EXPECT_TRUE(desgaste(armadura));
    // The sword belongs to another player's character, yet player one may wear it: the rule here
    // is the campaign, not the owner, unlike hit points. Each accepted call takes the counter from
    // 1 to 2.
    EXPECT_TRUE(desgaste(arma));
    EXPECT_EQ(pv(armadura), "2");
    EXPECT_EQ(pv(arma), "2");
    EXPECT_FALSE(desgaste(deFora));
    EXPECT_EQ(pv(deFora), "1");
}

}
