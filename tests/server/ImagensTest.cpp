// Pictures of rules entries: every signed-in user reads them; only accounts whose
// access level, as the server keeps it, is above 3 write them.
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <string>

using namespace test;

namespace {

// Checks who may write and who may read the picture tables, using one server and three accounts
// that last for the whole suite. Each test opens sessions from the tokens obtained at the start
// and compares the answers with what the database holds. Rows are not cleared between tests: the
// first leaves row 7 in five tables, so the second works with row 31 and selects by that ID.
class ImagensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server = new Server();
        server->addAccount("nivel3@example.com", "Nivel Tres", "senha-3", 3);
        server->addAccount("nivel4@example.com", "Nivel Quatro", "senha-4", 4);
        server->addAccount("jogador@example.com", "Jogador", "senha-j");
        t3 = signIn(server->port(), "nivel3@example.com", "senha-3");
        t4 = signIn(server->port(), "nivel4@example.com", "senha-4");
        tj = signIn(server->port(), "jogador@example.com", "senha-j");
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    static inline Server *server = nullptr;
    static inline std::string t3, t4, tj;
};

}

TEST_F(ImagensTest, LevelThreeIsRefusedEveryWriteAndLevelFourIsNot)
{
    // Without a token the level 3 calls could be refused for lack of a sign-in, and the refusals
    // below would say nothing about levels.
    ASSERT_FALSE(t3.empty());
    ASSERT_FALSE(t4.empty());
    Session nivel3(server->port(), t3), nivel4(server->port(), t4);
    for (const std::string tabela : {"arma", "item", "divindade", "modelo", "monstro"}) {
        const std::string t = "imagens." + tabela;
        SCOPED_TRACE(t);
        server->sql("INSERT INTO " + t + " (ID, IMAGEM) VALUES (7, 'https://exemplo.org/a.png')");

        // Level 3: insert, update, delete and the row method are all refused; nothing changes.
        EXPECT_EQ(nivel3.call("Exec", {"insert into " + t + " (ID, IMAGEM) values (8, 'x')"}).status, 400);
        EXPECT_EQ(nivel3.call("Exec", {"update " + t + " set IMAGEM = 'x' where ID = 7"}).status, 400);
        EXPECT_EQ(nivel3.call("Exec", {"delete from " + t + " where ID = 7"}).status, 400);
        EXPECT_NE(nivel3.call("Gravar", {"imagens", tabela, "7", "IMAGEM", "x"}).status, 200);
        // The single row reads as its ID followed directly by its address. Had the insert of row 8
        // gone through, a second entry, "8x", would appear.
        EXPECT_EQ(server->scalar("SELECT group_concat(ID || IMAGEM) FROM " + t), "7https://exemplo.org/a.png");

        // Level 4 writes.
        nivel4.ok("Exec", {"update " + t + " set IMAGEM = 'https://exemplo.org/b.png' where ID = 7"});
        nivel4.ok("Exec", {"insert into " + t + " (ID, IMAGEM) values (9, 'https://exemplo.org/c.png')"});
        nivel4.ok("Exec", {"delete from " + t + " where ID = 9"});
        EXPECT_EQ(server->scalar("SELECT group_concat(ID || IMAGEM) FROM " + t), "7https://exemplo.org/b.png");
    }
}

TEST_F(ImagensTest, EverySignedInUserReadsAndNobodyElse)
{
    server->sql("INSERT INTO imagens.divindade (ID, IMAGEM) VALUES (31, 'https://exemplo.org/deus.png')");
    Session jogador(server->port(), tj);
    const auto r = jogador.ok("Select", {"IMAGEM", "divindade", "imagens", "ID = 31", ""});
    EXPECT_NE(r.dump().find("https://exemplo.org/deus.png"), std::string::npos) << r.dump();

    HttpClient anonimo(server->port());
    // Same parameters as the signed-in call, so the missing token is the only difference. The body
    // is searched too, since an error status alone would not show that the address stayed out of
    // the reply.
    const HttpReply sem = callMethod(anonimo, "Select", {"IMAGEM", "divindade", "imagens", "ID = 31", ""});
    EXPECT_NE(sem.status, 200);
    EXPECT_EQ(sem.body.find("deus.png"), std::string::npos);
}
