// A user's spell notes (comum.magia) through the query methods: each user reads and
// writes only his own rows, for no character or one he may write; every refusal leaves
// the stored rows as they were.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

class MagiaNotaTest : public WorldSuite<MagiaNotaTest> {
public:
    static inline const std::string kSettings;

protected:
    std::string j1, j2, p1, p2, cmp;
    std::vector<int64_t> ids;

    void SetUp() override
    {
        j1 = world->s(world->jog1);
        j2 = world->s(world->jog2);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        cmp = world->s(world->cmp);
        auto &db = world->server;
        db.sql("DELETE FROM comum.magia");
        ids.clear();
        ids.push_back(db.insert("INSERT INTO comum.magia (ID_MAG, ID_PER, ID_USU, ID_CMP, MAGIA, NOTA) VALUES (45, " + p1 + ", " + j1 + ", " +
               cmp + ", 'Bola de Fogo', 'nota-a')"));
        ids.push_back(db.insert("INSERT INTO comum.magia (ID_MAG, ID_PER, ID_USU, ID_CMP, MAGIA, NOTA) VALUES (46, 0, " + j1 + ", " + cmp +
               ", 'Luz', 'nota-a-campanha')"));
        ids.push_back(db.insert("INSERT INTO comum.magia (ID_MAG, ID_PER, ID_USU, ID_CMP, MAGIA, NOTA) VALUES (46, 0, " + j2 + ", " + cmp +
               ", 'Luz', 'nota-b-campanha')"));
    }
    static std::string select(const std::string &token, const std::string &campos, const std::string &cond)
    {
        return world->as(token)->ok("Select", {campos, "magia", "comum", cond, ""}).get<std::string>();
    }
    std::string guardado() const
    {
        std::string r = world->server.scalar("SELECT COUNT(*) FROM comum.magia");
        for (int64_t id : ids)
            r += ";" + world->server.scalar("SELECT ID_USU || ':' || ID_PER || ':' || ID_MAG || ':' || NOTA FROM comum.magia "
                                            "WHERE ID = " + std::to_string(id));
        return r;
    }
};

}

TEST_F(MagiaNotaTest, EachUserSeesOnlyHisOwnNoteAlsoThroughTheCampaignFallback)
{
    EXPECT_NE(select(world->tJog1, "NOTA", "ID_PER = " + p1 + " and ID_MAG = 45").find("nota-a"), std::string::npos);
    // The campaign fallback of each user finds his own note, never the other's.
    const std::string a = select(world->tJog1, "NOTA", "ID_CMP = " + cmp + " and ID_MAG = 46");
    EXPECT_NE(a.find("nota-a-campanha"), std::string::npos) << a;
    EXPECT_EQ(a.find("nota-b"), std::string::npos) << a;
    const std::string b = select(world->tJog2, "NOTA", "ID_CMP = " + cmp + " and ID_MAG = 46");
    EXPECT_NE(b.find("nota-b-campanha"), std::string::npos) << b;
    EXPECT_EQ(b.find("nota-a"), std::string::npos) << b;
    // Player two never reads player one's note: by name, through "*", nor by a condition.
    for (const std::string *t : {&world->tJog2, &world->tMestre, &world->tOutsider}) {
        EXPECT_EQ(select(*t, "NOTA", "ID_PER = " + p1 + " and ID_MAG = 45"), "");
        EXPECT_EQ(select(*t, "*", "ID_USU = " + j1).find("nota-a"), std::string::npos);
        EXPECT_EQ(select(*t, "ID", "NOTA = 'nota-a'"), "");
        EXPECT_EQ(select(*t, "ID", "NOTA LIKE 'nota-a%'"), "");
    }
}

TEST_F(MagiaNotaTest, RefusedWritesChangeNothing)
{
    const std::string antes = guardado();
    auto b = world->as(world->tJog2);
    // New rows only in his own name, for no character or one he may write.
    for (const std::string &sql :
         {"insert into comum.magia (ID_MAG, ID_PER, ID_USU, ID_CMP, NOTA) values (50, 0, " + j1 + ", 0, 'falsa')",
          "insert into comum.magia (ID_MAG, ID_PER, ID_USU, ID_CMP, NOTA) values (50, " + p1 + ", " + j2 + ", " + cmp +
              ", 'falsa')"})
        EXPECT_GE(b->call("Exec", {sql}).status, 400) << sql;
    // Player one's rows are not among those his statements reach.
    for (const std::string &sql : {"update comum.magia set NOTA = 'tomada' where ID_USU = " + j1,
                                   std::string("update comum.magia set NOTA = 'tomada'"), "delete from comum.magia where ID_USU = " + j1})
        b->call("Exec", {sql});
    // Nor may player one hand his own row to another user.
    world->as(world->tJog1)->call("Exec", {"update comum.magia set ID_USU = " + j2 + " where ID_MAG = 45"});
    // A second row for the same user, character and spell.
    EXPECT_GE(world->as(world->tJog1)
                  ->call("Exec", {"insert into comum.magia (ID_MAG, ID_PER, ID_USU, ID_CMP, NOTA) values (45, " + p1 + ", " +
                                  j1 + ", " + cmp + ", 'dupla')"})
                  .status,
              400);
    // Player two's own note on his own row changed; nothing else did.
    EXPECT_EQ(guardado(), std::string(antes).replace(antes.find("nota-b-campanha"), 15, "tomada"));
}

TEST_F(MagiaNotaTest, OwnRowsForOwnCharactersAndTheMastersCharacters)
{
    world->as(world->tJog2)->ok("Exec", {"insert into comum.magia (ID_MAG, ID_PER, ID_USU, ID_CMP, NOTA) values (47, " + p2 +
                                         ", " + j2 + ", " + cmp + ", 'minha')"});
    // The master writes his own notes on his campaign's characters.
    world->as(world->tMestre)
        ->ok("Exec", {"insert into comum.magia (ID_MAG, ID_PER, ID_USU, ID_CMP, NOTA) values (47, " + p1 + ", " +
                      world->s(world->mestre) + ", " + cmp + ", 'do mestre')"});
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM comum.magia WHERE ID_MAG = 47"), "2");
    EXPECT_EQ(select(world->tJog1, "NOTA", "ID_MAG = 47"), "");
}
