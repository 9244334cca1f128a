// Pictures of a creature under a template on the real server: everyone's rows (campaign 0)
// and a campaign's rows for its members; written only by the editors (access above 3).
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Checks who reads and who writes imagens.mon_mod. SetUp refills the table with three rows of the
// same ID_MON and ID_MOD that differ in ID_CMP: 0, the suite's campaign and another one. It also
// signs in an account of level 3 the first time it runs, and the token stays in a static for the
// later tests. The tests read through lidos with a caller's token, and compare tabela before and
// after a write to see whether anything was stored.
class MonModTest : public WorldSuite<MonModTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        auto &db = world->server;
        db.sql("DELETE FROM imagens.mon_mod");
        db.sql("INSERT INTO imagens.mon_mod (ID_MON, ID_MOD, ID_CMP, IMAGEM) VALUES (7, 9, 0, 'https://exemplo.org/todos.png'), "
               "(7, 9, " + s(world->cmp) + ", 'https://exemplo.org/campanha.png'), "
               "(7, 9, " + s(world->otherCmp) + ", 'https://exemplo.org/outra.png')");
        // GoogleTest builds a new fixture object for each test, while the static token and the
        // world's database live on. Without this check the second test would add the same account
        // again.
        if (tNivel3.empty()) {
            db.addAccount("nivel3@example.com", "Mestre Tres", "senha-nivel3", 3);
            tNivel3 = signIn(db.port(), "nivel3@example.com", "senha-nivel3");
        }
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    // dump keeps the answer as JSON text. The file names searched for hold no character that JSON
    // escapes, so find works on it directly.
    static std::string lidos(const std::string &token)
    {
        return world->as(token)->ok("Select", {"IMAGEM", "mon_mod", "imagens", "ID_MON = 7", ""}).dump();
    }
    static std::string tabela()
    {
        return world->server.scalar("SELECT group_concat(ID_CMP || ':' || IMAGEM) FROM (SELECT * FROM imagens.mon_mod ORDER BY ID) t");
    }
    static inline std::string tNivel3;
};

}

TEST_F(MonModTest, EveryonesPicturesForAllAndACampaignsForItsMembers)
{
    // Of the three rows a player of the campaign gets two: the one of campaign 0 and his
    // campaign's.
    const std::string jogador = lidos(world->tJog1);
    EXPECT_NE(jogador.find("todos.png"), std::string::npos) << jogador;
    EXPECT_NE(jogador.find("campanha.png"), std::string::npos) << jogador;
    EXPECT_EQ(jogador.find("outra.png"), std::string::npos) << jogador;
    const std::string fora = lidos(world->tOutsider);
    EXPECT_NE(fora.find("todos.png"), std::string::npos) << fora;
    EXPECT_EQ(fora.find("campanha.png"), std::string::npos) << "an outsider reads no other campaign's picture: " << fora;
}

TEST_F(MonModTest, OnlyEditorsWriteAndAMasterOfLevelThreeIsRefused)
{
    const std::string antes = tabela();
    // The row belongs to the player's own campaign, so membership alone must not be enough. The
    // administrator later sends this same text with success, which shows that the refusal depends
    // on the caller and not on the statement.
    const std::string ins = "insert into imagens.mon_mod (ID_MON, ID_MOD, ID_CMP, IMAGEM) values (7, 9, " + s(world->cmp) + ", 'x')";
    for (const std::string *t : {&tNivel3, &world->tJog1}) {
        const auto r = world->as(*t)->call("Exec", {ins});
        EXPECT_NE(r.status, 200) << r.body;
        // The message is checked too, so that a statement failing for some other reason does not
        // pass as a refusal.
        EXPECT_NE(r.body.find("Sem permissão"), std::string::npos) << r.body;
        // With no where clause this would reach all the rows, campaign 0 included.
        EXPECT_NE(world->as(*t)->call("Exec", {"update imagens.mon_mod set IMAGEM = 'y'"}).status, 200);
        EXPECT_EQ(tabela(), antes);
    }
    // ID_CMP "0" would make the picture visible to everyone, and "0" as the id asks for a new row.
    EXPECT_NE(world->as(tNivel3)
                  ->call("Gravar", {"imagens", "mon_mod", "0", "ID_MON,ID_MOD,ID_CMP,IMAGEM", json::array({"7", "9", "0", "x"})})
                  .status,
              200);
    EXPECT_EQ(tabela(), antes);
    // The administrator (level 5) writes.
    auto adm = world->as(world->tMestre);
    adm->ok("Exec", {ins});
    adm->ok("Exec", {"update imagens.mon_mod set IMAGEM = 'y' where ID_CMP = 0"});
    // Rows come by ID, so the administrator's insert is last. With campaigns 1 and 2 the prefixes
    // run 0, 1, 2, 1: the first row has become y, the two in the middle keep their pictures and
    // the last one is x.
    EXPECT_EQ(tabela(), s(0) + ":y," + s(world->cmp) + ":https://exemplo.org/campanha.png," + s(world->otherCmp) +
                            ":https://exemplo.org/outra.png," + s(world->cmp) + ":x");
}
