// The scene library's table through the query methods: every signed-in user reads every
// entry, only its sharer changes or deletes it, a new entry is the caller's, names are
// unique and a search takes "%" and "_" literally.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// The suite's scenes are inserted once and belong to one player. The tests then call the server as
// that player or as another one, and read the rows back by SQL that bypasses the server's rights.
// The database is shared by the whole suite, so a new test needs scene names of its own and must
// not count on a seeded row's description, which the first test rewrites.
class CenasTest : public WorldSuite<CenasTest> {
public:
    static constexpr const char *kSettings = "";

protected:
    static void SetUpTestSuite()
    {
        // Comes first because the inserts below already go through `world`.
        WorldSuite::SetUpTestSuite();
        auto &s = world->server;
        const std::string j1 = world->s(world->jog1);
        // The returned row id is kept, as the tests address this scene by id while the other three
        // are found by name.
        deJog1 = s.insert("INSERT INTO comum.cenas (ID_USU, NOME, TIPO, WDT, HGT, LFT, TOP, GRD, DESCRICAO, LINK, INI) "
                          "VALUES (" + j1 + ", 'Taverna 00', 'Tavernas', 1750, 1400, 0, 0, 70, 'Mesas', "
                          "'https://img.exemplo/taverna.png', '[Cena]\r\nlink=x\r\n')");
        s.sql("INSERT INTO comum.cenas (ID_USU, NOME, TIPO) VALUES (" + j1 + ", 'Ponte 50% 00', 'Rios e Pontes')");
        // Differs from the row above just in the character after "50", so a "%" taken as a
        // wildcard would bring both back.
        s.sql("INSERT INTO comum.cenas (ID_USU, NOME, TIPO) VALUES (" + j1 + ", 'Ponte 500 00', 'Rios e Pontes')");
        s.sql("INSERT INTO comum.cenas (ID_USU, NOME, TIPO) VALUES (" + j1 + ", 'Ponte_A 00', 'Rios e Pontes')");
    }
    // Owner, name, description and INI joined into one text, so a single comparison notices a
    // change in any of them. The ifnull calls are needed because joining with NULL makes the whole
    // SQL result NULL.
    static std::string linha(int64_t id)
    {
        return world->server.scalar("SELECT ID_USU || '|' || NOME || '|' || ifnull(DESCRICAO, '') || '|' || "
                                    "ifnull(INI, '') FROM comum.cenas WHERE ID = " + std::to_string(id));
    }
    static inline int64_t deJog1 = 0;
};

}

TEST_F(CenasTest, AnotherUserReadsEveryEntryButChangesNone)
{
    const std::string id = world->s(deJog1), j1 = world->s(world->jog1), j2 = world->s(world->jog2);
    // Taken before the foreign writes, to be compared once they have all been tried.
    const std::string antes = linha(deJog1);
    auto other = world->as(world->tJog2);
    const std::string lido = other->ok("Select", {"ID,ID_USU,NOME,TIPO,WDT,HGT,LFT,TOP,GRD,DESCRICAO,LINK", "cenas",
                                                  "comum", "ID = " + id, "1"});
    EXPECT_NE(lido.find("Taverna 00"), std::string::npos) << lido;
    EXPECT_NE(lido.find("https://img.exemplo/taverna.png"), std::string::npos) << lido;
    // Filtered row by row: answered, nothing changed.
    for (const std::string &sql : {"update comum.cenas set INI = '[Cena]' where ID = 0" + id,
                                   "update comum.cenas set NOME = 'Tomada 00' where ID = " + id,
                                   "update comum.cenas set ID_USU = " + j2 + " where ID = " + id,
                                   "delete from comum.cenas where ID = 0" + id})
        EXPECT_EQ(other->call("Exec", {sql}).status, 200) << sql;
    // The save by id names a row the caller may not write.
    EXPECT_EQ(other->call("Gravar", {"comum", "cenas", id, json::array({"NOME", "DESCRICAO"}),
                                     json::array({"Tomada 00", "x"})})
                  .status,
              403);
    // One comparison covers the three updates, the delete and the save: a 200 from Exec does not
    // tell whether a row was touched.
    EXPECT_EQ(linha(deJog1), antes);
    // The sharer cannot hand his entry to another user either, and still writes it.
    auto owner = world->as(world->tJog1);
    owner->ok("Exec", {"update comum.cenas set ID_USU = " + j2 + " where ID = " + id});
    owner->ok("Gravar", {"comum", "cenas", id, json::array({"DESCRICAO"}), json::array({"Mesas, bancos e um balcão"})});
    // Owner and description are read as one text: the first part shows that the transfer did
    // nothing, the second that the save after it was written.
    EXPECT_EQ(world->server.scalar("SELECT ID_USU || DESCRICAO FROM comum.cenas WHERE ID = " + id),
              j1 + "Mesas, bancos e um balcão");
}

TEST_F(CenasTest, ANewEntryIsTheCallersAndItsNameIsUnique)
{
    auto jog2 = world->as(world->tJog2);
    const std::string j1 = world->s(world->jog1), j2 = world->s(world->jog2);
    // Naming another sharer is refused; naming none takes the caller.
    EXPECT_EQ(jog2->call("Gravar", {"comum", "cenas", "0", json::array({"ID_USU", "NOME"}), json::array({j1, "Falsa 00"})})
                  .status,
              403);
    // Counted straight in the table, since a 403 by itself would not show that no row was left
    // behind.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM comum.cenas WHERE NOME = 'Falsa 00'"), "0");
    // Id "0" asks for a new row, and the answer is the id it was given. The comma inside the link
    // checks that a value holding one is stored whole.
    const json id = jog2->ok("Gravar", {"comum", "cenas", "0", json::array({"NOME", "LINK"}),
                                        json::array({"Cripta 00", "https://img.exemplo/a,b.png"})});
    // Stops here on another kind of answer, because the id is pasted into the SQL below.
    ASSERT_TRUE(id.is_number_integer());
    EXPECT_EQ(world->server.scalar("SELECT ID_USU || '|' || LINK FROM comum.cenas WHERE ID = " + id.dump()),
              j2 + "|https://img.exemplo/a,b.png");
    // The same name again is a failed save, not a second row.
    EXPECT_EQ(jog2->call("Gravar", {"comum", "cenas", "0", json::array({"NOME"}), json::array({"Cripta 00"})}).status, 400);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM comum.cenas WHERE NOME = 'Cripta 00'"), "1");
}

TEST_F(CenasTest, ASearchTakesPercentAndUnderscoreLiterally)
{
    auto jog2 = world->as(world->tJog2);
    // Gives the matching names as one text, which the checks search for parts.
    const auto nomes = [&](const std::string &cond) {
        return jog2->ok("Select", {"NOME", "cenas", "comum", cond, ""}).get<std::string>();
    };
    // With "!" as the escape, "!%" is a real percent sign: the name must contain "50%". "Ponte 50%
    // 00" does, while "Ponte 500 00" has a 0 in that place.
    const std::string pct = nomes("ID > 0 and NOME like '%50!%%' escape '!' order by NOME");
    EXPECT_NE(pct.find("Ponte 50% 00"), std::string::npos) << pct;
    EXPECT_EQ(pct.find("Ponte 500 00"), std::string::npos) << pct;
    // Asks for an "e" followed by a real underscore, as in "Ponte_A". As a wildcard the underscore
    // would also take the space after the "e" of "Ponte 50% 00".
    const std::string sub = nomes("ID > 0 and NOME like '%e!_%' escape '!' order by NOME");
    EXPECT_NE(sub.find("Ponte_A 00"), std::string::npos) << sub;
    // "Ponte 50" begins both of the other bridges' names, so one check rules out the two.
    EXPECT_EQ(sub.find("Ponte 50"), std::string::npos) << sub;
}
