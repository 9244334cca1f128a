// Closing the tabletop and reading the turn log on the real server: only the campaign's
// master closes the board, all or nothing; the players never read the master's parts of
// the turn log, whatever the statement's shape.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// An open board as stored in campanha.VTT. Closing has to turn Open to False and drop [Tokens],
// while the scene name and the fog section stay. The text has no apostrophe, so it can be placed
// in an SQL literal as it is.
const std::string kFecharVTTDoc = "[Geral]\r\nCena=Cena1\r\nOpen=True\r\nSeguranca=Marcador\r\n\r\n"
                                  "[Tokens]\r\nQTD=3\r\n\r\n[FogCena1]\r\nQTD=0\r\n\r\n";

// Both campaigns start with the same board, queue and tokens, so a statement that forgets to
// filter by campaign shows up as a change in the other one.
class FecharVTTTest : public WorldSuite<FecharVTTTest> {
public:
    static inline const std::string kSettings;

protected:
    // Clears the queue and the tokens completely, then refills them, so each test starts from the
    // same counts: three queued commands and two tokens per campaign.
    void SetUp() override
    {
        auto &sv = world->server;
        const std::string cmp = world->s(world->cmp), outro = world->s(world->otherCmp);
        sv.sql("DELETE FROM campanha.callback");
        sv.sql("DELETE FROM campanha.tokens");
        sv.sql("UPDATE campanha.campanha SET VTT = '" + kFecharVTTDoc + "' WHERE ID IN (" + cmp + ", " + outro + ")");
        // Two of the commands belong to the board and one is an ordinary message, so clearing the
        // whole queue can be told from clearing the board's part.
        for (const char *c : {"|VTT|POS|1|2|2|0|0|", "|VTT|LOG|", "|MSG|olá|"})
            for (const std::string &id : {cmp, outro})
                sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (" + id + ", 'PDJ', 0, '" +
                       c + "')");
        for (const char *k : {"PDJ_1", "Avulso_3"})
            for (const std::string &id : {cmp, outro})
                sv.sql("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI) VALUES (" + id + ", 'x', '" + k + "')");
    }
    // Joins the board document with the two row counts, so an untouched campaign ends in "|3|2".
    // Rows are only counted here; a test that cares which ones remain has to read them itself.
    static std::string estado(int64_t cmp)
    {
        auto &sv = world->server;
        const std::string id = std::to_string(cmp);
        return sv.scalar("SELECT VTT FROM campanha.campanha WHERE ID = " + id) + "|" +
               sv.scalar("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + id) + "|" +
               sv.scalar("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + id);
    }
};

}

TEST_F(FecharVTTTest, TheMasterClosesHisBoardAndNothingElse)
{
    // Must be read before the close, as it is the reference for the last check.
    const std::string outra = estado(world->otherCmp);
    world->as(world->tMestre)->ok("FecharVTT", {world->s(world->cmp)});
    auto &sv = world->server;
    const std::string cmp = world->s(world->cmp);
    const std::string vtt = sv.scalar("SELECT VTT FROM campanha.campanha WHERE ID = " + cmp);
    // The document is searched for its parts and not compared whole, so the server may lay it out
    // differently when it writes it back. Looking for both values of Open also catches a second
    // Open line added beside the old one.
    EXPECT_NE(vtt.find("Open=False"), std::string::npos) << vtt;
    EXPECT_EQ(vtt.find("Open=True"), std::string::npos) << vtt;
    EXPECT_EQ(vtt.find("[Tokens]"), std::string::npos) << vtt;
    EXPECT_NE(vtt.find("[FogCena1]"), std::string::npos) << vtt;
    EXPECT_NE(vtt.find("Cena=Cena1"), std::string::npos) << vtt;
    // Only the board's commands leave the queue; the other messages wait for their reader.
    EXPECT_EQ(sv.scalar("SELECT group_concat(COMANDO, '~') FROM campanha.callback WHERE ID_CMP = " + cmp), "|MSG|olá|");
    // Both tokens go, the one keyed PDJ_1 and the one keyed Avulso_3.
    EXPECT_EQ(sv.scalar("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + cmp), "0");
    EXPECT_EQ(estado(world->otherCmp), outra);
}

TEST_F(FecharVTTTest, RefusalsChangeNothing)
{
    const std::string antes = estado(world->cmp), outra = estado(world->otherCmp);
    // Tokens are held by address and read from the world when the case runs. "1 or 1=1" would
    // select every campaign if it reached the SQL as text, which is why the loop checks both
    // boards. 999999 is a well-formed number that finds nothing, hence 404 and not 400.
    struct {
        const char *caso;
        const std::string *token;
        std::string cmp;
        int status;
    } recusas[] = {
        {"a player", &world->tJog1, world->s(world->cmp), 403},
        {"the other player", &world->tJog2, world->s(world->cmp), 403},
        {"an outsider", &world->tOutsider, world->s(world->cmp), 403},
        {"a campaign id that is no number", &world->tMestre, "1 or 1=1", 400},
        {"no such campaign", &world->tMestre, "999999", 404},
    };
    for (const auto &r : recusas) {
        EXPECT_EQ(world->as(*r.token)->call("FecharVTT", {r.cmp}).status, r.status) << r.caso;
        EXPECT_EQ(estado(world->cmp), antes) << r.caso;
        EXPECT_EQ(estado(world->otherCmp), outra) << r.caso;
    }
    // With no parameter at all the answer must also be a plain 400, not a server failure.
    EXPECT_EQ(world->as(world->tMestre)->call("FecharVTT", json::array()).status, 400);
}

// Each log is read as a player, as the master and as an outsider. The master's reads are the
// control: they show that the text is really stored and that the conditions do match.
TEST_F(FecharVTTTest, PlayersNeverReadTheMastersPartsOfTheTurnLog)
{
    const std::string cmp = world->s(world->cmp);
    // The sample covers the hard spots: two closed master's parts, a part meant for the players,
    // "fim" right behind a closing tag on the same line, and a last part that is never closed.
    // Cutting whole lines would lose "fim"; cutting only closed pairs would show "segredo sem
    // fim".
    const std::string log = "comum 1\r\n<MST>segredo 1</MST>\r\ncomum 2\r\n<PDJ>dos jogadores</PDJ>\r\n"
                            "<MST>segredo 2</MST>fim\r\n<MST>segredo sem fim";
    world->server.sql("UPDATE campanha.campanha SET TURNOS = '" + log + "' WHERE ID = " + cmp);
    const auto select = [&](const std::string &token, const std::string &campos, const std::string &cond) {
        return world->as(token)->ok("Select", {campos, "campanha", "campanha", cond, ""}).get<std::string>();
    };
    for (const std::string *token : {&world->tJog1, &world->tJog2}) {
        // Four ways to ask for the column: alone, through *, inside a function with an alias, and
        // in a list. A filter that only knew the bare column name would let the others through.
        for (const std::string campos : {"TURNOS", "*", "LEFT(TURNOS, 10000) AS TURNOS", "NOME,TURNOS"}) {
            const std::string r = select(*token, campos, "ID = " + cmp);
            SCOPED_TRACE(campos);
            // "segredo" stands in all three master's parts, so one search covers them; the
            // searches below make sure that the common text was not cut along with them.
            EXPECT_EQ(r.find("segredo"), std::string::npos) << r;
            EXPECT_EQ(r.find("<MST>"), std::string::npos) << r;
            EXPECT_NE(r.find("comum 2"), std::string::npos) << r;
            EXPECT_NE(r.find("dos jogadores"), std::string::npos) << r;
            EXPECT_NE(r.find("fim"), std::string::npos) << r;
        }
        // Nor through a condition that names them.
        EXPECT_EQ(select(*token, "ID", "TURNOS LIKE '%<MST>%'"), "");
        // A returned ID would tell the player that the word is in the log even though no text was
        // read, so the answer must be empty.
        EXPECT_EQ(select(*token, "ID", "TURNOS LIKE '%segredo%'"), "");
    }
    // The master gets the parts with their tags, the unclosed one included.
    const std::string mestre = select(world->tMestre, "TURNOS", "ID = " + cmp);
    for (const char *parte : {"<MST>segredo 1</MST>", "<MST>segredo 2</MST>", "<MST>segredo sem fim"})
        EXPECT_NE(mestre.find(parte), std::string::npos) << parte;
    // The same condition finds the row for the master, so the empty answers above come from who is
    // asking and not from a pattern that matches nothing.
    EXPECT_NE(select(world->tMestre, "ID", "TURNOS LIKE '%<MST>%'"), "");
    // An outsider reads no log at all.
    EXPECT_EQ(select(world->tOutsider, "TURNOS", "ID = " + cmp).find("comum"), std::string::npos);
}

// A failure after the writes undoes them all: the board stays open with its tokens.
class FecharVTTFalhaTest : public WorldSuite<FecharVTTFalhaTest> {
public:
    // A suite of its own because the setting makes FecharVTT fail, while the tests above need it
    // to succeed.
    static inline const std::string kSettings = "test_fail_method = FecharVTT\n";
};

// This class has no SetUp, so the test lays out the open board, one queued board command and one
// token itself; each is something a completed close would change.
TEST_F(FecharVTTFalhaTest, TheClosingIsOneTransaction)
{
    auto &sv = world->server;
    const std::string cmp = world->s(world->cmp);
    sv.sql("UPDATE campanha.campanha SET VTT = '" + kFecharVTTDoc + "' WHERE ID = " + cmp);
    sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (" + cmp + ", 'PDJ', 0, '|VTT|LOG|')");
    sv.sql("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI) VALUES (" + cmp + ", 'x', 'PDJ_1')");
    // The counts take in the whole tables, without a campaign filter.
    const auto estado = [&] {
        return sv.scalar("SELECT VTT FROM campanha.campanha WHERE ID = " + cmp) +
               sv.scalar("SELECT COUNT(*) FROM campanha.callback") + sv.scalar("SELECT COUNT(*) FROM campanha.tokens");
    };
    const std::string antes = estado();
    const HttpReply r = world->as(world->tMestre)->call("FecharVTT", {cmp});
    // The status matters as much as the state: a 403 or 400 would also leave the data alone, but
    // would say nothing about undoing writes.
    EXPECT_EQ(r.status, 500) << r.body;
    EXPECT_EQ(estado(), antes);
}
