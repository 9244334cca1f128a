// Version check, the verified self-update and the migration of the local rules database.

#include "ServerHarness.h"
#include "World.h"

#include "Atualizacao.h"
#include "Consulta.h"
#include "Loja.h"
#include "FrmModulo.h"
#include "Sessao.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sodium.h>
#include <sqlite3.h>

namespace {

using test::Loja;

// A version becomes one number made of its digits, so 26.07.01 gives 260701 and beats 260611. A
// text without digits is never newer, while any real number is newer than an empty current
// version.
TEST(Atualizacao, VersionsCompareByTheirDigits)
{
    const struct { const char *atual, *nova; bool maisNova; } casos[] = {
        {"26.06.11", "26.06.11", false},
        {"26.06.11", "26.07.01", true},
        {"26.06.11", "26.06.10", false},
        {"26.06.11", "sem versão", false},
        {"26.06.11", "", false},
        {"", "1", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Atualizacao::MaisNova(QLatin1String(c.atual), QString::fromUtf8(c.nova)), c.maisNova)
            << c.atual << " -> " << c.nova;
    EXPECT_EQ(Atualizacao::NumeroVersao(QStringLiteral("26.06.11")), 260611);
}

// Each test gets its own key pair, a temporary folder with an old program in it and a loopback
// store. Publicar fills the store, Instalar runs the update against it, and Ler shows what is left
// on disk.
class SelfUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        // sodium_init returns 1 when the library was already initialised by an earlier test, so
        // only a negative result is a failure.
        ASSERT_GE(sodium_init(), 0);
        crypto_sign_keypair(pub, sec);
        chave = QByteArray(reinterpret_cast<const char *>(pub), sizeof pub);
        programa = pasta.filePath(QStringLiteral("tavro"));
        Gravar(programa, "programa antigo");
    }
    static void Gravar(const QString &f, const QByteArray &b)
    {
        // The file is closed when this object goes out of scope, so the content is written out
        // before the updater or Ler opens it.
        QFile a(f);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(b);
    }
    static QByteArray Ler(const QString &f)
    {
        QFile a(f);
        // The marker text tells a missing file from an empty one, which would otherwise both read
        // as no bytes.
        return a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray("<sem arquivo>");
    }
    QByteArray Assinar(const QByteArray &b)
    {
        unsigned char sig[crypto_sign_BYTES];
        // The signature is made apart from the data and published as hexadecimal text, two
        // characters for each byte.
        crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char *>(b.constData()), quint64(b.size()), sec);
        return QByteArray(reinterpret_cast<const char *>(sig), sizeof sig).toHex();
    }
    void Publicar(const QByteArray &programaNovo, const QByteArray &assinatura)
    {
        // A length of -1 makes the store announce the body's true size; a test that wants a short
        // download changes it afterwards.
        loja.arquivos[QStringLiteral("/Versao/tavro")] = {200, programaNovo, -1};
        loja.arquivos[QStringLiteral("/Versao/tavro.sig")] = {200, assinatura, -1};
    }
    QString Instalar() { return Atualizacao::Instalar(loja.endereco(), chave, programa, QStringLiteral("26.06.11")); }

    unsigned char pub[crypto_sign_PUBLICKEYBYTES];
    unsigned char sec[crypto_sign_SECRETKEYBYTES];
    QByteArray chave;
    QTemporaryDir pasta;
    QString programa;
    Loja loja;
};

TEST_F(SelfUpdate, SignedProgramReplacesTheOldOneWhichIsKeptForRollback)
{
    const QByteArray novo(200000, 'x');
    Publicar(novo, Assinar(novo));
    qint64 ultimo = 0;
    // An empty result means success; otherwise the text is the reason for the failure. The last
    // progress report must reach the full 200000 bytes.
    EXPECT_EQ(Atualizacao::Instalar(loja.endereco(), chave, programa, QStringLiteral("26.06.11"),
                                    [&](qint64 r, qint64) { ultimo = r; }),
              QString());
    EXPECT_EQ(Ler(programa), novo);
    // The old program is kept beside the new one under its own name followed by the running
    // version passed to Instalar, here tavro plus 26.06.11.
    EXPECT_EQ(Ler(pasta.filePath(QStringLiteral("tavro26.06.11"))), QByteArray("programa antigo"));
    EXPECT_FALSE(QFile::exists(programa + QStringLiteral("_New")));
    EXPECT_TRUE(QFile::permissions(programa) & QFileDevice::ExeOwner);
    EXPECT_EQ(ultimo, novo.size());
}

TEST_F(SelfUpdate, AlteredShortMissingOrUnsignedDownloadsLeaveTheProgramAsItWas)
{
    const QByteArray novo = "programa novo";
    struct Caso {
        const char *nome;
        std::function<void()> preparar;
        const char *motivo;
    };
    // All cases share one store and run in order, so each sets up what it needs: the one after
    // "ausente", which empties the store, has to publish again.
    const Caso casos[] = {
        {"alterado", [&] { Publicar("programa n0vo", Assinar(novo)); }, "assinatura"},
        {"outra chave", [&] {
             unsigned char p2[crypto_sign_PUBLICKEYBYTES], s2[crypto_sign_SECRETKEYBYTES];
             crypto_sign_keypair(p2, s2);
             unsigned char sig[crypto_sign_BYTES];
             crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char *>(novo.constData()),
                                  quint64(novo.size()), s2);
             Publicar(novo, QByteArray(reinterpret_cast<const char *>(sig), sizeof sig));
         }, "assinatura"},
        {"incompleto", [&] {
             // The signature is valid here, so only the length can give it away: the header
             // promises 113 bytes, 13 arrive and the connection closes.
             Publicar(novo, Assinar(novo));
             loja.arquivos[QStringLiteral("/Versao/tavro")].anunciado = novo.size() + 100;
         }, "incompleto"},
        {"ausente", [&] { loja.arquivos.clear(); }, "Falha HTTP 404: Not Found"},
        {"sem assinatura", [&] {
             // The program itself can still be downloaded; only the request for its signature gets
             // the 404.
             Publicar(novo, QByteArray());
             loja.arquivos.remove(QStringLiteral("/Versao/tavro.sig"));
         }, "Falha HTTP 404"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        c.preparar();
        const QString motivo = Instalar();
        // Whatever the reason, a refused update must leave three things as they were: the old
        // program's content, no _New file left over, and no rollback copy.
        EXPECT_TRUE(motivo.contains(QLatin1String(c.motivo))) << motivo.toStdString();
        EXPECT_EQ(Ler(programa), QByteArray("programa antigo"));
        EXPECT_FALSE(QFile::exists(programa + QStringLiteral("_New")));
        EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("tavro26.06.11"))));
    }
    // Without an address or a key nothing is fetched at all.
    EXPECT_FALSE(Atualizacao::Instalar(QString(), chave, programa, QStringLiteral("1")).isEmpty());
    EXPECT_FALSE(Atualizacao::Instalar(loja.endereco(), QByteArray(), programa, QStringLiteral("1")).isEmpty());
}

// The rules database update over the signed-in link.
class MigracaoBD : public ::testing::Test {
protected:
    // Prepares both ends: a local SQLite file whose controle row has a null ID_ATU, meaning no
    // update applied yet, and a session pointing at the test server with a player's token.
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(pasta.filePath(QStringLiteral("dd.dll")).toUtf8().constData(), &db), SQLITE_OK);
        Local("CREATE TABLE controle (ID INTEGER PRIMARY KEY, ID_ATU INTEGER, DATA_AT TEXT)");
        Local("INSERT INTO controle (ID, ID_ATU, DATA_AT) VALUES (1, NULL, NULL)");
        Local("CREATE TABLE classe (ID INTEGER PRIMARY KEY, NOME TEXT, DESCRICAO TEXT)");
        Local("INSERT INTO classe (ID, NOME, DESCRICAO) VALUES (12, 'Bardo', 'antiga')");
        Local("CREATE TABLE t (V INTEGER)");
        Sessao() = TSessao{};
        Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(mundo.server.port());
        Sessao().vToken = QString::fromStdString(mundo.tJog1);
        Uteis::RecriaModulo();
        // Row 1: the newest version's notes, which are not SQL.
        mundo.server.sql("INSERT INTO logins.atualiza (ID, VERSAO, SQLEXEC) VALUES (1, '26.06.11', 'Novidades: fichas mais rápidas')");
    }
    // Runs before the fixture's members are destroyed, so the database is closed while its folder
    // still exists, and the global form and session do not leak into the next test.
    void TearDown() override
    {
        sqlite3_close(db);
        delete FrmModulo;
        FrmModulo = nullptr;
        Sessao() = TSessao{};
    }
    void Local(const char *sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    // A null column and a query without rows both come back as "<nulo>". The text is copied before
    // the statement is finalised, because SQLite frees it then.
    std::string LocalValor(const char *sql)
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        std::string v = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0)
            ? reinterpret_cast<const char *>(sqlite3_column_text(st, 0)) : "<nulo>";
        sqlite3_finalize(st);
        return v;
    }
    // Both ends are included, and each row inserts its own ID into t, so the contents of t show
    // exactly which updates ran.
    void Linhas(int de, int ate)
    {
        for (int i = de; i <= ate; ++i)
            mundo.server.sql("INSERT INTO logins.atualiza (ID, SQLEXEC) VALUES (" + std::to_string(i)
                             + ", 'INSERT INTO t (V) VALUES (" + std::to_string(i) + ")')");
    }
    // Runs one batch and returns the number of rows applied, 0 when nothing is pending, or -1 when
    // a row failed.
    int Tick(QString *erro = nullptr)
    {
        QString e;
        const int n = Atualizacao::LoteBD(db, &e);
        if (erro)
            *erro = e;
        return n;
    }

    test::World mundo;
    QTemporaryDir pasta;
    sqlite3 *db = nullptr;
};

TEST_F(MigracaoBD, PendingRowsApplyInTicksOfTenAndTheNotesAreNeverRun)
{
    // Rows 2 to 26 are 25 updates, applied as 10, 10 and 5. Row 1 holds only notes: running it as
    // SQL would fail and stop the batch at once.
    Linhas(2, 26);
    QStringList status;
    EXPECT_EQ(Atualizacao::LoteBD(db, nullptr, [&](const QString &t) { status << t; }), 10);
    EXPECT_EQ(status.first(), QStringLiteral("Atualizando Banco (2/26)"));
    EXPECT_EQ(Tick(), 10);
    EXPECT_EQ(Tick(), 5);
    EXPECT_EQ(Tick(), 0);
    EXPECT_EQ(LocalValor("SELECT COUNT(*) FROM t"), "25");
    EXPECT_EQ(LocalValor("SELECT ID_ATU FROM controle WHERE ID = 1"), "26");
    EXPECT_NE(LocalValor("SELECT DATA_AT FROM controle WHERE ID = 1"), "<nulo>");
}

TEST_F(MigracaoBD, FailingRowStopsTheBatchUnappliedAndTheNextTickResumesThere)
{
    Linhas(2, 4);
    mundo.server.sql("INSERT INTO logins.atualiza (ID, SQLEXEC) VALUES (5, 'INSERT INTO inexistente VALUES (1)')");
    Linhas(6, 8);
    QString erro;
    // The result is -1 even though rows 2 to 4 were applied before the failure. Those stay applied
    // and recorded, so ID_ATU is 4 and t holds three rows.
    EXPECT_EQ(Tick(&erro), -1);
    EXPECT_TRUE(erro.contains(QString::fromUtf8("atualização 5"))) << erro.toStdString();
    EXPECT_EQ(LocalValor("SELECT ID_ATU FROM controle WHERE ID = 1"), "4");
    EXPECT_EQ(LocalValor("SELECT COUNT(*) FROM t"), "3");
    EXPECT_EQ(Tick(), -1); // tried again, still not recorded
    EXPECT_EQ(LocalValor("SELECT ID_ATU FROM controle WHERE ID = 1"), "4");

    // With row 5 corrected, the next tick applies 5 to 8, four rows. The sorted list then shows
    // that nothing was skipped or run twice.
    mundo.server.sql("UPDATE logins.atualiza SET SQLEXEC = 'INSERT INTO t (V) VALUES (5)' WHERE ID = 5");
    EXPECT_EQ(Tick(), 4);
    EXPECT_EQ(LocalValor("SELECT group_concat(V) FROM (SELECT V FROM t ORDER BY V)"), "2,3,4,5,6,7,8");
    EXPECT_EQ(Tick(), 0);
}

TEST_F(MigracaoBD, DescriptionRowsNeedATableOfTheLocalDatabase)
{
    // With a table and an ID, SQLEXEC is the new description: row 2 rewrites class 12, and row 3
    // finds no class 99 and passes without adding one. Row 4 has no ID and runs as SQL. Row 5
    // names a table that is refused, so the batch stops with 4 recorded.
    mundo.server.sql("INSERT INTO logins.atualiza (ID, SQLEXEC, TABELA, ID_TAB) VALUES"
                     " (2, 'Mestre das canções.', 'classe', 12),"
                     " (3, 'ninguém', 'classe', 99),"
                     " (4, 'INSERT INTO t (V) VALUES (4)', 'classe', NULL),"
                     " (5, 'x', 'sqlite_master', 1)");
    QString erro;
    EXPECT_EQ(Tick(&erro), -1);
    EXPECT_EQ(LocalValor("SELECT DESCRICAO FROM classe WHERE ID = 12"), "Mestre das canções.");
    EXPECT_EQ(LocalValor("SELECT COUNT(*) FROM classe"), "1");
    EXPECT_EQ(LocalValor("SELECT V FROM t"), "4");
    EXPECT_EQ(LocalValor("SELECT ID_ATU FROM controle WHERE ID = 1"), "4");
    EXPECT_TRUE(erro.contains(QLatin1String("sqlite_master"))) << erro.toStdString();
}

TEST_F(MigracaoBD, ARowHoldingTwoStatementsRunsNeitherButATrailingCommentIsFine)
{
    mundo.server.sql("INSERT INTO logins.atualiza (ID, SQLEXEC) VALUES (2, 'INSERT INTO t (V) VALUES (2); -- nota')");
    EXPECT_EQ(Tick(), 1);
    // Emptying t first lets the count of 0 below prove that the first statement of row 3 did not
    // run either, not just the DROP after it.
    Local("DELETE FROM t");
    mundo.server.sql("INSERT INTO logins.atualiza (ID, SQLEXEC) VALUES (3, 'INSERT INTO t (V) VALUES (1); DROP TABLE classe')");
    EXPECT_EQ(Tick(), -1);
    EXPECT_EQ(LocalValor("SELECT COUNT(*) FROM t"), "0");
    EXPECT_EQ(LocalValor("SELECT COUNT(*) FROM classe"), "1");
}

}
