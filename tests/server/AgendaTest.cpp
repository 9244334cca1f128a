// The shared calendar on the real server: each user writes his own entries, reads those of
// whoever shares a campaign with him, and a session time becomes one copy and one poll
// answer per other member through its methods, each in one transaction.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Tests act through sessions opened with a user's token, so the server's permission rules apply,
// and then check the tables directly through world->server. In a session, ok is used where success
// is expected and yields the result, while call yields the reply, so that a refusal's status can
// be read.
class AgendaServidorTest : public WorldSuite<AgendaServidorTest> {
public:
    static inline const std::string kSettings;

protected:
    static void SetUpTestSuite()
    {
        // The base setup has to run first, because the insert below already takes its user and
        // campaign ids from world.
        WorldSuite::SetUpTestSuite();
        // Player one plays two characters in the campaign: one copy and one answer still.
        world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + s(world->jog1) +
                          ", " + s(world->cmp) + ", 'PDJ', 'Aria Dois')");
    }
    // The world is shared by the whole suite, so appointments, polls and answers left by one test
    // would enter the next one's snapshots and unfiltered counts. Campaigns and characters are not
    // reset here: a test that adds some must remove them itself.
    void SetUp() override
    {
        world->server.sql("DELETE FROM logins.agenda");
        for (const char *t : {"quiz", "respquiz"})
            world->server.sql(std::string("DELETE FROM campanha.") + t);
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }

    // An appointment as the calendar saves it, through the query methods.
    static std::string compromisso(const std::string &token, int64_t usuario, const std::string &nome = "Sessao",
                                   const std::string &tipo = "Horário da Sessão")
    {
        // Row id "0" asks for an insert, and the reply is the new row's id. The nine values are
        // joined by commas in the order of the nine columns, so keep commas out of nome and tipo.
        // INI becomes 38 and FIM 46, and later checks rely on that 38.
        const json id = world->as(token)->ok(
            "Gravar", {"logins", "agenda", "0", "ID_USU,DIA,TP,TIPO,COMPROMISSO,SEM,INI,FIM,REP",
                       s(usuario) + ",2026/03/04 00:00:00,3," + tipo + "," + nome + ",3,38,46,1"});
        return s(id.get<int64_t>());
    }
    // The copies of a session time, by user, in user order.
    static std::string copias(const std::string &id)
    {
        // A saved session time carries its own ID in ID_COM, so the second condition is what
        // leaves the original out and keeps only the copies.
        const std::string onde = " FROM logins.agenda WHERE ID_COM = " + id + " AND ID <> " + id;
        const int n = std::stoi(q("SELECT COUNT(*)" + onde));
        std::string r;
        // A scalar query gives one value, so each pass fetches the row at offset i under the same
        // user order. An entry reads user:status:INI:campaign:ID_MRQ, with '-' for a null status;
        // user 5 might give "5:0:38:7:9".
        for (int i = 0; i < n; ++i)
            r += (i ? ";" : "") + q("SELECT ID_USU || ':' || COALESCE(CAST(STS AS TEXT), '-') || ':' || INI || ':' ||"
                                    " ID_CMP || ':' || ID_MRQ" + onde + " ORDER BY ID_USU LIMIT 1 OFFSET " +
                                    std::to_string(i));
        return r;
    }
    static std::string respostas()
    {
        // The inner query fixes the user order before the rows are joined. With no rows
        // group_concat gives NULL, which the outer COALESCE turns into empty text; a null answer
        // shows as '-'.
        return q("SELECT COALESCE(group_concat(ID_USU || ':' || COALESCE(RESP, '-'), ';'), '') FROM (SELECT * FROM"
                 " campanha.respquiz ORDER BY ID_USU) t");
    }
    static std::string tudo()
    {
        // A snapshot to compare before and after refused calls: every appointment as
        // ID:user:INI:STS:ID_COM, then the number of polls, then the answers, parted by '#'. Nulls
        // are replaced because a single NULL would make the whole joined row NULL and drop it from
        // the list.
        return q("SELECT COALESCE(group_concat(ID || ':' || COALESCE(ID_USU, 0) || ':' || COALESCE(CAST(INI AS TEXT), '-') || ':' ||"
                 " COALESCE(CAST(STS AS TEXT), '-') || ':' || COALESCE(ID_COM, 0), ';'), '') FROM (SELECT * FROM"
                 " logins.agenda ORDER BY ID) t") +
               "#" + q("SELECT COUNT(*) FROM campanha.quiz") + "#" + respostas();
    }
};

}

TEST_F(AgendaServidorTest, ASessionTimeGivesEveryOtherMemberOneCopyAndOneAnswer)
{
    const std::string m = s(world->mestre), j1 = s(world->jog1), j2 = s(world->jog2), c = s(world->cmp);
    // A player schedules: the other player and the master get a copy each.
    const std::string id = compromisso(world->tJog2, world->jog2);
    // The method returns the id of the poll it creates, which is the only handle the test has on
    // the poll's answers.
    const json enquete = world->as(world->tJog2)->ok("SalvarSessao", {id, c, "<EQT>Quando?</EQT>"});
    const std::string quiz = s(enquete.get<int64_t>());
    // Saving ties the original to itself and to the campaign; copies point at the same ID through
    // ID_COM.
    EXPECT_EQ(q("SELECT ID_COM || ':' || ID_CMP FROM logins.agenda WHERE ID = " + id), id + ":" + c);
    // The copies come back in user order, so the expected text depends on whether the master or
    // player one has the lower id. Each copy starts with status 0, takes INI 38 from the
    // appointment and names the scheduler, player two, in ID_MRQ.
    const std::string esperado = (world->mestre < world->jog1 ? m + ":0:38:" + c + ":" + j2 + ";" + j1 + ":0:38:" + c + ":" + j2
                                                              : j1 + ":0:38:" + c + ":" + j2 + ";" + m + ":0:38:" + c + ":" + j2);
    EXPECT_EQ(copias(id), esperado);
    EXPECT_EQ(q("SELECT NOME || ':' || STS || ':' || ID_REF || ':' || ID_CMP || ':' || QUIZ || ':' || ID_USU FROM"
                " campanha.quiz WHERE ID = " + quiz),
              "Horário da Sessão:1:" + id + ":" + c + ":<EQT>Quando?</EQT>:" + j2);
    // Two others means two answer rows, both still blank; null and empty text count alike.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_QUIZ = " + quiz + " AND COALESCE(RESP, '') = ''"), "2");

    // The master schedules: no copy for himself, one for player one despite his two characters.
    const std::string idM = compromisso(world->tMestre, world->mestre);
    world->as(world->tMestre)->ok("SalvarSessao", {idM, c, "<EQT>E agora?</EQT>"});
    // The three figures are copies, distinct users and copies held by the master. One copy per
    // character instead of per user would give 3:2:0.
    EXPECT_EQ(q("SELECT COUNT(*) || ':' || COUNT(DISTINCT ID_USU) || ':' || SUM(CASE WHEN ID_USU = " + m +
                " THEN 1 ELSE 0 END) FROM logins.agenda WHERE ID_COM = " + idM + " AND ID <> " + idM),
              "2:2:0");

    // Each member reads the copies; his answer goes on his own copy, 0 to 3 only.
    const std::string copia2 = q("SELECT ID FROM logins.agenda WHERE ID_COM = " + idM + " AND ID_USU = " + j2);
    auto jog2 = world->as(world->tJog2);
    jog2->ok("Exec", {"update logins.agenda set STS = 2 where ID = " + copia2});
    EXPECT_EQ(q("SELECT STS FROM logins.agenda WHERE ID = " + copia2), "2");
    // Taken after the accepted answer of 2, so the snapshot holds that value and the refused
    // statements below must leave it there.
    const std::string antes = tudo();
    // An answer above 3, an expression in place of a number, other columns and a delete are all
    // tried on his own copy. The replies are not read; the comparison with antes decides.
    for (const std::string &sql : {"update logins.agenda set STS = 4 where ID = " + copia2,
                                   "update logins.agenda set STS = 1 or 1=1 where ID = " + copia2,
                                   "update logins.agenda set INI = 1 where ID = " + copia2,
                                   "update logins.agenda set ID_COM = 0 where ID = " + copia2,
                                   "delete from logins.agenda where ID = " + copia2})
        jog2->call("Exec", {sql});
    // Holding the copy does not make him owner of the session time: he may neither delete it nor
    // schedule from it.
    EXPECT_EQ(jog2->call("ExcluirCompromisso", {copia2}).status, 403);
    EXPECT_EQ(jog2->call("SalvarSessao", {copia2, c, "<EQT>x</EQT>"}).status, 403);
    EXPECT_EQ(tudo(), antes);

    // An edit: the copies follow, their answers start again, the poll is replaced.
    world->as(world->tMestre)->ok("Exec", {"update logins.agenda set INI = 40 where ID = " + idM});
    const json nova = world->as(world->tMestre)->ok("SalvarSessao", {idM, c, "<EQT>Mudou</EQT>"});
    // Both copies moved from 38 to 40, and player two's earlier answer of 2 is back to 0.
    EXPECT_EQ(q("SELECT COUNT(*) FROM logins.agenda WHERE STS = 0 AND INI = 40 AND ID_COM = " + idM + " AND ID <> " + idM),
              "2");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.quiz WHERE ID_REF = " + idM), "1");
    // The answers are looked up under the new poll's id, so rows left on the replaced poll would
    // not satisfy this count.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_QUIZ = " + s(nova.get<int64_t>()) +
                " AND COALESCE(RESP, '') = ''"),
              "2");

    // Deleting it takes its copies, its poll and the poll's answers.
    world->as(world->tMestre)->ok("ExcluirCompromisso", {idM});
    EXPECT_EQ(q("SELECT COUNT(*) FROM logins.agenda WHERE ID = " + idM + " OR ID_COM = " + idM), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.quiz WHERE ID_REF = " + idM), "0");
    // The poll row is gone by now, so its answers can only be found through the id kept from
    // SalvarSessao.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_QUIZ = " + s(nova.get<int64_t>())), "0");
    // The player's session time is untouched.
    EXPECT_EQ(q("SELECT COUNT(*) FROM logins.agenda WHERE ID_COM = " + id), "3");
}

TEST_F(AgendaServidorTest, OnlyTheOwnerWritesAndOnlyCampaignFellowsRead)
{
    const std::string j1 = s(world->jog1), c = s(world->cmp);
    const std::string id = compromisso(world->tJog1, world->jog1, "Trabalho", "Inadiável");
    // Reads player one's entries as the given user. The outsider's call goes through ok as well,
    // so being shut out shows as missing text and not as an error.
    const auto le = [&](const std::string &token) {
        return world->as(token)->ok("Select", {"COMPROMISSO", "agenda", "logins", "ID_USU = " + j1, ""}).get<std::string>();
    };
    EXPECT_NE(le(world->tJog1).find("Trabalho"), std::string::npos);
    EXPECT_NE(le(world->tJog2).find("Trabalho"), std::string::npos);
    EXPECT_NE(le(world->tMestre).find("Trabalho"), std::string::npos);
    EXPECT_EQ(le(world->tOutsider).find("Trabalho"), std::string::npos);

    // Everything up to the matching comparison must leave the tables as they are now, whether or
    // not a reply's status is checked.
    const std::string antes = tudo();
    auto outro = world->as(world->tJog2);
    outro->call("Exec", {"update logins.agenda set COMPROMISSO = 'tomado' where ID = " + id});
    outro->call("Exec", {"delete from logins.agenda where ID = " + id});
    // A nonzero row id makes Gravar address that existing row, so this tries the same change by
    // another way than Exec.
    EXPECT_NE(outro->call("Gravar", {"logins", "agenda", id, "COMPROMISSO", "tomado"}).status, 200);
    // The row would be new, but it names player one as its user, so player two may not insert it.
    EXPECT_NE(outro->call("Exec", {"insert into logins.agenda (ID_USU, TP, COMPROMISSO) values (" + j1 + ", 3, 'falso')"})
                  .status,
              200);
    EXPECT_EQ(outro->call("ExcluirCompromisso", {id}).status, 403);
    EXPECT_EQ(outro->call("SalvarSessao", {id, c, "<EQT>x</EQT>"}).status, 403);
    // Nobody ties his own row to a session time by hand.
    auto jog1 = world->as(world->tJog1);
    // ID_COM and ID_CMP are what mark a row as part of a session time. Even the owner has to go
    // through SalvarSessao to set them, and the snapshot would show a changed ID_COM.
    jog1->call("Exec", {"update logins.agenda set ID_COM = " + id + ", ID_CMP = " + c + " where ID = " + id});
    EXPECT_NE(jog1->call("Exec", {"insert into logins.agenda (ID_USU, TP, ID_COM, ID_CMP) values (" + j1 + ", 3, 1, " +
                                  c + ")"})
                  .status,
              200);
    // A campaign one is not in.
    EXPECT_EQ(world->as(world->tOutsider)
                  ->call("SalvarSessao", {compromisso(world->tOutsider, world->outsider), c, "<EQT>x</EQT>"})
                  .status,
              403);
    // The outsider's appointment was really saved before his SalvarSessao was refused. It has to
    // go, or the comparison with antes would fail on that extra row.
    world->server.sql("DELETE FROM logins.agenda WHERE ID_USU = " + s(world->outsider));
    // Malformed ids, a campaign that is no number and an appointment of zero, give 400, unlike the
    // 403 for a well-formed request that is not allowed.
    EXPECT_EQ(jog1->call("SalvarSessao", {id, "x", "<EQT>x</EQT>"}).status, 400);
    EXPECT_EQ(jog1->call("SalvarSessao", {"0", c, "<EQT>x</EQT>"}).status, 400);
    EXPECT_EQ(tudo(), antes);

    // One schedule per user.
    jog1->ok("Exec", {"insert into logins.agenda (ID_USU, TP, TIPO) values (" + j1 + ", 2, 'Regime 4x2')"});
    EXPECT_NE(jog1->call("Exec", {"insert into logins.agenda (ID_USU, TP, TIPO) values (" + j1 + ", 2, 'Outro')"}).status,
              200);
    EXPECT_EQ(q("SELECT COUNT(*) FROM logins.agenda WHERE TP = 2 AND ID_USU = " + j1), "1");
    // One status per day; another user's schedule and statuses stay his.
    jog1->ok("Exec", {"insert into logins.agenda (ID_USU, TP, TIPO, DIA, SEM) values (" + j1 +
                          ", 1, 'Dia Ocupado', '2026/03/04 00:00:00', 3)"});
    EXPECT_NE(jog1->call("Exec", {"insert into logins.agenda (ID_USU, TP, TIPO, DIA, SEM) values (" + j1 +
                                      ", 1, 'Viajando', '2026/03/04 00:00:00', 3)"})
                  .status,
              200);
    // TP 2 is the schedule and TP 1 a day's status, so TP < 3 leaves plain appointments out. The
    // types are added because the updates below change only TIPO, which tudo() does not show.
    const std::string turnos = tudo() + q("SELECT group_concat(TIPO, ';') FROM logins.agenda WHERE TP < 3");
    // Player two names player one's rows outright in each statement; only the unchanged snapshot
    // shows that none of them took effect.
    for (const std::string &sql : {"update logins.agenda set TIPO = 'Outro' where TP = 2 and ID_USU = " + j1,
                                   "update logins.agenda set TIPO = 'Normal' where TP = 1 and ID_USU = " + j1,
                                   "delete from logins.agenda where TP < 3 and ID_USU = " + j1})
        outro->call("Exec", {sql});
    EXPECT_EQ(tudo() + q("SELECT group_concat(TIPO, ';') FROM logins.agenda WHERE TP < 3"), turnos);
    // His own plain appointment he changes and deletes freely.
    jog1->ok("Exec", {"update logins.agenda set INI = 2 where ID = " + id});
    EXPECT_EQ(q("SELECT INI FROM logins.agenda WHERE ID = " + id), "2");
    // The same method that removes a session time also takes an appointment that has no copies and
    // no poll.
    jog1->ok("ExcluirCompromisso", {id});
    EXPECT_EQ(q("SELECT COUNT(*) FROM logins.agenda WHERE ID = " + id), "0");
}

TEST_F(AgendaServidorTest, DeletingTheCampaignTakesItsSessionTimes)
{
    auto &sv = world->server;
    const std::string m = s(world->mestre);
    // A campaign of its own, since the test deletes it and the shared one is needed by the other
    // tests.
    const std::string a = s(sv.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + m + ", 'Curta')"));
    // One player besides the master, so the session time will have exactly one copy.
    sv.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + s(world->jog2) + ", " + a +
           ", 'PDJ', 'Breve')");
    const std::string id = compromisso(world->tMestre, world->mestre);
    world->as(world->tMestre)->ok("SalvarSessao", {id, a, "<EQT>x</EQT>"});
    // A plain appointment of a campaign member, tied to no campaign: it must outlive the deletion.
    const std::string outro = compromisso(world->tJog2, world->jog2, "Outro", "Adiável");
    // Original plus one copy. This is an ASSERT because the zero counts below would prove nothing
    // if the rows had never been written.
    ASSERT_EQ(q("SELECT COUNT(*) FROM logins.agenda WHERE ID = " + id + " OR ID_COM = " + id), "2");
    world->as(world->tMestre)->ok("ExcluirCampanha", {a});
    EXPECT_EQ(q("SELECT COUNT(*) FROM logins.agenda WHERE ID = " + id + " OR ID_COM = " + id), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.quiz WHERE ID_REF = " + id), "0");
    // The whole table can be counted, as SetUp emptied it and only this session time added
    // answers.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.respquiz"), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM logins.agenda WHERE ID = " + outro), "1");
}
