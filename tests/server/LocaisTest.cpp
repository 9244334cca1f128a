// Places on the real server: who reads, inserts and changes worlds, cities and shops through
// the query methods, and the places' own methods (the change log, a city read for a
// campaign, a city's deletion), each refusal changing nothing.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// Checks, through a running server, what different users may do to places, with the database as
// judge. SetUp rebuilds one world, one city in it and one shop in that city before each test, all
// created by the master, while the server, accounts and tokens are shared by the suite. A case
// sets COMUM straight in the database, acts as some user through the server, then reads the rows
// back with q or tudo. Setup by SQL passes by the rules under test, so only the calls made through
// a session are judged. What SetUp does not reset, such as a campaign's MESTRE and CONFIGS, a test
// must put back itself.
class LocaisTest : public WorldSuite<LocaisTest> {
public:
    static inline const std::string kSettings;

protected:
    // The base runs first because the lines after it already use world. The account with access 4
    // is made once here, since SetUp clears places and not accounts, so its token holds for the
    // whole suite.
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        adm = world->server.addAccount("adm@example.com", "Adm", "senha-adm", 4);
        tAdm = signIn(world->server.port(), "adm@example.com", "senha-adm");
    }
    void SetUp() override
    {
        // Clearing ID_MUN and ID_CIT matters as much as clearing the places: a campaign left
        // inside a city or world by an earlier test would make the deletions answer 409.
        auto &db = world->server;
        db.sql("DELETE FROM campanha.local");
        db.sql("UPDATE campanha.campanha SET ID_MUN = NULL, ID_CIT = NULL");
        // The master's world and city in his campaign, shared as each case needs.
        mundo = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG) VALUES (" + s(world->cmp) +
                          ", " + s(world->mestre) + ", 'Mundo', 'Oerth', 1, '[Geral]\nTipo=Mundo\n')");
        // The document is built for the reading tests: Mapa=1 hides the map, População and [Raças]
        // are what a player must then not see, and Zona is what he still sees. The log starts as
        // 'antigo', so a write that got through or a log that leaked can be told from an empty
        // one. The world must exist first, as its id goes in ID_MUN.
        cidade = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME, COMUM, CONFIG, DESCRICAO, LOGS)"
                           " VALUES (" + s(world->cmp) + ", " + s(world->mestre) + ", " + s(mundo) +
                           ", 'Cidade', 'Porto', 1, '[Config]\nMapa=1\n[Geral]\nNome=Porto\nPopulação=900\nZona=Clima Frio\n"
                           "[Raças]\nQTDE=1\n0=Humano|100%\n', '<HST>segredo</HST><LEG></LEG>', 'antigo')");
        // The shop hangs on the city by ID_CIT, which is how deleting the city or its world
        // reaches it. It starts at COMUM 0, and comum changes it only where a test asks.
        loja = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM) VALUES (" + s(world->cmp) +
                         ", " + s(world->mestre) + ", " + s(cidade) + ", 'Ferreiro', 'Forja', 0)");
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    // Reads past the permission rules, and as text: a count is compared with "1", not with 1.
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    // Everything a write could touch, in one text.
    static std::string tudo()
    {
        // COALESCE is needed on each column because in SQL text joined to NULL is NULL, and
        // group_concat skips NULLs: a place with one unset column would drop out of the picture
        // and its changes go unseen. The inner ORDER BY ID keeps the rows in a fixed order, so two
        // pictures differ only when the data does.
        return q("SELECT group_concat(COALESCE(CAST(ID AS TEXT),'-') || ':' || "
                 "COALESCE(CAST(ID_CMP AS TEXT),'-') || ':' || "
                 "COALESCE(CAST(ID_USU AS TEXT),'-') || ':' || "
                 "COALESCE(CAST(ID_MUN AS TEXT),'-') || ':' || "
                 "COALESCE(CAST(ID_CIT AS TEXT),'-') || ':' || "
                 "COALESCE(CAST(TIPO AS TEXT),'-') || ':' || "
                 "COALESCE(CAST(NOME AS TEXT),'-') || ':' || "
                 "COALESCE(CAST(COMUM AS TEXT),'-') || ':' || "
                 "COALESCE(CAST(CONFIG AS TEXT),'-') || ':' || "
                 "COALESCE(CAST(RESUMO AS TEXT),'-') || ':' || "
                 "COALESCE(CAST(LOGS AS TEXT),'-'), ';') FROM (SELECT * FROM campanha.local ORDER BY ID) t");
    }
    // Sets the sharing without asking the server. As the cases here show, 0 keeps an outsider out,
    // 1 lets players read, 2 also lets access 4 write, and 3 lets an outsider write. COMUM is part
    // of tudo, so call this before taking the picture to compare with.
    static void comum(int64_t id, int c) { world->server.sql("UPDATE campanha.local SET COMUM = " + std::to_string(c) + " WHERE ID = " + s(id)); }
    // The session lives until the end of the statement that asks for it, so mestre()->ok(...) is
    // fine, while a reference kept from it would dangle.
    static std::unique_ptr<Session> mestre() { return world->as(world->tMestre); }

    static inline int64_t adm = 0;
    static inline std::string tAdm;
    // Ids of the rows SetUp made last. A test that calls SetUp again must read them afterwards,
    // since the old rows are gone.
    int64_t mundo = 0, cidade = 0, loja = 0;
};

}

TEST_F(LocaisTest, OthersChangeAWorldOrCityOnlyAsItsSharingAllows)
{
    const struct {
        const char *nome;
        int comum;
        std::string token;
        bool muda;
    } casos[] = {
        {"a player, COMUM 1", 1, world->tJog1, false},
        {"a player, COMUM 2", 2, world->tJog1, false},
        {"access 4, COMUM 2", 2, tAdm, true},
        {"an outsider, COMUM 3", 3, world->tOutsider, true},
        {"an outsider, COMUM 0", 0, world->tOutsider, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Starts each case from fresh rows. Without it the 'novo' written by the access 4 case
        // would still be there for the COMUM 3 case, which would then pass even if its own update
        // did nothing.
        SetUp();
        for (int64_t id : {mundo, cidade})
            comum(id, c.comum);
        // Taken after the sharing is set, otherwise the change of COMUM itself would count as a
        // difference.
        const std::string antes = tudo();
        auto quem = world->as(c.token);
        // Exec answers 200 even when the rules let it touch no row, as in the refused cases, so
        // the status proves nothing about the write and the rows are compared below.
        for (int64_t id : {mundo, cidade})
            EXPECT_EQ(quem->call("Exec", {"update campanha.local set RESUMO = 'novo' where ID = " + s(id)}).status, 200);
        if (c.muda)
            EXPECT_EQ(q("SELECT group_concat(RESUMO, ',') FROM (SELECT ID, RESUMO FROM campanha.local WHERE ID IN (" + s(mundo) + "," + s(cidade) + ") ORDER BY ID) t"),
                      "novo,novo");
        else
            EXPECT_EQ(tudo(), antes);
        // A shop stays its creator's and its master's, whatever it says.
        quem->call("Exec", {"update campanha.local set RESUMO = 'loja' where ID = " + s(loja)});
        // RESUMO starts as NULL, read here as '-'. This holds for access 4 too, whose update of
        // the city has just gone in.
        EXPECT_EQ(q("SELECT COALESCE(RESUMO,'-') FROM campanha.local WHERE ID = " + s(loja)), "-");
    }
}

TEST_F(LocaisTest, OnlyTheCreatorRenamesResharesOrMovesAPlace)
{
    // At COMUM 3 an outsider may change RESUMO, so what stops the updates below is the column they
    // name and not the sharing of the place.
    comum(cidade, 3);
    comum(mundo, 3);
    const std::string antes = tudo();
    auto fora = world->as(world->tOutsider);
    // The answers are not looked at, because a refusal may come as an error or as an update of no
    // rows. The one comparison with antes after the loop covers all of these statements, and so a
    // single write getting through fails it.
    for (const std::string &sql :
         {"update campanha.local set NOME = 'Tomada' where ID = " + s(cidade),
          "update campanha.local set COMUM = 1 where ID = " + s(cidade),
          "update campanha.local set TIPO = 'Mundo' where ID = " + s(cidade),
          "update campanha.local set ID_USU = " + s(world->outsider) + " where ID = " + s(cidade),
          "update campanha.local set ID_CMP = " + s(world->otherCmp) + " where ID = " + s(mundo),
          "update campanha.local set LOGS = 'x' where ID = " + s(cidade),
          "update campanha.local set CONFIG = 'x' where ID = " + s(cidade),
          "delete from campanha.local where ID = " + s(loja)})
        fora->call("Exec", {sql});
    // Dividing by 100 accepts any 4xx status: 403 / 100 is 4, and so is 400 / 100, while 200 / 100
    // is 2.
    EXPECT_EQ(fora->call("Gravar", {"campanha", "local", s(cidade), "LOGS", "x"}).status / 100, 4);
    EXPECT_EQ(tudo(), antes);
    // The creator renames and re-shares; even he writes no log and deletes nothing here.
    mestre()->ok("Exec", {"update campanha.local set NOME = 'Porto Novo', COMUM = 2 where ID = " + s(cidade)});
    mestre()->call("Exec", {"update campanha.local set LOGS = 'x' where ID = " + s(cidade)});
    mestre()->call("Exec", {"delete from campanha.local where ID = " + s(loja)});
    // Three columns in one text: 'Porto Novo' and 2 show that the creator's rename and new sharing
    // went in, 'antigo' that his own write to the log did not.
    EXPECT_EQ(q("SELECT NOME || CAST(COMUM AS TEXT) || LOGS FROM campanha.local WHERE ID = " + s(cidade)), "Porto Novo2antigo");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.local WHERE ID = " + s(loja)), "1");
}

TEST_F(LocaisTest, NewPlacesGoInTheCallersNameCampaignAndOpenWorlds)
{
    const std::string antes = tudo();
    auto jog = world->as(world->tJog1);
    auto fora = world->as(world->tOutsider);
    const std::string c = s(world->cmp), m = s(world->mestre);
    // Another user's name, another master's campaign, a city into a world of COMUM 1.
    EXPECT_EQ(fora->call("Exec", {"insert into campanha.local (ID_CMP, ID_USU, TIPO, NOME) values (" + s(world->otherCmp) +
                                  ", " + m + ", 'Mundo', 'x')"}).status, 403);
    EXPECT_EQ(fora->call("Exec", {"insert into campanha.local (ID_CMP, ID_USU, TIPO, NOME) values (" + c + ", " +
                                  s(world->outsider) + ", 'Mundo', 'x')"}).status, 403);
    EXPECT_EQ(fora->call("Exec", {"insert into campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME) values (" +
                                  s(world->otherCmp) + ", " + s(world->outsider) + ", " + s(mundo) + ", 'Cidade', 'x')"})
                  .status, 403);
    // A player masters no campaign: he adds nothing to his own.
    EXPECT_EQ(jog->call("Exec", {"insert into campanha.local (ID_CMP, ID_USU, TIPO, NOME) values (" + c + ", " +
                                 s(world->jog1) + ", 'Mundo', 'x')"}).status, 403);
    // Campaign and user are both right here. COMUM 4 is what gets it refused, one above the
    // highest sharing used in these tests.
    EXPECT_EQ(fora->call("Exec", {"insert into campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) values (" +
                                  s(world->otherCmp) + ", " + s(world->outsider) + ", 'Mundo', 'x', 4)"}).status, 403);
    EXPECT_EQ(tudo(), antes);
    // Shared with everyone, the world takes the outsider's cities; his shop goes into a city he reads.
    comum(mundo, 3);
    // The same kind of insert that got 403 above, a city into this world, now goes in; between
    // them only the world's COMUM went from 1 to 3. The city itself is at COMUM 0, and the shop
    // below still fits in it because the outsider is its creator.
    fora->ok("Exec", {"insert into campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME, COMUM) values (" +
                      s(world->otherCmp) + ", " + s(world->outsider) + ", " + s(mundo) + ", 'Cidade', 'Vila', 0)"});
    const std::string vila = q("SELECT ID FROM campanha.local WHERE NOME = 'Vila'");
    fora->ok("Exec", {"insert into campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME) values (" + s(world->otherCmp) +
                      ", " + s(world->outsider) + ", " + vila + ", 'Taverna', 'Caneca')"});
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.local WHERE NOME = 'Caneca'"), "1");
    // No row ever takes the ids of the road and the boat.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.local WHERE ID IN (16, 17)"), "0");
    // The ids 16 and 17 stand in a campaign's ID_CIT for the road and the boat. A city with one of
    // them would look occupied whenever a party was travelling, so new places must be numbered
    // above 17.
    EXPECT_GT(std::stoll(vila), 17);
}

TEST_F(LocaisTest, ACitysDocumentTextsAndLogAreItsCreatorsThroughTheQueryMethods)
{
    comum(cidade, 1);
    // Select takes the columns, the table, the database, the condition and a last text, and
    // answers one text with each column between its tags. A column the caller may not see comes
    // back with empty tags instead of failing the read, so the tests look for <CONFIG></CONFIG>.
    // SetUp fills all the columns asked of the city, so an empty one was held back.
    const auto le = [&](const std::string &token, const std::string &campos, int64_t id) {
        return world->as(token)->ok("Select", {campos, "local", "campanha", "ID = " + s(id), ""}).get<std::string>();
    };
    const std::string doJogador = le(world->tJog1, "NOME,CONFIG,DESCRICAO,LOGS", cidade);
    EXPECT_NE(doJogador.find("<NOME>Porto</NOME>"), std::string::npos) << doJogador;
    EXPECT_NE(doJogador.find("<CONFIG></CONFIG>"), std::string::npos) << doJogador;
    EXPECT_NE(doJogador.find("<DESCRICAO></DESCRICAO>"), std::string::npos) << doJogador;
    EXPECT_NE(doJogador.find("<LOGS></LOGS>"), std::string::npos) << doJogador;
    // A world's document is read by whoever reads the world; the log stays the creator's.
    const std::string mundoJog = le(world->tJog1, "CONFIG,LOGS", mundo);
    EXPECT_NE(mundoJog.find("Tipo=Mundo"), std::string::npos) << mundoJog;
    EXPECT_NE(le(world->tMestre, "CONFIG,LOGS", cidade).find("antigo"), std::string::npos);
    // An outsider reads nothing of the campaign's unshared places.
    comum(cidade, 0);
    comum(mundo, 0);
    // With no condition the read covers the whole table. World and city have just been set to 0,
    // the shop starts there, and the outsider has no place of his own, so the right answer is an
    // empty text.
    EXPECT_EQ(world->as(world->tOutsider)->ok("Select", {"NOME", "local", "campanha", "", ""}).get<std::string>(), "");
}

TEST_F(LocaisTest, APlayerReadsACityWithAHiddenMapWithoutItsNumbersAndTexts)
{
    // The second id is the campaign the city is read for. Both count: the caller must belong to
    // that campaign and must be able to read the city.
    const auto ler = [&](const std::string &token, int64_t cmp) {
        return world->as(token)->call("LerLocalCampanha", {s(cidade), s(cmp)});
    };
    const auto jogador = ler(world->tJog1, world->cmp).json()["result"];
    EXPECT_EQ(jogador["NOME"], "Porto");
    // The document is cut, not emptied: the climate stays in [Geral] while the population beside
    // it and the whole [Raças] section go.
    const std::string config = jogador["CONFIG"];
    EXPECT_NE(config.find("Zona=Clima Frio"), std::string::npos) << config;
    EXPECT_EQ(config.find("População"), std::string::npos) << config;
    EXPECT_EQ(config.find("Raças"), std::string::npos) << config;
    EXPECT_EQ(jogador["DESCRICAO"], "");
    // The master reads it whole; with the map shown the players do too.
    EXPECT_NE(ler(world->tMestre, world->cmp).json()["result"]["DESCRICAO"].get<std::string>().find("segredo"),
              std::string::npos);
    // Changes the one key and leaves the rest, so the map setting alone explains why the player
    // now gets the population.
    world->server.sql("UPDATE campanha.local SET CONFIG = REPLACE(CONFIG, 'Mapa=1', 'Mapa=0') WHERE ID = " + s(cidade));
    EXPECT_NE(ler(world->tJog1, world->cmp).json()["result"]["CONFIG"].get<std::string>().find("População=900"),
              std::string::npos);
    // A campaign the caller is not in, or a city he does not read.
    EXPECT_EQ(ler(world->tJog1, world->otherCmp).status, 403);
    // An unshared city of another campaign, even for a campaign of the caller's own.
    EXPECT_EQ(ler(world->tOutsider, world->otherCmp).status, 200);
    // The city was at COMUM 1 for the read just above, which gave 200. The same call after this
    // line gives 403, so belonging to the campaign does not open a city that is not shared.
    comum(cidade, 0);
    EXPECT_EQ(ler(world->tOutsider, world->otherCmp).status, 403);
    // An id that is not a plain number is turned down as malformed, with 400, and not as a matter
    // of permission, with 403.
    EXPECT_EQ(world->as(world->tJog1)->call("LerLocalCampanha", {"1 or 1=1", s(world->cmp)}).status, 400);
}

TEST_F(LocaisTest, OtherUsersChangesAreLoggedForTheCreatorByTheServer)
{
    comum(mundo, 3);
    auto fora = world->as(world->tOutsider);
    // The creator, and a user the sharing does not let in, log nothing.
    EXPECT_EQ(mestre()->call("RegistrarAlteracoes", {s(mundo), "Gravidade de a para b | "}).status, 403);
    EXPECT_EQ(world->as(world->tJog1)->call("RegistrarAlteracoes", {s(cidade), "x | "}).status, 403);
    EXPECT_EQ(fora->call("RegistrarAlteracoes", {s(loja), "x | "}).status, 400);
    EXPECT_EQ(q("SELECT COALESCE(LOGS,'-') FROM campanha.local WHERE ID = " + s(mundo)), "-");

    fora->ok("RegistrarAlteracoes", {s(mundo), "Gravidade de Normal para Alta | Gravidade de 9 para 19 | "});
    const std::string log = q("SELECT LOGS FROM campanha.local WHERE ID = " + s(mundo));
    // What must follow the 19 characters of date and time: the user's id, put there by the server,
    // then the text the client sent, closed by a carriage return. The time cannot be known
    // beforehand, so only its length and the slash after the first four characters are checked.
    const std::string meio = " Usuário: " + s(world->outsider) + "| Gravidade de Normal para Alta | Gravidade de 9 para 19 | \r";
    // An ASSERT, so that the test stops here: substr(19) throws on a text shorter than 19
    // characters.
    ASSERT_GT(log.size(), 19u);
    EXPECT_EQ(log.substr(19), meio) << log;
    EXPECT_EQ(log[4], '/');
    // Near the cap the newest goes in front and the oldest is cut.
    world->server.sql("UPDATE campanha.local SET LOGS = '" + std::string(29990, 'a') + "' WHERE ID = " + s(mundo));
    fora->ok("RegistrarAlteracoes", {s(mundo), "Tempo de Normal para Lento | "});
    const std::string cheio = q("SELECT LOGS FROM campanha.local WHERE ID = " + s(mundo));
    // SQLite's length counts characters, whereas size() on the C++ string counts bytes and would
    // give one more for the accent in 'Usuário'.
    EXPECT_EQ(q("SELECT length(LOGS) FROM campanha.local WHERE ID = " + s(mundo)), "30000");
    EXPECT_NE(cheio.find("Tempo de Normal para Lento"), std::string::npos);
    EXPECT_EQ(cheio.back(), 'a');
}

TEST_F(LocaisTest, ACityGoesWithItsPlacesOnlyByItsCreatorAndWhileNoCampaignIsInIt)
{
    comum(cidade, 3);
    const std::string antes = tudo();
    // COMUM 3 lets an outsider change the city but not delete it. The master's call on the world
    // gets 400 instead, since this method takes cities only.
    EXPECT_EQ(world->as(world->tOutsider)->call("ExcluirCidade", {s(cidade)}).status, 403);
    EXPECT_EQ(mestre()->call("ExcluirCidade", {s(mundo)}).status, 400);
    world->server.sql("UPDATE campanha.campanha SET ID_CIT = " + s(cidade) + " WHERE ID = " + s(world->cmp));
    const HttpReply emUso = mestre()->call("ExcluirCidade", {s(cidade)});
    EXPECT_EQ(emUso.status, 409);
    EXPECT_NE(emUso.body.find("Não será possível o Excluir!"), std::string::npos) << emUso.body;
    EXPECT_EQ(tudo(), antes);
    // Moves the party to the road, so the city is free again and its deletion goes through. The
    // shop goes with it, which leaves only the world.
    world->server.sql("UPDATE campanha.campanha SET ID_CIT = 16 WHERE ID = " + s(world->cmp));
    mestre()->ok("ExcluirCidade", {s(cidade)});
    EXPECT_EQ(q("SELECT group_concat(NOME) FROM campanha.local"), "Oerth");
}

// A shop goes by its campaign's master alone: not by a creator who masters no campaign of
// it, another user, support, nor as a world or a city.
TEST_F(LocaisTest, AShopGoesOnlyByItsCampaignsMaster)
{
    // Put in by SQL because the server lets a player add nothing to this campaign. Being its
    // creator and having it at COMUM 3 are both in the player's favour, and he is still refused.
    const int64_t doJogador = world->server.insert(
        "INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM) VALUES (" + s(world->cmp) + ", " +
        s(world->jog1) + ", " + s(cidade) + ", 'Taverna', 'Caneca', 3)");
    const std::string antes = tudo();
    EXPECT_EQ(world->as(world->tOutsider)->call("ExcluirLocal", {s(loja)}).status, 403);
    EXPECT_EQ(world->as(world->tJog1)->call("ExcluirLocal", {s(loja)}).status, 403);
    EXPECT_EQ(world->as(tAdm)->call("ExcluirLocal", {s(loja)}).status, 403);
    EXPECT_EQ(world->as(world->tJog1)->call("ExcluirLocal", {s(doJogador)}).status, 403)
        << "its creator masters no campaign of it";
    // The master may delete a shop, so here it is the target that is wrong: a city, a world, an id
    // with text after it, and 0. All get 400, before any row is touched.
    EXPECT_EQ(mestre()->call("ExcluirLocal", {s(cidade)}).status, 400);
    EXPECT_EQ(mestre()->call("ExcluirLocal", {s(mundo)}).status, 400);
    EXPECT_EQ(mestre()->call("ExcluirLocal", {s(loja) + " or 1=1"}).status, 400);
    EXPECT_EQ(mestre()->call("ExcluirLocal", {"0"}).status, 400);
    EXPECT_EQ(tudo(), antes);
    mestre()->ok("ExcluirLocal", {s(loja)});
    EXPECT_EQ(q("SELECT group_concat(NOME, ',') FROM (SELECT ID, NOME FROM campanha.local ORDER BY ID) t"),
              "Oerth,Porto,Caneca");
    // The shop is already gone, so the same call that has just worked answers 404.
    EXPECT_EQ(mestre()->call("ExcluirLocal", {s(loja)}).status, 404);
    mestre()->ok("ExcluirLocal", {s(doJogador)});
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.local WHERE ID = " + s(doJogador)), "0");
}

// A world goes with its cities and their places, by its creator, while no campaign has it
// as its world or one of its cities as its current city; the road, the boat and 0 are none.
TEST_F(LocaisTest, AWorldGoesWithItsWholeTreeOnlyByItsCreatorAndWhileNoCampaignUsesIt)
{
    auto &db = world->server;
    const std::string c = s(world->cmp), m = s(world->mestre), o = s(world->outsider);
    const int64_t cidade2 = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME, COMUM) VALUES (" + c +
                                      ", " + m + ", " + s(mundo) + ", 'Cidade', 'Vau', 1)");
    // One shop in each city, so the deletion has to go two levels down through both branches. The
    // temple bears the world's own name, which together with the outsider's 'Oerth' would show up
    // a deletion that went by name.
    for (const std::string &sql : {"(" + c + ", " + m + ", " + s(cidade) + ", 'Taverna', 'Caneca')",
                                   "(" + c + ", " + m + ", " + s(cidade2) + ", 'Templo', 'Oerth')"})
        db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME) VALUES " + sql);
    // The outsider's own world of the same name, with a city: not this world's tree.
    const int64_t outro = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" +
                                    s(world->otherCmp) + ", " + o + ", 'Mundo', 'Oerth', 1)");
    db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME) VALUES (" + s(world->otherCmp) + ", " + o +
              ", " + s(outro) + ", 'Cidade', 'Alhures')");
    comum(mundo, 3);
    const std::string antes = tudo();
    EXPECT_EQ(world->as(world->tOutsider)->call("ExcluirMundo", {s(mundo)}).status, 403);
    EXPECT_EQ(world->as(world->tJog1)->call("ExcluirMundo", {s(mundo)}).status, 403);
    EXPECT_EQ(world->as(tAdm)->call("ExcluirMundo", {s(mundo)}).status, 403);
    EXPECT_EQ(mestre()->call("ExcluirMundo", {s(cidade)}).status, 400);
    EXPECT_EQ(mestre()->call("ExcluirMundo", {"1 or 1=1"}).status, 400);
    // Another master's campaign in one of its cities, or this campaign on the world itself.
    const struct {
        const char *nome;
        std::string sql;
    } usos[] = {
        {"another campaign in its city", "UPDATE campanha.campanha SET ID_CIT = " + s(cidade2) + " WHERE ID = " + s(world->otherCmp)},
        {"the campaign's world", "UPDATE campanha.campanha SET ID_MUN = " + s(mundo) + " WHERE ID = " + c},
    };
    for (const auto &u : usos) {
        SCOPED_TRACE(u.nome);
        // Clears the use set by the previous case, so that each 409 comes from the one named in
        // the trace.
        db.sql("UPDATE campanha.campanha SET ID_MUN = NULL, ID_CIT = NULL");
        db.sql(u.sql);
        // With 'verificar' the method only answers whether the world could go; without it, it
        // deletes. Both must refuse in the same way, or a client that asked first would be told
        // something else than it meets afterwards.
        for (const auto &args : {nlohmann::json::array({s(mundo), "verificar"}), nlohmann::json::array({s(mundo)})}) {
            const HttpReply emUso = mestre()->call("ExcluirMundo", args);
            EXPECT_EQ(emUso.status, 409);
            // The body is compared as raw JSON, in which a carriage return is written as a
            // backslash and an r, hence the doubled backslash.
            EXPECT_NE(emUso.body.find("Existem uma ou mais campanhas fazendo uso deste Mundo, suas cidades ou locais."
                                      "\\rNão será possível o Excluir!"),
                      std::string::npos)
                << emUso.body;
        }
        EXPECT_EQ(tudo(), antes);
    }
    // The values that must not block: 0, then 16 with the other campaign set on a different world,
    // and 17 before the real deletion. The first two are met by the check alone, the last two by
    // the deletion.
    db.sql("UPDATE campanha.campanha SET ID_MUN = NULL, ID_CIT = 0 WHERE ID = " + c);
    db.sql("UPDATE campanha.campanha SET ID_MUN = " + s(outro) + ", ID_CIT = 16 WHERE ID = " + s(world->otherCmp));
    mestre()->ok("ExcluirMundo", {s(mundo), "verificar"});
    EXPECT_EQ(tudo(), antes) << "only checked";
    db.sql("UPDATE campanha.campanha SET ID_CIT = 17 WHERE ID = " + c);
    mestre()->ok("ExcluirMundo", {s(mundo)});
    EXPECT_EQ(q("SELECT group_concat(NOME, ',') FROM (SELECT ID, NOME FROM campanha.local ORDER BY ID) t"), "Oerth,Alhures");
    // The name alone would not tell which 'Oerth' is left: the id shows it is the outsider's
    // world, not the temple.
    EXPECT_EQ(q("SELECT ID FROM campanha.local WHERE NOME = 'Oerth'"), s(outro));
    EXPECT_EQ(mestre()->call("ExcluirMundo", {s(mundo)}).status, 404);
}

TEST_F(LocaisTest, TheDocumentOfASharedPlaceTakesKeysButNoWholeTextFromOthers)
{
    comum(mundo, 3);
    auto fora = world->as(world->tOutsider);
    // The inner array is the change asked for. Here it carries a whole text, which would wipe the
    // keys of others, so COMUM 3 is not enough for it. The form used below gives a section, a key
    // and a value, and is open to the outsider.
    EXPECT_EQ(fora->call("AlterarDocumento", {"LOCAL", s(mundo), nlohmann::json::array({"S", "", "", "[X]\nY=1\n"})}).status,
              403);
    fora->ok("AlterarDocumento", {"LOCAL", s(mundo), nlohmann::json::array({"G", "Tecnicos", "Tempo", "Lento"})});
    EXPECT_NE(q("SELECT CONFIG FROM campanha.local WHERE ID = " + s(mundo)).find("Tempo=Lento"), std::string::npos);
    // Setting a key must keep what was there: 'Tipo=Mundo' comes from SetUp and stands in another
    // section.
    EXPECT_NE(q("SELECT CONFIG FROM campanha.local WHERE ID = " + s(mundo)).find("Tipo=Mundo"), std::string::npos);
    // Two users saving different keys of the one document keep both.
    mestre()->ok("AlterarDocumento", {"LOCAL", s(mundo), nlohmann::json::array({"G", "Tecnicos", "Horas_Dia", "30"})});
    fora->ok("AlterarDocumento", {"LOCAL", s(mundo), nlohmann::json::array({"G", "Tecnicos", "Dias_Mes", "40"})});
    const std::string config = q("SELECT CONFIG FROM campanha.local WHERE ID = " + s(mundo));
    for (const char *chave : {"Tempo=Lento", "Horas_Dia=30", "Dias_Mes=40"})
        EXPECT_NE(config.find(chave), std::string::npos) << chave;
    // Under COMUM 1 nothing of it.
    comum(mundo, 1);
    EXPECT_EQ(fora->call("AlterarDocumento", {"LOCAL", s(mundo), nlohmann::json::array({"G", "Geral", "Z", "1"})}).status,
              403);
    // Even at COMUM 3 a shop's document takes no key from an outsider, unlike a world's at the
    // same sharing.
    comum(loja, 3);
    EXPECT_EQ(fora->call("AlterarDocumento", {"LOCAL", s(loja), nlohmann::json::array({"G", "Geral", "Z", "1"})}).status,
              403);
}

// The random city names: every signed-in user reads them, no client writes them.
TEST_F(LocaisTest, TheCityNamesAreReadByEveryoneAndWrittenByNoClient)
{
    world->server.sql("DELETE FROM comum.cidades");
    world->server.sql("INSERT INTO comum.cidades (ID, NOME) VALUES (1, 'Porto Alegre'), (2, 'Serra Negra')");
    const std::string nome =
        world->as(world->tJog1)->ok("Select", {"NOME", "cidades", "comum", "ID = 2", ""}).get<std::string>();
    EXPECT_NE(nome.find("Serra Negra"), std::string::npos) << nome;
    // Any status from 400 up will do as a refusal, and it is the master who asks, so mastering a
    // campaign gives no right over this common table. The rows are compared afterwards.
    for (const char *sql : {"insert into comum.cidades (ID, NOME) values (3, 'Ilha')",
                            "update comum.cidades set NOME = 'x' where ID = 1", "delete from comum.cidades"})
        EXPECT_GE(mestre()->call("Exec", {sql}).status, 400) << sql;
    EXPECT_EQ(q("SELECT group_concat(NOME, ',') FROM (SELECT * FROM comum.cidades ORDER BY ID) t"),
              "Porto Alegre,Serra Negra");
    world->server.sql("DELETE FROM comum.cidades");
}

// The party's place on the map: the master and his players learn it from the master
// document they (the players) cannot read themselves; anyone else is refused.
TEST_F(LocaisTest, ThePartysPositionIsToldToTheMasterAndPlayersOnly)
{
    // The place sits in the same document as a secret, so the test can tell whether the answer
    // carries only the three values. LONGITUDE has a decimal comma and must come back as that very
    // text.
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Segredos]\nTrama=traição\n[Local]\nID_MUN=" + s(mundo) +
                      "\nLONGITUDE=12,5\nLATITUDE=40\n' WHERE ID = " + s(world->cmp));
    for (const std::string &token : {world->tMestre, world->tJog1}) {
        const auto r = world->as(token)->ok("PosicaoGrupo", {s(world->cmp)});
        EXPECT_EQ(r["ID_MUN"], s(mundo));
        EXPECT_EQ(r["LONGITUDE"], "12,5");
        EXPECT_EQ(r["LATITUDE"], "40");
        // Searches the whole answer and not only the known fields. dump leaves accented letters as
        // they are by default, so the word would be found if it were there.
        EXPECT_EQ(r.dump().find("traição"), std::string::npos);
    }
    EXPECT_EQ(world->as(world->tOutsider)->call("PosicaoGrupo", {s(world->cmp)}).status, 403);
    EXPECT_EQ(world->as(world->tJog1)->call("PosicaoGrupo", {s(world->otherCmp)}).status, 403);
    EXPECT_EQ(world->as(world->tJog1)->call("PosicaoGrupo", {"1 or 1=1"}).status, 400);
    // The player's own read of the document still gives nothing.
    EXPECT_EQ(world->as(world->tJog1)
                  ->ok("Select", {"MESTRE", "campanha", "campanha", "ID = " + s(world->cmp), ""})
                  .get<std::string>()
                  .find("Trama"),
              std::string::npos);
    // A campaign without a place answers empty texts.
    world->server.sql("UPDATE campanha.campanha SET MESTRE = NULL WHERE ID = " + s(world->cmp));
    EXPECT_EQ(world->as(world->tJog1)->ok("PosicaoGrupo", {s(world->cmp)})["ID_MUN"], "");
}

// The shops' place names: every signed-in user reads them, no client writes them, and the
// migration brings names for every class the random name asks for.
TEST_F(LocaisTest, TheShopNamesAreReadByEveryoneAndWrittenByNoClient)
{
    for (const char *classe : {"Alfaiataria", "Armoaria", "Casa de Câmbio", "Empório", "Estábulo", "Estalagem",
                               "Imobiliária", "Joalheria", "Componentes", "Itens Mágicos", "Alquimicos", "Mercearia",
                               "Taverna", "Qualquer Item Mundano"})
        EXPECT_GE(std::stoi(q(std::string("SELECT COUNT(*) FROM comum.nomes WHERE TIPO = '") + classe + "'")), 3)
            << classe;
    const std::string antes = q("SELECT COUNT(*) FROM comum.nomes");
    // The order and the limit travel inside the condition text. The row is picked at random, so
    // the check after it can only look for the column's tag, not for a name.
    const std::string nome = world->as(world->tJog1)
                                 ->ok("Select", {"NOME", "nomes", "comum", "TIPO = 'Taverna' order by RAND() limit 1", ""})
                                 .get<std::string>();
    EXPECT_NE(nome.find("NOME"), std::string::npos) << nome;
    for (const char *sql : {"insert into comum.nomes (ID, NOME, TIPO) values (999, 'Ilha', 'Taverna')",
                            "update comum.nomes set NOME = 'x' where ID = 1", "delete from comum.nomes"})
        EXPECT_GE(mestre()->call("Exec", {sql}).status, 400) << sql;
    EXPECT_EQ(q("SELECT COUNT(*) FROM comum.nomes"), antes);
    // The count alone would miss the update, which adds and removes nothing, so the name it aimed
    // at is read too.
    EXPECT_NE(q("SELECT NOME FROM comum.nomes WHERE ID = 1"), "x");
}

TEST_F(LocaisTest, TheCampaignsMapRuleHidesACitysDetailsFromItsPlayers)
{
    // Opens the city's own map, so that what is hidden below can come only from the campaign's
    // setting.
    world->server.sql("UPDATE campanha.local SET CONFIG = REPLACE(CONFIG, 'Mapa=1', 'Mapa=0') WHERE ID = " + s(cidade));
    const auto ler = [&](const std::string &token) {
        return world->as(token)->call("LerLocalCampanha", {s(cidade), s(world->cmp)}).json()["result"];
    };
    // Both 1 and 2 hide the details from the player, though the city itself says 0. Only when the
    // campaign says 0 too, after the loop, does he get the population.
    for (const char *regra : {"1", "2"}) {
        SCOPED_TRACE(regra);
        world->server.sql(std::string("UPDATE campanha.campanha SET CONFIGS = '[Config]\nMapa=") + regra +
                          "\n' WHERE ID = " + s(world->cmp));
        const auto jogador = ler(world->tJog1);
        const std::string config = jogador["CONFIG"];
        EXPECT_EQ(config.find("População"), std::string::npos) << config;
        EXPECT_EQ(config.find("Raças"), std::string::npos) << config;
        EXPECT_NE(config.find("Zona=Clima Frio"), std::string::npos) << config;
        EXPECT_EQ(jogador["DESCRICAO"], "");
        // The master reads it whole.
        EXPECT_NE(ler(world->tMestre)["CONFIG"].get<std::string>().find("População=900"), std::string::npos);
    }
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nMapa=0\n' WHERE ID = " + s(world->cmp));
    EXPECT_NE(ler(world->tJog1)["CONFIG"].get<std::string>().find("População=900"), std::string::npos);
    // SetUp does not clear CONFIGS, and a rule left here would decide what players read in later
    // tests.
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = NULL WHERE ID = " + s(world->cmp));
}
