// Token pictures of creatures on the real server: a campaign's rows are written by its
// master alone, the server stamps who stored a row and at which level, and the rows other
// campaigns may borrow are read by anyone who may borrow them.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Each test seeds rows of imagens.token straight into the database, then acts on them through
// Gravar, Exec or Select as one of the world's signed-in users. What counts is the table
// afterwards: tabela() reads it past the access rules, while lidos() shows what one user gets to
// see. SetUp empties the table first, so a test may compare the entire content instead of hunting
// for its own rows. The world itself is not rebuilt there, only this table is cleared.
class ImagemTokenTest : public WorldSuite<ImagemTokenTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override { world->server.sql("DELETE FROM imagens.token"); }

    static std::string s(int64_t v) { return std::to_string(v); }
    // Stores user and level as given, which Gravar would not do, so a test can set up rows of
    // anyone at any level. ID_MON is fixed at 7 because lidos() asks for that value. The picture
    // goes between quotes as is, so it must hold no apostrophe.
    static int64_t linha(int64_t cmp, int64_t usu, int acesso, const std::string &imagem)
    {
        return world->server.insert("INSERT INTO imagens.token (ID_CMP, ID_MON, ID_MOD, ID_CLA, ID_USU, ACESSO, TIPO, "
                                    "SEXO, IMAGEM) VALUES (" + s(cmp) + ", 7, 0, 0, " + s(usu) + ", " +
                                    std::to_string(acesso) + ", 'T', 'M', '" + imagem + "')");
    }
    static std::string lidos(const std::string &token)
    {
        return world->as(token)->ok("Select", {"IMAGEM", "token", "imagens", "ID_MON = 7", ""}).get<std::string>();
    }
    // One row of campaign 12, user 5, level 1 gives "12:5:1:b.png"; more rows follow after commas,
    // in ID order. ID_MOD and SEXO are left out, so a change in those alone does not show.
    static std::string tabela()
    {
        return world->server.scalar("SELECT group_concat(ID_CMP || ':' || ID_USU || ':' || ACESSO || ':' || IMAGEM) "
                                    "FROM (SELECT * FROM imagens.token ORDER BY ID) t");
    }
};

}

TEST_F(ImagemTokenTest, TheServerStampsTheCallerAndTheAddressRoundTrips)
{
    auto m = world->as(world->tMestre);
    const std::string colunas = "ID_CMP,ID_MON,ID_MOD,ID_CLA,ID_USU,ACESSO,TIPO,SEXO,IMAGEM";
    // The comma also separates the column list and the apostrophe ends an SQL string, so this
    // address survives only if the value is kept whole and quoted properly.
    const std::string endereco = "https://exemplo.org/orc,chefe's.png";
    // A forged user and level are dropped: the row names the caller at his own level.
    const int64_t id = m->ok("Gravar", {"imagens", "token", "0", colunas,
                                        json::array({s(world->cmp), "7", "0", "0", s(world->jog1), "9", "T", "M", endereco})})
                           .get<int64_t>();
    ASSERT_GT(id, 0);
    EXPECT_EQ(tabela(), s(world->cmp) + ":" + s(world->mestre) + ":5:" + endereco);
    const std::string lido = lidos(world->tMestre);
    EXPECT_NE(lido.find("orc,chefe's.png"), std::string::npos) << lido;

    // With the row's own ID instead of "0" the same method updates. The forged user and level are
    // different ones this time and must be dropped again.
    m->ok("Gravar", {"imagens", "token", s(id), colunas,
                     json::array({s(world->cmp), "7", "2", "0", s(world->outsider), "1", "T", "F", "https://exemplo.org/b.png"})});
    EXPECT_EQ(tabela(), s(world->cmp) + ":" + s(world->mestre) + ":5:https://exemplo.org/b.png");
    m->ok("Exec", {"delete from imagens.token where ID = " + s(id)});
    EXPECT_EQ(tabela(), "");
}

TEST_F(ImagemTokenTest, OnlyTheCampaignsMasterWritesItsTokens)
{
    const int64_t proprio = linha(world->cmp, world->mestre, 5, "a.png");
    const int64_t fora = linha(world->otherCmp, world->outsider, 1, "b.png");
    struct {
        const char *caso;
        // In the case that moves the row away the master owns the row as it stands, so only a
        // check of the new ID_CMP can stop it.
        std::string token, sql;
    } recusas[] = {
        {"a player's insert", world->tJog1, "insert into imagens.token (ID_CMP, ID_MON, IMAGEM) values (" + s(world->cmp) + ", 7, 'x')"},
        {"a player's update", world->tJog1, "update imagens.token set IMAGEM = 'x' where ID = " + s(proprio)},
        {"a player's delete", world->tJog1, "delete from imagens.token where ID = " + s(proprio)},
        {"the master into another campaign", world->tMestre,
         "insert into imagens.token (ID_CMP, ID_MON, IMAGEM) values (" + s(world->otherCmp) + ", 7, 'x')"},
        {"the master on another campaign's row", world->tMestre, "update imagens.token set IMAGEM = 'x' where ID = " + s(fora)},
        {"the master deleting another campaign's row", world->tMestre, "delete from imagens.token where ID = " + s(fora)},
        {"the master moving his row away", world->tMestre,
         "update imagens.token set ID_CMP = " + s(world->otherCmp) + " where ID = " + s(proprio)},
        {"an outsider's delete", world->tOutsider, "delete from imagens.token where ID = " + s(proprio)},
    };
    const std::string antes = tabela();
    for (const auto &r : recusas) {
        const int st = world->as(r.token)->call("Exec", {r.sql}).status;
        // A statement that reaches no row may answer 200 as well as 403, so the unchanged table is
        // the real proof. Gravar, further down, is held to 403.
        EXPECT_TRUE(st == 200 || st == 403) << r.caso << ": " << st;
        EXPECT_EQ(tabela(), antes) << r.caso;
    }
    EXPECT_EQ(world->as(world->tJog1)
                  ->call("Gravar", {"imagens", "token", "0", "ID_CMP,ID_MON,IMAGEM", json::array({s(world->cmp), "7", "x"})})
                  .status,
              403);
    EXPECT_EQ(tabela(), antes);
}

TEST_F(ImagemTokenTest, BorrowedRowsAreReadByThoseWhoMayBorrowThem)
{
    linha(world->cmp, world->mestre, 1, "propria.png");
    // This row and the next differ in level alone: 3 is lent to other campaigns, 1 is not.
    linha(world->otherCmp, world->outsider, 3, "alto.png");
    linha(world->otherCmp, world->outsider, 1, "baixo.png");
    // Stored by the master of the players' campaign for a campaign nobody here plays.
    linha(999999, world->mestre, 1, "do-mestre.png");

    struct {
        const char *quem;
        std::string token;
        std::vector<std::string> ve, naoVe;
    } casos[] = {
        {"the master", world->tMestre, {"propria.png", "alto.png", "do-mestre.png"}, {"baixo.png"}},
        {"a player", world->tJog1, {"propria.png", "alto.png", "do-mestre.png"}, {"baixo.png"}},
        {"a player of another campaign", world->tOutsider, {"alto.png", "baixo.png"}, {"propria.png", "do-mestre.png"}},
    };
    for (const auto &c : casos) {
        const std::string r = lidos(c.token);
        for (const std::string &v : c.ve)
            EXPECT_NE(r.find(v), std::string::npos) << c.quem << " misses " << v << ": " << r;
        for (const std::string &v : c.naoVe)
            EXPECT_EQ(r.find(v), std::string::npos) << c.quem << " reads " << v << ": " << r;
    }
}
