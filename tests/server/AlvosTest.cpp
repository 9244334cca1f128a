// The combat target list on the real server: the master replaces a campaign's list whole,
// a player keeps only his own character's row and combat-document keys current, and
// nothing else writes or reads it.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Two pieces of state are watched together: the rows of campanha.alvos and the INICIATIVAS
// document of the shared campaign. Refusal tests snapshot both, since the methods under test write
// one or the other.
class AlvosTest : public WorldSuite<AlvosTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        world->server.sql("DELETE FROM campanha.alvos");
        // Every test starts from a document with one section and one key, so a later test can tell
        // whether Turno=3 outlived a write.
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '[Iniciativas]\r\nTurno=3\r\n' WHERE ID = " + cmp());
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string cmp() { return s(world->cmp); }
    // One row of GravarAlvos: ID_PER, TIPO, NOME and the defences, the rest fixed.
    static json linha(const std::string &per, const std::string &tipo, const std::string &nome,
                      const std::string &rd = "")
    {
        // A row is fourteen values in a fixed order. The eighth, "17 T:+12 S:+15", is read back as
        // CA and the thirteenth as RD. Rows without a character pass "0" as per.
        return json::array({per, tipo, nome, "2", "15", "A", "LB", "17 T:+12 S:+15", "0", "3", "4", "5", rd, ""});
    }
    // GravarAlvos takes one flat array and not an array of rows, so the rows are run together:
    // three of them give 42 values. A single row from linha is already flat and can be passed as
    // it is.
    static json junta(std::initializer_list<json> linhas)
    {
        json out = json::array();
        for (const json &l : linhas)
            for (const json &v : l)
                out.push_back(v);
        return out;
    }
    // Every row and the combat document, to tell that nothing changed.
    static std::string tudo()
    {
        // Each nullable column is wrapped in ifnull because one NULL would blank the whole row and
        // drop it from the list. The ID is part of the text, so rows deleted and written again
        // under new ids also count as a change.
        return world->server.scalar(
                   "SELECT group_concat(r, ';') FROM (SELECT ID, ID || '|' || ID_CMP || '|' || ifnull(ID_PER, '') || '|' ||"
                   " ifnull(TIPO, '') || '|' || ifnull(NOME, '') || '|' || ifnull(CA, '') || '|' || ifnull(RM, '') || '|' ||"
                   " ifnull(VON, '') || '|' || ifnull(REF, '') || '|' || ifnull(FRT, '') || '|' || ifnull(RD, '') AS r"
                   " FROM campanha.alvos ORDER BY ID) t") +
               "#" + world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + cmp());
    }
    // Row ids are known only after the list is saved, so they are looked up by name. The name must
    // exist, since std::stoll throws on text without a number, must be unique in the table and
    // must hold no quote, as it is pasted into the query.
    static int64_t idDe(const std::string &nome)
    {
        return std::stoll(world->server.scalar("SELECT ID FROM campanha.alvos WHERE NOME = '" + nome + "'"));
    }
    // Each call opens a new session, so a test that wants to keep one stores the pointer.
    static std::unique_ptr<Session> mestre() { return world->as(world->tMestre); }
    static std::unique_ptr<Session> jog1() { return world->as(world->tJog1); }
};

}

TEST_F(AlvosTest, TheMasterReplacesTheWholeListAndValuesTravelWhole)
{
    auto m = mestre();
    // The reply counts rows and not values: 42 values come back as 3.
    EXPECT_EQ(m->ok("GravarAlvos", {cmp(), junta({linha(s(world->per1), "PDJ", "Aria"), linha("0", "CRI", "Orc 1"),
                                                 linha("0", "CRI", "Orc 2")})}),
              3);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.alvos WHERE ID_CMP = " + cmp()), "3");

    // The next list replaces the old one; commas and quotes stay inside their value.
    EXPECT_EQ(m->ok("GravarAlvos", {cmp(), junta({linha("0", "PDM", "Grum, o 'Velho'", "5/mágica, 10/prata")})}), 1);
    // Reading by campaign alone is enough, as the list now holds a single row. The comma in RD did
    // not push later values along, and a character id of 0 is kept as 0.
    EXPECT_EQ(world->server.scalar("SELECT NOME || '#' || RD || '#' || CA || '#' || ID_PER FROM campanha.alvos"
                                   " WHERE ID_CMP = " + cmp()),
              "Grum, o 'Velho'#5/mágica, 10/prata#17 T:+12 S:+15#0");

    // A title row only: the list empties.
    EXPECT_EQ(m->ok("GravarAlvos", {cmp(), json::array()}), 0);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.alvos"), "0");
}

TEST_F(AlvosTest, BadListsAreRefusedWhole)
{
    auto m = mestre();
    // A list must already be there: replacing removes the old rows, so a refusal that came too
    // late would show as a missing Aria.
    m->ok("GravarAlvos", {cmp(), linha(s(world->per1), "PDJ", "Aria")});
    const std::string antes = tudo();
    // Each case spoils one thing: the number of values, where 2 is no multiple of 14, the
    // character id, or the campaign id.
    const struct {
        const char *caso;
        json params;
    } casos[] = {
        {"a value short", json::array({cmp(), json::array({"0", "CRI"})})},
        {"a character id that is no number", json::array({cmp(), linha("x", "PDJ", "Aria")})},
        {"no campaign", json::array({"0", linha("0", "CRI", "Orc")})},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(m->call("GravarAlvos", c.params).status, 400) << c.caso;
        EXPECT_EQ(tudo(), antes) << c.caso;
    }
    // A well-formed id that matches no campaign gives 404, apart from the 400 for malformed input.
    EXPECT_EQ(m->call("GravarAlvos", {s(world->otherCmp + 1000), linha("0", "CRI", "Orc")}).status, 404);
}

TEST_F(AlvosTest, APlayerUpdatesOnlyHisOwnCharactersRow)
{
    // The last row is an ally that carries player one's character id, so the id alone does not
    // tell his own row from it.
    mestre()->ok("GravarAlvos", {cmp(), junta({linha(s(world->per1), "PDJ", "Aria"), linha(s(world->per2), "PDJ", "Bran"),
                                               linha("0", "CRI", "Orc"), linha(s(world->per1), "ALI", "Lobo")})});
    // After the row id come CA, RM, VON, REF, FRT and RD. RM is sent as a number and the others as
    // text, and both forms are stored alike.
    EXPECT_EQ(jog1()->ok("AtualizarAlvo", {s(idDe("Aria")), "18 T:+12 S:+16", 2, "4", "5", "6", "3/mágica, 1/-"}), true);
    EXPECT_EQ(world->server.scalar("SELECT CA || '#' || RM || '#' || VON || '#' || REF || '#' || FRT || '#' || RD"
                                   " FROM campanha.alvos WHERE NOME = 'Aria'"),
              "18 T:+12 S:+16#2#4#5#6#3/mágica, 1/-");
    // The master keeps any row of his campaign current.
    EXPECT_EQ(mestre()->ok("AtualizarAlvo", {s(idDe("Orc")), "13", "0", "1", "1", "3", ""}), true);
    EXPECT_EQ(world->server.scalar("SELECT CA FROM campanha.alvos WHERE NOME = 'Orc'"), "13");
}

TEST_F(AlvosTest, RefusalsChangeNothing)
{
    // One row of each kind, so that every refusal below aims at a row that exists.
    mestre()->ok("GravarAlvos", {cmp(), junta({linha(s(world->per1), "PDJ", "Aria"), linha(s(world->per2), "PDJ", "Bran"),
                                               linha("0", "CRI", "Orc"), linha(s(world->per1), "ALI", "Lobo")})});
    const std::string bran = s(idDe("Bran")), orc = s(idDe("Orc")), lobo = s(idDe("Lobo"));
    const std::string p1 = s(world->per1), p2 = s(world->per2);
    // A change to the document is four values: operation, section, key and value.
    auto ini = [](const char *op, const char *secao, const std::string &chave) {
        return json::array({op, secao, chave, "x"});
    };
    // Acceptable values for the six columns after the row id, so a refusal comes from who asks for
    // which row and not from the data.
    const json atualiza = {"1", "0", "0", "0", "0", ""};
    // Takes its first argument by value, so the shared arrays stay as they are. It puts a row id
    // before the six values, or joins two document changes into one request.
    auto com = [](json inicio, const json &resto) {
        for (const json &v : resto)
            inicio.push_back(v);
        return inicio;
    };
    // The mixed request, his own key beside a foreign one, must fail as a whole: if his half were
    // written, the document part of the snapshot would differ. The generic cases refuse even the
    // master, whose list may only change through its own methods.
    const struct {
        const char *caso;
        std::string token;
        const char *metodo;
        json params;
    } casos[] = {
        {"a player rebuilding the list", world->tJog1, "GravarAlvos", {cmp(), linha(p1, "PDJ", "Aria")}},
        {"an outsider rebuilding the list", world->tOutsider, "GravarAlvos", {cmp(), json::array()}},
        {"another player's row", world->tJog1, "AtualizarAlvo", com({bran}, atualiza)},
        {"a creature's row", world->tJog1, "AtualizarAlvo", com({orc}, atualiza)},
        {"an ally row naming his character", world->tJog1, "AtualizarAlvo", com({lobo}, atualiza)},
        {"an outsider on any row", world->tOutsider, "AtualizarAlvo", com({orc}, atualiza)},
        {"another character's summary", world->tJog1, "AlterarDocumento",
         {"INICIATIVAS", cmp(), ini("G", "PDJ", "PDJ_" + p2)}},
        {"another character's token", world->tJog1, "AlterarDocumento", {"INICIATIVAS", cmp(), ini("G", "Token", p2)}},
        {"the turn", world->tJog1, "AlterarDocumento", {"INICIATIVAS", cmp(), ini("G", "Iniciativas", "Turno")}},
        {"his own key under another section", world->tJog1, "AlterarDocumento",
         {"INICIATIVAS", cmp(), ini("G", "Criaturas", "PDJ_" + p1)}},
        {"his own key beside a foreign one", world->tJog1, "AlterarDocumento",
         {"INICIATIVAS", cmp(), com(ini("G", "PDJ", "PDJ_" + p1), ini("D", "PDJ", "PDJ_" + p2))}},
        {"erasing the summaries", world->tJog1, "AlterarDocumento", {"INICIATIVAS", cmp(), ini("E", "PDJ", "")}},
        {"an outsider's own-looking key", world->tOutsider, "AlterarDocumento",
         {"INICIATIVAS", cmp(), ini("G", "PDJ", "PDJ_" + s(world->perOther))}},
        {"a generic insert", world->tMestre, "Gravar",
         {"campanha", "alvos", "0", "ID_CMP,NOME", json::array({cmp(), "Intruso"})}},
        {"a generic update", world->tMestre, "Gravar", {"campanha", "alvos", orc, "CA", json::array({"1"})}},
        {"a generic delete", world->tMestre, "Exec", {"DELETE FROM campanha.alvos WHERE ID_CMP = " + cmp()}},
        {"a player's generic update", world->tJog1, "Exec", {"UPDATE campanha.alvos SET CA = '1' WHERE ID_PER = " + p1}},
    };
    // The snapshot is taken anew for each case, so one that does change something is not blamed on
    // those after it. The exact status is left open: anything but 200 passes.
    for (const auto &c : casos) {
        const std::string antes = tudo();
        const HttpReply r = world->as(c.token)->call(c.metodo, c.params);
        EXPECT_NE(r.status, 200) << c.caso << ": " << r.body;
        EXPECT_EQ(tudo(), antes) << c.caso;
    }
}

TEST_F(AlvosTest, APlayerWritesHisOwnSummaryAndToken)
{
    const std::string p1 = s(world->per1);
    // Two changes travel in one request, both on player one's own keys: PDJ_ and the id in the
    // first section, the bare id in the second.
    jog1()->ok("AlterarDocumento", {"INICIATIVAS", cmp(), json::array({"G", "PDJ", "PDJ_" + p1, "<MM>1,</MM>", "G",
                                                                       "token", p1, "aria.png"})});
    const std::string doc = world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + cmp());
    EXPECT_NE(doc.find("PDJ_" + p1 + "=<MM>1,</MM>"), std::string::npos) << doc;
    EXPECT_NE(doc.find(p1 + "=aria.png"), std::string::npos) << doc;
    // The request changes keys inside the document without replacing it, so the turn set by SetUp
    // is still there.
    EXPECT_NE(doc.find("Turno=3"), std::string::npos) << doc;
}

TEST_F(AlvosTest, OnlyTheCampaignsMembersReadItsList)
{
    mestre()->ok("GravarAlvos", {cmp(), linha(s(world->per1), "PDJ", "Aria")});
    auto le = [&](const std::string &token) {
        return world->as(token)->ok("Select", {"NOME", "alvos", "campanha", "ID_CMP = " + cmp(), ""}).get<std::string>();
    };
    // Player two has no part in Aria's row; being in the campaign is enough to read it.
    EXPECT_NE(le(world->tJog2).find("<NOME>Aria</NOME>"), std::string::npos);
    EXPECT_NE(le(world->tMestre).find("<NOME>Aria</NOME>"), std::string::npos);
    // The outsider's call succeeds too, so he is told nothing by an error: his reply just holds no
    // rows.
    EXPECT_EQ(le(world->tOutsider).find("Reg_"), std::string::npos);
}
