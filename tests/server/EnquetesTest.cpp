// Campaign polls on the real server: the creator or the campaign's master starts, closes
// and deletes a poll, each in one transaction; voters write only their own answer while
// the poll runs; nobody else reads or changes anything.
#include "World.h"

#include <gtest/gtest.h>

#include <ctime>

using namespace test;
using nlohmann::json;

namespace {

class EnquetesTest : public WorldSuite<EnquetesTest> {
public:
    static inline const std::string kSettings;

protected:
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        // Player one plays two characters in the campaign; he is invited once.
        world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + s(world->jog1) +
                          ", " + s(world->cmp) + ", 'PDJ', 'Aria Dois')");
    }
    void SetUp() override
    {
        for (const char *t : {"quiz", "respquiz", "callback"})
            world->server.sql(std::string("DELETE FROM campanha.") + t);
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    static std::unique_ptr<Session> mestre() { return world->as(world->tMestre); }
    static std::unique_ptr<Session> jog1() { return world->as(world->tJog1); }
    static std::unique_ptr<Session> jog2() { return world->as(world->tJog2); }

    // The master's poll, written through the query methods as the poll form does.
    static std::string novaEnquete(const std::string &validade = "Hoje")
    {
        mestre()->ok("Exec", {"insert into campanha.quiz (ID_CMP, NOME, STS) values (" + s(world->cmp) +
                                  ", 'Onde jogar', 0)"});
        const std::string id = q("SELECT MAX(ID) FROM campanha.quiz");
        mestre()->ok("Exec", {"update campanha.quiz set QUIZ = '<ID_USU>" + s(world->mestre) +
                                  "</ID_USU><RSP>Uma</RSP><PRC>Antes</PRC><VAL>" + validade +
                                  "</VAL><EU>Sim</EU><QTD>2</QTD><EQT>Onde?</EQT><R0>Aqui</R0><R1>Ali</R1>' where ID = " +
                                  id});
        return id;
    }
    // Everything a poll method could touch, in one text.
    static std::string tudo()
    {
        return q("SELECT COALESCE(group_concat(ID || ':' || COALESCE(CAST(STS AS TEXT), '-') || ':' || COALESCE(DATA, '-'), ';'), '')"
                 " FROM campanha.quiz") +
               "#" +
               q("SELECT COALESCE(group_concat(ID_QUIZ || ':' || ID_USU || ':' || COALESCE(RESP, '-'), ';'), '')"
                 " FROM (SELECT * FROM campanha.respquiz ORDER BY ID) t") +
               "#" + q("SELECT COUNT(*) FROM campanha.callback");
    }
    static std::string hoje(int dias = 0)
    {
        std::time_t t = std::time(nullptr);
        std::tm d{};
        localtime_r(&t, &d);
        d.tm_mday += dias;
        d.tm_hour = 12;
        d.tm_isdst = -1;
        t = std::mktime(&d);
        localtime_r(&t, &d);
        char buf[32];
        std::strftime(buf, sizeof buf, "%Y/%m/%d 00:00:00", &d);
        return buf;
    }
    static void anuncio(const std::string &comando)
    {
        world->server.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO, ID_REM, REM_MESTRE) VALUES (" +
                          s(world->cmp) + ", 'PDJ', " + s(world->per1) + ", '" + comando + "', " + s(world->mestre) +
                          ", 1)");
    }
};

}

TEST_F(EnquetesTest, TheCreatorIsTheCallerAndStartingInvitesEachOtherPlayerOnce)
{
    const std::string id = novaEnquete();
    EXPECT_EQ(q("SELECT ID_USU || ':' || COALESCE(CAST(STS AS TEXT), '-') FROM campanha.quiz WHERE ID = " + id),
              s(world->mestre) + ":0");
    EXPECT_EQ(mestre()->ok("IniciarEnquete", {id, "0"}), 2);
    EXPECT_EQ(q("SELECT STS || '#' || DATA FROM campanha.quiz WHERE ID = " + id), "1#" + hoje());
    // One empty row per player, never the master, player one once for his two characters;
    // each row in the poll's campaign.
    EXPECT_EQ(q("SELECT group_concat(ID_USU || ':' || ID_CMP || ':' || COALESCE(RESP, '-'), ';') FROM"
                " (SELECT * FROM campanha.respquiz WHERE ID_QUIZ = " + id + " ORDER BY ID_USU) t"),
              s(world->jog1) + ":" + s(world->cmp) + ":;" + s(world->jog2) + ":" + s(world->cmp) + ":");

    // Player one votes; starting again keeps his vote unless asked to clear.
    jog1()->ok("Exec", {"update campanha.respquiz set RESP = '|1|' where ID_QUIZ = " + id});
    EXPECT_EQ(mestre()->ok("IniciarEnquete", {id, "0"}), 0);
    EXPECT_EQ(q("SELECT RESP FROM campanha.respquiz WHERE ID_USU = " + s(world->jog1)), "|1|");
    EXPECT_EQ(mestre()->ok("IniciarEnquete", {id, "1"}), 2);
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.respquiz WHERE COALESCE(RESP, '') <> ''"), "0");

    // Valid until everybody voted: ten years on.
    const std::string todos = novaEnquete("Todos");
    mestre()->ok("IniciarEnquete", {todos, "0"});
    EXPECT_EQ(q("SELECT DATA FROM campanha.quiz WHERE ID = " + todos), hoje(3650));

    // A poll out of any campaign (a calendar's) is its creator's: he starts it, nobody is invited.
    jog2()->ok("Exec", {"insert into campanha.quiz (ID_CMP, NOME) values (0, 'Minha')"});
    const std::string solta = q("SELECT MAX(ID) FROM campanha.quiz");
    EXPECT_EQ(q("SELECT ID_USU FROM campanha.quiz WHERE ID = " + solta), s(world->jog2));
    EXPECT_EQ(jog2()->ok("IniciarEnquete", {solta, "0"}), 0);
    EXPECT_EQ(mestre()->call("IniciarEnquete", {solta, "0"}).status, 403);
}

TEST_F(EnquetesTest, ClosingPurgesTheUnansweredAndTheAnnouncementsOnly)
{
    const std::string id = novaEnquete();
    EXPECT_EQ(mestre()->call("EncerrarEnquete", {id}).status, 409);  // not started
    mestre()->ok("IniciarEnquete", {id, "0"});
    jog1()->ok("Exec", {"update campanha.respquiz set RESP = '|0|' where ID_QUIZ = " + id});
    anuncio("|ALL|QST|" + id + "|");
    anuncio("|ALL|QST|" + id + "9|");             // another poll's
    anuncio("|MSG|<TXT>|ALL|QST|" + id + "|</TXT>");  // a message that mentions it
    mestre()->ok("EncerrarEnquete", {id});
    EXPECT_EQ(q("SELECT STS FROM campanha.quiz WHERE ID = " + id), "2");
    EXPECT_EQ(q("SELECT group_concat(ID_USU || RESP) FROM campanha.respquiz WHERE ID_QUIZ = " + id),
              s(world->jog1) + "|0|");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.callback WHERE COMANDO = '|ALL|QST|" + id + "|'"), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.callback"), "2");
    const HttpReply again = mestre()->call("EncerrarEnquete", {id});
    EXPECT_EQ(again.status, 409);
    EXPECT_NE(again.body.find("Essa Enquete já foi Encerrada!"), std::string::npos) << again.body;
    // A closed poll takes no vote.
    const std::string antes = tudo();
    jog1()->call("Exec", {"update campanha.respquiz set RESP = '|1|' where ID_QUIZ = " + id});
    jog2()->call("Exec", {"insert into campanha.respquiz (ID_QUIZ, ID_USU, RESP) values (" + id + ", " +
                          s(world->jog2) + ", '|1|')"});
    EXPECT_EQ(tudo(), antes);
}

TEST_F(EnquetesTest, DeletingRemovesThePollItsAnswersAndItsAnnouncements)
{
    const std::string id = novaEnquete(), outra = novaEnquete();
    mestre()->ok("IniciarEnquete", {id, "0"});
    mestre()->ok("IniciarEnquete", {outra, "0"});
    anuncio("|ALL|QST|" + id + "|");
    anuncio("|ALL|QST|" + outra + "|");
    mestre()->ok("ExcluirEnquete", {id});
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.quiz WHERE ID = " + id), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_QUIZ = " + id), "0");
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_QUIZ = " + outra), "2");
    EXPECT_EQ(q("SELECT group_concat(COMANDO) FROM campanha.callback"), "|ALL|QST|" + outra + "|");
    EXPECT_EQ(mestre()->call("ExcluirEnquete", {id}).status, 404);
}

TEST_F(EnquetesTest, RefusalsChangeNothing)
{
    const std::string id = novaEnquete();
    mestre()->ok("IniciarEnquete", {id, "0"});
    anuncio("|ALL|QST|" + id + "|");
    const std::string antes = tudo();
    const std::string j1 = s(world->jog1), j2 = s(world->jog2);
    // A player on the master's poll, the outsider, and bad arguments.
    for (const std::string &token : {world->tJog1, world->tOutsider}) {
        auto u = world->as(token);
        EXPECT_EQ(u->call("IniciarEnquete", {id, "1"}).status, 403);
        EXPECT_EQ(u->call("EncerrarEnquete", {id}).status, 403);
        EXPECT_EQ(u->call("ExcluirEnquete", {id}).status, 403);
    }
    EXPECT_EQ(mestre()->call("IniciarEnquete", {id, "talvez"}).status, 400);
    EXPECT_EQ(mestre()->call("IniciarEnquete", {"1 or 1=1", "0"}).status, 400);
    // Through the query methods: another's answer, the poll's status and date, deleting
    // answered or others' rows, a poll in another's name or in a campaign one plays in.
    for (const std::string &sql : std::vector<std::string>{
             "update campanha.respquiz set RESP = '|1|' where ID_USU = " + j2,
             "update campanha.respquiz set ID_USU = " + j2 + " where ID_USU = " + j1,
             std::string("update campanha.quiz set STS = 2"),
             "update campanha.quiz set DATA = '2000/01/01 00:00:00'",
             "delete from campanha.quiz",
             "delete from campanha.respquiz where ID_USU = " + j2,
             "insert into campanha.respquiz (ID_QUIZ, ID_USU, RESP) values (" + id + ", " + j2 + ", '|0|')",
             "insert into campanha.quiz (ID_CMP, NOME) values (" + s(world->cmp) + ", 'x')",
             "insert into campanha.quiz (ID_CMP, NOME, ID_USU) values (0, 'x', " + j2 + ")",
         })
        jog1()->call("Exec", {sql});
    // Even the master sets no status nor date by hand.
    mestre()->call("Exec", {"update campanha.quiz set STS = 2 where ID = " + id});
    mestre()->call("Exec", {"update campanha.quiz set DATA = '2000/01/01 00:00:00' where ID = " + id});
    mestre()->call("Exec", {"update campanha.respquiz set RESP = '|1|'"});
    EXPECT_EQ(tudo(), antes);
    // The outsider reads neither the polls nor the answers.
    auto fora = world->as(world->tOutsider);
    EXPECT_EQ(fora->ok("Select", {"ID,NOME", "quiz", "campanha", "", ""}).get<std::string>().find("Onde"),
              std::string::npos);
    EXPECT_EQ(fora->ok("Select", {"ID,RESP", "respquiz", "campanha", "", ""}).get<std::string>().find("Reg_"),
              std::string::npos);
    // A player reads his campaign's poll and his row, and saves the name and text back
    // only as not started; the master may.
    EXPECT_NE(jog1()->ok("Select", {"NOME", "quiz", "campanha", "ID = " + id, ""}).get<std::string>().find("Onde"),
              std::string::npos);
    mestre()->ok("Exec", {"update campanha.quiz set NOME = 'Nova', STS = 0 where ID = " + id});
    EXPECT_EQ(q("SELECT NOME || STS FROM campanha.quiz WHERE ID = " + id), "Nova0");
}

TEST_F(EnquetesTest, AVoterAnswersAndClearsOnlyHisOwnRow)
{
    const std::string id = novaEnquete();
    mestre()->ok("IniciarEnquete", {id, "0"});
    const std::string j1 = s(world->jog1), j2 = s(world->jog2);
    jog1()->ok("Exec", {"update campanha.respquiz set RESP = '|0|1|' where ID_QUIZ = " + id});
    EXPECT_EQ(q("SELECT RESP FROM campanha.respquiz WHERE ID_USU = " + j1), "|0|1|");
    // The hub's clean-up of an expired poll: each player deletes his own empty row only.
    jog2()->ok("Exec", {"Delete from campanha.respquiz where Coalesce(RESP,'') = '' and ID_QUIZ = 0" + id});
    jog1()->ok("Exec", {"Delete from campanha.respquiz where Coalesce(RESP,'') = '' and ID_QUIZ = 0" + id});
    EXPECT_EQ(q("SELECT group_concat(ID_USU) FROM campanha.respquiz"), j1);
    // A voter without a row inserts his own while the poll runs; its campaign is the poll's.
    jog2()->ok("Exec", {"insert into campanha.respquiz (ID_QUIZ, ID_USU, RESP, ID_CMP) values (" + id + ", " + j2 +
                        ", '|1|', " + s(world->otherCmp) + ")"});
    EXPECT_EQ(q("SELECT ID_CMP || RESP FROM campanha.respquiz WHERE ID_USU = " + j2), s(world->cmp) + "|1|");
}

namespace {

class EnquetesFalhaTest : public WorldSuite<EnquetesFalhaTest> {
public:
    static inline const std::string kSettings = "test_fail_method = IniciarEnquete,EncerrarEnquete,ExcluirEnquete\n";
};

}

TEST_F(EnquetesFalhaTest, AFailureLeavesNoHalfStartedClosedOrDeletedPoll)
{
    auto &db = world->server;
    const std::string c = std::to_string(world->cmp);
    db.sql("INSERT INTO campanha.quiz (ID_CMP, ID_USU, NOME, STS, DATA) VALUES (" + c + ", " +
           std::to_string(world->mestre) + ", 'x', 1, '2026/01/01 00:00:00')");
    const std::string id = db.scalar("SELECT MAX(ID) FROM campanha.quiz");
    db.sql("INSERT INTO campanha.respquiz (ID_QUIZ, ID_CMP, ID_USU, RESP) VALUES (" + id + ", " + c + ", " +
           std::to_string(world->jog1) + ", '')");
    db.sql("INSERT INTO campanha.callback (ID_CMP, DEST, COMANDO) VALUES (" + c + ", 'PDJ', '|ALL|QST|" + id + "|')");
    auto estado = [&] {
        return db.scalar("SELECT STS || DATA FROM campanha.quiz") + "#" +
               db.scalar("SELECT COUNT(*) FROM campanha.respquiz") + "#" + db.scalar("SELECT COUNT(*) FROM campanha.callback");
    };
    const std::string antes = estado();
    auto m = world->as(world->tMestre);
    for (const char *metodo : {"IniciarEnquete", "EncerrarEnquete", "ExcluirEnquete"}) {
        const json args = std::string(metodo) == "IniciarEnquete" ? json::array({id, "1"}) : json::array({id});
        EXPECT_GE(m->call(metodo, args).status, 500) << metodo;
        EXPECT_EQ(estado(), antes) << metodo;
    }
}
