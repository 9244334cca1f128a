// Writes through the query methods: every table declares who may read and
// write it, rows out of any campaign belong to their owner, and a write kind a
// table never takes is refused outright.
#include "World.h"

#include <Policy.h>
#include <SqliteStorage.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace test;
using nlohmann::json;

namespace {

// Checks the write rules of the tables, first straight against the policies and then through Exec
// and Gravar on the running server. The rows belonging to no campaign are made once for the suite,
// not before each test, so changes made by one test are there for the next. The order of the tests
// therefore matters: the one on write kinds expects a single catalogue picture, and the one on
// picture ids adds more. The last test makes rows inside a campaign and removes them at its end.
class OwnerRulesTest : public WorldSuite<OwnerRulesTest> {
public:
    static constexpr const char *kSettings = "";

protected:
    // This hides the base function of the same name, so it has to call it, and call it first: the
    // inserts below already use world.
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        auto &s = world->server;
        const std::string j1 = world->s(world->jog1), j2 = world->s(world->jog2);
        // Player one's things out of any campaign, and player two's character of the same kind.
        solo1 = s.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME, FICHA) VALUES (" + j1 +
                         ", 0, 'PDJ', 'Solo1', 'ficha-1')");
        s.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + j2 + ", 0, 'PDJ', 'Solo2')");
        s.sql("INSERT INTO comum.cenas (ID_USU, NOME) VALUES (" + j1 + ", 'cena-1')");
        s.sql("INSERT INTO campanha.local (ID_CMP, ID_USU, NOME, COMUM) VALUES (0, " + j1 + ", 'local-1', 1)");
        s.sql("INSERT INTO logins.agenda (ID_CMP, ID_USU, COMPROMISSO) VALUES (0, " + j1 + ", 'agenda-1')");
        s.sql("INSERT INTO comum.buckets (URL, TIPO) VALUES ('balde-1', 'Token')");
        s.sql("INSERT INTO imagens.monstro (IMAGEM) VALUES ('imagem-1')");
    }
    // Static because it is filled once for the suite, while each test runs on a new fixture
    // object.
    static inline int64_t solo1 = 0;
};

}

TEST_F(OwnerRulesTest, EveryTableOfAFreshServerDeclaresItsRules)
{
    // A table a later migration adds without an entry in the policies fails here.
    QTemporaryDir dir;
    // An empty directory gives a database with just the tables the server itself creates,
    // independent of the world's data. Declared after dir, the storage is destroyed before the
    // directory is removed.
    srv::SqliteStorage storage(dir.path().toStdString());
    auto conn = storage.acquire();
    // The tables are read from the live connection and not from a list kept here, which is how a
    // newly added table gets noticed.
    const auto catalog = SqlGate::Catalog::FromConnection(conn->sqliteHandle());
    int tables = 0;
    for (const char *schema : {"campanha", "comum", "imagens", "logins"}) {
        for (const std::string &t : catalog.tables(schema)) {
            ++tables;
            const SqlGate::TablePolicy p = SqlGate::PolicyFor(catalog, schema, t);
            EXPECT_TRUE(p.declared) << schema << "." << t << " has no entry in the policies";
            // An open table must be readable, and one that takes no writes must carry no write
            // rule. A rule without writes would point to a contradictory entry.
            if (!p.closed)
                EXPECT_TRUE(p.readable && (p.writes || p.rule == nullptr)) << schema << "." << t;
        }
    }
    // If the catalogue came back empty the loops would check nothing and the test would pass,
    // hence a lower bound on the number of tables.
    EXPECT_GE(tables, 20);
    // Anything undeclared is closed, reads and writes alike.
    SqlGate::Catalog extra = catalog;
    // The invented table has an ID_CMP column like the real campaign tables, which shows that a
    // familiar shape does not open a table without an entry.
    extra.addTable("campanha", "nova", {"ID", "ID_CMP", "DADOS"});
    SqlGate::Gate gate(extra);
    // The gate is asked directly, with no server or stored rows involved, so ok reflects its
    // decision about the statement alone.
    EXPECT_FALSE(gate.select(SqlGate::Caller{1, false, 5}, "*", "nova", "campanha", "", "").ok);
    EXPECT_FALSE(gate.exec(SqlGate::Caller{1, false, 5}, "insert into campanha.nova (ID_CMP) values (1)").ok);
}

TEST_F(OwnerRulesTest, OthersRowsOutOfAnyCampaignAreNotWritten)
{
    const std::string j1 = world->s(world->jog1), j2 = world->s(world->jog2), s1 = world->s(solo1);
    // Player two owns a character out of any campaign too; that makes him no member of "campaign 0".
    auto other = world->as(world->tJog2);
    auto outsider = world->as(world->tOutsider);
    // Besides changes and deletions, one statement tries to take the character over by setting
    // ID_USU to player two.
    const std::vector<std::string> writes = {
        "update campanha.personagem set NOME = 'tomada' where ID = " + s1,
        "update campanha.personagem set ID_USU = " + j2 + " where ID = " + s1,
        "delete from campanha.personagem where ID = " + s1,
        "update comum.cenas set NOME = 'tomada' where ID_USU = " + j1,
        "delete from comum.cenas where ID_USU = " + j1,
        "update campanha.local set NOME = 'tomada' where ID_USU = " + j1,
        "update logins.agenda set COMPROMISSO = 'tomada' where ID_USU = " + j1,
        "delete from logins.agenda where ID_USU = " + j1,
    };
    for (auto *s : {other.get(), outsider.get()})
        for (const std::string &sql : writes)
            EXPECT_EQ(s->call("Exec", {sql}).status, 200) << sql;   // filtered row by row: true, nothing changed
    // Gravar names one row by its key, so there is nothing to filter: a row that is not the
    // caller's gives 403, where Exec answered 200.
    EXPECT_EQ(other->call("Gravar", {"campanha", "personagem", s1, "NOME", "tomada"}).status, 403);
    auto &db = world->server;
    // Owner, name and sheet are joined into one text to check all three at once. With player one
    // as user 2 it reads "2Solo1ficha-1".
    EXPECT_EQ(db.scalar("SELECT ID_USU || NOME || FICHA FROM campanha.personagem WHERE ID = " + s1), j1 + "Solo1ficha-1");
    EXPECT_EQ(db.scalar("SELECT NOME FROM comum.cenas WHERE ID_USU = " + j1), "cena-1");
    EXPECT_EQ(db.scalar("SELECT NOME FROM campanha.local WHERE ID_USU = " + j1), "local-1");
    EXPECT_EQ(db.scalar("SELECT COMPROMISSO FROM logins.agenda WHERE ID_USU = " + j1), "agenda-1");

    // New rows only in the caller's name.
    for (const std::string &sql : {"insert into comum.cenas (ID_USU, NOME) values (" + j1 + ", 'falsa')",
                                   "insert into campanha.local (ID_CMP, ID_USU, NOME) values (0, " + j1 + ", 'falso')",
                                   "insert into logins.agenda (ID_CMP, ID_USU, COMPROMISSO) values (0, " + j1 + ", 'falsa')",
                                   "insert into campanha.personagem (ID_USU, TP, NOME) values (" + j1 + ", 'PDJ', 'falso')"})
        EXPECT_EQ(other->call("Exec", {sql}).status, 403) << sql;
    EXPECT_EQ(db.scalar("SELECT count(*) FROM comum.cenas WHERE NOME = 'falsa'"), "0");
    // The owner keeps writing his own, and keeps his character.
    auto owner = world->as(world->tJog1);
    // The owner is allowed the same change of name that was filtered out for the others.
    owner->ok("Exec", {"update campanha.personagem set NOME = 'nova' where ID = " + s1});
    // The statement is answered as a success, yet the owner does not change; the check below
    // relies on this.
    owner->ok("Exec", {"update campanha.personagem set ID_USU = " + j2 + " where ID = " + s1});
    owner->ok("Exec", {"update comum.cenas set NOME = 'cena-nova' where ID_USU = " + j1});
    // Shows both updates at once: the new name was stored, and ID_USU is still player one's and
    // not j2.
    EXPECT_EQ(db.scalar("SELECT ID_USU || NOME FROM campanha.personagem WHERE ID = " + s1), j1 + "nova");
    EXPECT_EQ(db.scalar("SELECT NOME FROM comum.cenas WHERE ID_USU = " + j1), "cena-nova");
}

TEST_F(OwnerRulesTest, WriteKindsATableNeverTakesAreRefused)
{
    struct Case {
        std::string token, sql;
        int status;
    };
    const std::string j1 = world->s(world->jog1);
    // A write kind closed to the caller answers 400 whatever rows the statement would match,
    // unlike writes filtered by row, which answer 200. For the same table the refused statements
    // come before the allowed ones, so the final values show the effect of both.
    const Case cases[] = {
        // Storage settings: support only; creature pictures: access above 3.
        {world->tJog1, "update comum.buckets set URL = 'x'", 400},
        {world->tJog1, "insert into comum.buckets (URL, TIPO) values ('x', 'Token')", 400},
        {world->tJog1, "delete from imagens.monstro", 400},
        {world->tJog1, "insert into imagens.monstro (IMAGEM) values ('x')", 400},
        {world->tMestre, "update comum.buckets set TIPO = 'Assets' where URL = 'balde-1'", 200},
        {world->tMestre, "update imagens.monstro set IMAGEM = 'imagem-2' where IMAGEM = 'imagem-1'", 200},
        // One's own account row is deleted only by the account deletion, with its clean-up.
        {world->tJog1, "delete from logins.usuario where ID = " + j1, 400},
        {world->tJog1, "update logins.usuario set FONE = '123' where ID = " + j1, 200},
    };
    for (const Case &c : cases)
        EXPECT_EQ(world->as(c.token)->call("Exec", {c.sql}).status, c.status) << c.sql;
    auto &db = world->server;
    // "balde-1Assets" joins two results: the player's change of URL did not take effect, and
    // support's change of TIPO did.
    EXPECT_EQ(db.scalar("SELECT URL || TIPO FROM comum.buckets WHERE URL = 'balde-1'"), "balde-1Assets");
    // Covers the whole table: one row, renamed by the master, neither deleted nor joined by the
    // player's 'x'. This holds as long as no other test has added pictures before.
    EXPECT_EQ(db.scalar("SELECT group_concat(IMAGEM) FROM imagens.monstro"), "imagem-2");
    EXPECT_EQ(db.scalar("SELECT FONE FROM logins.usuario WHERE ID = " + j1), "123");
}

// Once a shared creature's picture moved the table's counter past 10000, a catalogue
// picture sent without an id still goes in, below 10000; an id of 10000 or more is refused.
TEST_F(OwnerRulesTest, ACataloguePictureWithoutAnIdGoesBelowTheUsersCreatures)
{
    auto &db = world->server;
    // Written straight to the database with an explicit ID, which takes the place of a shared
    // creature's picture being saved.
    db.sql("INSERT INTO imagens.monstro (ID, IMAGEM) VALUES (10001, 'compartilhada')");
    // Needs at least one picture below 10000, which the suite's setup provides; without a number
    // to read, stoll would throw.
    const int64_t antes = std::stoll(db.scalar("SELECT MAX(ID) FROM imagens.monstro WHERE ID < 10000"));
    EXPECT_EQ(world->as(world->tMestre)->call("Exec", {"insert into imagens.monstro (IMAGEM) values ('catalogo')"}).status, 200);
    // The new id follows the highest one below 10000. If that is 1, the picture gets 2, and not
    // the 10002 that would come after the shared one.
    EXPECT_EQ(db.scalar("SELECT ID FROM imagens.monstro WHERE IMAGEM = 'catalogo'"), std::to_string(antes + 1));
    // The caller may insert here, as the statement before shows, so this 403 is due to the id.
    EXPECT_EQ(world->as(world->tMestre)->call("Exec", {"insert into imagens.monstro (ID, IMAGEM) values (10002, 'x')"}).status,
              403);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM imagens.monstro WHERE IMAGEM = 'x'"), "0");
}

TEST_F(OwnerRulesTest, APlayerWritesOnlyHisOwnRowsOfACampaignAndTheMasterItsOwn)
{
    auto &db = world->server;
    const std::string c = world->s(world->cmp), m = world->s(world->mestre), j1 = world->s(world->jog1),
                      j2 = world->s(world->jog2), p1 = world->s(world->per1);
    // Player one's spell and title, the master's place, agenda entry and poll, and player
    // one's answer to it.
    db.sql("INSERT INTO campanha.magias (ID_PER, ID_CMP, DADOS) VALUES (" + p1 + ", " + c + ", 'v')");
    db.sql("INSERT INTO campanha.titulo (ID_PER, ID_CMP, TITULO) VALUES (" + p1 + ", " + c + ", 'v')");
    db.sql("INSERT INTO campanha.local (ID_CMP, ID_USU, NOME, COMUM) VALUES (" + c + ", " + m + ", 'v', 0)");
    db.sql("INSERT INTO logins.agenda (ID_CMP, ID_USU, COMPROMISSO) VALUES (" + c + ", " + m + ", 'v')");
    // The poll's ID is kept because the answers refer to it through ID_QUIZ.
    const std::string q = world->s(db.insert("INSERT INTO campanha.quiz (ID_CMP, ID_USU, NOME, STS) VALUES (" + c + ", " + m + ", 'v', 1)"));
    db.sql("INSERT INTO campanha.respquiz (ID_QUIZ, ID_USU, RESP) VALUES (" + q + ", " + j1 + ", 'v')");
    // One text made from six tables, to be compared before and after. group_concat over no rows is
    // NULL, and joining NULL makes the whole result NULL, so a deletion is noticed as well as a
    // changed value. Places and agenda entries are limited to this campaign because the suite
    // keeps others with ID_CMP 0.
    const std::string marcas = "SELECT (SELECT group_concat(DADOS) FROM campanha.magias) || (SELECT group_concat(TITULO)"
                               " FROM campanha.titulo) || (SELECT group_concat(NOME) FROM campanha.local WHERE ID_CMP = " +
                               c + ") || (SELECT group_concat(COMPROMISSO) FROM logins.agenda WHERE ID_CMP = " + c +
                               ") || (SELECT group_concat(NOME) FROM campanha.quiz) || (SELECT group_concat(RESP ||"
                               " ID_USU) FROM campanha.respquiz)";
    const std::string antes = db.scalar(marcas);
    // One v from each of the six tables, then the voter's ID: "vvvvvv2" if player one is user 2.
    // The assertion stops the test if other rows are already there, since the later comparisons
    // would mean little.
    ASSERT_EQ(antes, "vvvvvv" + j1);
    // Player two, a member of the same campaign: every write is filtered or refused.
    auto other = world->as(world->tJog2);
    // Each entry serves two statements: the whole text goes into the update, and the part before
    // the first space is the table name for the delete.
    for (const std::string t : {"campanha.magias set DADOS", "campanha.titulo set TITULO", "campanha.local set NOME",
                                "logins.agenda set COMPROMISSO", "campanha.quiz set NOME", "campanha.respquiz set RESP"}) {
        const std::string tabela = t.substr(0, t.find(' '));
        // Filtered and refused writes answer differently, so the statuses are left unread; the
        // comparison with antes after the inserts covers them.
        other->call("Exec", {"update " + t + " = 'x'"});
        other->call("Exec", {"delete from " + tabela});
    }
    // The place and the agenda entry carry player two's own ID, so their refusal comes from the
    // campaign and not from a false name.
    const std::vector<std::string> inserts = {
        "insert into campanha.magias (ID_PER, ID_CMP, DADOS) values (" + p1 + ", " + c + ", 'x')",
        "insert into campanha.titulo (ID_PER, ID_CMP, TITULO) values (" + p1 + ", " + c + ", 'x')",
        "insert into campanha.local (ID_CMP, ID_USU, NOME) values (" + c + ", " + j2 + ", 'x')",
        "insert into logins.agenda (ID_CMP, ID_USU, COMPROMISSO) values (" + c + ", " + j2 + ", 'x')",
        "insert into campanha.quiz (ID_CMP, NOME) values (" + c + ", 'x')",
        // Voting in another's name.
        "insert into campanha.respquiz (ID_QUIZ, ID_USU, RESP) values (" + q + ", " + j1 + ", 'x')",
    };
    // An insert has no existing rows to be filtered by, so a forbidden one has to answer 403.
    for (const std::string &sql : inserts)
        EXPECT_EQ(other->call("Exec", {sql}).status, 403) << sql;
    EXPECT_EQ(db.scalar(marcas), antes);
    // Each owner still writes his own: the player his spell and his answer, the master his place.
    world->as(world->tJog1)->ok("Exec", {"update campanha.magias set DADOS = 'w'"});
    // The same insert that was refused with player one's ID is accepted with the caller's own.
    other->ok("Exec", {"insert into campanha.respquiz (ID_QUIZ, ID_USU, RESP) values (" + q + ", " + j2 + ", 'w')"});
    world->as(world->tMestre)->ok("Exec", {"update campanha.local set NOME = 'w' where ID_CMP = " + c});
    // "ww2" is the changed spell, the changed place and two answers: player one's from the
    // preparation and player two's new one.
    EXPECT_EQ(db.scalar("SELECT (SELECT DADOS FROM campanha.magias) || (SELECT NOME FROM campanha.local WHERE ID_CMP = " +
                        c + ") || (SELECT count(*) FROM campanha.respquiz)"),
              "ww2");
    for (const char *t : {"campanha.magias", "campanha.titulo", "campanha.quiz", "campanha.respquiz"})
        db.sql(std::string("DELETE FROM ") + t);
    // Limited to the campaign so that the suite's row with ID_CMP 0, which another test reads,
    // stays; the agenda is treated the same way.
    db.sql("DELETE FROM campanha.local WHERE ID_CMP = " + c);
    db.sql("DELETE FROM logins.agenda WHERE ID_CMP = " + c);
}
