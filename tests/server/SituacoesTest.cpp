// The events of the day on the real server: every signed-in user counts and draws them
// through the query grammar as the weather generator asks, and no client writes them.
// The weather days live in the master's document, which only the master changes.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Sends calls as the master, players and an outsider to check who may read the day's events and
// who may change them or the weather days. Reads go through select() in the user's own session,
// while tabela() and the MESTRE text come straight from the server's database. A write that must
// fail is judged by its status and by that stored text staying the same.
class SituacoesTest : public WorldSuite<SituacoesTest> {
public:
    static inline const std::string kSettings;

protected:
    static std::string tabela()
    {
        // Row count, highest ID and first SITUACAO in sort order go into one string, so one
        // comparison covers them; an inserted or deleted row moves the count.
        return world->server.scalar("SELECT count(*) || '|' || max(ID) || '|' || min(SITUACAO) FROM comum.situacoes");
    }
    static std::string select(const std::string &token, const std::string &campos, const std::string &condicao)
    {
        return world->as(token)->ok("Select", {campos, "situacoes", "comum", condicao, ""}).get<std::string>();
    }
};

}

TEST_F(SituacoesTest, CountAndRandomDrawByPlace)
{
    const struct {
        const char *local;
        const char *qtd;
    } casos[] = {{"Estrada", "10"}, {"Barco", "10"}, {"Cidade", "10"}};
    for (const std::string &t : {world->tMestre, world->tJog1, world->tOutsider}) {
        for (const auto &c : casos) {
            // The trailing space keeps this text apart from the "order by" appended for the draw.
            // The total of 10 takes in rows of the place and of Qualquer together.
            const std::string cond = std::string("LOCAL = '") + c.local + "' or LOCAL = 'Qualquer' ";
            EXPECT_EQ(select(t, "Count(ID) QTD", cond), std::string("<Reg_0001><QTD>") + c.qtd + "</QTD></Reg_0001>     \r");
            // The draw travels inside the condition and gives one row of the place or of any place.
            for (int i = 0; i < 5; ++i) {
                // Drawn five times, since a single random row could fit the place by luck. Limit 1
                // must hold each time, so a second record fails the test.
                const std::string r = select(t, "SITUACAO, LOCAL", cond + "order by Rand() Limit 1");
                EXPECT_NE(r.find("<Reg_0001>"), std::string::npos) << r;
                EXPECT_EQ(r.find("<Reg_0002>"), std::string::npos) << r;
                EXPECT_TRUE(r.find(std::string("<LOCAL>") + c.local + "<") != std::string::npos ||
                            r.find("<LOCAL>Qualquer<") != std::string::npos)
                    << r;
            }
        }
    }
}

TEST_F(SituacoesTest, NoClientWritesThem)
{
    // Support staff neither: rows come with migrations.
    world->server.sql("UPDATE logins.usuario SET ACESSO = 5 WHERE ID = " + world->s(world->outsider));
    const std::string antes = tabela();
    for (const std::string &t : {world->tMestre, world->tJog1, world->tOutsider}) {
        for (const std::string &sql : {std::string("insert into comum.situacoes (LOCAL, SITUACAO) values ('Cidade', 'x')"),
                                       std::string("insert into comum.situacoes (ID, LOCAL, SITUACAO) values (99, 'Barco', 'x')"),
                                       std::string("update comum.situacoes set SITUACAO = 'Tomada' where ID = 1"),
                                       std::string("update comum.situacoes set LOCAL = 'Barco'"),
                                       std::string("delete from comum.situacoes where ID = 1"),
                                       std::string("delete from comum.situacoes")}) {
            const int st = world->as(t)->call("Exec", {sql}).status;
            EXPECT_TRUE(st == 400 || st == 403) << sql << ": " << st;
            EXPECT_EQ(tabela(), antes) << sql;
        }
        // Id 0 asks Gravar for a new row and id 1 for a change to row 1; both ways in must be
        // closed.
        for (const char *id : {"0", "1"}) {
            const int st = world->as(t)->call("Gravar", {"comum", "situacoes", id, "SITUACAO", json::array({"Tomada"})}).status;
            EXPECT_TRUE(st == 400 || st == 403) << id << ": " << st;
        }
        EXPECT_TRUE(world->as(t)->call("Delete", {"comum", "situacoes", "1"}).status >= 400);
    }
    // The loop makes no comparison after its Gravar and Delete calls, so this one covers those of
    // the last user.
    EXPECT_EQ(tabela(), antes);
}

TEST_F(SituacoesTest, OnlyTheMasterWritesTheWeatherDays)
{
    const std::string cmp = world->s(world->cmp);
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Climas]\r\nUltimos=01/03/2024_1_0;\r\n\r\n' WHERE ID = " + cmp);
    // Reads the column afresh at each call, so the same name gives the text before and after an
    // edit.
    const auto mestre = [&] { return world->server.scalar("SELECT MESTRE FROM campanha.campanha WHERE ID = " + cmp); };
    const std::string antes = mestre();
    for (const std::string &t : {world->tJog1, world->tJog2, world->tOutsider}) {
        const HttpReply r = world->as(t)->call(
            "AlterarDocumento", {"MESTRE", cmp, {"G", "Climas", "02/03/2024_1_0", "<AMB>0</AMB>", "E", "Climas", "", ""}});
        EXPECT_EQ(r.status, 403) << r.body;
        EXPECT_EQ(mestre(), antes);
    }
    // The same G edit the others were refused: section Climas, key 02/03/2024_1_0 and a value.
    // Once accepted, it must stand in the document as key=value.
    const HttpReply r = world->as(world->tMestre)
                            ->call("AlterarDocumento", {"MESTRE", cmp, {"G", "Climas", "02/03/2024_1_0", "<AMB>0</AMB>"}});
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_NE(mestre().find("02/03/2024_1_0=<AMB>0</AMB>"), std::string::npos) << mestre();
}
