// Select, Listar, GetID, GetNome, Gravar and Exec through the real server:
// record text as the clients read it, limits, writes and refused attempts.
#include "World.h"

#include <Auth.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace test;
using nlohmann::json;

namespace {

class QueryTest : public WorldSuite<QueryTest> {
public:
    static constexpr const char *kSettings = "";

protected:
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        auto &s = world->server;
        // comum.buckets: 30 rows of kind T30, 12 of T12, 10,000 of kind MIL.
        s.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)"
              " INSERT INTO comum.buckets (URL, TIPO) SELECT CASE WHEN i < 10 THEN 'b0' ELSE 'b' END || i, 'T30' FROM n");
        s.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)"
              " INSERT INTO comum.buckets (URL, TIPO) SELECT CASE WHEN i < 10 THEN 'c0' ELSE 'c' END || i, 'T12' FROM n");
        s.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)"
              " INSERT INTO comum.buckets (URL, TIPO) SELECT 'm' || i, 'MIL' FROM n");
    }
    std::unique_ptr<Session> master() { return world->as(world->tMestre); }
    std::string cmp() const { return world->s(world->cmp); }
};

// The URL values of a record text, in order.
std::vector<std::string> buckets(const std::string &text)
{
    std::vector<std::string> out;
    for (size_t p = 0; (p = text.find("<URL>", p)) != std::string::npos;) {
        const size_t e = text.find("</URL>", p);
        out.push_back(text.substr(p + 5, e - p - 5));
        p = e;
    }
    return out;
}

}

TEST_F(QueryTest, RecordTextOfNullsRealsAndDates)
{
    auto s = master();
    EXPECT_EQ(s->ok("Select", {"ID,ITEM", "itens", "campanha", "ID_CMP = 0" + cmp(), ""}), "");

    const auto id = world->server.insert("INSERT INTO campanha.itens (ID_CMP, ITEM, VALOR, QTDE, PERCENTUAL) VALUES ("
                                         + cmp() + ", 'Espada <longa>', 0.125, 2.0, 1.5)");
    world->server.sql("INSERT INTO campanha.convite (ID_CMP, SIT, DATA_AT) VALUES (" + cmp()
                      + ", 1, '2026-03-04 05:06:07')");
    const std::string text = s->ok("Select", {"ID,item,VALOR,QTDE,PERCENTUAL,NOTA", "itens", "campanha",
                                              "ID = 0" + world->s(id), ""});
    EXPECT_EQ(text, "<Reg_0001><ID>" + world->s(id) + "</ID><ITEM>Espada <longa></ITEM><VALOR>0,125</VALOR>"
                    "<QTDE>2</QTDE><PERCENTUAL>1,5</PERCENTUAL><NOTA></NOTA></Reg_0001>     \r");
    // Date-times as SQLite writes them and as clients write them both read day first.
    world->server.sql("INSERT INTO campanha.convite (ID_CMP, SIT, DATA_AT) VALUES (" + cmp()
                      + ", 2, '2026/12/31 23:59:58')");
    EXPECT_EQ(s->ok("Select", {"DATA_AT", "convite", "campanha", "ID_CMP = 0" + cmp() + " order by SIT", ""}),
              "<Reg_0001><DATA_AT>04/03/2026 05:06:07</DATA_AT></Reg_0001>     \r"
              "<Reg_0002><DATA_AT>31/12/2026 23:59:58</DATA_AT></Reg_0002>     \r");
}

TEST_F(QueryTest, TenThousandRows)
{
    const std::string text = master()->ok("Select", {"URL", "buckets", "comum", "TIPO = 'MIL' order by ID", ""});
    EXPECT_EQ(buckets(text).size(), 10000u);
    EXPECT_NE(text.find("<Reg_9999><URL>m9999</URL></Reg_9999>     \r<Reg_10000><URL>m10000</URL></Reg_10000>     \r"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("</Reg_10000>     \r"));
}

TEST_F(QueryTest, LimitsWithAndWithoutOffsets)
{
    auto s = master();
    auto pick = [&](const char *tipo, const char *limite) {
        return buckets(s->ok("Select", {"URL", "buckets", "comum", std::string("TIPO = '") + tipo + "' order by URL",
                                        limite}));
    };
    EXPECT_EQ(pick("T30", "1"), std::vector<std::string>{"b01"});
    for (const char *none : {"0", "", "abc"})
        EXPECT_EQ(pick("T30", none).size(), 30u) << none;
    const auto page = pick("T30", "5,20");
    ASSERT_EQ(page.size(), 20u);
    EXPECT_EQ(page.front(), "b06");
    EXPECT_EQ(page.back(), "b25");
    const std::string text = s->ok("Select", {"URL", "buckets", "comum", "TIPO = 'T30' order by URL", "5,20"});
    EXPECT_TRUE(text.starts_with("<Reg_0001><URL>b06</URL>"));
    // The offset applies even when the statement yields fewer rows than the count.
    const auto shortPage = pick("T12", "5,20");
    ASSERT_EQ(shortPage.size(), 7u);
    EXPECT_EQ(shortPage.front(), "c06");
    EXPECT_TRUE(pick("T12", "40,20").empty());   // past the end: no rows, not the first page again
    EXPECT_EQ(pick("T30", "0,12345").size(), 30u);   // count read from four characters: 1234
}

TEST_F(QueryTest, ListarGetIdGetNome)
{
    auto s = master();
    world->server.sql("INSERT INTO logins.parceiros (PARCEIRO, STATUS) VALUES ('Zeta', 1), ('', 1), ('Alfa', 2), (NULL, 1)");
    const std::string list = s->ok("Listar", {"logins", "parceiros", "PARCEIRO,STATUS", ""});
    auto entry = [&](const char *name) {
        return world->server.scalar(std::string("SELECT ID || '#' || PARCEIRO || '#' || STATUS || '|'"
                                                " FROM logins.parceiros WHERE PARCEIRO = '") + name + "'");
    };
    EXPECT_EQ(list, entry("Alfa") + entry("Zeta"));
    const std::string one = s->ok("Listar", {"logins", "parceiros", "PARCEIRO", "STATUS > 1"});
    EXPECT_TRUE(one.ends_with("#Alfa|")) << one;
    EXPECT_EQ(std::count(one.begin(), one.end(), '|'), 1);

    EXPECT_EQ(s->ok("GetID", {"campanha", "campanha", "NOME", "Campanha A"}), world->cmp);
    EXPECT_EQ(s->ok("GetID", {"campanha", "campanha", "NOME", "Nenhuma' or '1'='1"}), 0);
    EXPECT_EQ(s->ok("GetNome", {"campanha", "campanha", "NOME", cmp()}), "Campanha A");
    // The dialect the clients write: LEFT() and RAND() reach SQLite's registered functions.
    EXPECT_EQ(s->ok("Select", {"LEFT(NOME, 4) as INI", "campanha", "campanha", "ID = 0" + cmp() + " order by RAND()", ""}),
              "<Reg_0001><INI>Camp</INI></Reg_0001>     \r");
    EXPECT_EQ(s->ok("GetNome", {"campanha", "campanha", "NOME", ""}), "");
    EXPECT_EQ(s->ok("GetNome", {"campanha", "campanha", "NOME", "999999"}), "");
}

TEST_F(QueryTest, GravarInsertsUpdatesAndKeepsNulls)
{
    auto s = world->as(world->tJog1);
    const json id = s->ok("Gravar", {"campanha", "itens", "0", "ID_CMP,ID_PER,ITEM,NOTA",
                                     json::array({cmp(), world->s(world->per1), "Corda, 15 m, 'boa'", "Null"})});
    ASSERT_TRUE(id.is_number_integer());
    ASSERT_GT(id.get<int64_t>(), 0);
    const std::string sid = std::to_string(id.get<int64_t>());
    EXPECT_EQ(world->server.scalar("SELECT ITEM FROM campanha.itens WHERE ID = " + sid), "Corda, 15 m, 'boa'");
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.itens WHERE NOTA IS NULL AND ID = " + sid), "1");
    // The contract's comma list, and an update answering the same id.
    EXPECT_EQ(s->ok("Gravar", {"campanha", "itens", sid, "ITEM,VALOR", "Corda curta,2.5"}), id);
    EXPECT_EQ(world->server.scalar("SELECT ITEM || '/' || VALOR FROM campanha.itens WHERE ID = " + sid), "Corda curta/2.5");
    // A row of another campaign is not written, and the caller is told.
    const auto other = world->server.insert("INSERT INTO campanha.itens (ID_CMP, ITEM) VALUES ("
                                            + world->s(world->otherCmp) + ", 'Alheio')");
    const auto r = s->call("Gravar", {"campanha", "itens", world->s(other), "ITEM", json::array({"Roubado"})});
    EXPECT_NE(r.status, 200);
    EXPECT_EQ(world->server.scalar("SELECT ITEM FROM campanha.itens WHERE ID = " + world->s(other)), "Alheio");
}

TEST_F(QueryTest, GravarSeAusenteStoresOnceAndOnlyWhatTheCallerMayWrite)
{
    auto s = world->as(world->tJog1);
    const std::string cond = "ID_CMP = 0" + cmp() + " and ITEM = 'Tocha, acesa'";
    const json campos = "ID_CMP,ID_PER,ITEM";
    const json valores = json::array({cmp(), world->s(world->per1), "Tocha, acesa"});
    const json id = s->ok("GravarSeAusente", {"campanha", "itens", cond, campos, valores});
    ASSERT_TRUE(id.is_number_integer());
    EXPECT_GT(id.get<int64_t>(), 0);
    // Already there: nothing stored, 0 answered.
    EXPECT_EQ(s->ok("GravarSeAusente", {"campanha", "itens", cond, campos, valores}), 0);
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.itens WHERE ITEM = 'Tocha, acesa'"), "1");

    const std::string other = world->s(world->otherCmp);
    struct Case {
        const char *what;
        json params;
    };
    const Case cases[] = {
        {"a row of another campaign", {"campanha", "itens", "ITEM = 'Alheia'", "ID_CMP,ITEM", json::array({other, "Alheia"})}},
        {"the password column", {"logins", "usuario", "ID = 0", "SENHA", json::array({"x"})}},
        {"a second statement in the condition", {"campanha", "itens", "ID = 1; delete from campanha.itens", "ID_CMP,ITEM",
                                                 json::array({cmp(), "Alheia"})}},
        {"an unknown column in the condition", {"campanha", "itens", "NAOEXISTE = 1", "ID_CMP,ITEM",
                                                json::array({cmp(), "Alheia"})}},
        {"fewer values than columns", {"campanha", "itens", "ITEM = 'Alheia'", "ID_CMP,ITEM", json::array({cmp()})}},
    };
    for (const auto &c : cases) {
        const auto r = s->call("GravarSeAusente", c.params);
        EXPECT_NE(r.status, 200) << c.what << ": " << r.body;
        EXPECT_TRUE(r.json().contains("error")) << c.what << ": " << r.body;
    }
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.itens WHERE ITEM = 'Alheia'"), "0");
    // Without a session.
    HttpClient http(world->server.port());
    EXPECT_EQ(callMethod(http, "GravarSeAusente", {"campanha", "itens", cond, campos, valores}).status, 401);
}

TEST_F(QueryTest, ExecRunsOneWriteOfAMember)
{
    auto s = master();
    EXPECT_EQ(s->ok("Exec", {"update campanha.campanha Set RESUMO = 'Nova, com vírgula' where ID = 0" + cmp()}), true);
    EXPECT_EQ(world->server.scalar("SELECT RESUMO FROM campanha.campanha WHERE ID = " + cmp()), "Nova, com vírgula");
}

TEST_F(QueryTest, RefusedAttemptsChangeNothing)
{
    auto s = world->as(world->tJog1);
    const std::string other = world->s(world->otherCmp);
    struct Case {
        const char *what;
        const char *method;
        json params;
    };
    const Case cases[] = {
        {"a second statement", "Exec", {"update campanha.campanha set NOME = 'x' where ID = 0" + cmp()
                                        + "; delete from logins.usuario"}},
        {"a second statement in a condition", "Select", {"ID", "campanha", "campanha", "ID = 1; drop table campanha.campanha", ""}},
        {"DDL", "Exec", {"drop table campanha.campanha"}},
        {"DDL create", "Exec", {"create table campanha.x (a)"}},
        {"ATTACH", "Exec", {"attach database '/tmp/x.db' as x"}},
        {"PRAGMA", "Exec", {"pragma logins.user_version = 0"}},
        {"PRAGMA table function", "Select", {"*", "pragma_table_info('usuario')", "logins", "", ""}},
        {"an unknown table", "Select", {"ID", "naoexiste", "campanha", "", ""}},
        {"an unknown column", "Select", {"NAOEXISTE", "campanha", "campanha", "", ""}},
        {"an unknown column in a condition", "Select", {"ID", "campanha", "campanha", "NAOEXISTE = 1", ""}},
        {"the password column", "Select", {"ID,SENHA", "usuario", "logins", "", ""}},
        {"the password column by look-up", "GetNome", {"logins", "usuario", "SENHA", world->s(world->jog1)}},
        {"the password column in a condition", "GetID", {"logins", "usuario", "SENHA", "x"}},
        {"the password column written", "Gravar", {"logins", "usuario", world->s(world->jog1), "SENHA", json::array({"x"})}},
        {"the session table", "Select", {"TOKEN", "sessao", "logins", "", ""}},
        {"a sub-select into logins", "Select", {"ID", "campanha", "campanha",
                                                "ID_USU in (select ID from logins.usuario where SENHA like '$%')", ""}},
        {"another account's row", "Gravar", {"logins", "usuario", world->s(world->jog2), "USUARIO", json::array({"x"})}},
        {"a comment trick", "Exec", {"update campanha.campanha set NOME = 'x' where ID = 0" + other + " --"}},
        {"an unknown schema", "Select", {"ID", "campanha", "main", "", ""}},
    };
    world->server.sql("INSERT INTO campanha.callback (ID_CMP, DEST, COMANDO) VALUES (" + other + ", 'MST', '|X|')");
    for (const auto &c : cases) {
        const auto r = s->call(c.method, c.params);
        EXPECT_NE(r.status, 200) << c.what << ": " << r.body;
        EXPECT_TRUE(r.json().contains("error")) << c.what << ": " << r.body;
    }
    // Writes to another campaign's rows run filtered by the row policy: they
    // reach no row (an Exec that matches nothing is not an error).
    s->call("Exec", {"update campanha.campanha set NOME = 'tomada' where ID = 0" + other});
    s->call("Exec", {"delete from campanha.callback where ID_CMP = 0" + other});
    EXPECT_EQ(world->server.scalar("SELECT NOME FROM campanha.campanha WHERE ID = " + other), "Campanha B");
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + other), "1");
    EXPECT_EQ(world->server.scalar("SELECT USUARIO FROM logins.usuario WHERE ID = " + world->s(world->jog2)),
              srv::Auth::scramble("Jogador Dois"));
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM logins.usuario"), "4");
    EXPECT_NE(world->server.storage()->schemaVersion(), 0);
}

TEST_F(QueryTest, DatabaseFailureAnswersWithoutTheEnginesText)
{
    // A row id already taken: the engine refuses the insert and names the table and key.
    const auto taken = world->server.insert("INSERT INTO campanha.itens (ID_CMP, ITEM) VALUES (" + cmp() + ", 'ocupado')");
    const auto r = master()->call("Gravar", {"campanha", "itens", "0", "ID,ID_CMP,ITEM",
                                             json::array({world->s(taken), cmp(), "x"})});
    EXPECT_EQ(r.status, 400) << r.body;
    EXPECT_EQ(r.json().value("error", ""), "Não foi possível executar o comando.");
    EXPECT_EQ(world->server.scalar("SELECT ITEM FROM campanha.itens WHERE ID = " + world->s(taken)), "ocupado");
}
