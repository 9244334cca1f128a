// A campaign row: who reads which column, who writes it, and the master's
// deletion and hand-over of the whole campaign.
#include "World.h"

#include "Campanhas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace test;
using nlohmann::json;

namespace {

// The first block is what other readers get and the second is the master's. The escaped closing
// tag inside NOTAS checks that the notes cannot end the rules block: a cut that decoded the entity
// and searched for the last closing REGRAS would carry nota-secreta out with the rules.
const std::string kAnotacoes = "<REGRAS>regra-da-casa</REGRAS><NOTAS>nota-secreta &lt;/REGRAS></NOTAS>";

// Each test builds its own instance, and with it its own World, so the writes of one test do not
// show up in another. The constructor writes through plain SQL, which skips the query methods
// whose rules are being tested.
struct Campanha {
    World w;
    // Declared after w because its initialiser reads w, and members are initialised in the order
    // of their declaration. It is kept as text since it is only ever pasted into SQL or passed as
    // a parameter.
    std::string a = w.s(w.cmp);
    Campanha()
    {
        // Every column gets its own distinct word, so a word found in a reply tells which column
        // leaked. CONFIGS, OUTROS and ANOTACOES must not stay NULL, as later comparisons
        // concatenate or print them.
        w.server.sql("UPDATE campanha.campanha SET ANOTACOES = '" + kAnotacoes + "', MESTRE = 'mestre-secreto',"
                     " LOG = 'log-da-mesa', INICIATIVAS = 'ordem', CONFIGS = 'conf', OUTROS = 'outros' WHERE ID = " + a);
        // Anyone may apply: the outsider reads the row.
        w.server.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, SIT, CAMPANHA) VALUES (" + a + ", NULL, 0, 'aberto')");
    }
    // Runs one Select as the holder of the token and returns the raw reply text. A reply holds one
    // Reg element per row, and a condition that matches nothing gives an empty string, which is
    // how the tests tell a hidden value from a hidden row.
    std::string select(const std::string &token, const std::string &campos, const std::string &cond)
    {
        return w.as(token)->ok("Select", {campos, "campanha", "campanha", cond, ""}).get<std::string>();
    }
    // Reads past the access rules, straight from the database. OUTROS is left out on purpose of
    // the comparison: the master's accepted save changes it, and the row must still compare equal
    // afterwards. A NULL in any of the three columns would turn the whole concatenation into NULL.
    std::string row() { return w.server.scalar("SELECT ID_USU || '|' || CONFIGS || '|' || ANOTACOES FROM campanha.campanha WHERE ID = " + a); }
};

bool has(const std::string &text, const std::string &word) { return text.find(word) != std::string::npos; }

}

TEST(CampanhaGate, TheNotesBlockAndTheMastersNotesStayWithTheMaster)
{
    Campanha c;
    const std::string id = "ID = " + c.a;
    // The player and the outsider both read this row, but by different routes: one belongs to the
    // campaign, the other only sees the open invitation. The masking has to hold for both.
    for (const std::string &token : {c.w.tJog1, c.w.tOutsider}) {
        // The probes reach the protected columns by name, through the star, in a filter, inside
        // functions and in a sort. A filter leaks without returning the column: if "ID" came back
        // for the LIKE on nota-secreta, the reader would know the word is there and could guess
        // the text piece by piece.
        for (const auto &[campos, cond] : std::vector<std::pair<std::string, std::string>>{
                 {"ANOTACOES", id},
                 {"*", id},
                 {"ID", id + " and ANOTACOES like '%nota-secreta%'"},
                 {"ID", id + " and MESTRE = 'mestre-secreto'"},
                 {"instr(ANOTACOES, 'nota') AS P, length(ANOTACOES) L", id},
                 {"ID", id + " order by ANOTACOES"}}) {
            const std::string r = c.select(token, campos, cond);
            EXPECT_FALSE(has(r, "nota-secreta")) << campos << " / " << cond << ": " << r;
            EXPECT_FALSE(has(r, "mestre-secreto")) << campos << " / " << cond << ": " << r;
            EXPECT_FALSE(has(r, "<P>1")) << r;
        }
        // The NOTAS element stays but is emptied, so a client still finds both blocks. The
        // trailing spaces and carriage return belong to the reply format and are compared exactly.
        EXPECT_EQ(c.select(token, "ANOTACOES", id),
                  "<Reg_0001><ANOTACOES><REGRAS>regra-da-casa</REGRAS><NOTAS></NOTAS></ANOTACOES></Reg_0001>     \r");
        // Stricter than the search for the word above: the condition has to be evaluated on the
        // masked text, so the row must not match at all. A row holding only its ID would pass the
        // earlier checks and still answer the question.
        EXPECT_EQ(c.select(token, "ID", id + " and ANOTACOES like '%nota-secreta%'"), "");
        // GetNome reads a single column by a path of its own, so the mask applied to Select has to
        // be shown here separately.
        EXPECT_EQ(c.w.as(token)->ok("GetNome", {"campanha", "campanha", "MESTRE", c.a}), "");
        // The name, summary, settings and the rest of the inbox's columns are for whoever reads the row.
        EXPECT_TRUE(has(c.select(token, "CONFIGS,OUTROS", id), "<CONFIGS>conf</CONFIGS><OUTROS>outros</OUTROS>"));
    }
    // The same columns come back whole for the master, the escaped tag included. This also proves
    // that the values were in the row, so the empty replies above come from masking and not from
    // missing data.
    EXPECT_EQ(c.select(c.w.tMestre, "ANOTACOES,MESTRE", id),
              "<Reg_0001><ANOTACOES>" + kAnotacoes + "</ANOTACOES><MESTRE>mestre-secreto</MESTRE></Reg_0001>     \r");
    // The play columns: the campaign's players, not an outsider.
    EXPECT_EQ(c.select(c.w.tOutsider, "LOG,INICIATIVAS", id), "<Reg_0001><LOG></LOG><INICIATIVAS></INICIATIVAS></Reg_0001>     \r");
    // The same query that gave the outsider two empty elements returns the stored words to the
    // player. Membership decides here, whereas for the notes even the player is refused.
    EXPECT_EQ(c.select(c.w.tJog1, "LOG,INICIATIVAS", id),
              "<Reg_0001><LOG>log-da-mesa</LOG><INICIATIVAS>ordem</INICIATIVAS></Reg_0001>     \r");
    // A text the master never structured shows nobody else anything of it.
    c.w.server.sql("UPDATE campanha.campanha SET ANOTACOES = 'solto' WHERE ID = " + c.a);
    // 'solto' has neither a REGRAS nor a NOTAS block, so nothing marks it as meant for others. The
    // reply is built from two empty blocks instead of passing the loose text through.
    EXPECT_EQ(c.select(c.w.tJog1, "ANOTACOES", id),
              "<Reg_0001><ANOTACOES><REGRAS></REGRAS><NOTAS></NOTAS></ANOTACOES></Reg_0001>     \r");
}

TEST(CampanhaGate, OnlyTheMasterUpdatesAndNobodyDeletesOrHandsItOverThroughQueries)
{
    Campanha c;
    // Taken before the attempts and compared after each of them, so a write that slips through is
    // reported under the name of the case that made it.
    const std::string before = c.row();
    const std::string j1 = c.w.s(c.w.jog1);
    // Each case pairs a caller with a method and its parameters. For Gravar these are schema,
    // table, row ID, column list and value list; for Exec there is a single SQL statement, which
    // the loop looks into to recognise a DELETE.
    const struct {
        const char *name;
        std::string token, method;
        json params;
    } refused[] = {
        {"player CONFIGS", c.w.tJog1, "Gravar", {"campanha", "campanha", c.a, "CONFIGS", "x"}},
        {"player ANOTACOES", c.w.tJog1, "Exec", {"UPDATE campanha.campanha SET ANOTACOES = 'x' WHERE ID = " + c.a}},
        {"outsider CONFIGS", c.w.tOutsider, "Exec", {"UPDATE campanha.campanha SET CONFIGS = 'x' WHERE ID = " + c.a}},
        {"master hands over", c.w.tMestre, "Gravar", {"campanha", "campanha", c.a, "ID_USU", j1}},
        {"master deletes", c.w.tMestre, "Exec", {"DELETE FROM campanha.campanha WHERE ID = " + c.a}},
        {"insert for another", c.w.tJog1, "Gravar", {"campanha", "campanha", "0", "ID_USU,NOME", c.w.s(c.w.mestre) + ",X"}},
    };
    for (const auto &r : refused) {
        // Uses call and not ok because a refusal is the expected outcome and its status has to be
        // inspected.
        const auto reply = c.w.as(r.token)->call(r.method, r.params);
        // Gravar names its row and answers the refusal; an UPDATE of Exec writes the rows the
        // caller may write, here none; a DELETE is refused outright.
        if (r.method == "Gravar" || has(r.params[0].dump(), "DELETE"))
            EXPECT_GE(reply.status, 400) << r.name << ": " << reply.body;
        // The status alone is not enough: an UPDATE that touches no row may be answered as a
        // success, so the stored row is what proves that nothing was written.
        EXPECT_EQ(c.row(), before) << r.name;
    }
    // World starts with two campaigns. A third would mean that the insert in the master's name got
    // through. The count has to be taken before the player's own insert at the end, which does add
    // one.
    EXPECT_EQ(c.w.server.scalar("SELECT COUNT(*) FROM campanha.campanha"), "2");
    // The master's own save goes through, naming himself as before; his documents change
    // only through AlterarDocumento.
    c.w.as(c.w.tMestre)->ok("Gravar", {"campanha", "campanha", c.a, "ID_USU,OUTROS", c.w.s(c.w.mestre) + ",nova"});
    EXPECT_EQ(c.w.server.scalar("SELECT OUTROS FROM campanha.campanha WHERE ID = " + c.a), "nova");
    // The same caller and row as the accepted save, with only the column changed, so the refusal
    // is about CONFIGS and not about who is asking.
    EXPECT_EQ(c.w.as(c.w.tMestre)->call("Gravar", {"campanha", "campanha", c.a, "CONFIGS", "nova"}).status, 400);
    EXPECT_EQ(c.row(), before);
    // Row "0" asks Gravar for an insert, and the answer is the new row's ID, hence the check for a
    // positive number. Unlike the refused insert, ID_USU here names the caller.
    EXPECT_GT(c.w.as(c.w.tJog1)->ok("Gravar", {"campanha", "campanha", "0", "ID_USU,NOME", j1 + ",Minha"}).get<int64_t>(), 0);
}

namespace {

// Every row that hangs on campaign `a`, as one count.
std::string rowsOf(Server &s, const std::string &a)
{
    // Adds up one count per table. The respquiz and magias counts carry no campaign filter because
    // fill ties those rows to a quiz and a character instead, so the sum is right only while no
    // other campaign has such rows. The filters on COMUM and TP leave out shared places and
    // players' characters, which outlive the campaign.
    return s.scalar("SELECT (SELECT COUNT(*) FROM campanha.campanha WHERE ID = " + a + ")"
                    " + (SELECT COUNT(*) FROM campanha.ativos WHERE ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM campanha.alvos WHERE ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM campanha.convite WHERE ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM campanha.itens WHERE ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM campanha.local WHERE COMUM = 0 AND ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM campanha.quiz WHERE ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM campanha.respquiz)"
                    " + (SELECT COUNT(*) FROM campanha.personagem WHERE TP = 'PDM' AND ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM campanha.magias)"
                    " + (SELECT COUNT(*) FROM logins.agenda WHERE ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM imagens.mon_cmp WHERE ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM imagens.mon_mod WHERE ID_CMP = " + a + ")"
                    " + (SELECT COUNT(*) FROM imagens.token WHERE ID_CMP = " + a + ")");
}

void fill(Server &s, const std::string &a)
{
    // The ID is kept because the magias row refers to the character and not to the campaign.
    // Deleting the campaign must therefore reach it through the character.
    const std::string pdm = std::to_string(
        s.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (NULL, " + a + ", 'PDM', 'Orc')"));
    s.sql("INSERT INTO campanha.magias (ID_PER) VALUES (" + pdm + ")");
    // These tables need nothing but the campaign ID, so one loop serves them. Only agenda lives in
    // the logins schema, which is why the prefix is chosen per table.
    for (const char *t : {"ativos", "alvos", "itens", "tokens", "quiz", "agenda"})
        s.sql(std::string("INSERT INTO ") + (std::string(t) == "agenda" ? "logins." : "campanha.") + t + " (ID_CMP) VALUES (" + a + ")");
    s.sql("INSERT INTO imagens.mon_cmp (ID_CMP, TIPO, ID_MON) VALUES (" + a + ", 'I', 4)");
    s.sql("INSERT INTO imagens.mon_mod (ID_CMP, ID_MON, ID_MOD, IMAGEM) VALUES (" + a + ", 4, 9, 'z.png')");
    s.sql("INSERT INTO imagens.token (ID_CMP, TIPO, ID_MON, ACESSO) VALUES (" + a + ", 'T', 4, 3)");
    s.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST) VALUES (" + a + ", 'MST', 0)");
    s.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, SIT) VALUES (" + a + ", NULL, 0)");
    // Selects its ID_QUIZ from the quiz row the loop inserted. Run before that loop it would
    // insert nothing and raise no error, and the deletion of answers would go untested.
    s.sql("INSERT INTO campanha.respquiz (ID_QUIZ) SELECT ID FROM campanha.quiz WHERE ID_CMP = " + a);
    // Two places that differ in COMUM: the one with 0 must go with the campaign, the one with 1
    // must be left when it is gone.
    s.sql("INSERT INTO campanha.local (ID_CMP, COMUM, NOME) VALUES (" + a + ", 0, 'proprio'), (" + a + ", 1, 'de-todos')");
}

}

TEST(CampanhaMetodos, DeletionTakesEverythingOfTheCampaignOrNothing)
{
    World w;
    Server &s = w.server;
    const std::string a = w.s(w.cmp);
    fill(s, a);
    // Recorded instead of a fixed number, since World may already have rows on this campaign.
    // After the failed deletion the sum must be back at exactly this value.
    const std::string all = rowsOf(s, a);
    // Totals over all campaigns, as a second check next to rowsOf: a rollback that lost a player's
    // character or a shared place would change these while the campaign's own sum stayed the same.
    const std::string everything = "SELECT (SELECT COUNT(*) FROM campanha.campanha) || '/' || (SELECT COUNT(*) FROM campanha.personagem)"
                                   " || '/' || (SELECT COUNT(*) FROM campanha.local)";
    const std::string before = s.scalar(everything);

    // The handover names jog2, a player of the campaign and so an acceptable target for its
    // master. The 403 can then only be about the caller.
    for (const std::string &token : {w.tJog1, w.tOutsider}) {
        EXPECT_EQ(w.as(token)->call("ExcluirCampanha", {w.cmp}).status, 403);
        EXPECT_EQ(w.as(token)->call("TransferirCampanha", {w.cmp, w.jog2}).status, 403);
    }
    EXPECT_EQ(s.scalar("SELECT ID_USU FROM campanha.campanha WHERE ID = " + a), w.s(w.mestre));
    // A failure at the last step undoes every earlier one.
    s.failDeletes("campanha", "campanha");
    // The campaign row itself is made to refuse deletion. Its dependants are gone by then, so the
    // comparisons that follow hold only if the whole deletion runs in one transaction.
    EXPECT_EQ(w.as(w.tMestre)->call("ExcluirCampanha", {w.cmp}).status, 500);
    // Has to be lifted before the next attempt, which is expected to succeed.
    s.failDeletes("campanha", "campanha", false);
    EXPECT_EQ(rowsOf(s, a), all);
    EXPECT_EQ(s.scalar(everything), before);

    // The ID goes in as text here and as a number above; the method takes both forms.
    EXPECT_EQ(w.as(w.tMestre)->ok("ExcluirCampanha", {a}), true);
    EXPECT_EQ(rowsOf(s, a), "0");
    // The players' characters, the places shared with everyone and the other campaign stay.
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM campanha.personagem WHERE TP = 'PDJ'"), "3");
    EXPECT_EQ(s.scalar("SELECT NOME FROM campanha.local"), "de-todos");
    EXPECT_EQ(s.scalar("SELECT NOME FROM campanha.campanha"), "Campanha B");
    // Repeating the call tells a campaign that no longer exists, 404, from one that belongs to
    // somebody else, 403.
    EXPECT_EQ(w.as(w.tMestre)->call("ExcluirCampanha", {a}).status, 404);
}

TEST(CampanhaMetodos, TheMasterHandsTheCampaignOnlyToOneOfItsPeople)
{
    World w;
    Server &s = w.server;
    const std::string a = w.s(w.cmp);
    // A fresh account with no character in the campaign, so the invitation inserted next is its
    // only tie to it and the value of SIT alone decides whether it may become master.
    const int64_t convidado = s.addAccount("conv@example.com", "Convidado", "senha-conv");
    s.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, SIT) VALUES (" + a + ", " + std::to_string(convidado) + ", 1)");
    auto master = w.as(w.tMestre);
    // The expected status separates two kinds of refusal: 400 for a target that makes no sense,
    // such as the master himself or a text that is no ID, and 403 where the caller or the target
    // lacks the standing.
    const struct {
        const char *name;
        json params;
        int status;
    } refused[] = {
        {"an outsider", {a, w.outsider}, 403},
        {"himself", {a, w.mestre}, 400},
        {"no user", {a, "x"}, 400},
        {"another master's campaign", {w.otherCmp, w.jog1}, 403},
        {"an invitee who has not accepted", {a, convidado}, 403},
    };
    for (const auto &r : refused)
        EXPECT_EQ(master->call("TransferirCampanha", r.params).status, r.status) << r.name;
    EXPECT_EQ(s.scalar("SELECT ID_USU FROM campanha.campanha WHERE ID = " + a), w.s(w.mestre));

    // The only change since the 403 for this same account. With SIT at 5 in place of 1 the
    // invitation counts as accepted and the identical call succeeds.
    s.sql("UPDATE campanha.convite SET SIT = 5 WHERE ID_USU = " + std::to_string(convidado));
    EXPECT_EQ(master->ok("TransferirCampanha", {a, convidado}), true);
    EXPECT_EQ(s.scalar("SELECT ID_USU FROM campanha.campanha WHERE ID = " + a), std::to_string(convidado));
    // The old master is no longer its master; the new one hands it on to a player.
    EXPECT_EQ(master->call("TransferirCampanha", {a, w.jog1}).status, 403);
    // The account signs in only now, and its new standing comes from the campaign row. The client
    // of the old master, opened before the handover, has just been refused for the same reason.
    const std::string t = signIn(s.port(), "conv@example.com", "senha-conv");
    EXPECT_EQ(w.as(t)->ok("TransferirCampanha", {a, w.jog1}), true);
    EXPECT_EQ(s.scalar("SELECT ID_USU FROM campanha.campanha WHERE ID = " + a), w.s(w.jog1));
}

TEST(CampanhaMetodos, AHandedOverCampaignTakesItsCastAndTheOldMastersGrantsWithIt)
{
    World w;
    Server &s = w.server;
    // A master without support's reach, which would read everything anyway.
    const std::string old = w.s(s.addAccount("velho@example.com", "Velho", "senha-velho"));
    const std::string a = w.s(w.cmp), j1 = w.s(w.jog1);
    s.sql("UPDATE campanha.campanha SET ID_USU = " + old + " WHERE ID = " + a);
    const std::string tVelho = signIn(s.port(), "velho@example.com", "senha-velho");
    const std::string pdm = w.s(s.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME, ANOTACOES) VALUES (" +
                                         old + ", " + a + ", 'PDM', 'Orc', 'segredo-do-orc')"));
    // A creature row an earlier master left, and his own character elsewhere, which stays his.
    const std::string antigo = w.s(s.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" +
                                            w.s(w.outsider) + ", " + a + ", 'PDM', 'Lobo')"));
    // Owned by the same man but in another campaign. Together with the creature owned by the
    // outsider it pins down the rule: the campaign selects the cast to move, not the previous
    // owner.
    const std::string proprio = w.s(s.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" +
                                             old + ", " + w.s(w.otherCmp) + ", 'PDM', 'Alheio')"));
    // Two grants that differ in their holder. The old master's must pass to the new one, while
    // jog2's must keep its holder, so moving every grant of the campaign would fail the test.
    s.sql("INSERT INTO campanha.concessao (ID_CMP, ID_PER, ID_USU, CRIADO, EXPIRA) VALUES (" + a + ", " + w.s(w.per2) +
          ", " + old + ", 1, 4000000000), (" + a + ", " + w.s(w.per1) + ", " + w.s(w.jog2) + ", 1, 4000000000)");
    // An item tied to the creature through ID_PER. Nothing in it names the master, so the right to
    // read it has to follow the owner of the campaign or of the character.
    s.sql("INSERT INTO campanha.itens (ID_CMP, ID_PER, ITEM) VALUES (" + a + ", " + pdm + ", 'machado')");

    EXPECT_EQ(w.as(tVelho)->ok("TransferirCampanha", {a, j1}), true);
    EXPECT_EQ(s.scalar("SELECT ID_USU FROM campanha.personagem WHERE ID = " + pdm), j1);
    EXPECT_EQ(s.scalar("SELECT ID_USU FROM campanha.personagem WHERE ID = " + antigo), j1);
    EXPECT_EQ(s.scalar("SELECT ID_USU FROM campanha.personagem WHERE ID = " + proprio), old);
    EXPECT_EQ(s.scalar("SELECT ID_USU FROM campanha.concessao WHERE ID_PER = " + w.s(w.per2)), j1);
    EXPECT_EQ(s.scalar("SELECT ID_USU FROM campanha.concessao WHERE ID_PER = " + w.s(w.per1)), w.s(w.jog2));

    // The old master reads and deletes nothing of the cast, nor plays the character he held.
    auto velho = w.as(tVelho);
    const std::string npc = "ID = " + pdm;
    EXPECT_EQ(velho->ok("Select", {"ANOTACOES", "personagem", "campanha", npc, ""}).get<std::string>().find("segredo"),
              std::string::npos);
    EXPECT_EQ(velho->ok("Select", {"ITEM", "itens", "campanha", "ID_PER = " + pdm, ""}).get<std::string>(), "");
    // The status is ignored on purpose, because a statement that reaches no row may still be
    // answered as a success. The count below shows whether the creature survived.
    velho->call("Exec", {"DELETE FROM campanha.personagem WHERE " + npc});
    EXPECT_GE(velho->call("Gravar", {"campanha", "personagem", w.s(w.per2), "PV", "1"}).status, 400);
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM campanha.personagem WHERE " + npc), "1");
    // The new master has them whole.
    auto novo = w.as(w.tJog1);
    // Shows that the secret is still stored, so the old master's fruitless search was caused by
    // lost rights and not by lost data.
    EXPECT_NE(novo->ok("Select", {"ANOTACOES", "personagem", "campanha", npc, ""}).get<std::string>().find("segredo-do-orc"),
              std::string::npos);
    // The very statement that did nothing for the old master now removes the row. It has to come
    // last, as the checks above need the creature to exist.
    novo->ok("Exec", {"DELETE FROM campanha.personagem WHERE " + npc});
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM campanha.personagem WHERE " + npc), "0");
}

// Every table of the schema with a campaign column is either moved by a handover or
// declared to name nobody of the master's; every column the handover moves is emptied of
// the old master in that campaign. Then, as a hostile old master, what he could still do.
TEST(CampanhaMetodos, AHandoverMovesEveryMasterOwnedRowFoundInTheSchema)
{
    World w;
    Server &s = w.server;
    const std::string old = w.s(s.addAccount("velho@example.com", "Velho", "senha-velho"));
    const std::string a = w.s(w.cmp), j1 = w.s(w.jog1), j2 = w.s(w.jog2);
    s.sql("UPDATE campanha.campanha SET ID_USU = " + old + " WHERE ID = " + a);
    // A second campaign that he keeps, used below as the destination when he tries to pull a place
    // out of the one he gave away.
    const std::string outra = w.s(s.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + old + ", 'Dele')"));
    const std::string tVelho = signIn(s.port(), "velho@example.com", "senha-velho");

    // Both ends of the range come from separate calls, so tabelasSemMestre has to return the same
    // container each time. Names are compared as lower-case "schema.table".
    std::set<std::string> movidas, declaradas(srv::tabelasSemMestre().begin(), srv::tabelasSemMestre().end());
    // A table with several moved columns occurs once per column in the list, and the set folds
    // these into one entry, which the sum of counts below depends on.
    for (const auto &c : srv::colunasDoMestre())
        movidas.insert(c.tabela);
    const auto catalogo = s.storage()->catalog();
    // Brings the catalogue's spelling to that of the two lists. The cast to unsigned char matters
    // because tolower is undefined for negative values other than EOF.
    auto minusculas = [](std::string t) {
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        return t;
    };
    for (const char *esquema : {"campanha", "comum", "imagens", "logins"})
        for (const std::string &t : catalogo.tables(esquema)) {
            const std::string nome = std::string(esquema) + "." + minusculas(t);
            // The sum must be exactly 1. A new table with ID_CMP that nobody listed gives 0 + 0
            // and fails with its name, and a table found in both lists gives 1 + 1 and fails as
            // well.
            if (!catalogo.columnName(esquema, t, "ID_CMP").empty())
                EXPECT_TRUE(movidas.count(nome) + declaradas.count(nome) == 1)
                    << nome << " has a campaign column: a handover must move it or say why not";
        }
    // The check in the other direction: a listed column that the schema does not have would make
    // the handover address nothing. The name is split at its first dot, so "campanha.local"
    // becomes "campanha" and "local".
    for (const auto &c : srv::colunasDoMestre()) {
        const std::string t(c.tabela);
        EXPECT_NE(catalogo.columnName(t.substr(0, t.find('.')), t.substr(t.find('.') + 1), c.coluna), "") << t;
    }

    // One row of the old master's in every table the handover moves.
    s.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + old + ", " + a + ", 'PDM', 'Orc')");
    s.sql("INSERT INTO campanha.concessao (ID_CMP, ID_PER, ID_USU, CRIADO, EXPIRA) VALUES (" + a + ", " + w.s(w.per2) +
          ", " + old + ", 1, 4000000000)");
    // World, city and shop form a chain through ID_MUN and ID_CIT, so each insert needs the ID of
    // the one before. All three belong to the old master and must change hands together.
    const std::string mundo = w.s(s.insert("INSERT INTO campanha.local (ID_USU, ID_CMP, TIPO, NOME, COMUM) VALUES (" +
                                           old + ", " + a + ", 'Mundo', 'Terra', 0)"));
    const std::string cidade = w.s(s.insert("INSERT INTO campanha.local (ID_USU, ID_CMP, ID_MUN, TIPO, NOME, DESCRICAO) VALUES (" +
                                            old + ", " + a + ", " + mundo + ", 'Cidade', 'Porto', 'notas-secretas')"));
    const std::string loja = w.s(s.insert("INSERT INTO campanha.local (ID_USU, ID_CMP, ID_CIT, TIPO, NOME) VALUES (" + old +
                                          ", " + a + ", " + cidade + ", 'Loja', 'Ferreiro')"));
    const std::string enquete = w.s(s.insert("INSERT INTO campanha.quiz (ID_CMP, ID_USU, NOME, QUIZ, STS) VALUES (" + a +
                                             ", " + old + ", 'Data', 'Quando?', 1)"));
    s.sql("INSERT INTO campanha.respquiz (ID_QUIZ, ID_CMP, ID_USU, RESP) VALUES (" + enquete + ", " + a + ", " + j2 +
          ", 'resposta-do-jogador')");
    s.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (" + a + ", " + j2 + ", " + old + ", 4)");
    const std::string sessao = w.s(s.insert("INSERT INTO logins.agenda (ID_USU, ID_CMP, TP, COMPROMISSO) VALUES (" + old +
                                            ", " + a + ", 1, 'Sessão')"));
    // The original session points to itself, which takes a second statement because its ID is not
    // known before the insert. Copies carry the same ID_COM under another user.
    s.sql("UPDATE logins.agenda SET ID_COM = ID WHERE ID = " + sessao);
    // The new master's and a player's copies of it.
    s.sql("INSERT INTO logins.agenda (ID_USU, ID_CMP, ID_COM, TP, COMPROMISSO) VALUES (" + j1 + ", " + a + ", " + sessao +
          ", 1, 'Sessão'), (" + j2 + ", " + a + ", " + sessao + ", 1, 'Sessão')");
    s.sql("INSERT INTO imagens.token (ID_CMP, ID_MON, ID_USU, ACESSO, IMAGEM) VALUES (" + a + ", 1, " + old +
          ", 1, 'https://example.com/o.png')");

    // Counts the rows of this campaign in which the given column still names the old master. The
    // campaign table is the exception in the key: there the campaign is the row's own ID.
    auto contagem = [&](const srv::ColunaDoMestre &c) {
        const std::string campanha = std::string(c.tabela) == "campanha.campanha" ? "ID" : "ID_CMP";
        return s.scalar("SELECT COUNT(*) FROM " + std::string(c.tabela) + " WHERE " + campanha + " = " + a + " AND " +
                        c.coluna + " = " + old);
    };
    // Guards against an empty success: without a seeded row the count would be 0 before the
    // handover as well as after. A column newly added to the list fails here until a row for it is
    // inserted above.
    for (const auto &c : srv::colunasDoMestre())
        EXPECT_NE(contagem(c), "0") << c.tabela << " is seeded";

    // An ASSERT, because after a failed handover each later check would only report the same cause
    // again.
    ASSERT_EQ(w.as(tVelho)->ok("TransferirCampanha", {a, j1}), true);
    for (const auto &c : srv::colunasDoMestre())
        EXPECT_EQ(contagem(c), "0") << c.tabela << "." << c.coluna << " still names the old master";
    // The session time is the new master's; his own copy of it went, the player's stays.
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM logins.agenda WHERE ID_USU = " + j1), "1");
    // The new master would count two sessions, the original and his copy, if the copy had stayed.
    // The player's copy must keep its link to the original, so that row may be neither deleted nor
    // replaced under another ID.
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM logins.agenda WHERE ID_USU = " + j2 + " AND ID_COM = " + sessao), "1");
    // The voter's answer stays his.
    EXPECT_EQ(s.scalar("SELECT ID_USU FROM campanha.respquiz WHERE ID_QUIZ = " + enquete), j2);

    auto velho = w.as(tVelho);
    const std::string lido = velho->ok("Select", {"DESCRICAO", "local", "campanha", "ID = " + cidade, ""}).dump();
    EXPECT_EQ(lido.find("notas-secretas"), std::string::npos) << lido;
    EXPECT_EQ(velho->ok("Select", {"RESP", "respquiz", "campanha", "ID_QUIZ = " + enquete, ""}).dump().find("resposta"),
              std::string::npos);
    // Tries to change the text and to set STS to 0 in one statement. The reply is not examined;
    // the comparison with "Quando?|1" further down covers both columns.
    velho->call("Exec", {"UPDATE campanha.quiz SET QUIZ = 'trocada', STS = 0 WHERE ID = " + enquete});
    EXPECT_EQ(velho->call("ExcluirEnquete", {enquete}).status, 403);
    EXPECT_EQ(velho->call("ExcluirLocal", {loja}).status, 403);
    // Moving the world into a campaign he still owns would give it back to him, so the refusal
    // must look at the campaign the row is in and not just at the one it is sent to.
    EXPECT_GE(velho->call("Gravar", {"campanha", "local", mundo, "ID_CMP", outra}).status, 400);
    EXPECT_EQ(s.scalar("SELECT QUIZ || '|' || STS FROM campanha.quiz WHERE ID = " + enquete), "Quando?|1");
    // World, city and shop. A deleted shop or a moved world would leave two.
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM campanha.local WHERE ID_CMP = " + a), "3");
    // The new master has them.
    auto novo = w.as(w.tJog1);
    EXPECT_NE(novo->ok("Select", {"DESCRICAO", "local", "campanha", "ID = " + cidade, ""}).dump().find("notas-secretas"),
              std::string::npos);
    // The same call that answered 403 to the old master. It runs after the count of three places,
    // which it would lower.
    EXPECT_EQ(novo->call("ExcluirLocal", {loja}).status, 200);
}
