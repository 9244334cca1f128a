// A campaign's own creature pictures on the real server: its master and players read
// them, only its master writes them, and an outsider reaches none.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Checks row by row who may read and write imagens.mon_cmp through the query methods. Before a
// test, SetUp empties the table and stores two pictures of the same creature, one for the suite's
// campaign and one for another, so the two rows differ in ID_CMP and picture alone. The tests then
// act under a caller's token through lidos, ok or call. What really ended up stored is judged by
// tabela, which queries the database without a caller, so its answer does not depend on anybody's
// rights.
class MonCmpTest : public WorldSuite<MonCmpTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        auto &db = world->server;
        db.sql("DELETE FROM imagens.mon_cmp");
        // insert hands back the new row's ID, which the write tests place in their where clauses
        // to aim at one row.
        proprio = db.insert("INSERT INTO imagens.mon_cmp (ID_CMP, TIPO, ID_MON, ID_MOD, ID_CLA, SEXO, IMAGEM) VALUES (" +
                            s(world->cmp) + ", 'I', 7, 0, 0, '', 'https://exemplo.org/orc.png')");
        fora = db.insert("INSERT INTO imagens.mon_cmp (ID_CMP, TIPO, ID_MON, ID_MOD, ID_CLA, SEXO, IMAGEM) VALUES (" +
                         s(world->otherCmp) + ", 'I', 7, 0, 0, '', 'https://exemplo.org/outro.png')");
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    // The condition matches the rows of both campaigns, so a picture absent from the answer was
    // held back by the server and not by the query.
    static std::string lidos(const std::string &token)
    {
        return world->as(token)->ok("Select", {"IMAGEM", "mon_cmp", "imagens", "ID_MON = 7", ""}).get<std::string>();
    }
    // The ordered subselect makes the pieces come out by ID, so the tests can compare the whole
    // table with one fixed text.
    static std::string tabela()
    {
        return world->server.scalar("SELECT group_concat(ID_CMP || ':' || ID_MON || ':' || IMAGEM) FROM "
                                    "(SELECT * FROM imagens.mon_cmp ORDER BY ID) t");
    }

    int64_t proprio = 0, fora = 0;
};

}

TEST_F(MonCmpTest, TheMasterAndPlayersReadTheirCampaignsPicturesAndAnOutsiderOnlyHis)
{
    for (const std::string &t : {world->tMestre, world->tJog1}) {
        const std::string r = lidos(t);
        EXPECT_NE(r.find("orc.png"), std::string::npos) << r;
        EXPECT_EQ(r.find("outro.png"), std::string::npos) << r;
    }
    // The outsider is a reader in the other campaign, so his answer is the mirror image of the two
    // before.
    const std::string r = lidos(world->tOutsider);
    EXPECT_EQ(r.find("orc.png"), std::string::npos) << r;
    EXPECT_NE(r.find("outro.png"), std::string::npos) << r;
}

TEST_F(MonCmpTest, OnlyTheCampaignsMasterWritesItsPictures)
{
    auto m = world->as(world->tMestre);
    const std::string colunas = "ID_CMP,TIPO,ID_MON,ID_MOD,ID_CLA,SEXO,IMAGEM";
    // The id "0" asks Gravar for a new row, and the answer is that row's ID, needed by the delete
    // below.
    const int64_t id =
        m->ok("Gravar", {"imagens", "mon_cmp", "0", colunas, json::array({s(world->cmp), "I", "7", "2", "0", "F", "a.png"})})
            .get<int64_t>();
    ASSERT_GT(id, 0);
    m->ok("Exec", {"update imagens.mon_cmp set IMAGEM = 'b.png' where ID = " + s(proprio)});
    m->ok("Exec", {"delete from imagens.mon_cmp where ID = " + s(id)});
    // Net effect of the three writes: the inserted row is gone, proprio has b.png and fora is
    // untouched. With campaigns 1 and 2 the text begins "1:7:b.png," and the other row follows as
    // stored.
    EXPECT_EQ(tabela(), s(world->cmp) + ":7:b.png," + s(world->otherCmp) + ":7:https://exemplo.org/outro.png");

    // The update that moves a row away starts from a row the master may write, so it needs the new
    // ID_CMP checked as well as the old one.
    struct {
        const char *caso;
        std::string token, sql;
    } recusas[] = {
        {"a player's insert", world->tJog1, "insert into imagens.mon_cmp (ID_CMP, ID_MON, IMAGEM) values (" + s(world->cmp) + ", 7, 'x')"},
        {"a player's update", world->tJog1, "update imagens.mon_cmp set IMAGEM = 'x' where ID = " + s(proprio)},
        {"a player's delete", world->tJog1, "delete from imagens.mon_cmp where ID = " + s(proprio)},
        {"the master into another campaign", world->tMestre,
         "insert into imagens.mon_cmp (ID_CMP, ID_MON, IMAGEM) values (" + s(world->otherCmp) + ", 7, 'x')"},
        {"the master on another campaign's row", world->tMestre,
         "update imagens.mon_cmp set IMAGEM = 'x' where ID = " + s(fora)},
        {"the master moving his row away", world->tMestre,
         "update imagens.mon_cmp set ID_CMP = " + s(world->otherCmp) + " where ID = " + s(proprio)},
        {"an outsider's delete", world->tOutsider, "delete from imagens.mon_cmp where ID = " + s(proprio)},
    };
    // Taken after the master's own writes, so b.png belongs to the expected state.
    const std::string antes = tabela();
    for (const auto &r : recusas) {
        const int st = world->as(r.token)->call("Exec", {r.sql}).status;
        // An update or delete that finds no row the caller may write can answer 200 with nothing
        // changed. The status therefore proves little here, and the comparison with antes decides.
        EXPECT_TRUE(st == 200 || st == 403) << r.caso << ": " << st;
        EXPECT_EQ(tabela(), antes) << r.caso;
    }
    // A keyed insert has no rows to filter, so here the status must be exactly 403.
    EXPECT_EQ(world->as(world->tJog1)
                  ->call("Gravar", {"imagens", "mon_cmp", "0", "ID_CMP,ID_MON,IMAGEM", json::array({s(world->cmp), "7", "x"})})
                  .status,
              403);
    EXPECT_EQ(tabela(), antes);
}
