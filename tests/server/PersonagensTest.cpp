// Deleting, wiping, clearing and handing over a whole character on the real server: the
// exact rows each method takes, and who may call it; every refusal changes nothing.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Favourites: the wolf and the raven have roster keys (an ally's key names its owner
// character, {P}), the companion's section has none, the mount names no section.
const std::string kFicha = "[PetFavorito]\r\nAnimal=Lobo Cinzento\r\nFamiliar=Corvo\r\nCompanheiro=Sem_Chave\r\n"
                           "Montaria=\r\n[Lobo_Cinzento]\r\nvTPINI=Ani_7_{P}\r\n[Corvo]\r\nvTPINI=Fam_8_{P}\r\n"
                           "[Sem_Chave]\r\nNome=Ted\r\n[Grupo]\r\nPV_DN=3\r\n";
// An ally stands in two places, the Aliados= list and a key of its own, and removal has to clear
// both. ALI_9 is nobody's favourite in the sheet above, so it must survive.
const std::string kRoster = "[Aliados]\r\nAliados=ALI_9,Ani_7_{P},Fam_8_{P}\r\nAni_7_{P}=lobo\r\nFam_8_{P}=corvo\r\nALI_9=outro\r\n";
// How the server writes a document back (the removed keys gone from the list too): a blank line after each section.
const std::string kRosterDepois = "[Aliados]\r\nAliados=ALI_9\r\nALI_9=outro\r\n\r\n";
// Character 99 is a bystander with a key in both sections; it shows that removing one character's
// experience leaves another's in place.
const std::string kConfigs = "[XPs]\r\n{P}=1000<M>01/01/2026|\r\n99=5\r\n[XPTotal]\r\n{P}=1000\r\n99=5\r\n";

// A text above for character p.
std::string comId(std::string t, const std::string &p)
{
    // Searches from the start again after each replacement, until no mark is left, so p must not
    // itself contain {P}. With p = "12", Ani_7_{P} becomes Ani_7_12. The text is taken by value,
    // which leaves the shared constants intact.
    for (size_t i; (i = t.find("{P}")) != std::string::npos;)
        t.replace(i, 3, p);
    return t;
}

// SetUp gives each test a fresh character named Alvo, owned by player one, with rows in several
// tables and keys in both campaign documents. Tests call a method as some user and compare what
// the database then holds. The world's other characters are not rebuilt between tests, so a test
// that changes one has to put it back.
class PersonagensTest : public WorldSuite<PersonagensTest> {
public:
    static inline const std::string kSettings;

protected:
    // Ids are kept as text because they are spliced into SQL and sent as parameters. ficha and
    // roster are the templates with this character's id already filled in.
    std::string p, cmp, b, ficha, roster;

    void SetUp() override
    {
        auto &sv = world->server;
        cmp = s(world->cmp);
        b = s(world->otherCmp);
        // Invitations are cleared here and not in TearDown, so those left by an earlier test
        // cannot turn someone into a member or an extra line of the members list.
        sv.sql("DELETE FROM campanha.convite");
        // The insert comes first because the sheet, the roster and the experience keys all contain
        // the id it returns; they are written by the updates that follow.
        p = s(sv.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME, ANOTACOES, RESUMO, OUTROS, PV)"
                        " VALUES (" + s(world->jog1) + ", " + cmp + ", 'PDJ', 'Alvo', 'minhas notas', 'NEP: 3', 'outros', 12)"));
        ficha = comId(kFicha, p);
        roster = comId(kRoster, p);
        sv.sql("UPDATE campanha.personagem SET FICHA = '" + ficha + "' WHERE ID = " + p);
        // Overwriting both documents also undoes whatever the previous test did to them.
        sv.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + roster + "', CONFIGS = '" + comId(kConfigs, p) +
               "' WHERE ID = " + cmp);
        // The character's rows, in its campaign and outside it, and a neighbour's.
        for (const std::string &c : {cmp, std::string("0")}) {
            // The loop runs for the campaign and for campaign 0, so the character ends with two
            // rows in ativos and two in itens. That lets a test tell a method that takes
            // everything from one that keeps to the campaign.
            sv.sql("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO, ORG) VALUES (" + c + ", " + p + ", 'PDJ_" + p + "', 'MAG_1')");
            sv.sql("INSERT INTO campanha.itens (ID_CMP, ID_PER, ITEM) VALUES (" + c + ", " + p + ", 'espada')");
        }
        sv.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, ID_PER, COMANDO) VALUES (" + cmp + ", 'PDJ', " + p + ", " + p + ", '|X|')");
        sv.sql("INSERT INTO campanha.magias (ID_PER) VALUES (" + p + ")");
        sv.sql("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO, ORG) VALUES (" + cmp + ", " + s(world->per2) + ", 'PDJ', 'MAG_2')");
        sv.sql("INSERT INTO campanha.itens (ID_CMP, ID_PER, ITEM) VALUES (" + cmp + ", " + s(world->per2) + ", 'arco')");
    }

    // Empties whole tables, the neighbour's rows included, and finds the character by name, so it
    // also works when the test has already deleted it. Running it twice does no harm.
    void TearDown() override
    {
        auto &sv = world->server;
        sv.sql("DELETE FROM campanha.ativos");
        sv.sql("DELETE FROM campanha.itens");
        sv.sql("DELETE FROM campanha.callback");
        sv.sql("DELETE FROM campanha.magias");
        sv.sql("DELETE FROM campanha.personagem WHERE NOME = 'Alvo'");
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string erro(const HttpReply &r) { return r.json().value("error", std::string("<none>")); }
    std::string conta(const std::string &tabela, const std::string &onde) const
    {
        // The count comes back as text, which is why the tests compare it with "0" or "1" in
        // quotes.
        return world->server.scalar("SELECT COUNT(*) FROM campanha." + tabela + " WHERE " + onde);
    }
    std::string linhaSql() const
    {
        // Returns the query and not its result, so that tudo can nest it as a subquery. A NULL
        // text shows as # and a NULL id as 0: this tells NULL from an empty text and keeps one
        // NULL from turning the whole joined line into NULL.
        return "SELECT COALESCE(ID_USU, 0) || '|' || COALESCE(ID_CMP, 0) || '|' || TP || '|' || COALESCE(FICHA, '#') || '|' ||"
               " COALESCE(ANOTACOES, '#') || '|' || COALESCE(RESUMO, '#') || '|' || COALESCE(OUTROS, '#') || '|' || PV"
               " FROM campanha.personagem WHERE ID = " + p;
    }
    std::string linha() const { return world->server.scalar(linhaSql()); }
    std::string documento(const std::string &coluna, const std::string &c) const
    {
        return world->server.scalar("SELECT " + coluna + " FROM campanha.campanha WHERE ID = " + c);
    }
    // Everything a refused call could have touched, in one query.
    std::string tudo() const
    {
        // The dash stands for a character that no longer exists. The counts cover whole tables, so
        // a row lost by anyone is seen, and the last part watches the owner, type and campaign of
        // the character in the other campaign. INICIATIVAS and CONFIGS have no COALESCE and rely
        // on SetUp having filled them.
        std::string q = "SELECT COALESCE((" + linhaSql() + "), '-')";
        for (const char *t : {"ativos", "itens", "callback", "convite", "personagem"})
            q += std::string(" || '#' || (SELECT COUNT(*) FROM campanha.") + t + ")";
        q += " || '#' || (SELECT INICIATIVAS || '#' || CONFIGS || '#' || COALESCE(ID_USU, 0) FROM campanha.campanha WHERE ID = " + cmp + ")";
        q += " || '#' || (SELECT COALESCE(ID_USU, 0) || TP || COALESCE(ID_CMP, 0) FROM campanha.personagem WHERE ID = " +
             s(world->perOther) + ")";
        return world->server.scalar(q);
    }
};

}

TEST_F(PersonagensTest, DeletingTakesTheCharacterItsRowsRosterKeysAndExperienceKeys)
{
    // Runs the whole deletion twice, as the owner and then as the master, since both may do it.
    for (const std::string *quem : {&world->tJog1, &world->tMestre}) {
        SCOPED_TRACE(quem == &world->tJog1 ? "dono" : "mestre");
        // The framework has already run SetUp for the first pass; the second needs a new
        // character, with a new id in p.
        if (quem != &world->tJog1)
            SetUp();
        world->as(*quem)->ok("ExcluirPersonagem", {p});
        EXPECT_EQ(conta("personagem", "ID = " + p), "0");
        for (const char *t : {"ativos", "itens", "callback", "magias"})
            EXPECT_EQ(conta(t, "ID_PER = " + p), "0") << t;
        // The neighbour keeps his rows; only the favourites with a roster key leave it.
        EXPECT_EQ(conta("ativos", "ID_PER = " + s(world->per2)), "1");
        EXPECT_EQ(conta("itens", "ID_PER = " + s(world->per2)), "1");
        EXPECT_EQ(documento("INICIATIVAS", cmp), kRosterDepois);
        EXPECT_EQ(documento("CONFIGS", cmp), "[XPs]\r\n99=5\r\n\r\n[XPTotal]\r\n99=5\r\n\r\n");
        // Without this the second SetUp would add to the neighbour's rows, and the counts of 1
        // above would become 2.
        TearDown();
    }
}

TEST_F(PersonagensTest, OutsideACampaignDeletingTouchesNoCampaignDocument)
{
    // The character leaves the campaign but its keys stay in the campaign's documents, so there is
    // something that a careless deletion could remove.
    world->server.sql("UPDATE campanha.personagem SET ID_CMP = NULL WHERE ID = " + p);
    const std::string ini = documento("INICIATIVAS", cmp), conf = documento("CONFIGS", cmp);
    world->as(world->tJog1)->ok("ExcluirPersonagem", {p});
    EXPECT_EQ(conta("personagem", "ID = " + p), "0");
    EXPECT_EQ(documento("INICIATIVAS", cmp), ini);
    EXPECT_EQ(documento("CONFIGS", cmp), conf);
}

TEST_F(PersonagensTest, ResettingKeepsNotesCampaignOwnerAndHitPoints)
{
    world->as(world->tJog1)->ok("ZerarPersonagem", {p});
    // The old sheet is appended to the notes after a line break, then the sheet, RESUMO and OUTROS
    // become NULL, shown as #. Owner, campaign, type and the 12 hit points are as before.
    EXPECT_EQ(linha(), s(world->jog1) + "|" + cmp + "|PDJ|#|minhas notas\r\n" + ficha + "|#|#|12");
    // Rows of campaign 0 go too, unlike with LimparAtivos, which keeps to the character's
    // campaign.
    for (const char *t : {"ativos", "itens", "callback"})
        EXPECT_EQ(conta(t, "ID_PER = " + p), "0") << t;
    EXPECT_EQ(documento("INICIATIVAS", cmp), kRosterDepois);
    // The experience keys stay: the character goes on in its campaign.
    EXPECT_NE(documento("CONFIGS", cmp).find("[XPTotal]\r\n" + p + "=1000"), std::string::npos);

    // Without notes the old sheet becomes the notes alone.
    world->server.sql("UPDATE campanha.personagem SET ANOTACOES = NULL, FICHA = 'x' WHERE ID = " + p);
    world->as(world->tMestre)->ok("ZerarPersonagem", {p});
    // No line break comes before the x: the separator is written only when there are notes to
    // separate.
    EXPECT_EQ(world->server.scalar("SELECT ANOTACOES FROM campanha.personagem WHERE ID = " + p), "x");
}

TEST_F(PersonagensTest, ClearingEffectsTakesOnlyTheRowsOfItsCampaign)
{
    // The result is the number of rows removed: one of the character's two, the other being under
    // campaign 0.
    EXPECT_EQ(world->as(world->tMestre)->ok("LimparAtivos", {p}), 1);
    EXPECT_EQ(conta("ativos", "ID_PER = " + p), "1");
    EXPECT_EQ(conta("ativos", "ID_PER = " + p + " AND ID_CMP = 0"), "1");
    EXPECT_EQ(conta("ativos", "ID_PER = " + s(world->per2)), "1");
    EXPECT_EQ(conta("itens", "ID_PER = " + p), "2");
}

TEST_F(PersonagensTest, RemovingAlliesTakesOnlyFavouritesWithARosterKey)
{
    // Two of the four favourites count: the wolf and the raven. Sem_Chave has a section but no
    // vTPINI, and the mount is blank.
    EXPECT_EQ(world->as(world->tJog1)->ok("RemoverAliados", {p}), 2);
    EXPECT_EQ(documento("INICIATIVAS", cmp), kRosterDepois);
    // The allies leave the roster while the character's sheet still names them.
    EXPECT_EQ(linha().find(ficha) != std::string::npos, true);
    // A sheet without favourites leaves the roster alone.
    world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + roster + "' WHERE ID = " + cmp);
    world->server.sql("UPDATE campanha.personagem SET FICHA = '[Grupo]\r\nPV_DN=1\r\n' WHERE ID = " + p);
    EXPECT_EQ(world->as(world->tJog1)->ok("RemoverAliados", {p}), 0);
    // The text must match exactly. Writing the document back would add a blank line after the
    // section, so this also shows that nothing was rewritten.
    EXPECT_EQ(documento("INICIATIVAS", cmp), roster);
}

TEST_F(PersonagensTest, AlliesLeaveTheRosterOnlyByTheirOwnerOrTheMaster)
{
    // Player two's sheet names player one's allies as its favourites.
    const std::string p2 = s(world->per2);
    // The copied sheet holds keys with player one's character id, such as Ani_7_ followed by that
    // id, so the owner named in the key differs from the character in the call.
    world->server.sql("UPDATE campanha.personagem SET FICHA = '" + ficha + "' WHERE ID = " + p2);
    // The call succeeds, because player two may use it on his own character, but it removes
    // nothing. For the master the same sheet takes out both allies.
    EXPECT_EQ(world->as(world->tJog2)->ok("RemoverAliados", {p2}), 0);
    EXPECT_EQ(documento("INICIATIVAS", cmp), roster);
    EXPECT_EQ(world->as(world->tMestre)->ok("RemoverAliados", {p2}), 2);
    EXPECT_EQ(documento("INICIATIVAS", cmp), kRosterDepois);
    // SetUp does not touch this character, so the borrowed sheet has to be removed here.
    world->server.sql("UPDATE campanha.personagem SET FICHA = NULL WHERE ID = " + p2);
}

TEST_F(PersonagensTest, TransferGoesToTheMasterOrToAMemberWhoseInvitationItConsumes)
{
    auto m = world->as(world->tMestre);
    // An empty recipient means the master himself. The type follows the new owner: PDM when it is
    // the master, PDJ when it is a player, whichever way the recipient is given.
    m->ok("TransferirPersonagem", {p, ""});
    EXPECT_EQ(world->server.scalar("SELECT ID_USU || TP || ID_CMP FROM campanha.personagem WHERE ID = " + p),
              s(world->mestre) + "PDM" + cmp);
    m->ok("TransferirPersonagem", {p, s(world->jog2)});
    EXPECT_EQ(world->server.scalar("SELECT ID_USU || TP FROM campanha.personagem WHERE ID = " + p), s(world->jog2) + "PDJ");
    m->ok("TransferirPersonagem", {p, s(world->mestre)});
    EXPECT_EQ(world->server.scalar("SELECT ID_USU || TP FROM campanha.personagem WHERE ID = " + p), s(world->mestre) + "PDM");

    // A member who accepted and has no character yet: his invitations of this campaign go,
    // others stay.
    const int64_t convidado = world->server.addAccount("conv@example.com", "Convidado", "senha-conv");
    // The new account has no character, so only an invitation can make it a member. Two rows are
    // for this campaign and one for the other; the transfer must take the first two, which leaves
    // a count of 1.
    world->server.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, SIT) VALUES (" + cmp + ", " + s(convidado) + ", 5), (" +
                      cmp + ", " + s(convidado) + ", 2), (" + b + ", " + s(convidado) + ", 1)");
    m->ok("TransferirPersonagem", {p, s(convidado)});
    EXPECT_EQ(world->server.scalar("SELECT ID_USU || TP FROM campanha.personagem WHERE ID = " + p), s(convidado) + "PDJ");
    EXPECT_EQ(conta("convite", "ID_USU = " + s(convidado)), "1");
    EXPECT_EQ(conta("convite", "ID_USU = " + s(convidado) + " AND ID_CMP = " + b), "1");
}

TEST_F(PersonagensTest, RefusalsChangeNothing)
{
    const std::string outro = s(world->perOther);
    struct Caso {
        const char *nome;
        const std::string *token;
        std::string metodo;
        json params;
        int status;
    };
    // A malformed id gives 400, an id without a character 404, and a real character or recipient
    // that this caller may not use 403.
    const std::vector<Caso> casos = {
        {"jogador transfere", &world->tJog1, "TransferirPersonagem", {p, ""}, 403},
        {"mestre para um estranho", &world->tMestre, "TransferirPersonagem", {p, s(world->outsider)}, 403},
        {"mestre, personagem de outra campanha", &world->tMestre, "TransferirPersonagem", {outro, ""}, 403},
        {"usuario invalido", &world->tMestre, "TransferirPersonagem", {p, "2;1"}, 400},
        {"id invalido", &world->tJog1, "ExcluirPersonagem", {p + " or 1=1"}, 400},
        {"inexistente", &world->tJog1, "ExcluirPersonagem", {"999999"}, 404},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Taken anew for each case, so a change made by one call is reported under its own name
        // and not under those that follow.
        const std::string antes = tudo();
        const HttpReply r = world->as(*c.token)->call(c.metodo, c.params);
        EXPECT_EQ(r.status, c.status) << r.body;
        EXPECT_EQ(tudo(), antes);
    }
    // A character neither his nor in a campaign he masters: another player, an outsider, the
    // master of another campaign; and a character outside any campaign for this master.
    world->server.sql("UPDATE campanha.personagem SET ID_CMP = NULL WHERE ID = " + s(world->per2));
    for (const std::string metodo : {"ExcluirPersonagem", "ZerarPersonagem", "LimparAtivos", "RemoverAliados"}) {
        // Four methods with four pairs of caller and target make sixteen calls, all of which must
        // end in 403. The callers themselves are valid, signed-in users; it is the target that is
        // out of their reach.
        for (const auto &[token, alvo] : std::vector<std::pair<const std::string *, std::string>>{
                 {&world->tJog2, p}, {&world->tOutsider, p}, {&world->tMestre, s(world->per2)}, {&world->tMestre, outro}}) {
            SCOPED_TRACE(metodo + " " + alvo);
            const std::string antes = tudo();
            const HttpReply r = world->as(*token)->call(metodo, {alvo});
            EXPECT_EQ(r.status, 403) << r.body;
            EXPECT_EQ(tudo(), antes);
        }
    }
    // Put back by hand, since later tests count on this character being in the campaign and SetUp
    // does not restore it.
    world->server.sql("UPDATE campanha.personagem SET ID_CMP = " + cmp + " WHERE ID = " + s(world->per2));
}

TEST_F(PersonagensTest, MembersListShowsInviteesOnlyToTheMasterAndNeverPrivateFields)
{
    auto &sv = world->server;
    const int64_t convidado = sv.addAccount("conv2@example.com", "Convidada", "senha-conv");
    // Invited twice; player two invited although he already plays.
    sv.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, SIT) VALUES (" + cmp + ", " + s(convidado) + ", 1), (" + cmp + ", " +
           s(convidado) + ", 2), (" + cmp + ", " + s(world->jog2) + ", 8), (" + cmp + ", NULL, 1)");
    const json m = world->as(world->tMestre)->ok("ListarMembros", {cmp});
    std::vector<std::string> vistos;
    for (const json &l : m) {
        vistos.push_back(std::to_string(l["ID_PER"].get<int64_t>()) + ":" + l["NOME"].get<std::string>() + ":" +
                         std::to_string(l["ID_USU"].get<int64_t>()) + ":" + l["USUARIO"].get<std::string>());
        // Exactly the four fields read above: a fifth, whatever its name, would fail here.
        EXPECT_EQ(l.size(), 4u) << l.dump();
    }
    // Order matters, since whole vectors are compared: characters first, invitees last. The guest,
    // invited twice, appears once with character 0 and an empty name. Player two appears through
    // his character and not again for his invitation.
    const std::vector<std::string> esperado = {
        s(world->per1) + ":Aria:" + s(world->jog1) + ":Jogador Um", s(world->per2) + ":Bran:" + s(world->jog2) + ":Jogador Dois",
        p + ":Alvo:" + s(world->jog1) + ":Jogador Um", "0::" + s(convidado) + ":Convidada"};
    EXPECT_EQ(vistos, esperado);
    // The account created above has an address as its login, so an @ anywhere in the reply would
    // mean that it had leaked.
    EXPECT_EQ(m.dump().find("@"), std::string::npos);

    const json j = world->as(world->tJog2)->ok("ListarMembros", {cmp});
    // Player two gets the three characters without the guest; an ID_PER above 0 marks a line that
    // has a character.
    EXPECT_EQ(j.size(), 3u);
    for (const json &l : j)
        EXPECT_GT(l["ID_PER"].get<int64_t>(), 0);
    const HttpReply fora = world->as(world->tOutsider)->call("ListarMembros", {cmp});
    EXPECT_EQ(fora.status, 403);
    // The refusal must not carry the list in its body either; Aria is the first name that the list
    // would show.
    EXPECT_EQ(fora.body.find("Aria"), std::string::npos);
}

TEST_F(PersonagensTest, DeletingAnAccountTakesItsCharactersOffTheRoster)
{
    auto &sv = world->server;
    const int64_t u = sv.addAccount("sai2@example.com", "Saindo", "senha-sai");
    // Hands the character to a throwaway account, so that player one's account survives for the
    // other tests.
    sv.sql("UPDATE campanha.personagem SET ID_USU = " + s(u) + " WHERE ID = " + p);
    const std::string token = signIn(sv.port(), "sai2@example.com", "senha-sai");
    // The password is sent again along with the confirmation word, although the token already
    // identifies the account.
    world->as(token)->ok("ContaExcluir", {"confirmo", "senha-sai"});
    EXPECT_EQ(conta("personagem", "ID = " + p), "0");
    // The roster ends exactly as after ExcluirPersonagem: the allies go with the character, even
    // though the call names only the account.
    EXPECT_EQ(documento("INICIATIVAS", cmp), kRosterDepois);
}

// A failure after the writes undoes them all.
class PersonagensFalhaTest : public WorldSuite<PersonagensFalhaTest> {
public:
    // These are the methods that the test below loops over. One added to the loop must be added
    // here too, or it would run to its end and change the state.
    static inline const std::string kSettings =
        "test_fail_method = ExcluirPersonagem,ZerarPersonagem,LimparAtivos,TransferirPersonagem,RemoverAliados\n";
};

TEST_F(PersonagensFalhaTest, EachMethodIsOneTransaction)
{
    auto &sv = world->server;
    // This fixture does not share the SetUp that creates Alvo, so the test borrows player one's
    // existing character and gives it a sheet, a roster and one effect row.
    const std::string p = std::to_string(world->per1), cmp = std::to_string(world->cmp);
    sv.sql("UPDATE campanha.personagem SET FICHA = '" + comId(kFicha, p) + "' WHERE ID = " + p);
    sv.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + comId(kRoster, p) + "' WHERE ID = " + cmp);
    sv.sql("INSERT INTO campanha.ativos (ID_CMP, ID_PER, ORG) VALUES (" + cmp + ", " + p + ", 'MAG_1')");
    // Covers what the five methods would alter: the owner and type for a transfer, the sheet for a
    // reset, the effect rows for a clearing, the roster for the allies, and the row itself for a
    // deletion.
    const auto estado = [&] {
        return sv.scalar("SELECT COALESCE(ID_USU, 0) || TP || COALESCE(FICHA, '#') FROM campanha.personagem WHERE ID = " + p) +
               sv.scalar("SELECT COUNT(*) FROM campanha.ativos") + sv.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + cmp);
    };
    // One baseline is enough, because a rolled-back call leaves the next one the same starting
    // point.
    const std::string antes = estado();
    for (const char *m : {"ExcluirPersonagem", "ZerarPersonagem", "LimparAtivos", "TransferirPersonagem", "RemoverAliados"}) {
        const HttpReply r = world->as(world->tMestre)->call(m, {p});
        EXPECT_EQ(r.status, 500) << m << r.body;
        EXPECT_EQ(estado(), antes) << m;
    }
}
