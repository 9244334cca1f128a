// Temporary control of a character: the campaign's master grants a player of it the
// control of another character, and while the grant lives that player reads and saves the
// character's sheet and hit points and fetches its commands, as its owner does; the
// owner's private notes stay his alone.
// Without a live grant (none, revoked, expired) all of it is refused; nobody but the master
// creates a grant, for nothing outside his campaign; nobody but him and the grantee reads it.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// What the second player does with the first player's character; each true when the
// server let him.
struct AcessoConcedido {
    bool leFicha = false, gravaFicha = false, gravaPV = false, leNotas = false, gravaNotas = false, busca = false;
};

AcessoConcedido tenta(World &w, const std::string &token, const std::string &idPer)
{
    auto s = w.as(token);
    AcessoConcedido a;
    const auto sel = [&](const std::string &campo) {
        const HttpReply r = s->call("Select", {campo, "personagem", "campanha", "ID = " + idPer, ""});
        return r.status == 200 ? r.json()["result"].get<std::string>() : std::string();
    };
    a.leFicha = sel("FICHA").find("[Geral]") != std::string::npos;
    a.leNotas = sel("NOTAS").find("notas-de-aria") != std::string::npos;
    a.gravaFicha =
        s->call("AlterarDocumento", {"FICHA", idPer, json::array({"G", "Geral", "Nome", "por-b"})}).status == 200;
    a.gravaPV = s->call("Gravar", {"campanha", "personagem", idPer, json::array({"PV"}), json::array({"5"})}).status == 200 &&
                w.server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + idPer) == "5";
    a.gravaNotas =
        s->call("Gravar", {"campanha", "personagem", idPer, json::array({"NOTAS"}), json::array({"notas-de-aria b"})})
            .status == 200;
    a.busca = s->call("CallBack", {"R", "PDJ", w.s(w.cmp), idPer, ""}).status == 200;
    return a;
}

void poe(World &w, const std::string &idPer)
{
    w.server.sql("UPDATE campanha.personagem SET FICHA = '[Geral]\r\nNome=Aria\r\n', PV = '12',"
                 " NOTAS = 'notas-de-aria' WHERE ID = " + idPer);
}

// Everything of the character but its notes.
bool joga(const AcessoConcedido &a)
{
    return a.leFicha && a.gravaFicha && a.gravaPV && !a.leNotas && !a.gravaNotas && a.busca;
}
bool nada(const AcessoConcedido &a)
{
    return !a.leFicha && !a.gravaFicha && !a.gravaPV && !a.leNotas && !a.gravaNotas && !a.busca;
}

class ConcessaoTest : public WorldSuite<ConcessaoTest> {
public:
    static inline const std::string kSettings;

protected:
    std::string p1, p2;
    void SetUp() override
    {
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        world->server.sql("DELETE FROM campanha.concessao");
        poe(*world, p1);
    }
    int64_t concede(const std::string &idPer, int64_t usuario)
    {
        return world->as(world->tMestre)->ok("ConcederControle", {idPer, world->s(usuario)}).get<int64_t>();
    }
    std::string concessoes(const std::string &token)
    {
        return world->as(token)->ok("Select", {"ID,ID_PER,ID_USU", "concessao", "campanha", "", ""}).get<std::string>();
    }
};

}

TEST_F(ConcessaoTest, WithALiveGrantTheGranteeReadsSavesAndPollsTheCharacter)
{
    EXPECT_TRUE(nada(tenta(*world, world->tJog2, p1)));
    const int64_t id = concede(p1, world->jog2);
    EXPECT_GT(id, 0);
    poe(*world, p1);
    EXPECT_TRUE(joga(tenta(*world, world->tJog2, p1)));
    EXPECT_NE(world->server.scalar("SELECT FICHA FROM campanha.personagem WHERE ID = " + p1).find("Nome=por-b"),
              std::string::npos);
    // He still neither deletes it, hands it over nor takes it out of the campaign.
    auto b = world->as(world->tJog2);
    EXPECT_GE(b->call("ExcluirPersonagem", {p1}).status, 400);
    b->call("Exec", {"UPDATE campanha.personagem SET ID_USU = " + world->s(world->jog2) + " WHERE ID = " + p1});
    b->call("Exec", {"UPDATE campanha.personagem SET ID_CMP = NULL WHERE ID = " + p1});
    EXPECT_EQ(world->server.scalar("SELECT ID_USU || '|' || ID_CMP FROM campanha.personagem WHERE ID = " + p1),
              world->s(world->jog1) + "|" + world->s(world->cmp));
    // The grant reaches that character only.
    world->server.sql("UPDATE campanha.personagem SET NOTAS = 'notas-de-aria' WHERE ID = " + world->s(world->perOther));
    EXPECT_TRUE(nada(tenta(*world, world->tJog2, world->s(world->perOther))));
}

TEST_F(ConcessaoTest, ControlNeverOpensThePrivateNotesAndNobodyGrantsItToHimself)
{
    // A master who plays a character of his own in the campaign is still refused a grant
    // to himself.
    world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->mestre) +
                      ", " + world->s(world->cmp) + ", 'PDJ', 'Do Mestre')");
    EXPECT_EQ(world->as(world->tMestre)->call("ConcederControle", {p1, world->s(world->mestre)}).status, 400);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.concessao"), "0");
    world->server.sql("DELETE FROM campanha.personagem WHERE NOME = 'Do Mestre'");
    // The grantee plays the character, but neither reads nor writes its owner's notes.
    concede(p1, world->jog2);
    const AcessoConcedido a = tenta(*world, world->tJog2, p1);
    EXPECT_FALSE(a.leNotas);
    EXPECT_FALSE(a.gravaNotas);
    EXPECT_EQ(world->server.scalar("SELECT NOTAS FROM campanha.personagem WHERE ID = " + p1), "notas-de-aria");
}

TEST_F(ConcessaoTest, ARevokedGrantLetsNothingThrough)
{
    // The grantee's copy ends it when his sheet closes; the master may end it too.
    for (const std::string *quem : {&world->tJog2, &world->tMestre}) {
        SCOPED_TRACE(*quem == world->tJog2 ? "o jogador" : "o mestre");
        const int64_t id = concede(p1, world->jog2);
        EXPECT_EQ(world->as(*quem)->ok("RevogarControle", {world->s(id)}), true);
        poe(*world, p1);
        EXPECT_TRUE(nada(tenta(*world, world->tJog2, p1)));
        // Ending it again finds nothing to end.
        EXPECT_EQ(world->as(*quem)->ok("RevogarControle", {world->s(id)}), false);
    }
}

TEST_F(ConcessaoTest, OnlyTheMasterGrantsAPlayerOfHisCampaignAnotherOfItsCharacters)
{
    world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->mestre) +
                      ", " + world->s(world->cmp) + ", 'PDM', 'Taverneiro')");
    const std::string pdm =
        world->server.scalar("SELECT ID FROM campanha.personagem WHERE NOME = 'Taverneiro'");
    world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->mestre) +
                      ", " + world->s(world->cmp) + ", 'ALI', 'Lobo')");
    const std::string ali = world->server.scalar("SELECT ID FROM campanha.personagem WHERE NOME = 'Lobo'");
    struct Caso {
        const char *nome;
        const std::string *token;
        std::string idPer, idUsu;
        int status;
    };
    const std::vector<Caso> casos = {
        {"um jogador concede", &world->tJog1, p1, world->s(world->jog2), 403},
        {"um jogador concede o próprio", &world->tJog1, p1, world->s(world->jog1), 403},
        {"o forasteiro concede", &world->tOutsider, p1, world->s(world->jog2), 403},
        {"personagem de outra campanha", &world->tMestre, world->s(world->perOther), world->s(world->jog2), 403},
        {"para o próprio jogador", &world->tMestre, p1, world->s(world->jog1), 400},
        {"para quem não joga na campanha", &world->tMestre, p1, world->s(world->outsider), 403},
        {"uma linha que não é PDJ nem PDM", &world->tMestre, ali, world->s(world->jog2), 400},
        {"personagem inexistente", &world->tMestre, "999999", world->s(world->jog2), 404},
        {"id que não é número", &world->tMestre, "1 or 1=1", world->s(world->jog2), 400},
        {"jogador que não é número", &world->tMestre, p1, "2;", 400},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(world->as(*c.token)->call("ConcederControle", {c.idPer, c.idUsu}).status, c.status);
    }
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.concessao"), "0");
    // A non-player character of the campaign may be handed to any of its players.
    EXPECT_GT(concede(pdm, world->jog1), 0);
    world->server.sql("DELETE FROM campanha.personagem WHERE ID IN (" + pdm + ", " + ali + ")");
}

TEST_F(ConcessaoTest, OnlyTheMasterAndTheGranteeReadOrEndAGrant)
{
    const int64_t id = concede(p1, world->jog2);
    const std::string linha = "<ID>" + world->s(id) + "</ID>";
    EXPECT_NE(concessoes(world->tMestre).find(linha), std::string::npos);
    EXPECT_NE(concessoes(world->tJog2).find(linha), std::string::npos);
    // Not the character's own player, not an outsider.
    EXPECT_EQ(concessoes(world->tJog1), "");
    EXPECT_EQ(concessoes(world->tOutsider), "");
    for (const std::string *t : {&world->tJog1, &world->tOutsider})
        EXPECT_EQ(world->as(*t)->call("RevogarControle", {world->s(id)}).status, 403);
    // No client writes the table itself.
    for (const std::string *t : {&world->tMestre, &world->tJog2}) {
        world->as(*t)->call("Exec", {"UPDATE campanha.concessao SET EXPIRA = EXPIRA + 99999"});
        world->as(*t)->call("Exec", {"INSERT INTO campanha.concessao (ID_CMP, ID_PER, ID_USU, CRIADO, EXPIRA) VALUES (" +
                                     world->s(world->cmp) + ", " + p2 + ", " + world->s(world->jog1) + ", 0, 9999999999)"});
    }
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.concessao"), "1");
    EXPECT_EQ(world->server.scalar("SELECT EXPIRA - CRIADO FROM campanha.concessao"), "21600");
}

TEST_F(ConcessaoTest, DeletingTheCharacterTakesItsGrants)
{
    world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->jog1) +
                      ", " + world->s(world->cmp) + ", 'PDJ', 'Efêmera')");
    const std::string efemera = world->server.scalar("SELECT ID FROM campanha.personagem WHERE NOME = 'Efêmera'");
    concede(efemera, world->jog2);
    concede(p1, world->jog2);
    world->as(world->tJog1)->ok("ExcluirPersonagem", {efemera});
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.concessao WHERE ID_PER = " + efemera), "0");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.concessao"), "1");
}

namespace {

// Grants that die as they are made: the setting lowered to nothing.
class ConcessaoExpiradaTest : public WorldSuite<ConcessaoExpiradaTest> {
public:
    static inline const std::string kSettings = "control_grant_seconds = 0\n";
};

}

TEST_F(ConcessaoExpiradaTest, AnExpiredGrantLetsNothingThroughAndIsNotSeen)
{
    const std::string p1 = world->s(world->per1);
    poe(*world, p1);
    const int64_t id =
        world->as(world->tMestre)->ok("ConcederControle", {p1, world->s(world->jog2)}).get<int64_t>();
    EXPECT_GT(id, 0);
    EXPECT_TRUE(nada(tenta(*world, world->tJog2, p1)));
    EXPECT_EQ(world->as(world->tJog2)->ok("Select", {"ID", "concessao", "campanha", "", ""}).get<std::string>(), "");
}
