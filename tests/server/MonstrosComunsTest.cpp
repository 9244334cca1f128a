// Shared creatures on the real server: every signed-in user reads them, and nobody
// writes them through the query methods, whatever his access level.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Checks that the shared creatures in comum are readable by the signed-in users of the test world
// and cannot be changed through Exec or Gravar. SetUp puts back one creature with one item before
// a test, under fixed IDs that the conditions refer to. The write test raises the outsider to
// access level 5, then sends each statement as three different users and compares tabela with the
// state noted at the start.
class MonstrosComunsTest : public WorldSuite<MonstrosComunsTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        auto &db = world->server;
        // The rows below use fixed IDs and tabela counts rows, so whatever the previous test left
        // has to go first.
        db.sql("DELETE FROM comum.monstro_item");
        db.sql("DELETE FROM comum.monstro");
        db.sql("INSERT INTO comum.monstro (ID, MONSTRO, TIPO, QTD_DV) VALUES (10001, 'Ogro da Serra', 'Gigante', 4)");
        db.sql("INSERT INTO comum.monstro_item (ID, ID_ITEM, QTD, ID_MON, BONUS) VALUES (1, 120, 1, 10001, 0)");
    }
    // Three parts, each sensitive to a different write: after SetUp the text is "1|Ogro da
    // Serra|1". An extra creature changes the first part, a rename the second and a lost item the
    // third.
    static std::string tabela()
    {
        auto &db = world->server;
        return db.scalar("SELECT count(*) FROM comum.monstro") + "|" +
               db.scalar("SELECT MONSTRO FROM comum.monstro WHERE ID = 10001") + "|" +
               db.scalar("SELECT count(*) FROM comum.monstro_item WHERE ID_MON = 10001");
    }
};

}

TEST_F(MonstrosComunsTest, EverySignedInUserReadsThem)
{
    for (const std::string &t : {world->tMestre, world->tJog1, world->tOutsider}) {
        // The order by travels inside the condition argument, so this also shows that Select takes
        // a condition with an ordering at its end.
        const std::string r =
            world->as(t)->ok("Select", {"ID, MONSTRO", "monstro", "comum", "ID > 10000 order by MONSTRO", ""}).get<std::string>();
        EXPECT_NE(r.find("Ogro da Serra"), std::string::npos) << r;
        const std::string i = world->as(t)->ok("Select", {"ID_ITEM", "monstro_item", "comum", "ID_MON = 10001", ""}).get<std::string>();
        // The tag is part of the search, so a 120 in some other place of the answer would not
        // count.
        EXPECT_NE(i.find("<ID_ITEM>120<"), std::string::npos) << i;
    }
}

TEST_F(MonstrosComunsTest, NobodyWritesThemThroughTheQueryMethods)
{
    // Support staff too: the creature editor's own save writes them.
    world->server.sql("UPDATE logins.usuario SET ACESSO = 5 WHERE ID = " + world->s(world->outsider));
    const std::string antes = tabela();
    for (const std::string &t : {world->tMestre, world->tJog1, world->tOutsider}) {
        // The last statement writes to a third table, which tabela does not cover; the count of
        // comum.raca at the end of the test stands in for it.
        for (const std::string &sql : {std::string("insert into comum.monstro (ID, MONSTRO) values (10002, 'Falso')"),
                                       std::string("update comum.monstro set MONSTRO = 'Tomado' where ID = 10001"),
                                       std::string("delete from comum.monstro where ID = 10001"),
                                       std::string("delete from comum.monstro_item where ID_MON = 10001"),
                                       std::string("insert into comum.raca (RACA, ID_MON) values ('Falsa', 10001)")}) {
            const int st = world->as(t)->call("Exec", {sql}).status;
            // An answer of 200 with nothing changed is not accepted here: the statement itself has
            // to be refused.
            EXPECT_TRUE(st == 400 || st == 403) << sql << ": " << st;
            EXPECT_EQ(tabela(), antes) << sql;
        }
        // "0" asks for a new creature and "10001" for a change to the stored one, so both paths of
        // Gravar are tried.
        for (const char *id : {"0", "10001"}) {
            const int st = world->as(t)->call("Gravar", {"comum", "monstro", id, "MONSTRO", json::array({"Tomado"})}).status;
            EXPECT_TRUE(st == 400 || st == 403) << id << ": " << st;
        }
    }
    // Covers the Gravar calls, which are not compared one by one inside the loop.
    EXPECT_EQ(tabela(), antes);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM comum.raca"), "0");
}
