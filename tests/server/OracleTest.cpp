// A run-time error must not tell a caller what hidden rows hold: his
// expressions are evaluated only on rows he may see, and any failure answers
// the same refusal. Each probe errs when its condition is true on a row it
// reaches, so a difference between the true and the false answer is a leak.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

class OracleTest : public WorldSuite<OracleTest> {
public:
    static constexpr const char *kSettings = "";

protected:
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        auto &s = world->server;
        const std::string m = world->s(world->mestre), j = world->s(world->jog1);
        // A private message from the master to player one, a report of player
        // one, and a command queued for campaign A's master.
        message = s.insert("INSERT INTO logins.mensagem (ID_USU, ID_MST, MENSAGEM, LIDA) VALUES (" + j + ", " + m +
                           ", 'segredo do mestre', 0)");
        report = s.insert("INSERT INTO logins.report (ID_USU, RESUMO, RELATO) VALUES (" + j + ", 'falha', 'senha no relato')");
        s.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO, ID_REM) VALUES (" + world->s(world->cmp) +
              ", 'MST', 0, '|ROLAGEM|oculta', " + j + ")");
    }

    // The answer as a caller sees it.
    static std::string answer(Session &s, const std::string &method, const json &params)
    {
        const HttpReply r = s.call(method, params);
        return std::to_string(r.status) + " " + r.body;
    }

    static inline int64_t message = 0, report = 0;
};

// {COND} is replaced by a condition on the hidden row: true, then false.
struct Probe {
    const char *method;
    std::vector<std::string> params;
};

std::string Fill(std::string text, const std::string &cond)
{
    for (size_t at; (at = text.find("{COND}")) != std::string::npos;)
        text.replace(at, 6, cond);
    return text;
}

json ParamsOraculo(const Probe &p, const std::string &cond)
{
    json a = json::array();
    for (const auto &x : p.params)
        a.push_back(Fill(x, cond));
    return a;
}

// An integer overflow, and an ESCAPE of two characters, when the condition holds.
const char *const kOverflow = "abs((-9223372036854775807 - 1) * ({COND}))";
const char *const kEscape = "'x' like 'y' escape substr('ab', 1, 1 + ({COND}))";

std::vector<Probe> MessageProbes(const std::string &id)
{
    std::vector<Probe> out;
    for (const char *e : {kOverflow, kEscape}) {
        const std::string x = e;
        out.push_back({"Select", {x + " N", "mensagem", "logins", "", ""}});
        out.push_back({"Select", {"ID", "mensagem", "logins", x + " = 0", ""}});
        out.push_back({"Select", {"count(*) N", "mensagem", "logins", "ID > 0 group by " + x, ""}});
        out.push_back({"Select", {"count(*) N", "mensagem", "logins", "ID > 0 group by ID having max(" + x + ") = 0", ""}});
        out.push_back({"Select", {"ID", "mensagem", "logins", "ID > 0 order by " + x, ""}});
        if (x.find(',') == std::string::npos)   // Listar's field ends at the first comma
            out.push_back({"Listar", {"logins", "mensagem", x, ""}});
        out.push_back({"Listar", {"logins", "mensagem", "MENSAGEM", x + " = 0"}});
        out.push_back({"Exec", {"update logins.mensagem set LIDA = 1 where " + x + " = 1"}});
        out.push_back({"Exec", {"update logins.mensagem set MENSAGEM = " + x + " where ID = " + id}});
        out.push_back({"Exec", {"delete from logins.mensagem where ID = " + id + " and " + x + " = 1"}});
    }
    return out;
}

}

TEST_F(OracleTest, ProbesOnHiddenRowsAnswerTheSameForTrueAndFalse)
{
    const std::string m = world->s(message), r = world->s(report);
    std::vector<Probe> probes = MessageProbes(m);
    for (const char *e : {kOverflow, kEscape}) {
        const std::string x = e;
        // Another user's report; another campaign's queued command.
        probes.push_back({"Exec", {"update logins.report set RESUMO = 'x' where ID = " + r + " and " +
                                   Fill(x, "RELATO like 'senha%'") + " = 1"}});
        probes.push_back({"Exec", {"delete from campanha.callback where " + Fill(x, "COMANDO like '|ROLAGEM|o%'") +
                                   " = 1 and ID_CMP = " + world->s(world->cmp)}});
    }
    // Lookups by a hidden value: no row, whatever the value.
    probes.push_back({"GetID", {"logins", "mensagem", "MENSAGEM", "{COND}"}});
    probes.push_back({"GetNome", {"logins", "mensagem", "MENSAGEM", m}});

    auto outsider = world->as(world->tOutsider);
    for (const Probe &p : probes) {
        const json yes = ParamsOraculo(p, "MENSAGEM like 'segredo%'"), no = ParamsOraculo(p, "MENSAGEM like 'zzz%'");
        EXPECT_EQ(answer(*outsider, p.method, yes), answer(*outsider, p.method, no)) << p.method << " " << yes.dump();
    }
    EXPECT_EQ(world->server.scalar("SELECT MENSAGEM || LIDA FROM logins.mensagem WHERE ID = " + m), "segredo do mestre0");
    EXPECT_EQ(world->server.scalar("SELECT RESUMO FROM logins.report WHERE ID = " + r), "falha");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "1");
}

TEST_F(OracleTest, OnAVisibleRowTheProbeFailsWithTheGenericRefusal)
{
    // The addressee sees the message: the same probes do err for him, which
    // shows they would leak if they reached hidden rows.
    auto player = world->as(world->tJog1);
    for (const Probe &p : MessageProbes(world->s(message))) {
        const json yes = ParamsOraculo(p, "MENSAGEM like 'segredo%'"), no = ParamsOraculo(p, "MENSAGEM like 'zzz%'");
        EXPECT_EQ(answer(*player, p.method, yes), R"(400 {"error":"Não foi possível executar o comando."})")
            << yes.dump();
        // A false probe answers on SQLite; on PostgreSQL the Listar and Exec
        // forms still fail whatever the row holds, which tells nothing either.
        const std::string status = answer(*player, p.method, no).substr(0, 3);
        if (onPostgres())
            EXPECT_TRUE(status == "200" || status == "400") << no.dump();
        else
            EXPECT_EQ(status, "200") << no.dump();
    }
    EXPECT_EQ(world->server.scalar("SELECT MENSAGEM FROM logins.mensagem WHERE ID = " + world->s(message)),
              "segredo do mestre");
}
