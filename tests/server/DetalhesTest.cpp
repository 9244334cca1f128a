// The cached tail of a character's detailed page (DETALHES) through the query methods:
// read and written like the sheet, by its owner and the campaign's master; another player
// of the campaign and an outsider read nothing and are refused every write, and the
// refusal changes nothing.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

class DetalhesTest : public WorldSuite<DetalhesTest> {
public:
    static inline const std::string kSettings;

protected:
    std::string p1;

    void SetUp() override
    {
        p1 = world->s(world->per1);
        world->server.sql("UPDATE campanha.personagem SET DETALHES = 'corpo-guardado' WHERE ID = " + p1);
    }
    std::string guardado() const
    {
        return world->server.scalar("SELECT COALESCE(DETALHES, '#') FROM campanha.personagem WHERE ID = " + p1);
    }
    static std::string select(const std::string &token, const std::string &campos, const std::string &cond)
    {
        return world->as(token)->ok("Select", {campos, "personagem", "campanha", cond, ""}).get<std::string>();
    }
};

}

TEST_F(DetalhesTest, TheOwnerAndTheMasterReadAndWriteIt)
{
    for (const std::string *token : {&world->tJog1, &world->tMestre}) {
        SCOPED_TRACE(*token == world->tJog1 ? "dono" : "mestre");
        EXPECT_NE(select(*token, "DETALHES", "ID = " + p1).find("corpo-guardado"), std::string::npos);
        // The body travels bound: quotes, markup and the channel's separators as written.
        const std::string corpo = "<p class=MsoNormal>O'Neil |MSG|x| , fim</p>\r\n";
        world->as(*token)->ok("Gravar", {"campanha", "personagem", p1, json::array({"DETALHES"}), json::array({corpo})});
        EXPECT_EQ(guardado(), corpo);
        world->server.sql("UPDATE campanha.personagem SET DETALHES = 'corpo-guardado' WHERE ID = " + p1);
    }
}

TEST_F(DetalhesTest, AnotherPlayerAndAnOutsiderNeitherReadNorWriteIt)
{
    for (const std::string *token : {&world->tJog2, &world->tOutsider}) {
        SCOPED_TRACE(*token == world->tJog2 ? "outro jogador" : "forasteiro");
        for (const std::string &campos : {std::string("DETALHES"), std::string("*"), std::string("NOME,DETALHES")}) {
            const std::string r = select(*token, campos, "ID = " + p1);
            EXPECT_EQ(r.find("corpo-guardado"), std::string::npos) << r;
        }
        EXPECT_EQ(select(*token, "ID", "DETALHES = 'corpo-guardado'"), "");
        EXPECT_EQ(select(*token, "ID", "DETALHES LIKE 'corpo%'"), "");

        const HttpReply g = world->as(*token)->call(
            "Gravar", {"campanha", "personagem", p1, json::array({"DETALHES"}), json::array({"<script>x</script>"})});
        EXPECT_GE(g.status, 400) << g.body;
        world->as(*token)->call("Exec", {"UPDATE campanha.personagem SET DETALHES = 'x' WHERE ID = " + p1});
        EXPECT_EQ(guardado(), "corpo-guardado");
    }
}
