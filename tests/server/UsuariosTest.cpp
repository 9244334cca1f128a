// The name other users see for an account: the name alone, to any signed-in caller.
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <string>

using namespace test;

namespace {

// Starts one server for the whole suite, with an account to be looked up and an ordinary one that
// does the looking up. The second signs in once, and its token is shared by the tests, which only
// read and so can run in any order.
class UsuariosTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new Server();
        // The spaces around the name are deliberate: the answer is expected without them.
        autor = server->addAccount("mestre.autor@example.com", "  Mestre Autor ", "senha-m", 4);
        // Gives the account a phone number, so that the answer has something private it could give
        // away.
        server->sql("UPDATE logins.usuario SET FONE = '5511987654321' WHERE ID = " + std::to_string(autor));
        server->addAccount("leitor@example.com", "Leitor", "senha-l");
        token = signIn(server->port(), "leitor@example.com", "senha-l");
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    static inline Server *server = nullptr;
    static inline int64_t autor = 0;
    static inline std::string token;
};

}

TEST_F(UsuariosTest, AnswersTheDecodedNameAndNothingElse)
{
    ASSERT_FALSE(token.empty());
    Session leitor(server->port(), token);
    const HttpReply r = leitor.call("LerNomeUsuario", {std::to_string(autor)});
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json()["result"], "Mestre Autor");
    // Fragments are searched as well as whole values, so a shortened address or a phone number
    // without its prefix would be caught too.
    for (const char *segredo : {"mestre.autor", "example.com", "5511987654321", "987654321", "ACESSO"})
        EXPECT_EQ(r.body.find(segredo), std::string::npos) << segredo << " in " << r.body;
    // The id may also travel as a number.
    EXPECT_EQ(leitor.ok("LerNomeUsuario", {autor}), "Mestre Autor");
}

TEST_F(UsuariosTest, IdsWithoutAnAccountAnswerTheEmptyText)
{
    Session leitor(server->port(), token);
    // "1 or 1=1" and "12abc" must not be read by their leading digits, and the last value does not
    // fit in 64 bits.
    for (const std::string id : {"12abc", "", "   ", "-1", "0", "999999", "1 or 1=1", "99999999999999999999999"}) {
        const HttpReply r = leitor.call("LerNomeUsuario", {id});
        EXPECT_EQ(r.status, 200) << id << ": " << r.body;
        EXPECT_EQ(r.json()["result"], "") << id;
    }
}

TEST_F(UsuariosTest, RefusedWithoutASessionOrWithTheWrongParameters)
{
    HttpClient anonimo(server->port());
    const HttpReply sem = callMethod(anonimo, "LerNomeUsuario", {std::to_string(autor)});
    EXPECT_EQ(sem.status, 401);
    EXPECT_EQ(sem.body.find("Mestre"), std::string::npos);
    const HttpReply vencido = callMethod(anonimo, "LerNomeUsuario", {std::to_string(autor)}, "token-que-nao-existe");
    EXPECT_EQ(vencido.status, 401);

    Session leitor(server->port(), token);
    // A wrong count or kind of parameter is an error, unlike an unknown ID, which answers 200 with
    // an empty text.
    EXPECT_EQ(leitor.call("LerNomeUsuario", nlohmann::json::array()).status, 400);
    EXPECT_EQ(leitor.call("LerNomeUsuario", {"1", "2"}).status, 400);
    EXPECT_EQ(leitor.call("LerNomeUsuario", nlohmann::json::array({nlohmann::json::array({autor})})).status, 400);
}
