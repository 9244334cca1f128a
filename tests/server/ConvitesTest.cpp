// Joining a campaign through an invitation, removing a member, the master's
// messages, and who reads a user's phone and address, through the real server.
#include "World.h"

#include "Auth.h"
#include "SqliteStorage.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Exercises the server's campaign methods end to end: a test calls them through a signed-in
// session, then reads the tables directly to see what really changed. One server with its users
// and campaigns is shared by the suite, plus an extra account, `conv`, that starts with no tie to
// a campaign. SetUp restores the rows that tests commonly alter; a test that touches anything else
// has to undo it before it ends. Invitation states are planted straight in the database, so a test
// can start from a state without walking the steps that lead to it.
class ConvitesTest : public WorldSuite<ConvitesTest> {
public:
    // The mail tests depend on this number. The master sends two mails in the message test and
    // exactly three in the last one, where the next is answered 429. A lower value would turn
    // expected successes into 429.
    static inline const std::string kSettings = "mails_per_hour = 3\n";

protected:
    static void SetUpTestSuite()
    {
        // The base call has to come first, because `world` is used on the next line. The account
        // must also exist before signIn can obtain its token.
        WorldSuite::SetUpTestSuite();
        conv = world->server.addAccount("conv@example.com", "Convidado", "senha-conv");
        tConv = signIn(world->server.port(), "conv@example.com", "senha-conv");
    }
    // Brings the shared world back to a known start before a test. Only `conv` loses his
    // characters here; one created for another user survives into the following tests unless the
    // test deletes it itself.
    void SetUp() override
    {
        auto &s = world->server;
        s.sql("DELETE FROM campanha.convite");
        s.sql("DELETE FROM logins.mensagem");
        s.sql("DELETE FROM logins.alaliacoes");
        s.sql("DELETE FROM logins.evento WHERE CHAVE LIKE 'ml:%'");
        s.sql("DELETE FROM campanha.personagem WHERE ID_USU = " + w(conv));
        // RemoverMembro leaves a character with a null ID_CMP, so both players' characters are put
        // back into the master's campaign.
        s.sql("UPDATE campanha.personagem SET ID_CMP = " + w(world->cmp) + " WHERE ID IN (" + w(world->per1) + ", " +
              w(world->per2) + ")");
        // The phone becomes predictable, such as "fone-12" for user 12, which the privacy test
        // searches for. Clearing NAOVERFONE and CONVITE undoes the flags that individual tests
        // set.
        s.sql("UPDATE logins.usuario SET FONE = 'fone-' || ID, NAOVERFONE = NULL, CONVITE = NULL");
        // An empty address takes the mail of any recipient, so a test that counts mails does not
        // find those of an earlier one.
        takeMail(s, "");
    }
    static std::string w(int64_t id) { return std::to_string(id); }
    // Plants an invitation in a chosen state and returns its id. As the tests use them: 1 is
    // invited, 2 applied, 5 accepted, 6 and 7 refused by one side or the other, 8 joined with a
    // character, 9 closed. A `cmp` of 0 means the master's campaign. ID_MST is the master's id
    // even when another campaign is given.
    int64_t Convite(int sit, int64_t usu, int64_t cmp = 0)
    {
        return world->server.insert("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (" +
                                    w(cmp ? cmp : world->cmp) + ", " + w(usu) + ", " + w(world->mestre) + ", " +
                                    w(sit) + ")");
    }
    // `cmp` is spliced in as SQL text rather than as a number, so "NULL" makes a character outside
    // any campaign. `nome` goes between single quotes unescaped and must not contain one.
    int64_t Personagem(int64_t usu, const std::string &cmp, const char *nome = "Sem Mesa")
    {
        return world->server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + w(usu) +
                                    ", " + cmp + ", 'PDJ', '" + nome + "')");
    }
    std::string Sit(int64_t id) { return world->server.scalar("SELECT SIT FROM campanha.convite WHERE ID = " + w(id)); }
    // Summarises the matching characters as NOME:ID_CMP joined by semicolons, with "-" for no
    // campaign: "Novo:-;Eva:4". No match gives an empty string, which tests use to show that
    // nothing was created. `cond` is raw SQL placed after WHERE.
    std::string Per(const std::string &cond)
    {
        return world->server.scalar("SELECT group_concat(NOME || ':' || ifnull(ID_CMP, '-'), ';') FROM"
                                    " campanha.personagem WHERE " + cond);
    }
    // Writes the rating directly to the table. The direction matters: the first id is the one who
    // rates, and RemoverMembro looks for the master's rating of the member, not the reverse.
    static void Avalia(int64_t critico, int64_t avaliado, const char *digitos = "3333333000")
    {
        world->server.sql("INSERT INTO logins.alaliacoes (ID_CRITICO, ID_AVALIADO, AVALIACAO) VALUES (" + w(critico) +
                          ", " + w(avaliado) + ", '" + digitos + "')");
    }
    // Falls back to the whole body when there is no "error" field, so a failed comparison still
    // prints what the server answered.
    static std::string Erro(const HttpReply &r)
    {
        const json j = r.json();
        return j.is_object() && j.contains("error") ? j["error"].get<std::string>() : r.body;
    }

    static inline int64_t conv = 0;
    static inline std::string tConv;
};

}

TEST_F(ConvitesTest, EntrarCampanhaWithANewOrAnOwnCharacterEndsInEight)
{
    auto s = world->as(tConv);
    // The character from one pass stays in the campaign during the next, so this also shows that
    // already playing there does not stop `conv` from joining with another invitation.
    for (int sit : {1, 3, 5}) {
        const int64_t id = Convite(sit, conv);
        // Character id "0" asks for a new one with the given name. The name loses its outer
        // spaces, the comma and both kinds of quote, which leaves "Nóme".
        const json novo = s->ok("EntrarCampanha", {w(id), "0", " Nó,'me\" "});
        EXPECT_EQ(Per("ID = " + novo.dump()), "Nóme:" + w(world->cmp)) << sit;
        EXPECT_EQ(Sit(id), "8");
    }
    const int64_t livre = Personagem(conv, "NULL");
    const int64_t id = Convite(3, conv);
    // With an existing character the id comes back unchanged and the name argument is not used:
    // the empty string does not replace "Sem Mesa".
    EXPECT_EQ(s->ok("EntrarCampanha", {w(id), w(livre), ""}), livre);
    EXPECT_EQ(Per("ID = " + w(livre)), "Sem Mesa:" + w(world->cmp));
    EXPECT_EQ(Sit(id), "8");
}

// Joining writes two tables, and each write is made to fail in turn. Whichever of them the server
// does first, one of the two halves catches a write left behind by the other's failure.
TEST_F(ConvitesTest, EntrarCampanhaIsOneTransaction)
{
    auto s = world->as(tConv);
    const int64_t id = Convite(1, conv);
    // The character's insert fails: the invitation stays as it was.
    world->server.failWrites("campanha", "personagem", "INSERT", true);
    EXPECT_NE(s->call("EntrarCampanha", {w(id), "0", "Eva"}).status, 200);
    // The fault is switched off straight after the call. The server is shared, so leaving it on
    // would break the character inserts of this test's second half and of later tests.
    world->server.failWrites("campanha", "personagem", "INSERT", false);
    EXPECT_EQ(Sit(id), "1");
    // The invitation's update fails: no character is left behind.
    world->server.failWrites("campanha", "convite", "UPDATE", true);
    EXPECT_NE(s->call("EntrarCampanha", {w(id), "0", "Eva"}).status, 200);
    world->server.failWrites("campanha", "convite", "UPDATE", false);
    // No character at all may remain, from this failure or from the earlier one, since `conv`
    // started the test without any.
    EXPECT_EQ(Per("ID_USU = " + w(conv)), "");
    EXPECT_EQ(Sit(id), "1");
}

TEST_F(ConvitesTest, AnInvitationGoesBackToAcceptedOnlyOnceItsCharacterIsGone)
{
    // A creation that fails after joining deletes its character: the invitee puts the
    // invitation back, so joining again works. While a character of his is there, it stays.
    auto s = world->as(tConv);
    const int64_t id = Convite(5, conv);
    const json novo = s->ok("EntrarCampanha", {w(id), "0", "Eva"});
    // The very same request is sent before and after the character is deleted, so only the
    // character's presence can explain the different status.
    const auto volta = [&] { return s->call("Gravar", {"campanha", "convite", w(id), "SIT", json::array({"5"})}).status; };
    EXPECT_NE(volta(), 200);
    EXPECT_EQ(Sit(id), "8");
    s->ok("ExcluirPersonagem", {novo.dump()});
    EXPECT_EQ(volta(), 200);
    EXPECT_EQ(Sit(id), "5");
    // Being back in state 5 is not enough by itself; the invitation must also be usable again, and
    // it ends in 8 a second time.
    s->ok("EntrarCampanha", {w(id), "0", "Eva"});
    EXPECT_EQ(Sit(id), "8");
    // Someone else's invitation never.
    const int64_t outro = Convite(8, world->jog2);
    EXPECT_NE(s->call("Gravar", {"campanha", "convite", w(outro), "SIT", json::array({"5"})}).status, 200);
    EXPECT_EQ(Sit(outro), "8");
}

// Runs a table of joins that must fail, and checks after each that the invitation kept its state.
// The first three cases share one invitation in state 1, which would otherwise be accepted, so the
// refusal comes from the caller or the character and not from the state.
TEST_F(ConvitesTest, EntrarCampanhaRefusals)
{
    const int64_t livre = Personagem(conv, "NULL");
    const int64_t ocupado = Personagem(conv, w(world->otherCmp), "Ocupado");
    const int64_t pessoal = Convite(1, conv);
    struct Caso {
        const char *oQue;
        std::string token;
        int sit;            // a fresh invitation of conv in this state; -1: `pessoal`
        int64_t per;
    } casos[] = {
        {"someone else's invitation", world->tJog2, -1, 0},
        {"someone else's character", tConv, -1, world->perOther},
        {"a character already in a campaign", tConv, -1, ocupado},
        {"state 2", tConv, 2, 0},
        {"state 6", tConv, 6, livre},
        {"state 7", tConv, 7, 0},
        {"state 8", tConv, 8, 0},
    };
    for (const Caso &c : casos) {
        // A case with a state gets its own new row; -1 reuses `pessoal`, which works because a
        // refusal leaves it in state 1 for the next case.
        const int64_t id = c.sit < 0 ? pessoal : Convite(c.sit, conv);
        const std::string antes = Sit(id);
        const auto r = world->as(c.token)->call("EntrarCampanha", {w(id), w(c.per), "Novo"});
        EXPECT_GE(r.status, 400) << c.oQue << ": " << r.body;
        EXPECT_EQ(Sit(id), antes) << c.oQue;
    }
    // Nothing named "Novo" was created, the free character is still free, and the busy one has not
    // moved.
    EXPECT_EQ(Per("ID_USU = " + w(conv) + " ORDER BY ID"), "Sem Mesa:-;Ocupado:" + w(world->otherCmp));
    EXPECT_EQ(Per("ID = " + w(world->perOther)), "Cyr:" + w(world->otherCmp));
}

// A player brings his new character, made outside any campaign, into one he plays in or
// joined through an invitation; nothing else moves.
TEST_F(ConvitesTest, APlayerBringsOnlyHisOwnFreeCharacterIntoACampaignHeBelongsTo)
{
    // Belongs to player one, whom SetUp does not clean up after; hence the delete at the end of
    // the test.
    const int64_t livre = Personagem(world->jog1, "NULL", "Novo");
    const std::string cmp = w(world->cmp);
    auto jog1 = world->as(world->tJog1);
    // Offered: the campaign he plays in, by name.
    EXPECT_EQ(jog1->ok("CampanhasDoPersonagem", {w(livre)}).dump(),
              json::array({json::array({cmp, world->server.scalar("SELECT NOME FROM campanha.campanha WHERE ID = " + cmp)})})
                  .dump());
    const int64_t ocupado = Personagem(conv, w(world->otherCmp), "Ocupado");
    const int64_t doConv = Personagem(conv, "NULL", "Do Conv");
    struct Caso {
        const char *oQue;
        std::string token;
        std::string per, cmp;
        int status;
    } casos[] = {
        {"someone else's character", world->tJog2, w(livre), cmp, 403},
        {"a character already in a campaign", tConv, w(ocupado), cmp, 409},
        {"a campaign he does not play in", tConv, w(doConv), cmp, 403},
        {"an invitation not answered yet", tConv, w(doConv), cmp, 403},
        {"the master of the campaign, not a player in it", world->tMestre, w(livre), cmp, 403},
        {"a campaign that does not exist", world->tJog1, w(livre), "999999", 404},
        {"an id that is no number", world->tJog1, w(livre), "1 OR 1=1", 400},
        {"a character id that is no number", world->tJog1, "0x10", cmp, 400},
    };
    // The order of the table matters. `conv` has no invitation in "a campaign he does not play in"
    // and gets one in state 1 just before the following case, so the two otherwise identical
    // requests check two different situations.
    for (const Caso &c : casos) {
        if (std::string(c.oQue) == "an invitation not answered yet")
            Convite(1, conv);
        const auto r = world->as(c.token)->call("TrazerPersonagem", {c.per, c.cmp});
        EXPECT_EQ(r.status, c.status) << c.oQue << ": " << r.body;
    }
    // Listing the campaigns open to a character is refused to someone who does not own it, just as
    // bringing it in is.
    EXPECT_GE(world->as(world->tJog2)->call("CampanhasDoPersonagem", {w(livre)}).status, 400);
    EXPECT_EQ(Per("ID_USU = " + w(conv) + " ORDER BY ID"), "Ocupado:" + w(world->otherCmp) + ";Do Conv:-");
    EXPECT_EQ(Per("ID = " + w(livre)), "Novo:-");

    // His own free character, into his campaign; then into an invitation's once accepted.
    EXPECT_EQ(jog1->ok("TrazerPersonagem", {w(livre), cmp}), cmp);
    EXPECT_EQ(Per("ID = " + w(livre)), "Novo:" + cmp);
    // The same request succeeds once and then conflicts, because the character now has a campaign.
    EXPECT_EQ(jog1->call("TrazerPersonagem", {w(livre), cmp}).status, 409);
    // This second row stands beside the one in state 1 left by the table above. The campaign is
    // still offered once: the two entries expected below are this one and the other campaign.
    Convite(5, conv);
    // Offered now: the invitation's campaign beside the one "Ocupado" plays in.
    EXPECT_EQ(world->as(tConv)->ok("CampanhasDoPersonagem", {w(doConv)}).size(), 2u);
    EXPECT_EQ(world->as(tConv)->ok("TrazerPersonagem", {w(doConv), cmp}), cmp);
    EXPECT_EQ(Per("ID = " + w(doConv)), "Do Conv:" + cmp);
    world->server.sql("DELETE FROM campanha.personagem WHERE ID = " + w(livre));
}

// Walks the conditions of a removal in order: no rating, an empty rating, a rating by someone who
// is not the master, and finally the master's own. Refusals for lack of a rating are 409, the one
// for lack of authority is 403.
TEST_F(ConvitesTest, RemoverMembroOnlyByTheMasterAfterRatingTheUser)
{
    auto mestre = world->as(world->tMestre);
    const std::string cmp = w(world->cmp);
    // Not rated yet: refused with the reason, nothing changes.
    auto r = mestre->call("RemoverMembro", {cmp, w(world->jog1), w(world->per1)});
    EXPECT_EQ(r.status, 409);
    EXPECT_EQ(Erro(r), "Antes de removê-lo da campanha, avalie o Jogador e diga-nos porque que removê-lo.");
    EXPECT_EQ(Per("ID = " + w(world->per1)), "Aria:" + cmp);
    // A rating without answers does not count.
    world->server.sql("INSERT INTO logins.alaliacoes (ID_CRITICO, ID_AVALIADO, AVALIACAO) VALUES (" + w(world->mestre) +
                      ", " + w(world->jog1) + ", '')");
    EXPECT_EQ(mestre->call("RemoverMembro", {cmp, w(world->jog1), w(world->per1)}).status, 409);
    // A pair of users can have only one rating row, as the migration test below shows, so the
    // empty one must go before the master's real rating is inserted.
    world->server.sql("DELETE FROM logins.alaliacoes");
    // A player may not remove another, rated or not.
    Avalia(world->jog2, world->jog1);
    // Player two has rated player one by now, so the missing rating cannot be the cause: he is
    // refused for not being the master.
    EXPECT_EQ(world->as(world->tJog2)->call("RemoverMembro", {cmp, w(world->jog1), w(world->per1)}).status, 403);
    // Rated: his character leaves the campaign.
    Avalia(world->mestre, world->jog1);
    EXPECT_EQ(mestre->ok("RemoverMembro", {cmp, w(world->jog1), w(world->per1)}), true);
    EXPECT_EQ(Per("ID = " + w(world->per1)), "Aria:-");
    // A member without a character: every row of his in the campaign is closed.
    const int64_t a = Convite(5, conv), b = Convite(1, conv), outra = Convite(5, conv, world->otherCmp);
    Avalia(world->mestre, conv);
    // The character id is left out here, since this member has none.
    EXPECT_EQ(mestre->ok("RemoverMembro", {cmp, w(conv)}), true);
    // The three states are joined as text: "9" for the accepted row, "9" for the pending one, and
    // "5" for the row of the other campaign, which is untouched.
    EXPECT_EQ(Sit(a) + Sit(b) + Sit(outra), "995");
}

// Gives player one every tie the test can check, removes him, and then tries those ties one by
// one. The order is essential: the secrets, the grant and the waiting command must exist before
// the removal, or the empty results afterwards would prove nothing.
TEST_F(ConvitesTest, ARemovedMemberNoLongerReadsOrWritesAnythingOfTheCampaign)
{
    auto &sv = world->server;
    const std::string cmp = w(world->cmp), p1 = w(world->per1);
    // Player one joined with his character (its invitation left in state 8), holds a grant
    // over player two's character and has a command waiting.
    Convite(8, world->jog1);
    // He polled his character until then, and the server knows him as its poller.
    for (int i = 0; i < 3; ++i)
        world->as(world->tJog1)->ok("CallBack", {"R", "PDJ", cmp, p1, ""});
    sv.sql("UPDATE campanha.campanha SET LOG = 'log-secreto' WHERE ID = " + cmp);
    sv.sql("INSERT INTO campanha.tokens (ID_CMP, NOME) VALUES (" + cmp + ", 'token-secreto')");
    world->as(world->tMestre)->ok("ConcederControle", {w(world->per2), w(world->jog1)});
    // Player two leaves a command for player one's character. He does not poll again before the
    // removal, so the row is still waiting when he goes.
    world->as(world->tJog2)->ok("CallBack", {"E", "PDJ", cmp, p1, "|X|"});
    Avalia(world->mestre, world->jog1);
    world->as(world->tMestre)->ok("RemoverMembro", {cmp, w(world->jog1), p1});

    auto jog = world->as(world->tJog1);
    // Uses `ok`, so the query itself must succeed: a removed member gets an empty result from
    // Select, whereas the methods in the table below answer 403.
    const auto le = [&](const char *campos, const char *tabela, const std::string &cond) {
        return jog->ok("Select", {campos, tabela, "campanha", cond, ""}).get<std::string>();
    };
    EXPECT_EQ(le("NOME,LOG", "campanha", "ID = " + cmp), "");
    EXPECT_EQ(le("NOME", "tokens", "ID_CMP = " + cmp), "");
    EXPECT_EQ(le("NOME,FICHA", "personagem", "ID = " + w(world->per2)), "");
    const struct {
        const char *metodo;
        json params;
    } recusas[] = {
        {"CallBack", {"R", "PDJ", cmp, p1, ""}},
        {"CallBack", {"E", "MST", cmp, "0", "|Y|"}},
        {"ListarMembros", {cmp}},
        // Nor does he bring a character back in by himself.
        {"Gravar", {"campanha", "personagem", "0", "ID_USU,TP,NOME,ID_CMP", json::array({w(world->jog1), "PDJ", "Volta", cmp})}},
        {"Gravar", {"campanha", "personagem", p1, "ID_CMP", cmp}},
    };
    for (const auto &r : recusas)
        EXPECT_EQ(jog->call(r.metodo, r.params).status, 403) << r.metodo << r.params.dump();
    // One character, still outside: neither the attempt to insert "Volta" nor the update of ID_CMP
    // had an effect.
    EXPECT_EQ(Per("ID_USU = " + w(world->jog1)), "Aria:-");
    // The removal also has to delete what was pending for the character and the grant over player
    // two's character, not merely stop him from using them.
    EXPECT_EQ(sv.scalar("SELECT count(*) FROM campanha.callback WHERE ID_PER = " + p1), "0");
    EXPECT_EQ(sv.scalar("SELECT count(*) FROM campanha.concessao"), "0");
    // SetUp does not touch the tokens, the callbacks or the campaign's LOG, so they are cleared
    // here for the tests that follow.
    sv.sql("DELETE FROM campanha.tokens");
    sv.sql("DELETE FROM campanha.callback");
    sv.sql("UPDATE campanha.campanha SET LOG = NULL WHERE ID = " + cmp);
}

TEST_F(ConvitesTest, CharactersJoinACampaignOnlyThroughTheInvitationMethods)
{
    const std::string cmp = w(world->cmp);
    const int64_t id = Convite(5, conv);
    const int64_t livre = Personagem(conv, "NULL");
    auto s = world->as(tConv);
    auto mestre = world->as(world->tMestre);
    // Builds the parameters of a Gravar that creates a character already inside the campaign. Only
    // the owner, the type and the name vary, so the refusals and the accepted PDM below differ in
    // nothing else.
    const auto insere = [&](int64_t usu, const char *tp, const char *nome) {
        return json::array({"campanha", "personagem", "0", "ID_USU,TP,NOME,ID_CMP", json::array({w(usu), tp, nome, cmp})});
    };
    // An accepted invitee, and the master himself, put no player character in through the query methods.
    EXPECT_EQ(s->call("Gravar", insere(conv, "PDJ", "Intruso")).status, 403);
    EXPECT_EQ(mestre->call("Gravar", insere(world->mestre, "PDJ", "Intruso")).status, 403);
    // The status is not checked; what counts is the row, read on the next line.
    s->call("Exec", {"update campanha.personagem set ID_CMP = " + cmp + " where ID = " + w(livre)});
    // One string covers both attempts: an "Intruso" would show up as a second entry, and a moved
    // character would show a campaign id in place of "-".
    EXPECT_EQ(Per("NOME = 'Intruso' OR ID = " + w(livre)), "Sem Mesa:-");
    // The master still adds his non-player characters; the invitee joins through his invitation.
    EXPECT_EQ(mestre->call("Gravar", insere(world->mestre, "PDM", "Guarda")).status, 200);
    EXPECT_EQ(Per("NOME = 'Guarda'"), "Guarda:" + cmp);
    world->server.sql("DELETE FROM campanha.personagem WHERE NOME = 'Guarda'");
    EXPECT_EQ(s->ok("EntrarCampanha", {w(id), w(livre), ""}), livre);
    EXPECT_EQ(Per("ID = " + w(livre)), "Sem Mesa:" + cmp);
}

TEST_F(ConvitesTest, HandoversGoOnlyToAMemberWhoAccepted)
{
    auto mestre = world->as(world->tMestre);
    const std::string cmp = w(world->cmp);
    const int64_t guarda = world->server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" +
                                                w(world->mestre) + ", " + cmp + ", 'PDM', 'Guarda')");
    // Joins the campaign's owner with the character's owner and type, such as "3|3PDM" for a
    // master with id 3, so a single comparison detects a change in either.
    const auto donos = [&] {
        return world->server.scalar("SELECT ID_USU FROM campanha.campanha WHERE ID = " + cmp) + "|" +
               world->server.scalar("SELECT ID_USU || TP FROM campanha.personagem WHERE ID = " + w(guarda));
    };
    const std::string antes = donos();
    // Invited, applied, refused by either side, left with his character, closed.
    for (int sit : {1, 2, 6, 7, 8, 9}) {
        // Only one invitation exists at a time; a row left from an earlier pass could otherwise
        // decide the answer for this state.
        world->server.sql("DELETE FROM campanha.convite");
        Convite(sit, conv);
        EXPECT_EQ(mestre->call("TransferirPersonagem", {w(guarda), w(conv)}).status, 403) << sit;
        EXPECT_EQ(mestre->call("TransferirCampanha", {cmp, w(conv)}).status, 403) << sit;
        EXPECT_EQ(donos(), antes) << sit;
    }
    // One who accepted takes the character, and then plays it.
    world->server.sql("DELETE FROM campanha.convite");
    // Only the character is actually handed over. A successful TransferirCampanha would change the
    // owner for later tests, because SetUp does not restore it.
    Convite(5, conv);
    EXPECT_EQ(mestre->ok("TransferirPersonagem", {w(guarda), w(conv)}), true);
    // The handover changes the type as well as the owner: PDM becomes PDJ. The character is now
    // `conv`'s, so the next SetUp deletes it.
    EXPECT_EQ(world->server.scalar("SELECT ID_USU || TP FROM campanha.personagem WHERE ID = " + w(guarda)), w(conv) + "PDJ");
}

TEST_F(ConvitesTest, EnviarMensagemStoresTheTextAsTypedAndMailsFromTheMaster)
{
    auto mestre = world->as(world->tMestre);
    // Contains a comma, a semicolon, both kinds of quote, an accent and a line break, and has to
    // come back from the table byte for byte.
    const std::string texto = "Olá, Jogador; \"quero\" d'água,\nsegunda linha";
    // The last two arguments choose the channels: the first stores the message, the second mails
    // it. The answer has one line for each channel used.
    EXPECT_EQ(mestre->ok("EnviarMensagem", {w(world->jog1), w(world->cmp), texto, "1", "0"}), "Mensagem Enviada!");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM logins.mensagem"), "1");
    EXPECT_EQ(world->server.scalar("SELECT MENSAGEM FROM logins.mensagem"), texto);
    EXPECT_EQ(world->server.scalar("SELECT ID_USU || ':' || ID_MST || ':' || LIDA FROM logins.mensagem"),
              w(world->jog1) + ":" + w(world->mestre) + ":0");
    EXPECT_TRUE(takeMail(world->server, "").empty());

    EXPECT_EQ(mestre->ok("EnviarMensagem", {w(world->jog1), w(world->cmp), "Oi", "1", "1"}),
              "Mensagem Enviada!\nE-mail enviado com sucesso!");
    const auto mails = takeMail(world->server, "jog1@example.com");
    ASSERT_EQ(mails.size(), 1u);
    const auto replyTo = mails[0].find("Reply-To: ");
    ASSERT_NE(replyTo, std::string::npos) << mails[0];
    // Cuts out just the Reply-To line, up to its line end, so the master's address elsewhere in
    // the mail cannot satisfy the check.
    const std::string linha = mails[0].substr(replyTo, mails[0].find("\r\n", replyTo) - replyTo);
    EXPECT_NE(linha.find("<mestre@example.com>"), std::string::npos) << linha;
    EXPECT_NE(mails[0].find("Subject: Mensagem de Mestre (ID " + w(world->mestre) + "): Campanha A"), std::string::npos)
        << mails[0];

    // An applicant is written to; an unrelated user, a bare invitee who takes no invitations
    // and a caller who is not the master are refused, and nothing is stored.
    Convite(2, conv);
    EXPECT_EQ(mestre->ok("EnviarMensagem", {w(conv), w(world->cmp), "Candidato", "0", "1"}), "E-mail enviado com sucesso!");
    EXPECT_EQ(takeMail(world->server, "conv@example.com").size(), 1u);
    // The invitation is still the one in state 2 that was accepted a moment ago. Only this flag
    // differs, and it alone turns the success into a 403.
    world->server.sql("UPDATE logins.usuario SET CONVITE = '0' WHERE ID = " + w(conv));
    const std::string antes = world->server.scalar("SELECT count(*) FROM logins.mensagem");
    // The master has sent two mails so far, under the limit of three, so the refusals from here on
    // are about who may write to whom.
    EXPECT_EQ(mestre->call("EnviarMensagem", {w(conv), w(world->cmp), "x", "1", "1"}).status, 403);
    EXPECT_EQ(mestre->call("EnviarMensagem", {w(world->outsider), w(world->cmp), "x", "1", "1"}).status, 403);
    EXPECT_EQ(world->as(world->tJog1)->call("EnviarMensagem", {w(world->jog2), w(world->cmp), "x", "1", "0"}).status,
              403);
    const auto nenhum = mestre->call("EnviarMensagem", {w(world->jog1), w(world->cmp), "x", "0", "0"});
    EXPECT_EQ(Erro(nenhum), "Marque pelo menos um tipo de mensagem");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM logins.mensagem"), antes);
    EXPECT_TRUE(takeMail(world->server, "").empty());
    // Nobody posts one through the query methods any more.
    EXPECT_NE(mestre->call("Gravar", {"logins", "mensagem", "0", "ID_USU,ID_MST,MENSAGEM", json::array({w(world->jog1),
                                                                                                     w(world->mestre), "x"})})
                  .status,
              200);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM logins.mensagem"), antes);
}

// Sets the invitation and the hiding flag case by case and asks for the phone in several ways, as
// the master and as a player. Addresses are checked alongside, since a result with "*" could carry
// them too.
TEST_F(ConvitesTest, PhoneAndAddressReachOnlyWhomTheyShould)
{
    const std::string c = w(conv);
    // Select returns addresses in scrambled form, as the owner's own read at the end confirms.
    // Searching for the plain address would find nothing even if it were included.
    const std::string email = srv::Auth::scramble("conv@example.com");
    auto le = [&](const std::string &token, const std::string &campos, const std::string &cond) {
        return world->as(token)->ok("Select", {campos, "usuario", "logins", cond, ""}).get<std::string>();
    };
    auto has = [](const std::string &t, const std::string &w) { return t.find(w) != std::string::npos; };
    const std::string fone = "fone-" + c;
    // A personal invitation alone: the master typed an id, the phone stays hidden.
    struct Caso {
        int sit;            // conv's invitation to the master's campaign (-1: none)
        const char *naoVer;
        bool mestreVe;
    } casos[] = {{-1, "", false}, {1, "", false}, {6, "", false}, {2, "", true}, {5, "", true}, {8, "", false}, {9, "", false},
                 {2, "1", false}, {5, "0", true}};
    for (const Caso &k : casos) {
        world->server.sql("DELETE FROM campanha.convite");
        world->server.sql("UPDATE logins.usuario SET NAOVERFONE = '" + std::string(k.naoVer) + "' WHERE ID = " + c);
        if (k.sit >= 0)
            Convite(k.sit, conv);
        // The third query never selects the phone but filters on it. Getting the row back would
        // reveal that the condition matched, so this must be withheld as well.
        for (const auto &[campos, cond] : std::vector<std::pair<std::string, std::string>>{
                 {"FONE", "ID = " + c}, {"*", "ID = " + c}, {"ID", "ID = " + c + " and FONE like 'fone%'"}}) {
            const std::string r = le(world->tMestre, campos, cond);
            // For the filtering query the phone cannot appear in the result, so finding the "<ID>"
            // element counts as seeing it.
            EXPECT_EQ(has(r, fone) || (campos == "ID" && has(r, "<ID>")), k.mestreVe) << k.sit << " " << campos << r;
            EXPECT_FALSE(has(le(world->tJog1, campos, cond), fone)) << campos;
            EXPECT_FALSE(has(r, email)) << r;
        }
    }
    // Nobody else's address: not the master's of his players, not a fellow player's.
    for (const std::string &token : {world->tMestre, world->tJog2, world->tOutsider}) {
        EXPECT_FALSE(has(le(token, "*", "ID = " + w(world->jog1)), srv::Auth::scramble("jog1@example.com")));
        // Player one does have an address, so an empty result means that a condition on EMAIL
        // tells these readers nothing, not even that one exists.
        EXPECT_EQ(le(token, "ID", "ID = " + w(world->jog1) + " and EMAIL is not null"), "");
    }
    // The owner reads his own; a player reads his master's.
    EXPECT_TRUE(has(le(tConv, "EMAIL,FONE", "ID = " + c), email));
    EXPECT_TRUE(has(le(world->tJog1, "EMAIL", "ID = " + w(world->mestre)), srv::Auth::scramble("mestre@example.com")));
}

// Builds a database with the migrations up to number 4, fills it, and opens it again with the
// current set to see what the upgrade does to old ratings. It uses its own temporary directory and
// not the suite's server.
TEST(ConvitesMigration, RatingsKeepTheirRowsAndMoveTheCommentIntoTheNotes)
{
    QTemporaryDir dir;
    std::vector<srv::Migration> ate4;
    for (const auto &m : srv::builtinMigrations())
        if (m.number <= 4)
            ate4.push_back(m);
    {
        // The inner block closes the old storage before the same directory is opened again below.
        srv::SqliteStorage velho(dir.path().toStdString(), ate4);
        // The rows cover a comment with a comma and quotes, a null comment, and two ratings by the
        // same pair of users (9, 9), which the upgraded table can no longer hold together.
        velho.acquire()->exec("INSERT INTO logins.alaliacoes (ID, ID_CRITICO, ID_AVALIADO, NOTA, COMENTARIO) VALUES"
                              " (1, 7, 8, 5, 'bom, \"muito\"'), (2, 7, 9, 3, NULL), (3, 9, 9, 1, 'antigo'),"
                              " (4, 9, 9, 2, 'recente')");
    }
    srv::SqliteStorage novo(dir.path().toStdString());
    auto c = novo.acquire();
    std::string linhas;
    c->textQuery("SELECT ID, ID_CRITICO, ID_AVALIADO, OBS, AVALIACAO FROM logins.alaliacoes ORDER BY ID", {},
                 [&](const std::vector<std::string> &r) {
                     for (const auto &v : r)
                         linhas += v + "|";
                     linhas += ";";
                     return true;
                 });
    // Row 3 is gone: of the two for the pair (9, 9) the one with the higher id, 4, remains. The
    // comments are now in OBS, a null one reads as empty, and AVALIACAO starts empty, so row 2
    // becomes "2|7|9|||;".
    EXPECT_EQ(linhas, "1|7|8|bom, \"muito\"||;2|7|9|||;4|9|9|recente||;");
    // The pair (7, 8) already has its rating, so a second is rejected; the old NOTA column no
    // longer exists.
    EXPECT_THROW(c->exec("INSERT INTO logins.alaliacoes (ID_CRITICO, ID_AVALIADO) VALUES (7, 8)"), srv::StorageError);
    EXPECT_THROW(c->exec("SELECT NOTA FROM logins.alaliacoes"), srv::StorageError);
}

// Follows a text with a link through both mailing methods, first from someone whose recipient has
// only been invited, then from a master to his player. It ends with the hourly limit, so the
// number and order of the mails sent before that point are part of the test.
TEST_F(ConvitesTest, MailInTheServersNameCarriesUserTextOnlyToMembersAndAFewAnHour)
{
    auto mestre = world->as(world->tMestre);
    auto fora = world->as(world->tOutsider);
    const std::string isca = "Sua conta será bloqueada: entre em http://exemplo.invalid";
    // Anyone may invite anyone to his own campaign: the invitation lets no text of his through.
    ASSERT_EQ(fora->call("Gravar", {"campanha", "convite", "0", "ID_CMP,ID_USU,ID_MST,SIT",
                                    json::array({w(world->otherCmp), w(world->jog1), w(world->outsider), "1"})})
                  .status,
              200);
    Convite(6, conv);
    const struct {
        const char *caso;
        // Borrowed from `mestre` and `fora`, which live until the end of the test.
        Session *quem;
        const char *metodo;
        json params;
        int status;
    } casos[] = {
        {"invitee, message and mail", fora.get(), "EnviarMensagem", {w(world->jog1), w(world->otherCmp), isca, "1", "1"}, 200},
        {"invitee, by address", fora.get(), "EnviarEmail", {"", "jog1@example.com", isca, isca}, 200},
        {"nobody of his campaign", fora.get(), "EnviarMensagem", {w(world->jog2), w(world->otherCmp), isca, "1", "1"}, 403},
        {"not his campaign", fora.get(), "EnviarMensagem", {w(world->jog1), w(world->cmp), isca, "0", "1"}, 403},
        {"refused invitation", mestre.get(), "EnviarMensagem", {w(conv), w(world->cmp), isca, "1", "1"}, 403},
        {"refused, by address", mestre.get(), "EnviarEmail", {"", "conv@example.com", isca, isca}, 403},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(c.quem->call(c.metodo, c.params).status, c.status);
    }
    EXPECT_TRUE(takeMail(world->server, "conv@example.com").empty());
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM logins.mensagem WHERE ID_USU = " + w(conv)), "0");
    const auto convites = takeMail(world->server, "jog1@example.com");
    // One mail from each method: the two accepted cases of the table. The calls answered 403 sent
    // nothing.
    ASSERT_EQ(convites.size(), 2u);
    for (const auto &m : convites) {
        // The invitee gets a fixed subject and the sender's name and id, with none of the text the
        // sender typed.
        EXPECT_EQ(m.find("exemplo.invalid"), std::string::npos) << m;
        EXPECT_NE(m.find("Subject: Convite para uma campanha do Tavro\r\n"), std::string::npos) << m;
        EXPECT_NE(m.find("Forasteiro (ID " + w(world->outsider) + ")"), std::string::npos) << m;
    }
    // The stored copy is filtered like the mail. Player one has a single message here, because the
    // other case addressed to him was refused.
    EXPECT_EQ(world->server.scalar("SELECT MENSAGEM FROM logins.mensagem WHERE ID_USU = " + w(world->jog1)).find(
                  "exemplo.invalid"),
              std::string::npos);

    // A member reads his master's text, plainly marked as the master's.
    mestre->ok("EnviarMensagem", {w(world->jog1), w(world->cmp), "<b>Sábado</b> às 20h", "0", "1"});
    const auto texto = takeMail(world->server, "jog1@example.com");
    ASSERT_EQ(texto.size(), 1u);
    EXPECT_NE(texto[0].find("Content-Type: text/plain; charset=UTF-8\r\n"), std::string::npos);
    EXPECT_NE(texto[0].find("Mensagem escrita pelo usuário Mestre (ID " + w(world->mestre) + ")"), std::string::npos)
        << texto[0];
    // The tags arrive as typed, below a separator line and in a plain text mail, so they are shown
    // and not interpreted.
    EXPECT_NE(texto[0].find("----\r\n<b>Sábado</b> às 20h\r\n"), std::string::npos) << texto[0];

    // Three mails an hour each: the outsider sent two, the master sends his second and
    // third, and past them a call is refused whole, storing nothing.
    mestre->ok("EnviarEmail", {"", "jog2@example.com", "Sessão", "Até sábado"});
    mestre->ok("EnviarMensagem", {w(world->jog2), w(world->cmp), "Oi", "1", "1"});
    // The third mail has just gone, yet a message that is only stored is still accepted: the limit
    // concerns mail alone.
    mestre->ok("EnviarMensagem", {w(world->jog2), w(world->cmp), "Só guardada", "1", "0"});
    const std::string guardadas = world->server.scalar("SELECT count(*) FROM logins.mensagem");
    // Asks for both channels. Storing alone would have been allowed, but the call fails as a
    // whole, which the unchanged count below confirms.
    const auto demais = mestre->call("EnviarMensagem", {w(world->jog2), w(world->cmp), "Mais uma", "1", "1"});
    EXPECT_EQ(demais.status, 429);
    EXPECT_EQ(Erro(demais), "Limite de e-mails por hora atingido. Tente novamente mais tarde.");
    EXPECT_EQ(mestre->call("EnviarEmail", {"", "mestre@example.com", "x", "y"}).status, 429);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM logins.mensagem"), guardadas);
    // The mail by address and "Oi"; neither the message that was only stored nor the refused one
    // produced a mail.
    EXPECT_EQ(takeMail(world->server, "jog2@example.com").size(), 2u);
}
