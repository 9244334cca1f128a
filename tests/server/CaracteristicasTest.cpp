// Shared traits and flaws through the query methods: who reads an entry by its
// sharing level, who may change it, and the search key the server keeps.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;

namespace {

// The World is shared by all tests of the suite, so entries pile up from one test to the next.
// Tests therefore work with the IDs they created or compare the table with an earlier snapshot,
// and do not assume that it starts empty.
class CaracteristicasTest : public WorldSuite<CaracteristicasTest> {
public:
    static constexpr const char *kSettings = "";

protected:
    // Hides the base's function of the same name, so the base must be called explicitly, and
    // first: the accounts need the World it sets up. The last argument of addAccount is the level
    // that the sharing rules are compared with.
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        auto &s = world->server;
        nivel3 = s.addAccount("n3@example.com", "Administrador", "senha-n3", 3);
        nivel4 = s.addAccount("n4@example.com", "Colaborador", "senha-n4", 4);
        tNivel3 = signIn(s.port(), "n3@example.com", "senha-n3");
        tNivel4 = signIn(s.port(), "n4@example.com", "senha-n4");
    }

    // A row written straight into the database, by `autor` with sharing level `comum`.
    static int64_t entry(int64_t autor, int comum, const std::string &nome)
    {
        // The author also stands as the last to change the entry, and BUSCA is a plain copy of the
        // name. The insert bypasses the server, so the key stays unnormalised until a write
        // through the query methods rebuilds it.
        const std::string a = std::to_string(autor);
        return world->server.insert(
            "INSERT INTO comum.caracteristicas (ID_USU, ID_ALT, COMUM, TIPO, CARACTERISTICA, BUSCA) VALUES (" + a +
            ", " + a + ", " + std::to_string(comum) + ", 0, '" + nome + "', '" + nome + "')");
    }

    static std::string row(int64_t id)
    {
        // DESCRICAO is NULL in rows made by entry. COALESCE keeps that from turning the whole text
        // NULL, so such a row simply ends in a bare "|".
        return world->server.scalar(
            "SELECT ID_USU || '|' || ID_ALT || '|' || COMUM || '|' || CARACTERISTICA || '|' || BUSCA || '|' || "
            "COALESCE(DESCRICAO, '') FROM comum.caracteristicas WHERE ID = " + std::to_string(id));
    }

    static std::string table()
    {
        // Condenses the whole table into one string for comparing before and after. Without
        // COALESCE a row lacking a description would become NULL and group_concat would skip it,
        // hiding any change to it.
        return world->server.scalar("SELECT group_concat(ID || ':' || ID_USU || ':' || ID_ALT || ':' || COMUM || ':' || "
                                    "CARACTERISTICA || ':' || COALESCE(DESCRICAO, ''), ';') FROM comum.caracteristicas");
    }

    // How many of the entries `ids` the session reads.
    static int seen(const std::string &token, const std::vector<int64_t> &ids)
    {
        // Asks for one ID at a time and looks for the column's tag, because an entry the session
        // may not read comes back without it.
        int n = 0;
        for (int64_t id : ids) {
            const std::string got = world->as(token)
                                        ->ok("Select", {"CARACTERISTICA", "caracteristicas", "comum",
                                                        "ID = " + std::to_string(id), ""})
                                        .get<std::string>();
            n += got.find("<CARACTERISTICA>") != std::string::npos;
        }
        return n;
    }

    static inline int64_t nivel3 = 0, nivel4 = 0;
    static inline std::string tNivel3, tNivel4;
};

}

TEST_F(CaracteristicasTest, SavedLikeTheCatalogueAndReadByAnotherUserWithTheServersSearchKey)
{
    const std::string j1 = world->s(world->jog1);
    auto autor = world->as(world->tJog1);
    // The catalogue's save: the full column list, its own BUSCA included, then the description.
    const auto id = autor->ok("Gravar", {"comum", "caracteristicas", "0",
                                         "ID_USU,ID_FON,ID_CEN,EDICAO,PAGINA,CARACTERISTICA,BENEFICIOS,COMUM,TIPO,"
                                         "ID_ACAO,MAX,AUTOMACAO,BUSCA,ID_ALT",
                                         j1 + ",99,1,,12,  Ágil Çombatente Ñu ,<BC><DES>2</DES>,1,0,0,3,2,lixo," + j1});
    const std::string sid = std::to_string(id.get<int64_t>());
    autor->ok("Exec", {"update comum.caracteristicas Set DESCRICAO = 'Rápido.' where ID = " + sid});
    // The name is stored as sent, outer spaces included, while the key is trimmed, lower-cased and
    // stripped of accents. The client's "lixo" is gone, so the server built the key itself.
    EXPECT_EQ(row(std::stoll(sid)), j1 + "|" + j1 + "|1|  Ágil Çombatente Ñu |agil combatente nu|Rápido.");

    // Another user reads it, and finds it by its key.
    const std::string got = world->as(world->tJog2)
                                ->ok("Select", {"ID, BUSCA, MAX", "caracteristicas", "comum",
                                                "TIPO = 0 and BUSCA = 'agil combatente nu'", ""})
                                .get<std::string>();
    EXPECT_NE(got.find("<ID>" + sid + "</ID>"), std::string::npos) << got;
    EXPECT_NE(got.find("<MAX>3</MAX>"), std::string::npos) << got;

    // A rename rewrites the key; a client's own key is ignored on update as on insert.
    autor->ok("Exec", {"update comum.caracteristicas set CARACTERISTICA = 'Fúria Ébria', BUSCA = 'x' where ID = " + sid});
    // The key follows the new name and not the 'x' sent beside it, and the description survives an
    // update that does not mention it.
    EXPECT_EQ(row(std::stoll(sid)), j1 + "|" + j1 + "|1|Fúria Ébria|furia ebria|Rápido.");
    autor->ok("Exec", {"insert into comum.caracteristicas (ID_USU, COMUM, TIPO, CARACTERISTICA, BUSCA) values (" + j1 +
                       ", 2, 1, 'Ôlho Fraco', 'outra')"});
    // The insert named no ID_ALT, yet the row carries the writer's ID there: the server fills it
    // in along with the key.
    EXPECT_EQ(world->server.scalar("SELECT BUSCA || '|' || ID_ALT FROM comum.caracteristicas WHERE TIPO = 1 AND "
                                   "CARACTERISTICA = 'Ôlho Fraco'"),
              "olho fraco|" + j1);
}

TEST_F(CaracteristicasTest, AnEntryKeptToItsCampaignsReachesOnlyItsAuthorAndTheirMembers)
{
    // The master's campaign holds both players; the outsider masters another one.
    const int64_t mestre0 = entry(world->mestre, 0, "Segredo do Mestre");
    const int64_t fora0 = entry(world->outsider, 0, "Segredo de Fora");
    const int64_t fora1 = entry(world->outsider, 1, "Aberta de Fora");
    const int64_t fora3 = entry(world->outsider, 3, "Colaborativa de Fora");
    // The player reads the master's level 0 entry through their common campaign, plus the
    // outsider's levels 1 and 3, which makes 3. The outsider's level 0 entry belongs to a campaign
    // he is not in.
    EXPECT_EQ(seen(world->tJog1, {mestre0, fora0, fora1, fora3}), 3);
    EXPECT_EQ(seen(world->tJog2, {mestre0}), 1);
    EXPECT_EQ(seen(world->tOutsider, {mestre0, fora0}), 1);
    // An account of level 4 gets only the two open entries. Its level widens what it may write,
    // not what it may read at sharing level 0.
    EXPECT_EQ(seen(tNivel4, {mestre0, fora0, fora1, fora3}), 2);
}

TEST_F(CaracteristicasTest, RefusedWritesChangeNothing)
{
    const std::string j1 = world->s(world->jog1), j2 = world->s(world->jog2);
    // One entry per sharing level, all by the same author, so the cases below differ only in level
    // and caller.
    const int64_t c0 = entry(world->jog1, 0, "Zero"), c1 = entry(world->jog1, 1, "Um"),
                  c2 = entry(world->jog1, 2, "Dois"), c3 = entry(world->jog1, 3, "Tres");
    auto set = [](int64_t id, const std::string &what) {
        return "update comum.caracteristicas set " + what + " where ID = " + std::to_string(id);
    };
    struct Case {
        std::string token, sql;
        int status;   // a write the rules filter out is answered 403 on insert and changes no row on update
    };
    // An author cannot pass his entry on or sign a change with another name. Others need both a
    // high enough sharing level and a high enough account level: 4 fails on entries 0 and 1, a
    // plain player fails on 2, and 3 fails on 3. Deletion is refused even to the author.
    const Case cases[] = {
        {world->tJog2, "insert into comum.caracteristicas (ID_USU, CARACTERISTICA) values (" + j1 + ", 'falsa')", 403},
        {world->tJog2, "insert into comum.caracteristicas (ID_USU, ID_ALT, CARACTERISTICA) values (" + j2 + ", " + j1 +
                           ", 'falsa')", 403},
        {world->tJog1, set(c1, "ID_USU = " + j2), 200},
        {world->tJog1, set(c1, "ID_ALT = " + j2), 200},
        {tNivel4, set(c0, "CARACTERISTICA = 'tomada'"), 200},
        {tNivel4, set(c1, "CARACTERISTICA = 'tomada'"), 200},
        {world->tJog2, set(c2, "CARACTERISTICA = 'tomada'"), 200},
        {tNivel3, set(c3, "CARACTERISTICA = 'tomada'"), 200},
        // Someone else's change keeps the sharing level.
        {tNivel4, set(c3, "COMUM = 0"), 200},
        {tNivel3, set(c2, "COMUM = 1, CARACTERISTICA = 'tomada'"), 200},
        {world->tJog1, "delete from comum.caracteristicas where ID = " + std::to_string(c1), 400},
        {tNivel4, "delete from comum.caracteristicas", 400},
    };
    // Needed because a filtered update still answers 200. Only an unchanged table shows that it
    // wrote nothing.
    const std::string before = table();
    for (const Case &c : cases)
        EXPECT_EQ(world->as(c.token)->call("Exec", {c.sql}).status, c.status) << c.sql;
    // Gravar addresses one given row, so the same forbidden rename that Exec answers with 200 is
    // answered here with 403.
    EXPECT_EQ(world->as(world->tJog2)->call("Gravar", {"comum", "caracteristicas", std::to_string(c2),
                                                       "CARACTERISTICA", "tomada"}).status,
              403);
    EXPECT_EQ(table(), before);

    // The writes each level may make, each naming its writer as the last to change the entry.
    const std::string n3 = std::to_string(nivel3), n4 = std::to_string(nivel4);
    // Level 3 may change an entry shared at 2. ID_ALT moves to the writer while ID_USU stays with
    // the author, and BUSCA goes from "Dois" to "dois" although only the description was written.
    world->as(tNivel3)->ok("Exec", {set(c2, "DESCRICAO = 'por tres'")});
    EXPECT_EQ(row(c2), j1 + "|" + n3 + "|2|Dois|dois|por tres");
    world->as(tNivel4)->ok("Exec", {set(c3, "CARACTERISTICA = 'Três'")});
    EXPECT_EQ(row(c3), j1 + "|" + n4 + "|3|Três|tres|");
    // The author himself may change the sharing level, which was refused to the others above even
    // on entries they can edit.
    world->as(world->tJog1)->ok("Exec", {set(c0, "COMUM = 1")});
    EXPECT_EQ(row(c0), j1 + "|" + j1 + "|1|Zero|zero|");
}
