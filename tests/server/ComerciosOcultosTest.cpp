// Shops a campaign's master hides from its players, on the real server: the table and
// [Comercios] Proibidos change together through OcultarComercios alone, the players read
// no hidden shop in any query, and deleting a shop, a city or the campaign leaves no row.
#include "World.h"
#include "methods/ComerciosOcultos.h"

#include <PgStorage.h>
#include <SqliteStorage.h>

#include <gtest/gtest.h>

using namespace test;

namespace {

// Drives OcultarComercios and its neighbours over a running server, then compares three views of
// the result: the rows in comercios_ocultos, the campaign's CONFIGS text, and what each user's own
// Select returns. SetUp rebuilds the city, its two shops and one shop shared by the other campaign
// before each fixture test, and the static ids it fills in are read by the helpers below. Rows are
// checked straight in the database, while visibility is checked through a signed-in session. The
// last test uses no fixture: it fills a scratch database by hand, winds its migration number back
// and opens it again to watch the old lists being copied.
class ComerciosOcultosTest : public WorldSuite<ComerciosOcultosTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        // The world is static, so rows and settings left by one test could reach the next; SetUp
        // clears them first.
        auto &db = world->server;
        db.sql("DELETE FROM campanha.comercios_ocultos");
        db.sql("DELETE FROM campanha.local");
        // There is no WHERE, so both campaigns start with Mapa=0 and no [Comercios] section at
        // all.
        db.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nMapa=0\n'");
        // Takes out the character that the two-campaigns test gives jog1. Left in, jog1 would
        // still play in both campaigns and the other tests would depend on their order.
        db.sql("DELETE FROM campanha.personagem WHERE ID_USU = " + s(world->jog1) + " AND ID_CMP = " +
               s(world->otherCmp));
        cidade = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" + s(world->cmp) +
                           ", " + s(world->mestre) + ", 'Cidade', 'Porto', 1)");
        // 99 and 100: numeric order is not the order of their texts.
        for (int64_t id : {99, 100})
            db.sql("INSERT INTO campanha.local (ID, ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) VALUES (" + s(id) +
                   ", " + s(world->cmp) + ", " + s(world->mestre) + ", " + s(cidade) + ", 'Empório', 'Loja " + s(id) +
                   "', 0, '[Itens]\n1=Corda|1|5|')");
        // A shop of the other campaign, shared with everyone.
        compartilhada = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM) VALUES (" +
                                  s(world->otherCmp) + ", " + s(world->outsider) + ", " + s(cidade) +
                                  ", 'Taverna', 'Caneca', 1)");
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    // Returns the whole CONFIGS text, not the list alone, so callers search it for the key they
    // want.
    static std::string proibidos(int64_t cmp)
    {
        return q("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + s(cmp));
    }
    // A fingerprint of the table: row count, then a sum over the ids. Campaign 2 hiding 99 and 100
    // gives "2|4199", and an empty table "0|0". Swapping one shop for another keeps the count but
    // moves the sum.
    static std::string linhas()
    {
        return q("SELECT COUNT(*) FROM campanha.comercios_ocultos") + "|" +
               q("SELECT COALESCE(SUM(ID_CMP * 1000 + ID_LOC), 0) FROM campanha.comercios_ocultos");
    }
    // The names of the city's shops a user's search lists.
    static std::string lista(const std::string &token, const std::string &extra = "")
    {
        // The fourth argument carries both the condition and the ordering, so extra is put between
        // them and has to begin with " and ".
        return world->as(token)
            ->ok("Select", {"NOME", "local", "campanha",
                            "ID_CIT = " + s(cidade) + " and TIPO <> 'Cidade'" + extra + " order by NOME", ""})
            .get<std::string>();
    }
    // Static because the static helper lista reads cidade. SetUp assigns both anew, so no id may
    // be kept from one test to another.
    static inline int64_t cidade = 0, compartilhada = 0;
};

}

TEST_F(ComerciosOcultosTest, TheMasterHidesShopsAndTheListAndTableChangeTogether)
{
    auto mestre = world->as(world->tMestre);
    // The list goes in unordered and with a blank, and comes back in numeric order without it.
    // Sorted as text, 100 would come before 99. The expectation also needs the shared shop's id to
    // be above 100.
    EXPECT_EQ(mestre->ok("OcultarComercios", {s(world->cmp), "100, 99," + s(compartilhada)}).get<std::string>(),
              "99,100," + s(compartilhada));
    EXPECT_NE(proibidos(world->cmp).find("Proibidos=99,100," + s(compartilhada)), std::string::npos)
        << proibidos(world->cmp);
    EXPECT_NE(proibidos(world->cmp).find("Mapa=0"), std::string::npos) << "the other keys stay";
    // One row per shop, the other campaign's shared one included: ID_CMP is the campaign that
    // hides, not the one that owns the shop.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.comercios_ocultos WHERE ID_CMP = " + s(world->cmp)), "3");

    // The players list none of them, not even by id or by a stock word; the master does.
    const std::string doJogador = lista(world->tJog1);
    // Loja 99, Loja 100 and Caneca are the city's only shops and all three are hidden, so the
    // whole answer has to be empty.
    EXPECT_EQ(doJogador, "") << doJogador;
    EXPECT_EQ(lista(world->tJog1, " and ID = 99"), "");
    EXPECT_EQ(lista(world->tJog2, " and CONFIG like '%Corda%'"), "");
    EXPECT_NE(lista(world->tMestre).find("Loja 100"), std::string::npos);
    // The other campaign's people still read the shared shop.
    EXPECT_NE(lista(world->tOutsider).find("Caneca"), std::string::npos);
    // Only the master reads the table.
    EXPECT_EQ(world->as(world->tJog1)->ok("Select", {"ID_LOC", "comercios_ocultos", "campanha", "ID_LOC > 0", ""})
                  .get<std::string>(),
              "");
    EXPECT_NE(mestre->ok("Select", {"ID_LOC", "comercios_ocultos", "campanha", "ID_LOC > 0", ""})
                  .get<std::string>()
                  .find("<ID_LOC>99</ID_LOC>"),
              std::string::npos);

    // Shown again: the rows go and the key empties.
    mestre->ok("OcultarComercios", {s(world->cmp), "100"});
    // The argument is the complete new list, not an addition to the old one: sending 100 alone
    // brings 99 back into sight.
    EXPECT_NE(lista(world->tJog1).find("Loja 99"), std::string::npos);
    EXPECT_EQ(lista(world->tJog1).find("Loja 100"), std::string::npos);
    mestre->ok("OcultarComercios", {s(world->cmp), ""});
    const std::string vazio = proibidos(world->cmp);
    const size_t k = vazio.find("Proibidos=");
    // An ASSERT because k is used as an index next: npos + 10 would wrap round to 9 and the check
    // would look at an unrelated character.
    ASSERT_NE(k, std::string::npos) << vazio;
    // "Proibidos=" has 10 characters, so k + 10 is where the value starts. An empty value means
    // the text or the line ends right there.
    EXPECT_TRUE(k + 10 == vazio.size() || vazio[k + 10] == '\r' || vazio[k + 10] == '\n') << vazio;
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.comercios_ocultos"), "0");
}

TEST_F(ComerciosOcultosTest, APlayerOfTwoCampaignsSeesAShopHiddenInEitherAsHidden)
{
    // jog1 now plays in both campaigns, while jog2 stays in the first one only.
    world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + s(world->jog1) + ", " +
                      s(world->otherCmp) + ", 'PDJ', 'Aria B')");
    world->as(world->tOutsider)->ok("OcultarComercios", {s(world->otherCmp), s(compartilhada)});
    // The first campaign hides nothing here; one hiding among the player's campaigns is enough to
    // take the shop from his list.
    EXPECT_EQ(lista(world->tJog1).find("Caneca"), std::string::npos);
    EXPECT_NE(lista(world->tJog2).find("Caneca"), std::string::npos) << "jog2 plays only where it is shown";
    auto st = world->server.storage();
    auto conn = st->acquire();
    // Asks the server's own function as well as the query. It is given a user and a shop but no
    // campaign, so the answer has to cover the campaigns the user plays in.
    EXPECT_TRUE(srv::comercioOculto(*conn, world->jog1, compartilhada));
    EXPECT_FALSE(srv::comercioOculto(*conn, world->jog2, compartilhada));
    EXPECT_FALSE(srv::comercioOculto(*conn, world->outsider, compartilhada)) << "its master";
}

TEST_F(ComerciosOcultosTest, RefusalsChangeNothing)
{
    auto mestre = world->as(world->tMestre);
    mestre->ok("OcultarComercios", {s(world->cmp), "99"});
    // Taken after 99 is hidden, so a refused call that wiped or replaced the list would show, not
    // only one that added to it.
    const std::string antes = linhas() + proibidos(world->cmp) + proibidos(world->otherCmp);
    auto jog = world->as(world->tJog1);
    // Who calls, with what, and the status due: 403 for someone who is not this campaign's master,
    // 400 for malformed ids or a place that is no shop, 404 for a place that does not exist.
    const struct {
        const char *nome;
        std::string token;
        std::vector<std::string> args;
        int status;
    } casos[] = {
        {"a player", world->tJog1, {s(world->cmp), "100"}, 403},
        {"another campaign's master", world->tOutsider, {s(world->cmp), "100"}, 403},
        {"an id that is no number", world->tMestre, {s(world->cmp), "100 or 1=1"}, 400},
        {"a campaign id that is no number", world->tMestre, {s(world->cmp) + ";", "100"}, 400},
        {"a city", world->tMestre, {s(world->cmp), s(cidade)}, 400},
        {"a missing place", world->tMestre, {s(world->cmp), "5000"}, 404},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(world->as(c.token)->call("OcultarComercios", {c.args[0], c.args[1]}).status, c.status);
    }
    // Another campaign's unshared shop is not this campaign's to hide.
    world->server.sql("UPDATE campanha.local SET COMUM = 0 WHERE ID = " + s(compartilhada));
    // The same master hid this same shop in the first test; only COMUM, now 0, makes the
    // difference.
    EXPECT_EQ(mestre->call("OcultarComercios", {s(world->cmp), s(compartilhada)}).status, 403);
    world->server.sql("UPDATE campanha.local SET COMUM = 1 WHERE ID = " + s(compartilhada));

    // No client writes the table, not even the master.
    for (const std::string &sql :
         {std::string("insert into campanha.comercios_ocultos (ID_CMP, ID_LOC) values (" + s(world->cmp) + ", 100)"),
          std::string("update campanha.comercios_ocultos set ID_LOC = 100"),
          std::string("delete from campanha.comercios_ocultos where ID_LOC = 99")})
        EXPECT_EQ(mestre->call("Exec", {sql}).status / 100, 4) << sql;

    // The key only through OcultarComercios: a plain save of it is refused whole, even the master's.
    const nlohmann::json mudaChave = {"G", "Comercios", "Proibidos", "", "G", "Config", "Mapa", "2"};
    // The save carries two changes, the forbidden key and a harmless Mapa=2. Refused whole means
    // Mapa stays 0 too, which the comparison with antes below confirms.
    EXPECT_EQ(mestre->call("AlterarDocumento", {"CONFIGS", s(world->cmp), mudaChave}).status, 403);
    // Naming the section with an empty key is refused as well, so the list cannot be reached
    // through its section.
    EXPECT_EQ(mestre->call("AlterarDocumento", {"CONFIGS", s(world->cmp), nlohmann::json{"E", "Comercios", "", ""}})
                  .status,
              403);
    EXPECT_EQ(jog->call("AlterarDocumento", {"CONFIGS", s(world->cmp), mudaChave}).status, 403);
    // A player does not move the party either.
    jog->call("Gravar", {"campanha", "campanha", s(world->cmp), "ID_CIT", s(cidade)});
    // The status of the Gravar call is not looked at; what counts is that the column is still
    // unset, which COALESCE turns into 0.
    EXPECT_EQ(q("SELECT COALESCE(ID_CIT, 0) FROM campanha.campanha WHERE ID = " + s(world->cmp)), "0");
    EXPECT_EQ(linhas() + proibidos(world->cmp) + proibidos(world->otherCmp), antes);

    // A whole text keeps the stored list; other keys of the same save go in.
    mestre->ok("AlterarDocumento",
               {"CONFIGS", s(world->cmp), nlohmann::json{"S", "", "", "[Config]\nMapa=1\n[Comercios]\nProibidos=100\n"}});
    // Unlike the save by key, a whole text is accepted: its Proibidos=100 gives way to the stored
    // 99, while its Mapa=1 is kept.
    EXPECT_NE(proibidos(world->cmp).find("Proibidos=99"), std::string::npos) << proibidos(world->cmp);
    EXPECT_NE(proibidos(world->cmp).find("Mapa=1"), std::string::npos);
}

TEST_F(ComerciosOcultosTest, TheHidingIsOneTransaction)
{
    auto mestre = world->as(world->tMestre);
    mestre->ok("OcultarComercios", {s(world->cmp), "99"});
    const std::string antes = linhas() + proibidos(world->cmp);
    // Makes the settings' half of the hiding fail. The change to the table must then be undone
    // with it, or the two would disagree about which shop is hidden.
    world->server.failWrites("campanha", "campanha", "UPDATE", true);
    EXPECT_EQ(mestre->call("OcultarComercios", {s(world->cmp), "100"}).status, 500);
    // Lifted before anything else runs, since SetUp itself updates campanha.campanha for the next
    // test.
    world->server.failWrites("campanha", "campanha", "UPDATE", false);
    // Going from 99 to 100 would leave the count at 1, so it is the sum in linhas that would give
    // a half-done change away.
    EXPECT_EQ(linhas() + proibidos(world->cmp), antes);
}

TEST_F(ComerciosOcultosTest, DeletingAHiddenShopItsCityOrTheCampaignLeavesNoRow)
{
    auto mestre = world->as(world->tMestre);
    mestre->ok("OcultarComercios", {s(world->cmp), "99,100"});
    mestre->ok("ExcluirLocal", {"99"});
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.comercios_ocultos WHERE ID_LOC = 99"), "0");
    // The settings' list follows, so the master's next change of it is not refused.
    const auto lista = [&] {
        // Cuts the value out of the text: with the key at 20 and the line break at 33, it takes 3
        // characters from 30, "100". With no line break the length is huge and substr stops at the
        // end. "?" tells a missing key from an empty list.
        const std::string t = proibidos(world->cmp);
        const auto i = t.find("Proibidos=");
        return i == std::string::npos ? std::string("?") : t.substr(i + 10, t.find_first_of("\r\n", i) - i - 10);
    };
    EXPECT_EQ(lista(), "100");
    mestre->ok("OcultarComercios", {s(world->cmp), "100"});
    // Deleting the city takes shop 100 with it, and that shop's row and list entry have to go too.
    mestre->ok("ExcluirCidade", {s(cidade)});
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.comercios_ocultos"), "0");
    // Empty, not "?": the key itself stays in the settings.
    EXPECT_EQ(lista(), "");

    // A campaign of its own, whose unshared shop another campaign had hidden too.
    const int64_t nova = world->server.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" +
                                              s(world->mestre) + ", 'Campanha C')");
    const int64_t loja = world->server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM) "
                                              "VALUES (" + s(nova) + ", " + s(world->mestre) + ", 1, 'Empório', 'X', 0)");
    // Two rows that the deletion must reach by different ways: the first by the campaign that
    // hides, the second by the shop that goes away with its campaign.
    world->server.sql("INSERT INTO campanha.comercios_ocultos (ID_CMP, ID_LOC) VALUES (" + s(nova) + ", " +
                      s(compartilhada) + "), (" + s(world->cmp) + ", " + s(loja) + ")");
    mestre->ok("ExcluirCampanha", {s(nova)});
    // The table was empty before these two rows, so counting it whole checks both.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.comercios_ocultos"), "0");
}

TEST_F(ComerciosOcultosTest, UnderTheCampaignsMapRuleOneAPlayerReadsACityWithoutItsPeopleAndTexts)
{
    // One field to keep, Zona, among those to withhold: the population, the races and the
    // description.
    world->server.sql("UPDATE campanha.local SET CONFIG = '[Geral]\nNome=Porto\nPopulação=900\nZona=Clima Frio\n"
                      "[Raças]\nQTDE=1\n0=Humano|100%\n', DESCRICAO = '<HST>segredo</HST>' WHERE ID = " + s(cidade));
    const auto ler = [&](const std::string &token) {
        return world->as(token)->ok("LerLocalCampanha", {s(cidade), s(world->cmp)});
    };
    // The control reading: with Mapa=0 the player does get the population, so its absence further
    // down comes from the rule and not from the call.
    EXPECT_NE(ler(world->tJog1)["CONFIG"].get<std::string>().find("População=900"), std::string::npos);
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nMapa=1\n' WHERE ID = " + s(world->cmp));
    const auto jogador = ler(world->tJog1);
    const std::string config = jogador["CONFIG"];
    EXPECT_NE(config.find("Zona=Clima Frio"), std::string::npos) << config;
    EXPECT_EQ(config.find("População"), std::string::npos) << config;
    EXPECT_EQ(config.find("Humano"), std::string::npos) << config;
    EXPECT_EQ(jogador["DESCRICAO"], "");
    // Read while Mapa=1 still holds: the rule limits the players, not the master.
    EXPECT_NE(ler(world->tMestre)["DESCRICAO"].get<std::string>().find("segredo"), std::string::npos);
}

// A campaign kept before the table existed lists its hidden shops only in its settings: the
// migration that follows copies the shops of that list into the table, once, and drops the
// rest of the list, on the engine under test.
TEST(ComerciosOcultosAntigos, TheMigrationCopiesTheListedShopsAndDropsTheRest)
{
    // Declared first so that it is destroyed last, after the storages whose files may lie in it.
    QTemporaryDir dir;
    const ScratchDatabase db(dir.path().toStdString());
    // Every migration up to the copy's, to run it again over the rows below.
    std::vector<srv::Migration> ate;
    for (const auto &m : srv::builtinMigrations()) {
        ate.push_back(m);
        if (m.name.ends_with("_comercios_ocultos_antigos.sql"))
            break;
    }
    // Had no name matched, the loop would have collected every migration and the number below
    // would be the wrong one.
    ASSERT_TRUE(ate.back().name.ends_with("_comercios_ocultos_antigos.sql"));
    const int64_t numero = ate.back().number;
    // The right key in the wrong section, which the copy must leave alone.
    const std::string semListaNova = "[Config]\r\nProibidos=111\r\n";
    const std::string jaNaTabela = "[Comercios]\r\nProibidos=113,114\r\n";
    {
        // The block closes this storage and its connection before the database is opened again
        // below.
        auto st = db.open();
        auto c = st->acquire();
        // 501 and 502 the campaigns; 110 a city, 111 and 112 shops of 501, 113 an unshared and
        // 114 a shared shop of 502.
        c->exec("INSERT INTO campanha.campanha (ID, ID_USU, NOME, CONFIGS) VALUES "
                "(501, 1, 'Antiga', '[Config]\r\nMapa=0\r\n[Comercios]\r\nProibidos= 112, x,111,111, 3.5, -4, 110 ,"
                " 113,114, 99999,\r\n'), (502, 2, 'Mantida', ?), (503, 1, 'Outra secao', ?),"
                " (504, 1, 'Minusculas', '[comercios]\r\nproibidos=114\r\n'),"
                " (505, 1, 'Sem lojas', '[Comercios]\r\nProibidos=abc\r\n'), (506, 1, 'Sem lista', '[Config]\r\nMapa=1\r\n')",
                {srv::Value(jaNaTabela), srv::Value(semListaNova)});
        // The shops are chosen so that each entry of 501's list meets a different rule: its own
        // shops, a city, and another campaign's shop both shared and unshared.
        c->exec("INSERT INTO campanha.local (ID, ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM) VALUES "
                "(110, 501, 1, NULL, 'Cidade', 'Porto', 1), (111, 501, 1, 110, 'Empório', 'A', 0),"
                " (112, 501, 1, 110, 'Taverna', 'B', 0), (113, 502, 2, 110, 'Armoaria (Mundanos)', 'C', 0),"
                " (114, 502, 2, 110, 'Mercearia', 'D', 1)");
        // Written by OcultarComercios since: left as it is.
        c->exec("INSERT INTO campanha.comercios_ocultos (ID_CMP, ID_LOC) VALUES (502, 113)");
        if (onPostgres())
            c->exec("DELETE FROM tavro.versao WHERE numero >= ?", {srv::Value(numero)});
        else
            c->exec("PRAGMA logins.user_version = " + std::to_string(numero - 1));
    }
    // Opened with ate, which ends at the copy, so no later migration touches these rows. The first
    // branch names the base pointer type because the two derived pointers have no common type of
    // their own.
    const std::unique_ptr<srv::Storage> st =
        onPostgres() ? std::unique_ptr<srv::Storage>(std::make_unique<srv::PgStorage>(db.conninfo(), ate))
                     : std::make_unique<srv::SqliteStorage>(dir.path().toStdString(), ate);
    auto c = st->acquire();
    // The whole outcome as one text: the table's rows on the first line, then each campaign's
    // settings. Both queries are ordered, so two snapshots can be compared as they are.
    const auto estado = [&c] {
        std::string r;
        c->textQuery("SELECT ID_CMP, ID_LOC FROM campanha.comercios_ocultos ORDER BY ID_CMP, ID_LOC", {},
                     [&r](const std::vector<std::string> &l) {
                         r += l[0] + ":" + l[1] + " ";
                         return true;
                     });
        c->textQuery("SELECT ID, CONFIGS FROM campanha.campanha WHERE ID > 500 ORDER BY ID", {},
                     [&r](const std::vector<std::string> &l) {
                         r += "\n" + l[0] + "=" + l[1];
                         return true;
                     });
        return r;
    };
    const std::string depois = estado();
    // From 501's list, x, 3.5 and -4 are no ids, 110 is a city, 113 is another campaign's unshared
    // shop, 99999 does not exist and the second 111 is a repeat; 111, 112 and the shared 114
    // remain. 504 counts although its section and key are in lower case.
    EXPECT_EQ(depois.substr(0, depois.find('\n')), "501:111 501:112 501:114 502:113 504:114 ");
    const auto configs = [&c](int64_t cmp) {
        const auto v = c->scalar("SELECT CONFIGS FROM campanha.campanha WHERE ID = ?", {srv::Value(cmp)});
        return v ? srv::valueText(*v) : std::string();
    };
    // The list is rewritten to match the rows: ascending, without blanks or repeats, its line
    // ending kept.
    EXPECT_NE(configs(501).find("Proibidos=111,112,114\r\n"), std::string::npos) << configs(501);
    EXPECT_NE(configs(501).find("Mapa=0"), std::string::npos) << configs(501);
    // 502 already had a row, so it is passed over whole: 114 stays in its list but gets no row,
    // though it is a shop of its own.
    EXPECT_EQ(configs(502), jaNaTabela);
    EXPECT_EQ(configs(503), semListaNova);
    EXPECT_EQ(configs(504), "[comercios]\r\nproibidos=114\r\n") << "a list already clean is not written again";
    // Nothing in "abc" is a shop, so the key is left with an empty value instead of being removed.
    EXPECT_NE(configs(505).find("Proibidos=\r\n"), std::string::npos) << configs(505);

    // Run again, nothing moves.
    srv::acertaComerciosOcultos(*c);
    EXPECT_EQ(estado(), depois);
}
