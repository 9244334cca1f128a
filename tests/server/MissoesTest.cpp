// Side quests on the real server: a library every user reads and only each quest's
// creator writes; ratings only through AvaliarMissao, one per user and quest, with the
// quest's NOTA (10 minus the decimal average) kept in the same transaction.
#include "World.h"

#include <gtest/gtest.h>

#include <thread>

using namespace test;
using nlohmann::json;

namespace {

class MissoesTest : public WorldSuite<MissoesTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        world->server.sql("DELETE FROM comum.avalia");
        world->server.sql("DELETE FROM comum.sidequest");
    }
    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    // The master's quest, written through the query methods as the quest form does.
    static std::string novaMissao()
    {
        world->as(world->tMestre)
            ->ok("Gravar", {"comum", "sidequest", "0", "ID_USU,ID_MUN,ID_CIT,TITULO,RESUMO,DESCRICAO,ND_DE,ND_A,AMBIENTE",
                            json::array({s(world->mestre), "0", "0", "O Poço", "Um poço, 'fundo'", "texto", "1", "5",
                                         "Masmorra"})});
        return q("SELECT MAX(ID) FROM comum.sidequest");
    }
    static std::string tudo()
    {
        return q("SELECT COALESCE(group_concat(ID || ':' || ID_USU || ':' || TITULO || ':' || COALESCE(NOTA, '-'), ';'), '')"
                 " FROM comum.sidequest") +
               "#" + q("SELECT COALESCE(group_concat(ID_SD || ':' || ID_USU || ':' || NOTA, ';'), '') FROM comum.avalia");
    }
};

}

TEST_F(MissoesTest, RatingsKeepOnePerUserAndTheDecimalAverage)
{
    const std::string id = novaMissao();
    EXPECT_EQ(q("SELECT COALESCE(NOTA, '-') FROM comum.sidequest WHERE ID = " + id), "-");
    auto um = world->as(world->tJog1);
    EXPECT_EQ(um->ok("AvaliarMissao", {id, "3"}), (json{{"media", 3.0}, {"quantidade", 1}}));
    // His second rating replaces the first.
    EXPECT_EQ(um->ok("AvaliarMissao", {id, 4}), (json{{"media", 4.0}, {"quantidade", 1}}));
    EXPECT_EQ(world->as(world->tJog2)->ok("AvaliarMissao", {id, "3"}), (json{{"media", 3.5}, {"quantidade", 2}}));
    EXPECT_EQ(q("SELECT NOTA FROM comum.sidequest WHERE ID = " + id), "6.50");
    world->as(world->tOutsider)->ok("AvaliarMissao", {id, "4"});
    EXPECT_EQ(q("SELECT NOTA FROM comum.sidequest WHERE ID = " + id), "6.33");
    EXPECT_EQ(q("SELECT COUNT(*) FROM comum.avalia WHERE ID_SD = " + id), "3");
}

TEST_F(MissoesTest, TwoUsersRatingAtOnceSettleOnTheRightAverage)
{
    const std::string id = novaMissao();
    std::thread a([&] { world->as(world->tJog1)->ok("AvaliarMissao", {id, "5"}); });
    std::thread b([&] { world->as(world->tJog2)->ok("AvaliarMissao", {id, "2"}); });
    a.join();
    b.join();
    EXPECT_EQ(q("SELECT NOTA FROM comum.sidequest WHERE ID = " + id), "6.50");
    EXPECT_EQ(q("SELECT COUNT(*) FROM comum.avalia WHERE ID_SD = " + id), "2");
}

TEST_F(MissoesTest, EveryRefusalChangesNothing)
{
    const std::string id = novaMissao();
    world->as(world->tJog1)->ok("AvaliarMissao", {id, "4"});
    const std::string antes = tudo();
    auto outro = world->as(world->tJog2);
    // Bad stars, a quest that does not exist.
    for (const json &estrelas : {json("0"), json("6"), json("5 or 1=1"), json(""), json("-1")})
        EXPECT_EQ(outro->call("AvaliarMissao", {id, estrelas}).status, 400) << estrelas.dump();
    EXPECT_EQ(outro->call("AvaliarMissao", {"999999", "3"}).status, 404);
    EXPECT_EQ(outro->call("AvaliarMissao", {"1 or 1=1", "3"}).status, 400);
    // Another user's update or delete of the quest; anyone writing NOTA or a rating row.
    EXPECT_NE(outro->call("Gravar", {"comum", "sidequest", id, "TITULO", json::array({"Tomada"})}).status, 200);
    outro->call("Exec", {"update comum.sidequest set TITULO = 'Tomada' where ID = " + id});
    outro->call("Exec", {"delete from comum.sidequest where ID = " + id});
    auto mestre = world->as(world->tMestre);
    EXPECT_NE(mestre->call("Exec", {"update comum.sidequest set NOTA = '5.00' where ID = " + id}).status, 200);
    EXPECT_NE(mestre->call("Exec", {"insert into comum.avalia (ID_SD, ID_USU, NOTA) values (" + id + ", " +
                                     s(world->mestre) + ", 5)"}).status,
              200);
    EXPECT_NE(outro->call("Exec", {"update comum.avalia set NOTA = 1 where ID_SD = " + id}).status, 200);
    // An insert in another user's name.
    EXPECT_NE(outro->call("Gravar", {"comum", "sidequest", "0", "ID_USU,TITULO",
                                     json::array({s(world->mestre), "Falsa"})}).status,
              200);
    EXPECT_EQ(tudo(), antes);
    // Who gave a rating is his own to read.
    const std::string lido = outro->ok("Select", {"ID_USU,NOTA", "avalia", "comum", "ID_SD = " + id, ""}).get<std::string>();
    EXPECT_EQ(lido.find("<ID_USU>" + s(world->jog1) + "<"), std::string::npos) << lido;
    EXPECT_NE(lido.find("<NOTA>4<"), std::string::npos) << lido;
    const std::string meu =
        world->as(world->tJog1)->ok("Select", {"ID_USU", "avalia", "comum", "ID_SD = " + id, ""}).get<std::string>();
    EXPECT_NE(meu.find("<ID_USU>" + s(world->jog1) + "<"), std::string::npos) << meu;
    // The creator changes his own quest.
    EXPECT_EQ(mestre->call("Exec", {"update comum.sidequest set TITULO = 'O Poço Seco' where ID = " + id}).status, 200);
    EXPECT_EQ(q("SELECT TITULO FROM comum.sidequest WHERE ID = " + id), "O Poço Seco");
}

// The library's "best first" order goes through the gate: the rated by NOTA (ten minus the
// average), the never rated after them.
TEST_F(MissoesTest, TheBestFirstOrderPutsTheUnratedLast)
{
    const std::string poco = novaMissao();
    world->as(world->tJog2)
        ->ok("Gravar", {"comum", "sidequest", "0", "ID_USU,TITULO", json::array({s(world->jog2), "A Arena"})});
    const std::string arena = q("SELECT MAX(ID) FROM comum.sidequest");
    world->as(world->tJog2)
        ->ok("Gravar", {"comum", "sidequest", "0", "ID_USU,TITULO", json::array({s(world->jog2), "Bosque"})});
    world->as(world->tJog1)->ok("AvaliarMissao", {poco, "5"});
    world->as(world->tJog1)->ok("AvaliarMissao", {arena, "2"});
    const std::string lido = world->as(world->tOutsider)
                                 ->ok("Select", {"TITULO", "sidequest", "comum",
                                                 "ID > 0 order by COALESCE(NOTA, '99'), TITULO", ""})
                                 .get<std::string>();
    const auto p = lido.find("O Poço"), a = lido.find("A Arena"), b = lido.find("Bosque");
    ASSERT_NE(p, std::string::npos) << lido;
    EXPECT_LT(p, a) << lido;
    EXPECT_LT(a, b) << lido;
}

// The campaign's quest statuses and notes are the master's: a player writes neither.
TEST_F(MissoesTest, APlayerWritesNeitherTheStatusesNorTheNotes)
{
    const std::string cmp = s(world->cmp);
    const std::string onde = " FROM campanha.campanha WHERE ID = " + cmp;
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Missoes]\n1=Favorita\n', "
                      "ANOTACOES = '<REGRAS>r</REGRAS><NOTAS>n</NOTAS>' WHERE ID = " + cmp);
    auto jogador = world->as(world->tJog1);
    EXPECT_EQ(jogador->call("AlterarDocumento", {"MESTRE", cmp, {"G", "Missoes", "1", "Falha"}}).status, 403);
    EXPECT_NE(jogador->call("Gravar", {"campanha", "campanha", cmp, "ANOTACOES",
                                       json::array({"<REGRAS></REGRAS><NOTAS>x</NOTAS>"})}).status,
              200);
    EXPECT_EQ(q("SELECT MESTRE" + onde), "[Missoes]\n1=Favorita\n");
    EXPECT_EQ(q("SELECT ANOTACOES" + onde), "<REGRAS>r</REGRAS><NOTAS>n</NOTAS>");
}
