// The identity page's campaign members and a player leaving the campaign, on the real
// server: what each member reads of the others, and leaving whole or not at all.
#include "World.h"

#include "Auth.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// A character sheet with a favourite pet: Animal names the section [Lobo], whose vTPINI is the
// ally's key. {P} stands for the character's id, so the key matches the line that the tests put
// under [Aliados] in INICIATIVAS.
const std::string kFichaGrupo = "[PetFavorito]\r\nAnimal=Lobo\r\n[Lobo]\r\nvTPINI=Ani_7_{P}\r\n";

// Works on its own copy, so the template stays reusable; with id 12 the key becomes Ani_7_12. The
// search restarts from the beginning after each replacement, so p must not itself contain {P}. The
// callers pass plain numbers.
std::string grupoComId(std::string t, const std::string &p)
{
    for (size_t i; (i = t.find("{P}")) != std::string::npos;)
        t.replace(i, 3, p);
    return t;
}

// Adds to the shared world the people a member list has to tell apart: a third player, a guest
// without a character, a player with two characters, an ownerless character and one of the
// master's.
class GrupoTest : public test::WorldSuite<GrupoTest> {
public:
    static inline const std::string kSettings;

protected:
    // Static, because the accounts are created once and kept for the whole suite, while the
    // characters are made anew for each test. A jog3 of 0 means that the accounts do not exist
    // yet.
    static inline int64_t jog3 = 0, convidado = 0;
    static inline std::string tJog3, tConvidado;
    // Ids as text, filled by SetUp before each test, ready to go into SQL and request parameters.
    std::string cmp, p1b, pdm, pCael;

    static std::string s(int64_t v) { return std::to_string(v); }
    // The phone is stored scrambled, so a clear number in a reply shows that the server turned it
    // back. oculto sets NAOVERFONE, the user's wish to hide it.
    static void fone(int64_t u, const std::string &f, bool oculto)
    {
        world->server.sql("UPDATE logins.usuario SET FONE = '" + srv::Auth::scramble(f) + "', NAOVERFONE = '" +
                          (oculto ? "1" : "0") + "' WHERE ID = " + s(u));
    }

    void SetUp() override
    {
        auto &sv = world->server;
        // Runs before the first test only. Later ones reuse the accounts and tokens instead of
        // registering the same e-mails again.
        if (!jog3) {
            jog3 = sv.addAccount("jog3@example.com", "Jogador Tres", "senha-jog3");
            convidado = sv.addAccount("conv3@example.com", "Convidado", "senha-conv3");
            tJog3 = test::signIn(sv.port(), "jog3@example.com", "senha-jog3");
            tConvidado = test::signIn(sv.port(), "conv3@example.com", "senha-conv3");
            fone(world->mestre, "(11)90000-0000", false);
            fone(world->jog1, "(11)91111-1111", false);
            // The only hidden phone; the master's list must show it masked.
            fone(world->jog2, "(11)92222-2222", true);
            fone(jog3, "(11)93333-3333", false);
            fone(convidado, "(11)94444-4444", false);
        }
        cmp = s(world->cmp);
        sv.sql("DELETE FROM campanha.convite");
        // Aria gets a summary while Bran's is left alone, so the list is tested with a filled and
        // an empty RESUMO.
        sv.sql("UPDATE campanha.personagem SET RESUMO = 'NEP: 3 - Humano' WHERE ID = " + s(world->per1));
        // A second character for the first player. He appears twice in the list, and he is still a
        // member after leaving with only one of them.
        p1b = s(sv.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME, RESUMO) VALUES (" + s(world->jog1) +
                          ", " + cmp + ", 'PDJ', 'Aria Dois', 'NEP: 1')"));
        pCael = s(sv.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + s(jog3) + ", " +
                            cmp + ", 'PDJ', 'Cael')"));
        // A row without an owner is no member; the master's own character is no player's.
        sv.insert("INSERT INTO campanha.personagem (ID_CMP, TP, NOME) VALUES (" + cmp + ", 'PDJ', 'Ninguem')");
        pdm = s(sv.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + s(world->mestre) +
                          ", " + cmp + ", 'PDM', 'Guarda')"));
        // Accepted without a character (4), an applicant (2) and a closed invitation (9).
        sv.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, SIT) VALUES (" + cmp + ", " + s(convidado) + ", 4), (" + cmp +
               ", " + s(world->outsider) + ", 2), (" + cmp + ", " + s(world->outsider) + ", 9)");
    }

    // Characters added by SetUp are removed by name, so a new one there needs its name here too.
    // The world's own two must be put back into the campaign instead, because a successful leave
    // takes them out and the next test expects them there.
    void TearDown() override
    {
        auto &sv = world->server;
        sv.sql("DELETE FROM campanha.personagem WHERE NOME IN ('Aria Dois', 'Cael', 'Ninguem', 'Guarda')");
        sv.sql("DELETE FROM campanha.convite");
        sv.sql("DELETE FROM campanha.callback");
        sv.sql("DELETE FROM campanha.concessao");
        sv.sql("UPDATE campanha.personagem SET ID_CMP = " + cmp + ", FICHA = NULL WHERE ID IN (" + s(world->per1) + ", " +
               s(world->per2) + ")");
        sv.sql("UPDATE campanha.campanha SET LOG = NULL, INICIATIVAS = NULL WHERE ID = " + cmp);
    }

    // One text per row: ids, phone, name, character, status line or e-mail.
    static std::vector<std::string> linhas(const json &g)
    {
        // Rows keep the reply's order: master, characters, then members without a character, so
        // comparing the vectors checks the order as well. get<std::string>() throws on a JSON
        // null, so an empty phone or summary has to arrive as an empty string.
        std::vector<std::string> r;
        const json &m = g["mestre"];
        r.push_back(s(m["ID_USU"].get<int64_t>()) + "|" + m["FONE"].get<std::string>() + "|" +
                    m["USUARIO"].get<std::string>() + "|" + m["EMAIL"].get<std::string>());
        for (const json &p : g["personagens"])
            r.push_back(s(p["ID_USU"].get<int64_t>()) + "|" + s(p["ID_PER"].get<int64_t>()) + "|" +
                        p["FONE"].get<std::string>() + "|" + p["USUARIO"].get<std::string>() + "|" +
                        p["NOME"].get<std::string>() + "|" + p["RESUMO"].get<std::string>());
        for (const json &p : g["membros"])
            r.push_back(s(p["ID_USU"].get<int64_t>()) + "|" + p["FONE"].get<std::string>() + "|" +
                        p["USUARIO"].get<std::string>());
        return r;
    }

    // Joins what a leave would touch: Aria's campaign, the log, the initiatives, the queue, the
    // grants and the number of characters in the campaign. COALESCE keeps a NULL log from turning
    // the log and initiatives together into NULL, which would hide a change in the other.
    std::string estado() const
    {
        auto &sv = world->server;
        return sv.scalar("SELECT COALESCE(ID_CMP, 0) FROM campanha.personagem WHERE ID = " + s(world->per1)) + "#" +
               sv.scalar("SELECT COALESCE(LOG, '') || '#' || COALESCE(INICIATIVAS, '') FROM campanha.campanha WHERE ID = " +
                         cmp) +
               "#" + sv.scalar("SELECT COUNT(*) FROM campanha.callback") + "#" +
               sv.scalar("SELECT COUNT(*) FROM campanha.concessao") + "#" +
               sv.scalar("SELECT COUNT(*) FROM campanha.personagem WHERE ID_CMP = " + cmp);
    }
};

}

// The master's view is written out in full, and the players' view is derived from it, so the two
// can differ only in the phones.
TEST_F(GrupoTest, TheMasterReadsEveryPhoneMaskedWhenHiddenAndAPlayerNone)
{
    const std::string m = s(world->mestre), j1 = s(world->jog1), j2 = s(world->jog2), j3 = s(jog3);
    const std::string p1 = s(world->per1), p2 = s(world->per2);
    const json g = world->as(world->tMestre)->ok("ListarGrupo", {cmp});
    // Who is absent matters too: the ownerless character, the master's guard, and the outsider,
    // who has only an application and a closed invitation. Bran's line ends in a bare separator
    // because he has no summary.
    const std::vector<std::string> paraMestre = {
        m + "|(11)90000-0000|Mestre|mestre@example.com",
        j1 + "|" + p1 + "|(11)91111-1111|Jogador Um|Aria|NEP: 3 - Humano",
        j2 + "|" + p2 + "|** *****-****|Jogador Dois|Bran|",
        j1 + "|" + p1b + "|(11)91111-1111|Jogador Um|Aria Dois|NEP: 1",
        j3 + "|" + pCael + "|(11)93333-3333|Jogador Tres|Cael|",
        s(convidado) + "|(11)94444-4444|Convidado",
    };
    EXPECT_EQ(linhas(g), paraMestre);

    // A player and the accepted member: the same rows without a phone; the master's e-mail only.
    for (const std::string *t : {&world->tJog2, &world->tJog1, &tConvidado}) {
        const json j = world->as(*t)->ok("ListarGrupo", {cmp});
        // Only the phone text is cut and the separators stay, so "7|(11)94444-4444|Convidado"
        // becomes "7||Convidado". The field must still be in the reply, but empty.
        std::vector<std::string> esperado = paraMestre;
        for (std::string &l : esperado)
            for (const char *f : {"(11)90000-0000", "(11)91111-1111", "** *****-****", "(11)93333-3333", "(11)94444-4444"})
                if (const size_t i = l.find(f); i != std::string::npos)
                    l.erase(i, std::string(f).size());
        EXPECT_EQ(linhas(j), esperado);
        // Searches the raw reply as well, since linhas() reads only the fields it knows and would
        // not notice a phone or e-mail in another one. "9222" and "9111" are pieces of the second
        // and first player's numbers.
        const std::string texto = j.dump();
        for (const char *e : {"jog1@", "jog2@", "jog3@", "conv3@", "9222", "9111"})
            EXPECT_EQ(texto.find(e), std::string::npos) << e;
    }
}

TEST_F(GrupoTest, ACampaignWithoutPlayersAnswersTheMasterAloneAndOutsidersAreRefused)
{
    const json g = world->as(world->tOutsider)->ok("ListarGrupo", {s(world->otherCmp)});
    EXPECT_EQ(g["personagens"].size(), 1u); // his own campaign: Cyr
    // Leaves the campaign without characters. The reply must still hold the master, with empty
    // lists for the others. His phone is blank because fone() is not called for this account.
    world->server.sql("UPDATE campanha.personagem SET ID_CMP = NULL WHERE ID = " + s(world->perOther));
    const json vazio = world->as(world->tOutsider)->ok("ListarGrupo", {s(world->otherCmp)});
    EXPECT_EQ(linhas(vazio), std::vector<std::string>{s(world->outsider) + "||Forasteiro|fora@example.com"});
    // Put back by hand, because TearDown restores only the two characters of the main campaign.
    world->server.sql("UPDATE campanha.personagem SET ID_CMP = " + s(world->otherCmp) + " WHERE ID = " + s(world->perOther));

    // The applicant with a refused invitation, the other campaign's master, a forged id.
    for (const auto &[token, id, status] : std::vector<std::tuple<const std::string *, std::string, int>>{
             {&world->tOutsider, cmp, 403}, {&world->tJog1, s(world->otherCmp), 403}, {&world->tJog1, cmp + " or 1=1", 400}}) {
        const test::HttpReply r = world->as(*token)->call("ListarGrupo", {id});
        EXPECT_EQ(r.status, status) << id;
        // A refusal must not carry names either: "Jogador" would match the players of the main
        // campaign, "Cyr" the character of the other one.
        EXPECT_EQ(r.body.find("Jogador"), std::string::npos) << r.body;
        EXPECT_EQ(r.body.find("Cyr"), std::string::npos) << r.body;
    }
}

// Follows one player out in two steps: with his first character he loses what hangs on it but
// stays a member, and with the second he loses access.
TEST_F(GrupoTest, LeavingTakesTheCharacterItsAlliesCommandsAndGrantsOutAndLogsIt)
{
    auto &sv = world->server;
    const std::string p = s(world->per1);
    sv.sql("UPDATE campanha.personagem SET FICHA = '" + grupoComId(kFichaGrupo, p) + "' WHERE ID = " + p);
    // Two allies under [Aliados]: one carries this character's id in its key and must go, while
    // ALI_9 belongs to someone else and must stay.
    sv.sql("UPDATE campanha.campanha SET INICIATIVAS = '[Aliados]\r\nAni_7_" + p + "=lobo\r\nALI_9=outro\r\n' WHERE ID = " +
           cmp);
    sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, ID_PER, COMANDO) VALUES (" + cmp + ", 'PDJ', " + p + ", " +
           p + ", '|X|')");
    // Lets the second player use this character; the grant must not outlive the character's stay
    // in the campaign.
    sv.sql("INSERT INTO campanha.concessao (ID_CMP, ID_PER, ID_USU, CRIADO, EXPIRA) VALUES (" + cmp + ", " + p + ", " + s(world->jog2) + ", 1, 9999999999)");
    // He polled his character until then, and the server knows him as its poller.
    for (int i = 0; i < 3; ++i)
        world->as(world->tJog1)->ok("CallBack", {"R", "PDJ", cmp, p, ""});
    // The character comes first and the campaign second; the server has to check that the two
    // belong together, as the 409 case in the refusals shows.
    world->as(world->tJog1)->ok("SairCampanha", {p, cmp});
    // COALESCE makes NULL read as 0, so the check accepts either way of saying "in no campaign".
    EXPECT_EQ(sv.scalar("SELECT COALESCE(ID_CMP, 0) FROM campanha.personagem WHERE ID = " + p), "0");
    // Compared whole, so the other ally's line must survive unchanged. The rewritten text ends in
    // an empty line that the stored one did not have.
    EXPECT_EQ(sv.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + cmp), "[Aliados]\r\nALI_9=outro\r\n\r\n");
    const std::string log = sv.scalar("SELECT LOG FROM campanha.campanha WHERE ID = " + cmp);
    // The search starts at " - ", so whatever the server writes ahead of the player's name is left
    // out of the comparison.
    EXPECT_NE(log.find(" - Jogador Um - Aria: Saiu da Campanha\r\n"), std::string::npos) << log;
    EXPECT_EQ(sv.scalar("SELECT COUNT(*) FROM campanha.callback"), "0");
    EXPECT_EQ(sv.scalar("SELECT COUNT(*) FROM campanha.concessao"), "0");
    // He still plays his second character: he still reads the members; the character gone, not he.
    const json g = world->as(world->tJog1)->ok("ListarGrupo", {cmp});
    // Aria was the first character in the list, so Bran in first place shows that she is gone from
    // it.
    EXPECT_EQ(g["personagens"][0]["NOME"], "Bran");
    // Leaving with the second one ends his reads at once.
    world->as(world->tJog1)->ok("SairCampanha", {p1b, cmp});
    // The polls made earlier must not keep the door open: the same CallBack that worked three
    // times now has to give 403.
    auto jog = world->as(world->tJog1);
    EXPECT_EQ(jog->call("ListarGrupo", {cmp}).status, 403);
    EXPECT_EQ(jog->call("CallBack", {"R", "PDJ", cmp, p, ""}).status, 403);
    // The generic Select answers differently: it is not refused, it just finds no row that he may
    // read.
    EXPECT_EQ(jog->ok("Select", {"NOME,LOG", "campanha", "campanha", "ID = " + cmp, ""}).get<std::string>(), "");
}

// Covers both who may take a character out and which ids are accepted. Not even the master may do
// it, neither for a player's character nor for his own.
TEST_F(GrupoTest, RefusedLeavesChangeNothing)
{
    const std::string p = s(world->per1);
    struct Caso {
        const char *nome;
        const std::string *token;
        json params;
        int status;
    };
    // 409 is for a character that is his but does not play in the campaign named. An id of "0" is
    // a number, yet it is turned down as malformed with 400, while 999999 is looked up and gives
    // 404.
    const std::vector<Caso> casos = {
        {"personagem de outro jogador", &world->tJog2, {p, cmp}, 403},
        {"o mestre tira um jogador", &world->tMestre, {p, cmp}, 403},
        {"personagem do mestre", &world->tMestre, {pdm, cmp}, 403},
        {"outra campanha", &world->tJog1, {p, s(world->otherCmp)}, 409},
        {"id forjado", &world->tJog1, {p + " or 1=1", cmp}, 400},
        {"campanha forjada", &world->tJog1, {p, "0"}, 400},
        {"inexistente", &world->tJog1, {"999999", cmp}, 404},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Read again right before each call, so a failure is reported for the case that caused it
        // and not for those after it.
        const std::string antes = estado();
        const test::HttpReply r = world->as(*c.token)->call("SairCampanha", c.params);
        EXPECT_EQ(r.status, c.status) << r.body;
        EXPECT_EQ(estado(), antes);
    }
}

namespace {

class GrupoFalhaTest : public test::WorldSuite<GrupoFalhaTest> {
public:
    // Makes SairCampanha fail in this suite only; the leaves tested above have to succeed.
    static inline const std::string kSettings = "test_fail_method = SairCampanha\n";
};

}

// Needs just one ally, the character's own: a completed leave would remove its line, so finding it
// again shows that the change was undone.
TEST_F(GrupoFalhaTest, AFailureAfterTheAlliesLeaveUndoesTheWholeLeave)
{
    auto &sv = world->server;
    const std::string p = std::to_string(world->per1), cmp = std::to_string(world->cmp);
    sv.sql("UPDATE campanha.personagem SET FICHA = '" + grupoComId(kFichaGrupo, p) + "' WHERE ID = " + p);
    // LOG gets a text because the query below joins it without COALESCE; a NULL log would make the
    // result NULL and hide the initiatives.
    sv.sql("UPDATE campanha.campanha SET INICIATIVAS = '[Aliados]\r\nAni_7_" + p + "=lobo\r\n', LOG = 'antes' WHERE ID = " +
           cmp);
    // Covers the three things a leave writes to these rows: the character's campaign, the
    // initiatives and the log.
    const auto estado = [&] {
        return sv.scalar("SELECT COALESCE(ID_CMP, 0) FROM campanha.personagem WHERE ID = " + p) + "#" +
               sv.scalar("SELECT INICIATIVAS || '#' || LOG FROM campanha.campanha WHERE ID = " + cmp);
    };
    const std::string antes = estado();
    const test::HttpReply r = world->as(world->tJog1)->call("SairCampanha", {p, cmp});
    // 500 shows that the call got as far as the forced failure. A refusal would leave the same
    // state without testing the undo.
    EXPECT_EQ(r.status, 500) << r.body;
    EXPECT_EQ(estado(), antes);
}
