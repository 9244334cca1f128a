// A character's private notes (NOTAS) through the query methods: its owner reads and
// writes them; the campaign's master (here also of support level), another player and an
// outsider read nothing and are refused every write, whatever the statement's shape, and
// the refusal changes nothing. A player writes his own character's hit points, never
// another's.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Checks that the NOTAS column of campanha.personagem stays with the character's owner, while the
// master may still write PV and append notes blindly. SetUp restores the first character's notes
// and hit points before a test. Callers act under their tokens, select shows what they can see,
// and guardado shows what is stored. The world is shared by the whole suite, so tests that change
// an owner, a campaign or the campaign's own columns put them back before they end.
class NotasTest : public WorldSuite<NotasTest> {
public:
    static inline const std::string kSettings;

protected:
    // Kept as text because the IDs are joined into SQL and sent as string parameters.
    std::string p1, p2;

    void SetUp() override
    {
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        // Only the first character is reset. A test that depends on the second one's notes has to
        // set them itself.
        world->server.sql("UPDATE campanha.personagem SET NOTAS = 'segredo-notas', PV = '12' WHERE ID = " + p1);
    }
    // A NULL comes back as '#', which keeps it apart from an empty text. The column and the id are
    // joined into the statement as they are, so pass a plain column name and digits.
    std::string guardado(const std::string &coluna, const std::string &id) const
    {
        return world->server.scalar("SELECT COALESCE(" + coluna + ", '#') FROM campanha.personagem WHERE ID = " + id);
    }
    // ok demands success, so a caller with no right to the notes must get an ordinary answer
    // without them, not an error.
    static std::string select(const std::string &token, const std::string &campos, const std::string &cond)
    {
        return world->as(token)->ok("Select", {campos, "personagem", "campanha", cond, ""}).get<std::string>();
    }
};

}

TEST_F(NotasTest, OnlyTheOwnerReadsAndWritesTheNotes)
{
    // The full answer is compared: one numbered record holding the requested column and nothing
    // else, then five spaces and a carriage return.
    EXPECT_EQ(select(world->tJog1, "NOTAS", "ID = " + p1), "<Reg_0001><NOTAS>segredo-notas</NOTAS></Reg_0001>     \r");
    auto dono = world->as(world->tJog1);
    // The value travels bound: quotes and the channel's separators are kept as typed.
    const std::string texto = "linha 1\r\nO'Neil |MSG|x| , fim";
    // Columns and values go as two arrays paired by position, so the comma inside the text stays
    // part of a single value.
    dono->ok("Gravar", {"campanha", "personagem", p1, json::array({"NOTAS"}), json::array({texto})});
    EXPECT_EQ(guardado("NOTAS", p1), texto);
    dono->ok("Exec", {"UPDATE campanha.personagem SET NOTAS = 'pelo exec' WHERE ID = " + p1});
    EXPECT_EQ(guardado("NOTAS", p1), "pelo exec");
}

TEST_F(NotasTest, NobodyElseReadsThem)
{
    for (const std::string *token : {&world->tMestre, &world->tJog2, &world->tOutsider}) {
        SCOPED_TRACE(*token == world->tMestre ? "mestre" : *token == world->tJog2 ? "jogador" : "forasteiro");
        // The column is asked for by name, through the star and next to another column, since each
        // form has to be expanded or recognised in its own way.
        for (const std::string &campos : {std::string("NOTAS"), std::string("*"), std::string("NOME,NOTAS")}) {
            // The row may still be answered with other columns; what must be missing is the text
            // of the notes.
            const std::string r = select(*token, campos, "ID = " + p1);
            EXPECT_EQ(r.find("segredo"), std::string::npos) << r;
        }
        // Nor through a condition that names them.
        EXPECT_EQ(select(*token, "ID", "NOTAS = 'segredo-notas'"), "");
        // The pattern is true of the stored text. If it matched, a caller could find the notes
        // letter by letter without ever reading the column, so the answer has to be empty.
        EXPECT_EQ(select(*token, "ID", "NOTAS LIKE 'seg%'"), "");
    }
}

TEST_F(NotasTest, EveryoneElseIsRefusedAWriteAndNothingChanges)
{
    struct Caso {
        const char *nome;
        const std::string *token;
        const char *metodo;
        json params;
    };
    // The master may write PV on its own, but together with NOTAS the whole write has to fail: a
    // PV of "3" must not be stored while the notes are refused.
    const std::vector<Caso> casos = {
        {"mestre, Gravar", &world->tMestre, "Gravar", {"campanha", "personagem", p1, json::array({"NOTAS"}), json::array({"x"})}},
        {"mestre, junto com o PV", &world->tMestre, "Gravar",
         {"campanha", "personagem", p1, json::array({"PV", "NOTAS"}), json::array({"3", "x"})}},
        // The same text as stored is refused too: a refusal must not confirm a guess.
        {"mestre, o mesmo texto", &world->tMestre, "Gravar",
         {"campanha", "personagem", p1, json::array({"NOTAS"}), json::array({"segredo-notas"})}},
        {"mestre, Exec", &world->tMestre, "Exec", {"UPDATE campanha.personagem SET NOTAS = 'x' WHERE ID = " + p1}},
        {"outro jogador", &world->tJog2, "Gravar", {"campanha", "personagem", p1, json::array({"NOTAS"}), json::array({"x"})}},
        {"forasteiro", &world->tOutsider, "Exec", {"UPDATE campanha.personagem SET NOTAS = 'x' WHERE ID = " + p1}},
        {"outro jogador, PV", &world->tJog2, "Gravar", {"campanha", "personagem", p1, json::array({"PV"}), json::array({"1"})}},
        {"outro jogador, PV por Exec", &world->tJog2, "Exec", {"UPDATE campanha.personagem SET PV = '1' WHERE ID = " + p1}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const HttpReply r = world->as(*c.token)->call(c.metodo, c.params);
        // A keyed write is refused outright; a statement's rows the caller may not
        // write are simply not among the ones it changes.
        if (std::string(c.metodo) == "Gravar") {
            // Any status from 400 up counts as a refusal. For Exec no status is required, and the
            // two stored values below decide.
            EXPECT_GE(r.status, 400) << r.body;
        }
        EXPECT_EQ(guardado("NOTAS", p1), "segredo-notas");
        EXPECT_EQ(guardado("PV", p1), "12");
    }
}

TEST_F(NotasTest, TheMasterStillWritesTheHitPointsAndTheOwnerHisOwn)
{
    // Hit points may go below zero, and the minus sign has to survive the trip as text.
    world->as(world->tMestre)->ok("Gravar", {"campanha", "personagem", p1, json::array({"PV"}), json::array({"-3"})});
    EXPECT_EQ(guardado("PV", p1), "-3");
    world->as(world->tJog2)->ok("Gravar", {"campanha", "personagem", p2, json::array({"PV"}), json::array({"7"})});
    EXPECT_EQ(guardado("PV", p2), "7");
    EXPECT_EQ(guardado("NOTAS", p1), "segredo-notas");
}

TEST_F(NotasTest, AHandedOverCharacterLeavesItsNotesBehind)
{
    world->as(world->tMestre)->ok("TransferirPersonagem", {p1, ""});
    // '#' is guardado's mark for NULL: the handover clears the notes altogether and does not leave
    // an empty text.
    EXPECT_EQ(guardado("NOTAS", p1), "#");
    // Back to its player for the other cases of this suite.
    world->server.sql("UPDATE campanha.personagem SET ID_USU = " + world->s(world->jog1) + ", TP = 'PDJ' WHERE ID = " + p1);
}

TEST_F(NotasTest, TheMasterAppendsANoteHeStillCannotRead)
{
    auto mestre = world->as(world->tMestre);
    // The note mixes a channel separator, an apostrophe, markup and an accent, all of which must
    // be stored as typed.
    const std::string nota = "Vocês ouvem |MSG| passos, O'Neil <b> & fim";
    EXPECT_EQ(mestre->ok("AnotarPersonagem", {p1, nota}), true);
    // The note is joined to the old text by a single carriage return, and the old text stays in
    // front.
    EXPECT_EQ(guardado("NOTAS", p1), "segredo-notas\r" + nota);
    // Two notes in a row both land, in order.
    mestre->ok("AnotarPersonagem", {p1, "segunda"});
    EXPECT_EQ(guardado("NOTAS", p1), "segredo-notas\r" + nota + "\rsegunda");
    // Appending gives the master no view of the column, not even of a text he has just added to,
    // while the owner sees the new note.
    EXPECT_EQ(select(world->tMestre, "NOTAS", "ID = " + p1).find("segredo"), std::string::npos);
    EXPECT_NE(select(world->tJog1, "NOTAS", "ID = " + p1).find("segunda"), std::string::npos);
    // Empty notes take the note after the separator.
    world->server.sql("UPDATE campanha.personagem SET NOTAS = NULL WHERE ID = " + p2);
    // In SQL, joining text to NULL with || gives NULL, so notes that are still NULL need their own
    // treatment or the note would be lost. The separator is written even here, giving
    // "\rprimeira".
    mestre->ok("AnotarPersonagem", {p2, "primeira"});
    EXPECT_EQ(guardado("NOTAS", p2), "\rprimeira");
}

TEST_F(NotasTest, AnyoneButTheMasterOfTheCharactersCampaignIsRefusedANote)
{
    struct Caso {
        const char *nome;
        const std::string *token;
        std::string id, texto;
        int status;
    };
    const std::string outro = world->s(world->perOther);
    // The statuses tell the cases apart: 403 for an existing character the caller does not master,
    // 404 for an unknown one, 400 for malformed input. The id followed by " OR 1=1" begins with
    // valid digits, so a conversion that stops at the first other character would accept it; the
    // whole text has to be a number.
    const std::vector<Caso> casos = {
        {"o próprio jogador", &world->tJog1, p1, "x", 403},
        {"outro jogador", &world->tJog2, p1, "x", 403},
        {"forasteiro", &world->tOutsider, p1, "x", 403},
        {"mestre, personagem de outra campanha", &world->tMestre, outro, "x", 403},
        {"mestre, personagem inexistente", &world->tMestre, "987654", "x", 404},
        {"mestre, id que não é número", &world->tMestre, p1 + " OR 1=1", "x", 400},
        {"mestre, nota em branco", &world->tMestre, p1, " \r\n ", 400},
    };
    // SetUp does not touch this character, so its present value is noted instead of assumed.
    const std::string antesOutro = guardado("NOTAS", outro);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const HttpReply r = world->as(*c.token)->call("AnotarPersonagem", {c.id, c.texto});
        EXPECT_EQ(r.status, c.status) << r.body;
        EXPECT_EQ(guardado("NOTAS", p1), "segredo-notas");
        EXPECT_EQ(guardado("NOTAS", outro), antesOutro);
    }
    // A character taken out of the campaign is no longer the master's to annotate.
    world->server.sql("UPDATE campanha.personagem SET ID_CMP = 0 WHERE ID = " + p2);
    // The character still exists and still has its player, so the answer is 403 and not 404.
    EXPECT_EQ(world->as(world->tMestre)->call("AnotarPersonagem", {p2, "x"}).status, 403);
    // Other cases annotate this character as its master, so it has to return to the campaign.
    world->server.sql("UPDATE campanha.personagem SET ID_CMP = " + world->s(world->cmp) + " WHERE ID = " + p2);
}

TEST_F(NotasTest, ANoteThatWouldPassTheLimitIsRefusedWholeWithTheRoomLeft)
{
    // Leaves room for exactly nine characters: 65490 stored, plus 1 for the separator, plus 9
    // makes 65500.
    world->server.sql("UPDATE campanha.personagem SET NOTAS = '" + std::string(65490, 'n') + "' WHERE ID = " + p1);
    auto mestre = world->as(world->tMestre);
    // Twenty letters would reach 65511, so the call is refused and the answer names the 9 that
    // still fit.
    const HttpReply r = mestre->call("AnotarPersonagem", {p1, std::string(20, 'a')});
    EXPECT_EQ(r.status, 409) << r.body;
    EXPECT_NE(r.body.find("cabem mais 9"), std::string::npos) << r.body;
    // Nothing is cut to fit: a refused note leaves the stored text as it was.
    EXPECT_EQ(guardado("NOTAS", p1), std::string(65490, 'n'));
    // Characters are counted, not bytes: nine accented letters fit exactly.
    mestre->ok("AnotarPersonagem", {p1, "ééééééééé"});
    // 65490 + 1 + 9 = 65500. In UTF-8 the nine letters take 18 bytes, so a count in bytes would
    // have given 65509 and a refusal.
    EXPECT_EQ(world->server.scalar("SELECT length(NOTAS) FROM campanha.personagem WHERE ID = " + p1), "65500");
    // At the limit even one letter fails, since it needs the separator as well.
    EXPECT_EQ(mestre->call("AnotarPersonagem", {p1, "a"}).status, 409);
}

TEST_F(NotasTest, OnlyTheMasterWritesTheCampaignNotesAndLogs)
{
    const std::string cmp = world->s(world->cmp);
    world->server.sql("UPDATE campanha.campanha SET ANOTACOES = '<REGRAS>r</REGRAS><NOTAS>n</NOTAS>', TURNOS = 't',"
                      " LOG = 'l' WHERE ID = " + cmp);
    // Reads a column of the campaign's row without a caller, with '#' for NULL as in guardado.
    const auto coluna = [&](const char *c) {
        return world->server.scalar(std::string("SELECT COALESCE(") + c + ", '#') FROM campanha.campanha WHERE ID = " + cmp);
    };
    for (const std::string *token : {&world->tJog1, &world->tOutsider}) {
        for (const char *c : {"ANOTACOES", "TURNOS", "LOG"}) {
            SCOPED_TRACE(std::string(c) + (*token == world->tJog1 ? " jogador" : " forasteiro"));
            const HttpReply g = world->as(*token)->call("Gravar", {"campanha", "campanha", cmp, json::array({c}),
                                                                   json::array({"x"})});
            EXPECT_GE(g.status, 400) << g.body;
            // The status is ignored because an update filtered down to no rows may answer success.
            // The three columns are checked after the loops.
            world->as(*token)->call("Exec", {std::string("update campanha.campanha Set ") + c + " = Null where ID = " + cmp});
        }
    }
    EXPECT_EQ(coluna("ANOTACOES"), "<REGRAS>r</REGRAS><NOTAS>n</NOTAS>");
    EXPECT_EQ(coluna("TURNOS"), "t");
    EXPECT_EQ(coluna("LOG"), "l");
    auto mestre = world->as(world->tMestre);
    // The same Null update that changed nothing for the others takes effect for the master.
    mestre->ok("Exec", {"update campanha.campanha Set TURNOS = Null where ID = " + cmp});
    mestre->ok("Gravar", {"campanha", "campanha", cmp, json::array({"ANOTACOES"}), json::array({"<REGRAS></REGRAS>"})});
    EXPECT_EQ(coluna("TURNOS"), "#");
    EXPECT_EQ(coluna("ANOTACOES"), "<REGRAS></REGRAS>");
    // SetUp resets the character but not the campaign, so this test clears the columns it filled.
    world->server.sql("UPDATE campanha.campanha SET ANOTACOES = NULL, TURNOS = NULL, LOG = NULL WHERE ID = " + cmp);
}
