// A user's own creature saved on the real server: ids from the counters, child rows
// replaced, the author alone rewriting it, and every refusal leaving the rows as they were.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

class SalvarCriaturaTest : public WorldSuite<SalvarCriaturaTest> {
public:
    static inline const std::string kSettings;

protected:
    // The static helpers below use world, so it is not tied to one test object, and each test has
    // to start by clearing the creature rows. The counters in comum.sequencia are not reset: ids
    // go on rising from test to test, which is why the tests compare them with bounds or with each
    // other and not with fixed values.
    void SetUp() override
    {
        auto &db = world->server;
        for (const char *t : {"monstro", "monstro_item", "monstro_atq", "monstro_tal", "especiais", "monstro_prc",
                              "animal", "raca", "raca_idm"})
            db.sql(std::string("DELETE FROM comum.") + t);
        db.sql("DELETE FROM imagens.monstro WHERE ID >= 10000");
    }

    // A complete creature to be changed by each test. Id 0 asks for a new one, and a stored id
    // asks for a rewrite. The quotes, commas, semicolon and accents are there to be compared with
    // the stored text, and monstro_item is left out to see how an absent list is answered.
    static json criaturaBase()
    {
        return json{{"id", 0},
                    {"monstro",
                     {{"MONSTRO", "Ogro 'da' Serra, o Velho"},
                      {"AMBIENTE", "Colinas, Montanhas e Planícies"},
                      {"FORCA", 21},
                      {"DESL_VOO", 10.5},
                      {"FOR_MOD", nullptr},
                      {"DESCRICAO", "Grande, feio; e bravo"}}},
                    {"monstro_atq",
                     json::array({{{"ORD", 1}, {"TIPO", "Ataque:"}, {"BASE", "1"}},
                                  {{"ORD", 2}, {"TIPO", "Ataque Total:"}, {"BASE", "2"}}})},
                    {"monstro_tal", json::array({{{"ID_TAL", 5}, {"TIPO", "Geral"}}})},
                    {"animal", {{"TIPO_FAMILIAR", "Sim"}, {"VALOR", 1.5}}},
                    {"raca", {{"RACA", "Ogro da Serra"}, {"TIPO", 3}}},
                    {"raca_idm", json::array({{{"ID_IDM", 2}, {"TIPO", 1}}})},
                    {"imagem", {{"IMAGEM", "https://x.example/ogro.png"}, {"TIPO", "Gigante"}}}};
    }

    // For saves that must succeed. Tests that expect a refusal go through call() instead, because
    // they need the status.
    static json salva(const std::string &token, const json &c) { return world->as(token)->ok("SalvarCriatura", {c.dump()}); }

    // Everything the server holds of the shared creatures, to compare before and after a refusal.
    static std::string tudo()
    {
        auto &db = world->server;
        std::string r;
        // Joining a NULL with || gives NULL, and MAX over an empty table is NULL, so COALESCE
        // keeps the count readable when there are no rows. The child tables add only their counts;
        // the creature adds its name and stamp too, so a rewrite shows even when the number of
        // rows stays the same.
        for (const char *q : {"SELECT count(*) || '/' || COALESCE(MAX(MONSTRO), '') || '/' || COALESCE(MAX(DATA_AT), '') FROM comum.monstro",
                              "SELECT count(*) FROM comum.monstro_atq", "SELECT count(*) FROM comum.monstro_tal",
                              "SELECT count(*) FROM comum.animal", "SELECT count(*) FROM comum.raca",
                              "SELECT count(*) FROM comum.raca_idm",
                              "SELECT count(*) || '/' || COALESCE(MAX(NOME), '') FROM imagens.monstro WHERE ID >= 10000"})
            r += db.scalar(q) + "|";
        return r;
    }
};

}

TEST_F(SalvarCriaturaTest, ANewCreatureTakesTheCountersIdsAndKeepsItsTextsWhole)
{
    const json r = salva(world->tMestre, criaturaBase());
    const int64_t id = r["id"].get<int64_t>();
    // Only a lower bound, since saves in other tests may already have moved the counter on.
    EXPECT_GE(id, 10001);
    const json &atq = r["filhos"]["monstro_atq"];
    ASSERT_EQ(atq.size(), 2u);
    // Child rows draw from a separate range above 1000000, and their ids come back in the order in
    // which the rows were sent.
    EXPECT_GT(atq[0].get<int64_t>(), 1000000);
    EXPECT_GT(atq[1].get<int64_t>(), atq[0].get<int64_t>());
    EXPECT_EQ(r["filhos"]["monstro_tal"].size(), 1u);
    // monstro_item was not in the request, yet the answer has an empty list for it.
    EXPECT_EQ(r["filhos"]["monstro_item"].size(), 0u);

    auto &db = world->server;
    const std::string w = " FROM comum.monstro WHERE ID = " + world->s(id);
    EXPECT_EQ(db.scalar("SELECT MONSTRO" + w), "Ogro 'da' Serra, o Velho");
    EXPECT_EQ(db.scalar("SELECT AMBIENTE" + w), "Colinas, Montanhas e Planícies");
    EXPECT_EQ(db.scalar("SELECT DESCRICAO" + w), "Grande, feio; e bravo");
    // Neither column was sent: the server fills ID_FON with 99 and PAGINA with the id of the user
    // who saves. These two mark the creature as a user's own and name its author.
    EXPECT_EQ(db.scalar("SELECT ID_FON || '/' || PAGINA" + w), "99/" + world->s(world->mestre));
    EXPECT_EQ(db.scalar("SELECT DATA_AT" + w), r["data_at"].get<std::string>());
    EXPECT_EQ(db.scalar("SELECT FORCA" + w), "21");
    // ORD 2 and its TIPO joined with nothing between them: the second id returned belongs to the
    // second row sent.
    EXPECT_EQ(db.scalar("SELECT ORD || TIPO FROM comum.monstro_atq WHERE ID = " + atq[1].dump()), "2Ataque Total:");
    // The raca row shares the creature's id, and raca_idm points to it through ID_RAC.
    EXPECT_EQ(db.scalar("SELECT ID_MON FROM comum.raca WHERE ID = " + world->s(id)), world->s(id));
    EXPECT_EQ(db.scalar("SELECT ID_RAC FROM comum.raca_idm"), world->s(id));
    // The picture was sent without a name or an author. NOME comes from the creature's MONSTRO and
    // PAGINA from the user who saves.
    EXPECT_EQ(db.scalar("SELECT PAGINA || '/' || NOME || '/' || IMAGEM FROM imagens.monstro WHERE ID = " + world->s(id)),
              world->s(world->mestre) + "/Ogro 'da' Serra, o Velho/https://x.example/ogro.png");

    // A second creature never takes the first one's ids, nor a deleted one's.
    db.sql("DELETE FROM comum.monstro_atq");
    // With monstro_atq emptied, an id taken from the highest row present would start again. The
    // first new child id must still be above the second deleted one, which only a counter that
    // outlives its rows can give.
    json outra = criaturaBase();
    outra["monstro"]["MONSTRO"] = "Outro";
    const json r2 = salva(world->tJog1, outra);
    EXPECT_GT(r2["id"].get<int64_t>(), id);
    EXPECT_GT(r2["filhos"]["monstro_atq"][0].get<int64_t>(), atq[1].get<int64_t>());
}

TEST_F(SalvarCriaturaTest, TheAuthorsSecondSaveReplacesTheRowsAndEmptiedListsGo)
{
    const json r = salva(world->tMestre, criaturaBase());
    const int64_t id = r["id"].get<int64_t>();
    json c = criaturaBase();
    c["id"] = id;
    c["monstro"]["MONSTRO"] = "Ogro Renovado";
    // The two ways of removing what was stored: an empty list for the child tables and null for
    // the single rows. monstro_atq stays as it was in the request, so its two rows are expected
    // again.
    c["monstro_tal"] = json::array();
    c["animal"] = nullptr;
    c["raca"] = nullptr;
    c["raca_idm"] = json::array();
    c["imagem"] = {{"IMAGEM", ""}};
    const json r2 = salva(world->tMestre, c);
    EXPECT_EQ(r2["id"].get<int64_t>(), id);
    // Copies refresh on a later stamp: saves within one second still move it on.
    EXPECT_GT(r2["data_at"].get<std::string>(), r["data_at"].get<std::string>());
    // The stamps are compared as text. That follows time because they run from year to second with
    // fixed widths, as in 2026/01/01 10:00:00.
    EXPECT_GT(salva(world->tMestre, c)["data_at"].get<std::string>(), r2["data_at"].get<std::string>());
    auto &db = world->server;
    // The count 1 followed by the name: the second save rewrote the row and did not add another.
    EXPECT_EQ(db.scalar("SELECT count(*) || MAX(MONSTRO) FROM comum.monstro"), "1Ogro Renovado");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.monstro_tal"), "0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.animal"), "0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.raca"), "0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.raca_idm"), "0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.monstro_atq WHERE ID_MON = " + world->s(id)), "2");
    // Still two attacks, but the first one's old id is gone: child rows are deleted and inserted
    // again, so nobody may hold on to a child id across saves.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.monstro_atq WHERE ID = " + r["filhos"]["monstro_atq"][0].dump()), "0");
    // An empty address keeps the picture; the name follows the creature.
    EXPECT_EQ(db.scalar("SELECT NOME || '/' || IMAGEM FROM imagens.monstro WHERE ID = " + world->s(id)),
              "Ogro Renovado/https://x.example/ogro.png");
}

TEST_F(SalvarCriaturaTest, TheAuthorTheSourceAndTheStampAreTheServers)
{
    json c = criaturaBase();
    // These three columns are accepted in the request and then overwritten, unlike an unknown
    // column, which gets 400. PAGINA here names the player as author, and the save below has him
    // try to use that claim.
    c["monstro"]["ID_FON"] = 1;
    c["monstro"]["PAGINA"] = world->s(world->jog1);
    c["monstro"]["DATA_AT"] = "2099/01/01 00:00:00";
    const json r = salva(world->tMestre, c);
    EXPECT_EQ(world->server.scalar("SELECT ID_FON || '/' || PAGINA || '/' || DATA_AT FROM comum.monstro WHERE ID = " +
                                   r["id"].dump()),
              "99/" + world->s(world->mestre) + "/" + r["data_at"].get<std::string>());
    EXPECT_NE(r["data_at"].get<std::string>(), "2099/01/01 00:00:00");
    // Nor can the player claim it by saving it as his.
    c["id"] = r["id"];
    EXPECT_EQ(world->as(world->tJog1)->call("SalvarCriatura", {c.dump()}).status, 403);
}

TEST_F(SalvarCriaturaTest, RefusalsChangeNothing)
{
    const json r = salva(world->tMestre, criaturaBase());
    const int64_t id = r["id"].get<int64_t>();
    // The outsider gets a raised access level, so that his refusals below show that the level does
    // not stand in for authorship. It also lets him write the catalogue picture at the end. The
    // snapshot is taken after this change.
    world->server.sql("UPDATE logins.usuario SET ACESSO = 5 WHERE ID = " + world->s(world->outsider));
    const std::string antes = tudo();

    json alheia = criaturaBase();
    alheia["id"] = id;
    alheia["monstro"]["MONSTRO"] = "Tomada";
    EXPECT_EQ(world->as(world->tJog1)->call("SalvarCriatura", {alheia.dump()}).status, 403);
    EXPECT_EQ(world->as(world->tOutsider)->call("SalvarCriatura", {alheia.dump()}).status, 403);
    EXPECT_EQ(tudo(), antes);

    // A catalogue row is no user's creature either.
    world->server.sql("INSERT INTO comum.monstro (ID, MONSTRO) VALUES (500, 'Catalogo')");
    // Row 500 was inserted without ID_FON or PAGINA, so no user is its author and even the master
    // gets 403. It is deleted again before the next snapshot, where it would change the count.
    json catalogo = criaturaBase();
    catalogo["id"] = 500;
    EXPECT_EQ(world->as(world->tMestre)->call("SalvarCriatura", {catalogo.dump()}).status, 403);
    world->server.sql("DELETE FROM comum.monstro WHERE ID = 500");

    // Unknown columns are refused.
    for (const char *col : {"ID", "HUMANOIDE"}) {
        json c = criaturaBase();
        c["id"] = id;
        // The id is accepted at the top level of the request; as a column inside monstro the same
        // name gives 400.
        c["monstro"][col] = "7";
        EXPECT_EQ(world->as(world->tMestre)->call("SalvarCriatura", {c.dump()}).status, 400) << col;
    }
    // A name made of a single space counts as no name.
    json semNome = criaturaBase();
    semNome["monstro"]["MONSTRO"] = " ";
    EXPECT_EQ(world->as(world->tMestre)->call("SalvarCriatura", {semNome.dump()}).status, 400);
    EXPECT_EQ(world->as(world->tMestre)->call("SalvarCriatura", {"não é json"}).status, 400);
    EXPECT_EQ(tudo(), antes);

    // Generic writes of shared rows and of a user's picture row, whatever the access level.
    for (const std::string &t : {world->tMestre, world->tOutsider}) {
        // Each statement is followed by its own comparison, so a failure names the SQL that got
        // through. The picture id 10500 lies in the users' range, from 10000 up.
        for (const std::string &sql :
             {"update comum.monstro set MONSTRO = 'Tomada' where ID = " + world->s(id),
              "delete from comum.monstro_atq where ID_MON = " + world->s(id),
              "update imagens.monstro set NOME = 'Tomada' where ID = " + world->s(id),
              "delete from imagens.monstro where ID = " + world->s(id),
              std::string("insert into imagens.monstro (ID, IMAGEM) values (10500, 'x')"),
              std::string("update comum.sequencia set PROXIMO = 1")}) {
            // Refused, or a write that finds no row it may touch.
            world->as(t)->call("Exec", {sql});
            EXPECT_EQ(tudo(), antes) << sql;
        }
    }
    // The snapshot does not cover the counters, so this one is checked apart. The last statement
    // tried to set it to 1. It must still be one above the only creature saved, which also shows
    // that the refused save with id 0, the one without a name, used up no number.
    EXPECT_EQ(world->server.scalar("SELECT PROXIMO FROM comum.sequencia WHERE NOME = 'monstro'"), world->s(id + 1));
    // The catalogue's picture rows stay the editors'.
    EXPECT_EQ(world->as(world->tOutsider)->call("Exec", {"insert into imagens.monstro (ID, IMAGEM) values (42, 'x')"}).status,
              200);
}

// A failure after the writes undoes them all, on the server as a whole.
class SalvarCriaturaFalhaTest : public WorldSuite<SalvarCriaturaFalhaTest> {
public:
    // Makes the server fail inside the named method, so every save in this suite ends in 500.
    static inline const std::string kSettings = "test_fail_method = SalvarCriatura\n";
};

TEST_F(SalvarCriaturaFalhaTest, AFailureInsideTheSaveLeavesEverythingAsItWas)
{
    auto &db = world->server;
    db.sql("DELETE FROM comum.monstro");
    // Inserted by SQL because no save can succeed here. ID_FON 99 and the master's id in PAGINA
    // make him the author, so his rewrite passes the author check and gets as far as the failure.
    db.sql("INSERT INTO comum.monstro (ID, MONSTRO, ID_FON, PAGINA, DATA_AT) VALUES (10001, 'Velho', 99, '" +
           world->s(world->mestre) + "', '2026/01/01 10:00:00')");
    db.sql("INSERT INTO comum.monstro_tal (ID, ID_MON, ID_TAL) VALUES (900001, 10001, 3)");
    // The snapshot spans the comum and imagens schemas and the child counter. MAX(ID) matters
    // beside the count: replacing the only monstro_tal row would leave the count at 1 but change
    // its id from 900001. The counter must also be back at its old value, so ids drawn during the
    // failed save are returned.
    const auto estado = [&] {
        return db.scalar("SELECT count(*) || MAX(MONSTRO) || MAX(DATA_AT) FROM comum.monstro") +
               db.scalar("SELECT count(*) || '/' || MAX(ID) FROM comum.monstro_tal") +
               db.scalar("SELECT count(*) FROM imagens.monstro WHERE ID >= 10000") +
               db.scalar("SELECT PROXIMO FROM comum.sequencia WHERE NOME = 'monstro_filho'");
    };
    const std::string antes = estado();
    // 10001 takes the path that rewrites a stored creature, and 0 the path that creates one.
    for (const int64_t id : {int64_t(10001), int64_t(0)}) {
        const json c{{"id", id},
                     {"monstro", {{"MONSTRO", "Nunca"}}},
                     {"monstro_tal", json::array({{{"ID_TAL", 9}}})},
                     {"imagem", {{"IMAGEM", "x"}}}};
        const HttpReply r = world->as(world->tMestre)->call("SalvarCriatura", {c.dump()});
        EXPECT_EQ(r.status, 500) << r.body;
        EXPECT_EQ(estado(), antes);
    }
}

namespace {

class SalvarCriaturaLimitesTest : public WorldSuite<SalvarCriaturaLimitesTest> {
public:
    // A limit of two lets the third save reach it.
    static inline const std::string kSettings = "max_creatures_per_user = 2\n";
};

// A creature with one child list of the given number of rows, all alike. raca_idm gets ID_IDM
// where the other lists get TIPO. Without an id it asks for a new creature.
json criaturaCom(const std::string &lista, size_t linhas, int64_t id = 0)
{
    json l = json::array();
    for (size_t i = 0; i < linhas; ++i)
        l.push_back(lista == "raca_idm" ? json{{"ID_IDM", 2}} : json{{"TIPO", "x"}});
    return json{{"id", id}, {"monstro", {{"MONSTRO", "Horda"}}}, {lista, l}};
}

}

// Each child list holds at most 200 rows and each user keeps at most so many shared
// creatures: past either the save is refused whole with a message that says which,
// nothing is stored, and his existing creatures are still rewritten.
TEST_F(SalvarCriaturaLimitesTest, ASharedCreatureIsBoundedInItsListsAndInNumber)
{
    auto &db = world->server;
    auto jog = world->as(world->tJog1);
    // 201 is the first size over the limit. Each list is tried alone, so a list left without a
    // bound would show by its name, and the count after the loop must still be zero.
    for (const char *lista : {"monstro_item", "monstro_atq", "monstro_tal", "especiais", "monstro_prc", "raca_idm"}) {
        SCOPED_TRACE(lista);
        const auto r = jog->call("SalvarCriatura", {criaturaCom(lista, 201).dump()});
        EXPECT_EQ(r.status, 413);
        EXPECT_NE(r.body.find("200 linhas"), std::string::npos) << r.body;
    }
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.monstro"), "0");
    // Exactly 200 rows are accepted. This is the first of the two creatures the player may keep;
    // the next save is the second, and the third gets 409.
    const int64_t primeira = jog->ok("SalvarCriatura", {criaturaCom("especiais", 200).dump()})["id"].get<int64_t>();
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.especiais WHERE ID_MON = " + std::to_string(primeira)), "200");
    jog->ok("SalvarCriatura", {criaturaCom("monstro_tal", 1).dump()});
    const auto terceira = jog->call("SalvarCriatura", {criaturaCom("monstro_tal", 1).dump()});
    EXPECT_EQ(terceira.status, 409);
    EXPECT_NE(terceira.body.find("2 criaturas"), std::string::npos) << terceira.body;
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.monstro"), "2");
    // His own are still rewritten; another user still shares his.
    jog->ok("SalvarCriatura", {criaturaCom("monstro_tal", 3, primeira).dump()});
    // The rewrite carried only monstro_tal, and the 200 especiais rows are gone: a list missing
    // from the request clears the stored one just as an empty list does. It also passed with the
    // player already at his limit, because it adds no creature.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.especiais WHERE ID_MON = " + std::to_string(primeira)), "0");
    world->as(world->tJog2)->ok("SalvarCriatura", {criaturaCom("monstro_tal", 1).dump()});
    // Two from the first player and one from the second: the limit counts by user, not over the
    // whole table.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.monstro"), "3");
}
