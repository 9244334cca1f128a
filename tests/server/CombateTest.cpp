// Throwing a combat away on the real server: exactly the rows the combat left behind go,
// in one transaction, and only the campaign's master may ask for it.
#include "methods/Registro.h"
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

// The suite checks the LimparCombate method and comandoDeCombate, the predicate that recognises
// combat commands by how their text starts. The predicate is tested on plain strings alone,
// without a world. CombateTest seeds two campaigns before each test, calls the method over HTTP on
// one of them and counts what remains in both. CombateFalhaTest makes the same call on a server
// set to fail in that method, and compares the state before and after.
TEST(ComandoDeCombate, TheHeadDecidesNotAMention)
{
    const struct {
        const char *texto;
        bool combate;
    } casos[] = {
        {"|7|TRN|4|", true},
        {"|Inv_3_7_4|TRN|2|", true},
        {"|END|TRN|<PER>7</PER>", true},
        {"|MST|INI|RSP|<D20>12</D20>", true},
        {"|7|INI|<TST>Iniciativa</TST>", true},
        {"|MST|ATQ|<ALV>Orc</ALV><AC>17</AC>", true},
        {"|PDJ_7|ATQ|<AC>17</AC>", true},
        {"|AÇA|<ID>3</ID><NM>Bênção</NM>", true},
        // Messages and other commands that only mention a head stay.
        {"|MSG|vai |TRN| agora|", false},
        {"|MSG|<TXT>|END|TRN|</TXT>", false},
        {"|ALL|NEW|", false},
        {"|VTT|POS|3|TRN|", false},
        {"|TRN|4|", false},
        {"|INI|", false},
        {"|RED|", false},
        {"", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(srv::comandoDeCombate(c.texto), c.combate) << c.texto;
}

namespace {

// The static q() reads world, so world is a static member rather than part of each test object.
// SetUp therefore puts the tables back to a known state before every test.
class CombateTest : public WorldSuite<CombateTest> {
public:
    static inline const std::string kSettings;

protected:
    // Campaign ids are kept as text because they are joined into SQL and passed as call arguments.
    std::string cmp, b;

    void SetUp() override
    {
        auto &sv = world->server;
        cmp = s(world->cmp);
        b = s(world->otherCmp);
        // The deletes cover whole tables, not one campaign, because tudo() counts without a
        // campaign filter.
        for (const char *t : {"ativos", "callback", "tokens"})
            sv.sql(std::string("DELETE FROM campanha.") + t);
        // Both campaigns start with the same turn and text, so a clearing that ignored the
        // campaign id would show up in the second one.
        sv.sql("UPDATE campanha.campanha SET TURNO = 'CRI_2', OUTROS = 'velho' WHERE ID IN (" + cmp + ", " + b + ")");
        // Effects: two of the master's creatures (ID_PER 0 and NULL), a player's, and the other
        // campaign's creature.
        sv.sql("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO) VALUES (" + cmp + ", 0, 'CRI_1'), (" + cmp +
               ", NULL, 'PDM_5_2'), (" + cmp + ", " + s(world->per1) + ", 'PDJ_" + s(world->per1) + "'), (" + b +
               ", 0, 'CRI_1')");
        // Five of these seven commands start with a combat head and two do not, so a purge must
        // leave 2. The literals are wrapped in std::string because a braced list in a range-for
        // needs a single element type, and the first element is already a std::string.
        for (const std::string &c : {"|" + s(world->per1) + "|TRN|4|", std::string("|END|TRN|<PER>7</PER>"),
                                     std::string("|MST|INI|RSP|<D20>12</D20>"), std::string("|MST|ATQ|<AC>17</AC>"),
                                     std::string("|AÇA|<ID>3</ID>"), std::string("|MSG|olá |TRN| fim|"),
                                     std::string("|VTT|LOG|")})
            sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (" + cmp + ", 'PDJ', " +
                   s(world->per1) + ", '" + c + "')");
        // This one also has a combat head, so only its campaign id protects it.
        sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (" + b + ", 'MST', 0, '|7|TRN|1|')");
        sv.sql("INSERT INTO campanha.tokens (ID_CMP, NOME) VALUES (" + cmp + ", 'Orc'), (" + cmp + ", 'Lobo'), (" + b +
               ", 'Cyr')");
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    // Everything the method could touch, in one text.
    std::string tudo() const
    {
        // The separators keep neighbouring counts apart: 1 and 12 would otherwise read the same as
        // 11 and 2. After SetUp the text is 4#8#3#CRI_2velho#CRI_2velho.
        return q("SELECT COUNT(*) FROM campanha.ativos") + "#" + q("SELECT COUNT(*) FROM campanha.callback") + "#" +
               q("SELECT COUNT(*) FROM campanha.tokens") + "#" +
               q("SELECT COALESCE(TURNO, '-') || OUTROS FROM campanha.campanha WHERE ID = " + cmp) + "#" +
               q("SELECT COALESCE(TURNO, '-') || OUTROS FROM campanha.campanha WHERE ID = " + b);
    }
};

}

TEST_F(CombateTest, TheMasterClearsOnlyWhatTheCombatLeftBehind)
{
    // With no third argument the call also purges the queue and the tokens.
    const HttpReply r =
        world->as(world->tMestre)->call("LimparCombate", {cmp, "Início: 01/02/2026 - Última: 14/12/2026"});
    ASSERT_EQ(r.status, 200) << r.body;

    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.ativos WHERE ID_CMP = " + cmp), "1");
    // Of three effects, those with ID_PER 0 and NULL go and the player's stays. COALESCE turns a
    // surviving NULL into 0, which would not match the player's id.
    EXPECT_EQ(q("SELECT COALESCE(ID_PER, 0) FROM campanha.ativos WHERE ID_CMP = " + cmp), s(world->per1));
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.ativos WHERE ID_CMP = " + b), "1");

    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + cmp), "2");
    // The count above gives how many survive; matching the exact text shows they are the right
    // two.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + cmp +
                " AND COMANDO IN ('|MSG|olá |TRN| fim|', '|VTT|LOG|')"),
              "2");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + b), "1");

    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + cmp), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + b), "1");
    // The turn becomes NULL, shown as a dash, since joining NULL to text would make the whole
    // result NULL. OUTROS takes the call's second argument.
    EXPECT_EQ(q("SELECT COALESCE(TURNO, '-') || '#' || OUTROS FROM campanha.campanha WHERE ID = " + cmp),
              "-#Início: 01/02/2026 - Última: 14/12/2026");
    EXPECT_EQ(q("SELECT TURNO || OUTROS FROM campanha.campanha WHERE ID = " + b), "CRI_2velho");
}

TEST_F(CombateTest, RefusalsChangeNothing)
{
    // Wrong callers get 403, malformed ids 400, and a well-formed id with no campaign 404. A valid
    // number followed by other text counts as malformed.
    const struct {
        const char *nome;
        const std::string *token;
        std::string id;
        int status;
    } casos[] = {
        {"jogador", &world->tJog1, cmp, 403},
        {"forasteiro", &world->tOutsider, cmp, 403},
        {"id invalido", &world->tMestre, cmp + " or 1=1", 400},
        {"inexistente", &world->tMestre, "999999", 404},
        {"id vazio", &world->tMestre, "", 400},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string antes = tudo();
        // The text x differs from the seeded velho, so a write to OUTROS would change the
        // snapshot.
        const HttpReply r = world->as(*c.token)->call("LimparCombate", {c.id, "x"});
        EXPECT_EQ(r.status, c.status) << r.body;
        EXPECT_EQ(tudo(), antes);
    }
    // Every argument it needs, and a purge flag that is 0 or 1.
    EXPECT_EQ(world->as(world->tMestre)->call("LimparCombate", {cmp}).status, 400);
    const std::string antes = tudo();
    // An empty flag is refused, unlike a flag left out, which purges.
    for (const char *p : {"2", "sim", ""})
        EXPECT_EQ(world->as(world->tMestre)->call("LimparCombate", {cmp, "x", p}).status, 400) << p;
    EXPECT_EQ(tudo(), antes);
}

// After a loot hand-out the players' queue and the board stay; the rest goes as before.
TEST_F(CombateTest, WithoutPurgeTheQueueAndTokensStay)
{
    // Taken before the call, since the queue must keep all its rows, combat commands included.
    const std::string fila = q("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + cmp);
    const HttpReply r = world->as(world->tMestre)->call("LimparCombate", {cmp, "Início: 01/02/2026 - Última: 14/12/2026", "0"});
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + cmp), fila);
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + cmp), "2");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.ativos WHERE ID_CMP = " + cmp), "1");
    EXPECT_EQ(q("SELECT COALESCE(TURNO, '-') || '#' || OUTROS FROM campanha.campanha WHERE ID = " + cmp),
              "-#Início: 01/02/2026 - Última: 14/12/2026");
    // "1" is the route that purges.
    ASSERT_EQ(world->as(world->tMestre)->call("LimparCombate", {cmp, "x", "1"}).status, 200);
    // The first call left 2 tokens and 7 queued commands, so 0 and 2 here can only come from the
    // second call.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + cmp), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + cmp), "2");
}

// A failure after the writes undoes them all.
class CombateFalhaTest : public WorldSuite<CombateFalhaTest> {
public:
    // This setting makes LimparCombate fail, which the test sees as status 500.
    static inline const std::string kSettings = "test_fail_method = LimparCombate\n";
};

TEST_F(CombateFalhaTest, TheClearingIsOneTransaction)
{
    auto &sv = world->server;
    const std::string cmp = std::to_string(world->cmp);
    // This fixture does not derive from CombateTest, so the test seeds its own data: one thing for
    // each table that a successful call would change.
    sv.sql("UPDATE campanha.campanha SET TURNO = 'CRI_2', OUTROS = 'velho' WHERE ID = " + cmp);
    sv.sql("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO) VALUES (" + cmp + ", 0, 'CRI_1')");
    sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (" + cmp + ", 'MST', 0, '|END|TRN|')");
    sv.sql("INSERT INTO campanha.tokens (ID_CMP, NOME) VALUES (" + cmp + ", 'Orc')");
    // A lambda, so the same queries run afresh before and after the call.
    const auto estado = [&] {
        return sv.scalar("SELECT COUNT(*) FROM campanha.ativos") + sv.scalar("SELECT COUNT(*) FROM campanha.callback") +
               sv.scalar("SELECT COUNT(*) FROM campanha.tokens") +
               sv.scalar("SELECT TURNO || OUTROS FROM campanha.campanha WHERE ID = " + cmp);
    };
    const std::string antes = estado();
    const HttpReply r = world->as(world->tMestre)->call("LimparCombate", {cmp, "novo"});
    EXPECT_EQ(r.status, 500) << r.body;
    // The status alone would not show a rollback; equal snapshots do.
    EXPECT_EQ(estado(), antes);
}
