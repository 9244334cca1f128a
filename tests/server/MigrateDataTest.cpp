// Moving a SQLite data folder to PostgreSQL: everything arrives, ids kept,
// and the server on PostgreSQL goes on from there.
#include "World.h"

#include <Auth.h>
#include <PgStorage.h>
#include <SqliteStorage.h>

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Runs the server binary's migrate-data command as a separate process, waiting up to a minute, and
// returns its exit code with standard output followed by standard error, so a test can search the
// messages without knowing which stream carried them.
std::pair<int, std::string> migrate(const std::string &from, const std::string &to)
{
    QProcess p;
    p.start(QString::fromStdString(Server::binary()),
            {"migrate-data", "--from", QString::fromStdString(from), "--to", QString::fromStdString(to)});
    p.waitForFinished(60000);
    return {p.exitCode(), (p.readAllStandardOutput() + p.readAllStandardError()).toStdString()};
}

}

TEST(MigrateData, ASqliteFolderMovesWholeAndTheUserFindsEverything)
{
    if (!onPostgres())
        GTEST_SKIP() << "needs the PostgreSQL cluster";
    QTemporaryDir old;
    int64_t user = 0, cmp = 0, per = 0;
    {
        srv::Settings s;
        s.dataDir = old.path().toStdString();
        // One pass over 8 KiB keeps the password hashing of the two accounts quick.
        s.argon2Ops = 1;
        s.argon2MemBytes = 8192;
        srv::SqliteStorage storage(s.dataDir);
        srv::Auth auth(storage, s);
        user = auth.addAccount("ana@example.com", "Ana", "senha-ana", 0);
        auth.addAccount("beto@example.com", "Beto", "senha-beto", 0);
        auto c = storage.acquire();
        // The ids are given outright, 41 here and 77 below, so that the checks after the move can
        // tell kept ids from newly numbered ones.
        c->exec("INSERT INTO campanha.campanha (ID, ID_USU, NOME) VALUES (41, ?, 'Vale')", {srv::Value(user)});
        cmp = 41;
        c->exec("INSERT INTO campanha.personagem (ID, ID_USU, ID_CMP, TP, NOME, FICHA) VALUES (77, ?, 41, 'PDJ', 'Aria', 'ficha')",
                {srv::Value(user)});
        per = 77;
        c->exec("INSERT INTO campanha.itens (ID_PER, ID_CMP, ITEM, QTDE, VALOR) VALUES (77, 41, 'Espada', 1, 15.5)");
        c->exec("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO, ID_REM) VALUES (41, 'MST', 0, '|OI|', ?)",
                {srv::Value(user)});
        // The shared creatures' counters have moved on: the copy gives no id twice.
        c->exec("UPDATE comum.sequencia SET PROXIMO = 10050 WHERE NOME = 'monstro'");
    }
    Server server;
    // The server stays down while the copy fills its database, and starts again on the copied
    // rows.
    server.stop();
    const auto [code, out] = migrate(old.path().toStdString(), server.conninfo());
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("campanha.personagem: 1 rows"), std::string::npos) << out;
    server.start();

    // Signing in with the old password shows that the account and its password hash came across in
    // usable form.
    const std::string token = signIn(server.port(), "ana@example.com", "senha-ana");
    ASSERT_FALSE(token.empty());
    Session ana(server.port(), token);
    EXPECT_EQ(ana.ok("Select", {"ID, NOME, FICHA", "personagem", "campanha", "ID_CMP = 41", ""}),
              "<Reg_0001><ID>77</ID><NOME>Aria</NOME><FICHA>ficha</FICHA></Reg_0001>     \r");
    // The value stored as 15.5 is answered with a decimal comma; the spaces and carriage return at
    // the end are part of the reply.
    EXPECT_EQ(ana.ok("Select", {"ITEM, VALOR", "itens", "campanha", "ID_PER = 77", ""}),
              "<Reg_0001><ITEM>Espada</ITEM><VALOR>15,5</VALOR></Reg_0001>     \r");
    EXPECT_EQ(ana.ok("CallBack", {"R", "MST", std::to_string(cmp), "0", ""}), "|OI|");
    // New rows take ids past the copied ones.
    const auto id = ana.ok("Gravar", {"campanha", "personagem", "0", "ID_CMP,TP,NOME,ID_USU",
                                      "41,PDM,Bran," + std::to_string(user)});
    // Copied rows bring their own ids, which do not move a PostgreSQL sequence. Left at its start,
    // the counter would hand out low numbers and in time run into 77.
    EXPECT_GT(id.get<int64_t>(), per);
    const nlohmann::json criatura{{"id", 0}, {"monstro", {{"MONSTRO", "Nova"}}}};
    // PROXIMO holds the next id to give, so the 10050 set in the old folder must be the very id
    // this creature gets.
    EXPECT_EQ(ana.ok("SalvarCriatura", {criatura.dump()})["id"].get<int64_t>(), 10050);
    // A second run finds the rows there and changes nothing.
    server.stop();
    const auto [again, why] = migrate(old.path().toStdString(), server.conninfo());
    EXPECT_EQ(again, 1);
    EXPECT_NE(why.find("already holds rows"), std::string::npos) << why;
}

// Follows one table's counter through a chain of steps: 40 is copied and 41 comes next, the
// emptied table goes on to 42, then 60 leads to 61, 70 to 71 and 80 to 81. The steps depend on
// each other's rows and counter, so their order matters.
TEST(MigrateData, CountersMovePastCopiedIdsAndNeverBack)
{
    if (!onPostgres())
        GTEST_SKIP() << "needs the PostgreSQL cluster";
    QTemporaryDir dir;
    ScratchDatabase db(dir.path().toStdString());
    const auto storage = db.open();
    // The cast is unchecked; it holds because the test has already been skipped unless it runs on
    // PostgreSQL.
    auto &pg = static_cast<srv::PgStorage &>(*storage);
    // Inserts a row without an ID, so the table's counter chooses it, and returns that number, or
    // 0 if no row comes back. Each call therefore uses up an id.
    auto novo = [&] {
        auto c = pg.acquire();
        const auto id = c->scalar("INSERT INTO campanha.campanha (NOME) VALUES ('Nova') RETURNING ID");
        return id ? srv::valueInt(*id) : int64_t(0);
    };
    {
        auto c = pg.acquire();
        c->exec("INSERT INTO campanha.campanha (ID, NOME) VALUES (40, 'Copiada')");
    }
    pg.advanceSequences();
    const int64_t primeiro = novo();
    EXPECT_EQ(primeiro, 41);
    {
        auto c = pg.acquire();
        c->exec("DELETE FROM campanha.campanha");
    }
    // An emptied table keeps its counter where it was.
    pg.advanceSequences();
    // A counter set from the highest remaining id would start over here and give 41 a second time,
    // to a different campaign.
    EXPECT_EQ(novo(), 42);

    // A fixture statement moves the counter of the table it writes, however it spells it.
    for (const auto &[statement, next] : std::vector<std::pair<std::string, int64_t>>{
             {"INSERT INTO Campanha.CAMPANHA(ID, NOME) VALUES (60, 'Outra')", 61},
             {"  update campanha.campanha SET ID = 70 WHERE ID = 61", 71},
             {"WITH n AS (SELECT 80 AS i) INSERT INTO campanha.campanha (ID, NOME) SELECT i, 'Mais' FROM n", 81}}) {
        {
            // The second statement changes row 61, which exists because novo() created it after
            // the first one. The three forms differ in letter case, leading blanks and a WITH
            // clause ahead of the INSERT.
            auto c = pg.acquire();
            c->exec(statement);
        }
        advanceCounters(pg, statement);
        EXPECT_EQ(novo(), next) << statement;
    }
}
