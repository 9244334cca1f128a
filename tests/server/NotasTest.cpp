// A character's private notes (NOTAS) through the query methods: its owner reads and
// writes them; the campaign's master (here also of support level), another player and an
// outsider read nothing and are refused every write, whatever the statement's shape, and
// the refusal changes nothing. A player writes his own character's hit points, never
// another's.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

class NotasTest : public WorldSuite<NotasTest> {
public:
    static inline const std::string kSettings;

protected:
    std::string p1, p2;

    void SetUp() override
    {
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        world->server.sql("UPDATE campanha.personagem SET NOTAS = 'segredo-notas', PV = '12' WHERE ID = " + p1);
    }
    std::string guardado(const std::string &coluna, const std::string &id) const
    {
        return world->server.scalar("SELECT COALESCE(" + coluna + ", '#') FROM campanha.personagem WHERE ID = " + id);
    }
    static std::string select(const std::string &token, const std::string &campos, const std::string &cond)
    {
        return world->as(token)->ok("Select", {campos, "personagem", "campanha", cond, ""}).get<std::string>();
    }
};

}

TEST_F(NotasTest, OnlyTheOwnerReadsAndWritesTheNotes)
{
    EXPECT_EQ(select(world->tJog1, "NOTAS", "ID = " + p1), "<Reg_0001><NOTAS>segredo-notas</NOTAS></Reg_0001>     \r");
    auto dono = world->as(world->tJog1);
    // The value travels bound: quotes and the channel's separators are kept as typed.
    const std::string texto = "linha 1\r\nO'Neil |MSG|x| , fim";
    dono->ok("Gravar", {"campanha", "personagem", p1, json::array({"NOTAS"}), json::array({texto})});
    EXPECT_EQ(guardado("NOTAS", p1), texto);
    dono->ok("Exec", {"UPDATE campanha.personagem SET NOTAS = 'pelo exec' WHERE ID = " + p1});
    EXPECT_EQ(guardado("NOTAS", p1), "pelo exec");
}

TEST_F(NotasTest, NobodyElseReadsThem)
{
    for (const std::string *token : {&world->tMestre, &world->tJog2, &world->tOutsider}) {
        SCOPED_TRACE(*token == world->tMestre ? "mestre" : *token == world->tJog2 ? "jogador" : "forasteiro");
        for (const std::string &campos : {std::string("NOTAS"), std::string("*"), std::string("NOME,NOTAS")}) {
            const std::string r = select(*token, campos, "ID = " + p1);
            EXPECT_EQ(r.find("segredo"), std::string::npos) << r;
        }
        // Nor through a condition that names them.
        EXPECT_EQ(select(*token, "ID", "NOTAS = 'segredo-notas'"), "");
        EXPECT_EQ(select(*token, "ID", "NOTAS LIKE 'seg%'"), "");
    }
}

TEST_F(NotasTest, EveryoneElseIsRefusedAWriteAndNothingChanges)
{
    struct Caso {
        const char *nome;
        const std::string *token;
        const char *metodo;
        json params;
    };
    const std::vector<Caso> casos = {
        {"mestre, Gravar", &world->tMestre, "Gravar", {"campanha", "personagem", p1, json::array({"NOTAS"}), json::array({"x"})}},
        {"mestre, junto com o PV", &world->tMestre, "Gravar",
         {"campanha", "personagem", p1, json::array({"PV", "NOTAS"}), json::array({"3", "x"})}},
        // The same text as stored is refused too: a refusal must not confirm a guess.
        {"mestre, o mesmo texto", &world->tMestre, "Gravar",
         {"campanha", "personagem", p1, json::array({"NOTAS"}), json::array({"segredo-notas"})}},
        {"mestre, Exec", &world->tMestre, "Exec", {"UPDATE campanha.personagem SET NOTAS = 'x' WHERE ID = " + p1}},
        {"outro jogador", &world->tJog2, "Gravar", {"campanha", "personagem", p1, json::array({"NOTAS"}), json::array({"x"})}},
        {"forasteiro", &world->tOutsider, "Exec", {"UPDATE campanha.personagem SET NOTAS = 'x' WHERE ID = " + p1}},
        {"outro jogador, PV", &world->tJog2, "Gravar", {"campanha", "personagem", p1, json::array({"PV"}), json::array({"1"})}},
        {"outro jogador, PV por Exec", &world->tJog2, "Exec", {"UPDATE campanha.personagem SET PV = '1' WHERE ID = " + p1}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const HttpReply r = world->as(*c.token)->call(c.metodo, c.params);
        // A keyed write is refused outright; a statement's rows the caller may not
        // write are simply not among the ones it changes.
        if (std::string(c.metodo) == "Gravar") {
            EXPECT_GE(r.status, 400) << r.body;
        }
        EXPECT_EQ(guardado("NOTAS", p1), "segredo-notas");
        EXPECT_EQ(guardado("PV", p1), "12");
    }
}

TEST_F(NotasTest, TheMasterStillWritesTheHitPointsAndTheOwnerHisOwn)
{
    world->as(world->tMestre)->ok("Gravar", {"campanha", "personagem", p1, json::array({"PV"}), json::array({"-3"})});
    EXPECT_EQ(guardado("PV", p1), "-3");
    world->as(world->tJog2)->ok("Gravar", {"campanha", "personagem", p2, json::array({"PV"}), json::array({"7"})});
    EXPECT_EQ(guardado("PV", p2), "7");
    EXPECT_EQ(guardado("NOTAS", p1), "segredo-notas");
}

TEST_F(NotasTest, AHandedOverCharacterLeavesItsNotesBehind)
{
    world->as(world->tMestre)->ok("TransferirPersonagem", {p1, ""});
    EXPECT_EQ(guardado("NOTAS", p1), "#");
    // Back to its player for the other cases of this suite.
    world->server.sql("UPDATE campanha.personagem SET ID_USU = " + world->s(world->jog1) + ", TP = 'PDJ' WHERE ID = " + p1);
}
