/*
 * Exercises a layer over SQLite in which a Comando wraps one compiled statement, a Cache lends
 * statements by their text, and a Savepoint undoes its work unless confirmed. Failures arrive as
 * Sql::Erro with the message and the SQL text. The fixture gives each test a fresh in-memory
 * database. Lifetimes matter throughout: the inner blocks exist so that destructors hand back,
 * finalize or roll back before the next check.
 */
#include "SqlComando.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class SqlComando : public ::testing::Test {
protected:
    sqlite3 *db = nullptr;

    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        Sql::Executa(db, "create table t (ID integer primary key, NOME text unique, V real)");
    }
    void TearDown() override { sqlite3_close_v2(db); }

    int linhas()
    {
        Sql::Comando q(db, "select count(*) from t");
        q.step();
        return int(q.inteiro(0));
    }
    // Statements alive on the connection, cached ones included.
    int vivos()
    {
        int n = 0;
        // A null statement asks for the first one on the connection; after that, each call takes
        // the previous one.
        for (sqlite3_stmt *s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
            ++n;
        return n;
    }
};

}

TEST_F(SqlComando, OneStatementPerText)
{
    const struct {
        const char *sql;
        const char *erro; // nullptr: accepted
    } casos[] = {
        {"select 1", nullptr},
        {"select 1;  ;\n", nullptr},
        {"select 1; -- the end", nullptr},
        {"select 1; /* note */ ;", nullptr},
        {"select 1; delete from t", "mais de um comando no mesmo texto"},
        {"select 1; garbage", "mais de um comando no mesmo texto"},
        {"   ", "comando vazio"},
        {"-- only a comment", "comando vazio"},
        {"select * from nada", "no such table: nada"},
    };
    for (const auto &c : casos) {
        try {
            Sql::Comando q(db, QString::fromUtf8(c.sql));
            // Reached only when the text was accepted, so a row that expects an error fails here
            // if none was thrown.
            EXPECT_EQ(c.erro, nullptr) << c.sql;
        } catch (const Sql::Erro &e) {
            ASSERT_NE(c.erro, nullptr) << c.sql << ": " << e.what();
            EXPECT_EQ(e.mensagem.toStdString(), c.erro) << c.sql;
            EXPECT_EQ(e.sql.toStdString(), c.sql);
        }
    }
    EXPECT_THROW(Sql::Comando(nullptr, "select 1"), Sql::Erro);
}

TEST_F(SqlComando, BindStepAndRead)
{
    Sql::Comando ins(db, QStringLiteral("insert into t (ID, NOME, V) values (?, ?, ?)"));
    ins.bind(1, 7).bind(2, QStringLiteral("Médio 'x'")).bind(3, 1.5).run();
    EXPECT_EQ(ins.ultimoId(), 7);
    ins.reset();
    // 1 << 40 does not fit in 32 bits, so a narrowing bind or read would miss this row later. The
    // explicit length 3 keeps the zero byte, which would end a C string.
    ins.bind(1, qint64(1) << 40).bind(2, std::string_view("b\0c", 3)).bindNulo(3).run();

    Sql::Comando q(db, "select ID, NOME, V from t where ID = ?");
    q.bind(1, 7);
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.inteiro(0), 7);
    EXPECT_EQ(q.texto(1), QStringLiteral("Médio 'x'"));
    EXPECT_DOUBLE_EQ(q.real(2), 1.5);
    EXPECT_EQ(q.nome(1), QStringLiteral("NOME"));
    EXPECT_FALSE(q.step());

    q.reset();
    q.bind(1, qint64(1) << 40);
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.bytes(1), std::string("b\0c", 3));
    EXPECT_TRUE(q.nulo(2));

    // reset unbinds: nothing bound matches no row.
    q.reset();
    // An unbound parameter is null in SQLite, and ID = null is never true.
    EXPECT_FALSE(q.step());

    // Ids from outside: a whole number as one, blank as 0, other text as text.
    Sql::Comando tipo(db, "select typeof(?1) || ':' || ?1");
    for (const auto &[id, esperado] : {std::pair{" 7 ", "integer:7"}, {"", "integer:0"}, {"7 or 1=1", "text:7 or 1=1"}}) {
        tipo.reset();
        tipo.bindId(1, QString::fromUtf8(id)).step();
        EXPECT_EQ(tipo.texto(0).toStdString(), esperado) << id;
    }

    // A failing step and a bad index throw with the statement.
    ins.reset();
    // V stays unbound and so null. The insert fails on NOME, whose unique value row 7 already
    // holds, and the row count below stays at 2.
    ins.bind(1, 8).bind(2, QStringLiteral("Médio 'x'"));
    EXPECT_THROW(ins.run(), Sql::Erro);
    EXPECT_THROW(ins.bind(9, 1), Sql::Erro);
    EXPECT_EQ(linhas(), 2);
}

TEST_F(SqlComando, CacheCompilesOncePerTextAndServesNestedUse)
{
    Sql::Cache cache(db);
    const QString ins = QStringLiteral("insert into t (NOME) values (?)");
    sqlite3_stmt *primeiro = nullptr;
    for (int i = 0; i < 3; ++i) {
        Sql::Comando q = cache.prepara(ins);
        if (!primeiro)
            primeiro = q.handle();
        EXPECT_EQ(q.handle(), primeiro) << "compiled again on use " << i;
        q.bind(1, QStringLiteral("n%1").arg(i)).run();
    }
    EXPECT_EQ(linhas(), 3);

    // Handed back reset and unbound: a half-read statement does not keep its place.
    const QString sel = QStringLiteral("select NOME from t where ID >= ? order by ID");
    {
        Sql::Comando q = cache.prepara(sel);
        // The rows are n0, n1 and n2 with IDs 1 to 3, so this read covers n1 and n2 while the
        // nested one starts at n0. With one shared statement the nested bind and step would have
        // moved the outer read.
        q.bind(1, 2);
        ASSERT_TRUE(q.step());
        EXPECT_EQ(q.texto(0), QStringLiteral("n1"));
        // The same text while the first is still read: a second statement.
        Sql::Comando dentro = cache.prepara(sel);
        EXPECT_NE(dentro.handle(), q.handle());
        dentro.bind(1, 1);
        ASSERT_TRUE(dentro.step());
        EXPECT_EQ(dentro.texto(0), QStringLiteral("n0"));
        ASSERT_TRUE(q.step());
        EXPECT_EQ(q.texto(0), QStringLiteral("n2"));
    }
    {
        Sql::Comando q = cache.prepara(sel);
        EXPECT_FALSE(q.step()) << "a binding survived its holder";
    }
    // Each round below holds two statements for one text at once. The count must not grow with the
    // rounds, so the extra one cannot be left behind.
    const int antes = vivos();
    for (int i = 0; i < 5; ++i) {
        Sql::Comando a = cache.prepara(sel);
        Sql::Comando b = cache.prepara(sel);
    }
    EXPECT_EQ(vivos(), antes);

    // Moved to another connection: a statement still held is finalized when let go.
    sqlite3 *outro = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &outro), SQLITE_OK);
    Sql::Executa(outro, "create table t (ID integer primary key, NOME text)");
    {
        Sql::Comando preso = cache.prepara(sel);
        cache.reabre(outro);
        // The one statement left on db is the one preso holds; the cache let go of its idle ones
        // when it moved.
        EXPECT_EQ(vivos(), 1);
        Sql::Comando q = cache.prepara(ins);
        q.bind(1, QStringLiteral("novo")).run();
    }
    EXPECT_EQ(vivos(), 0);
    // The new row went into the other connection, so db still has its three.
    EXPECT_EQ(linhas(), 3);
    cache.reabre(nullptr);
    EXPECT_THROW(cache.prepara(sel), Sql::Erro);
    sqlite3_close_v2(outro);
}

TEST_F(SqlComando, SavepointLandsOnlyWhenConfirmed)
{
    Sql::Cache cache(db);
    auto insere = [&](const char *nome) {
        // The borrowed Comando is a temporary that lasts until the end of this statement, so it is
        // released before the next insert.
        cache.prepara(QStringLiteral("insert into t (NOME) values (?)")).bind(1, nome).run();
    };
    {
        Sql::Savepoint fora(cache, QStringLiteral("fora"));
        insere("a");
        {
            Sql::Savepoint dentro(cache, QStringLiteral("dentro"));
            insere("b");
        } // not confirmed: b goes
        {
            Sql::Savepoint dentro(cache, QStringLiteral("dentro"));
            insere("c");
            dentro.confirma();
        }
        try {
            Sql::Savepoint dentro(cache, QStringLiteral("dentro"));
            insere("d");
            insere("a"); // unique: throws, d goes with it
            dentro.confirma();
        } catch (const Sql::Erro &) {
        }
        // Releasing an inner savepoint only merges its work into the outer one, so c is kept only
        // once fora is confirmed too.
        fora.confirma();
    }
    Sql::Comando q(db, "select group_concat(NOME, ',') from t");
    q.step();
    EXPECT_EQ(q.texto(0), QStringLiteral("a,c"));
    // A savepoint opened outside a transaction starts one, so autocommit comes back only when the
    // outermost has ended.
    EXPECT_TRUE(sqlite3_get_autocommit(db)) << "a transaction was left open";
}
