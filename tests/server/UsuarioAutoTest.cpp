// The account's AUTO column (the character its copy plays in a combat): its owner writes
// and reads it; the master (here also of support level), another player and an outsider
// read nothing of it, not even through a condition, and are refused every write.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

class UsuarioAutoTest : public WorldSuite<UsuarioAutoTest> {
public:
    static inline const std::string kSettings;

protected:
    // Long enough that no timestamp or id in an answer can contain it by chance.
    static constexpr const char *kAuto = "987654321";
    std::string j1;

    void SetUp() override
    {
        j1 = world->s(world->jog1);
        world->server.sql("UPDATE logins.usuario SET AUTO = '" + std::string(kAuto) + "' WHERE ID = " + j1);
    }
    std::string guardado() const
    {
        return world->server.scalar("SELECT COALESCE(AUTO, '#') FROM logins.usuario WHERE ID = " + j1);
    }
    static std::string select(const std::string &token, const std::string &campos, const std::string &cond)
    {
        return world->as(token)->ok("Select", {campos, "usuario", "logins", cond, ""}).get<std::string>();
    }
};

}

TEST_F(UsuarioAutoTest, TheOwnerWritesAndReadsIt)
{
    auto dono = world->as(world->tJog1);
    const std::string per = world->s(world->per1);
    dono->ok("Gravar", {"logins", "usuario", j1, json::array({"AUTO"}), json::array({per})});
    EXPECT_EQ(guardado(), per);
    EXPECT_EQ(select(world->tJog1, "AUTO", "ID = " + j1), "<Reg_0001><AUTO>" + per + "</AUTO></Reg_0001>     \r");
    // The combat's close writes "Null", which clears it.
    dono->ok("Gravar", {"logins", "usuario", j1, json::array({"AUTO"}), json::array({"Null"})});
    EXPECT_EQ(guardado(), "#");
}

TEST_F(UsuarioAutoTest, NobodyElseReadsIt)
{
    for (const std::string *token : {&world->tMestre, &world->tJog2, &world->tOutsider}) {
        SCOPED_TRACE(*token == world->tMestre ? "mestre" : *token == world->tJog2 ? "jogador" : "forasteiro");
        for (const std::string campos : {"AUTO", "*", "USUARIO,AUTO"}) {
            const std::string r = select(*token, campos, "ID = " + j1);
            EXPECT_EQ(r.find(kAuto), std::string::npos) << r;
        }
        EXPECT_EQ(select(*token, "ID", "AUTO = '" + std::string(kAuto) + "'"), "");
        EXPECT_EQ(select(*token, "ID", "AUTO LIKE '9876%'"), "");
    }
}

TEST_F(UsuarioAutoTest, EveryoneElseIsRefusedAWriteAndNothingChanges)
{
    struct Caso {
        const char *nome;
        const std::string *token;
        const char *metodo;
        json params;
    };
    const std::vector<Caso> casos = {
        {"mestre, Gravar", &world->tMestre, "Gravar", {"logins", "usuario", j1, json::array({"AUTO"}), json::array({"9"})}},
        {"mestre, Exec", &world->tMestre, "Exec", {"UPDATE logins.usuario SET AUTO = '9' WHERE ID = " + j1}},
        {"outro jogador, Gravar", &world->tJog2, "Gravar", {"logins", "usuario", j1, json::array({"AUTO"}), json::array({"9"})}},
        {"outro jogador, Exec", &world->tJog2, "Exec", {"UPDATE logins.usuario SET AUTO = '9'"}},
        {"forasteiro", &world->tOutsider, "Exec", {"UPDATE logins.usuario SET AUTO = '9' WHERE ID = " + j1}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const HttpReply r = world->as(*c.token)->call(c.metodo, c.params);
        if (std::string(c.metodo) == "Gravar") {
            EXPECT_GE(r.status, 400) << r.body;
        }
        EXPECT_EQ(guardado(), kAuto);
    }
}
