// The method table: every name once, and the headers decide what the table says.
#include "World.h"

#include <methods/Registro.h>

#include <gtest/gtest.h>

#include <set>

using namespace test;
using nlohmann::json;

namespace {

class RegistroTest : public WorldSuite<RegistroTest> {
public:
    static constexpr const char *kSettings = "";
};

}

TEST(Registro, EveryNameOnceAndAnyRepeatRefused)
{
    const auto &todos = srv::Registro::instancia().todos();
    std::set<std::string> names;
    // insert() reports false in its second member when the name is already in the set, so a
    // repeated method fails with its own name in the message.
    for (const auto &m : todos)
        EXPECT_TRUE(names.insert(m.nome).second) << m.nome;
    EXPECT_EQ(names.size(), todos.size());

    // A registry of its own keeps this deliberate repeat out of the shared table. The second "X"
    // asks for another access level and is still refused, so the name alone is what must be
    // unique.
    srv::Registro r;
    r.add({"X", srv::Acesso::Sessao, {}, {}, false, [](srv::Chamada &) { return srv::ok(true); }});
    EXPECT_THROW(r.add({"X", srv::Acesso::Aberto, {}, {}, false, [](srv::Chamada &) { return srv::ok(true); }}),
                 std::logic_error);
}

TEST_F(RegistroTest, TheHeadersAnswerWhatTheTableSays)
{
    HttpClient anon(world->server.port());
    int session = 0, never = 0;
    for (const auto &m : srv::Registro::instancia().todos()) {
        // No token and no parameters: a method that needs both must answer 401 and not 400, which
        // holds the access check to running before the parameter check.
        const auto bare = callMethod(anon, m.nome, json::array());
        switch (m.acesso) {
        case srv::Acesso::Aberto:
            EXPECT_NE(bare.status, 401) << m.nome << ": " << bare.body;
            break;
        case srv::Acesso::Sessao:
        case srv::Acesso::Administrador:
            ++session;
            EXPECT_EQ(bare.status, 401) << m.nome << ": " << bare.body;
            break;
        case srv::Acesso::Indisponivel: {
            ++never;
            EXPECT_EQ(bare.status, 401) << m.nome << ": " << bare.body;
            const auto signedIn = callMethod(anon, m.nome, json::array(), world->tJog1);
            EXPECT_EQ(signedIn.status, 501) << m.nome << ": " << signedIn.body;
            break;
        }
        }
    }
    // An exact count: marking a method Indisponivel, or taking the mark off, means changing this
    // number too. The session count is only a lower bound.
    EXPECT_EQ(never, 6);
    EXPECT_GT(session, 20);
    EXPECT_EQ(callMethod(anon, "NaoExiste", json::array(), world->tJog1).status, 404);
}

TEST_F(RegistroTest, ParametersAreCheckedBeforeAnyHandlerRuns)
{
    Session s(world->server.port(), world->tJog1);
    const std::string cmp = world->s(world->cmp);
    // GetNome is complete with four values, so three give 400. The fifth row sends the campaign id
    // as a JSON number and still gets 200, while a list in place of a text is refused.
    const struct {
        const char *name;
        std::string method;
        json params;
        int status;
    } cases[] = {
        {"one short", "GetNome", {"campanha", "campanha", "NOME"}, 400},
        {"one too many", "Exec", {"DELETE FROM campanha.alvos WHERE ID = 0", "x"}, 400},
        {"a list where a text goes", "GetNome", {"campanha", json::array({"campanha"}), "NOME", cmp}, 400},
        {"an object inside a list", "Gravar", {"campanha", "alvos", "0", json::array({json::object()}), "1"}, 400},
        {"numbers read as text", "GetNome", {"campanha", "campanha", "NOME", world->cmp}, 200},
        {"optional receipt beyond the last", "CallBack", {"R", "", cmp, "0", "", "copia", "0", "x"}, 400},
    };
    for (const auto &c : cases) {
        const auto r = s.call(c.method, c.params);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.body;
    }
}

TEST_F(RegistroTest, AdministratorMethodsRefuseOtherUsersFromTheHeaders)
{
    const auto player = Session(world->server.port(), world->tJog1).call("ResponderReport", {"1", "ok"});
    EXPECT_EQ(player.status, 403) << player.body;
    // The master of the world is the administrator: he gets past the table to the report itself.
    const auto admin = Session(world->server.port(), world->tMestre).call("ResponderReport", {"999999", "ok"});
    // This 404 is about report 999999. An unknown method name would answer 404 as well, but the
    // player's 403 above shows that the name is in the table.
    EXPECT_EQ(admin.status, 404) << admin.body;
}
