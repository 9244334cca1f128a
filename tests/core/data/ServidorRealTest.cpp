// The client link against the real tavro-server, started on a free loopback port with a
// fresh data folder. Skipped when the server has not been built in this tree.

#include "Consulta.h"
#include "Fixture.h"
#include "Sessao.h"
#include "Tags.h"

#include "ArtefatoFaltando.h"
#include <QFile>
#include <QProcess>

namespace {

// Adds a running server process to the local rules database. SetUp creates an account, starts the
// server and points the session at it; a test then calls entra() before anything that needs a
// token.
class ServidorReal : public BancoLocal {
protected:
    // Declared before the process, so it is destroyed after it: the folder is removed only once
    // the process object is gone.
    QTemporaryDir dados;
    QProcess proc;

    static QString binario() { return QStringLiteral(TAVRO_BINARY_DIR "/server/tavro-server"); }

    void SetUp() override
    {
        // This check comes before the base SetUp, so a skipped test has no module; TearDown allows
        // for that.
        if (!QFile::exists(binario())) {
            ArtefatoFaltando("tavro-server");
            GTEST_SKIP() << "tavro-server not built";
        }
        BancoLocal::SetUp();
        QFile conf(dados.filePath("tavro-server.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        // Small Argon2 settings keep password hashing quick, since the account is made anew for
        // each test.
        conf.write("argon2_ops = 1\nargon2_mem = 8192\n");
        conf.close();
        QFile senha(dados.filePath("senha"));
        ASSERT_TRUE(senha.open(QIODevice::WriteOnly));
        senha.write("segredo1");
        // Closing writes the password out to disk before the other process reads the file.
        senha.close();
        // The account command runs to its end before the server starts, and anything but exit code
        // 0 stops the test.
        ASSERT_EQ(QProcess::execute(binario(), {"account", "add", "--email", "ana@exemplo.com", "--name", "Ana",
                                                "--password-file", senha.fileName(), "--data-dir", dados.path()}),
                  0);
        proc.setProgram(binario());
        // Port 0 asks for a free port, so the real number has to be read from the server's first
        // line of output.
        proc.setArguments({"--data-dir", dados.path(), "--port", "0"});
        proc.start();
        ASSERT_TRUE(proc.waitForStarted());
        QByteArray saida;
        // The line can arrive in pieces, so reading goes on until a newline. Each wait lasts at
        // most 10 seconds, and a server that exits early ends the loop and fails the prefix check.
        while (!saida.contains('\n') && proc.waitForReadyRead(10000))
            saida += proc.readAllStandardOutput();
        const QByteArray prefixo = "listening on 127.0.0.1:";
        ASSERT_TRUE(saida.startsWith(prefixo)) << saida.toStdString();
        Sessao().vServidor = "http://127.0.0.1:" + QString::fromLatin1(saida.mid(prefixo.size()).trimmed());
        // A token left in the session belongs to another server run, so each test starts signed
        // out.
        Sessao().vToken.clear();
        Uteis::LimpaCacheLookup();
    }
    void TearDown() override
    {
        // The server is asked to stop and given 5 seconds; if it is still running then, the
        // destructor of QProcess kills it.
        if (proc.state() != QProcess::NotRunning) {
            proc.terminate();
            proc.waitForFinished(5000);
        }
        Sessao().vToken.clear();
        Sessao().vID_CMP.clear();
        if (FrmModulo)
            BancoLocal::TearDown();
    }
    // Signs in and stores the token in the session, where later calls find it. Returns the user's
    // ID as text, ready to be joined into conditions.
    QString entra()
    {
        const QString r = FrmModulo->MetodosClient()->Entrar("ana@exemplo.com", "segredo1");
        Sessao().vToken = Uteis::GetTag(r, "TOKEN");
        return Uteis::GetTag(r, "ID");
    }
};

}

TEST_F(ServidorReal, SignInTokenAndSession)
{
    TMetodosClient *p = FrmModulo->MetodosClient();
    // A wrong password is answered with empty text, not with an exception.
    EXPECT_EQ(p->Entrar("ana@exemplo.com", "errada"), "");
    try {
        Uteis::SelectRows("campanha", "campanha", "ID", "", "");
        FAIL() << "a call without a token was answered";
    } catch (const EServidor &e) {
        EXPECT_EQ(e.status(), 401);
        // The server did answer, so a refusal must not count as a lost connection.
        EXPECT_FALSE(e.conexao());
    }
    const QString id = entra();
    // The data folder is new, so the only account has ID 1.
    EXPECT_EQ(id, "1");
    EXPECT_GE(Sessao().vToken.size(), 22);
    EXPECT_TRUE(Uteis::ServerSession().contains("><127.0.0.1:"));
    p->Sair();
    // The session has ended, so the same call that entra() made possible is refused again.
    EXPECT_THROW(Uteis::SelectRows("campanha", "campanha", "ID", "", ""), EServidor);
}

// The same rows answer the same record text from the local file and from the server.
TEST_F(ServidorReal, SameRecordTextBothWays)
{
    const QString usu = entra();
    // ID "0" inserts and returns the new ID. The text "Null" is stored as a null, as the local
    // twin row below shows.
    const int id = Uteis::ServerSave("campanha", "campanha", "0", "ID_USU,NOME,RESUMO",
                                     QStringList{usu, "Mesa, de 'teste' <b>", "Null"});
    ASSERT_EQ(id, 1);
    // With an ID other than 0 the row is updated and the same ID comes back.
    EXPECT_EQ(Uteis::ServerSave("campanha", "campanha", QString::number(id), "OUTROS", "x"), id);
    // Writes by hand the row the server should now hold, so the two record texts can be compared
    // character by character.
    execSql(arquivo(), "create table campanha (ID integer primary key, ID_USU integer, NOME text, RESUMO text,"
                       " OUTROS text);"
                       "insert into campanha values (1, 1, 'Mesa, de ''teste'' <b>', null, 'x');");
    // The schema name picks the source: dados is the local file, campanha is the server.
    const QString local = Uteis::SelectRows("dados", "campanha", "ID,ID_USU,NOME,RESUMO,OUTROS", "ID = 01", "");
    const QString remoto = Uteis::SelectRows("campanha", "campanha", "ID,ID_USU,NOME,RESUMO,OUTROS", "ID = 01", "");
    EXPECT_EQ(remoto, local);
    EXPECT_EQ(Uteis::RecordCount(remoto), 1);
    EXPECT_EQ(Uteis::SelectRows("campanha", "campanha", "ID", "ID = 0999", ""), "");

    // Look-ups on the server see rows as they are written.
    EXPECT_EQ(Uteis::LookupID("campanha", "campanha", "NOME", "Outra"), 0);
    const int outra = Uteis::ServerSave("campanha", "campanha", "0", "ID_USU,NOME", QStringList{usu, "Outra"});
    // The same name was just answered with 0, so this also shows that a miss is not remembered.
    EXPECT_EQ(Uteis::LookupID("campanha", "campanha", "NOME", "Outra"), outra);
    // The leading zero does not change the number: ID 2 is sent as 02.
    EXPECT_TRUE(Uteis::ServerExec("update campanha.campanha Set NOME = 'Terceira' where ID = 0" +
                                  QString::number(outra)));
    EXPECT_EQ(Uteis::LookupName("campanha", "campanha", "NOME", QString::number(outra)), "Terceira");
    EXPECT_EQ(Uteis::ListRows("campanha", "campanha", "NOME", "ID_USU = 0" + usu, false),
              "1#Mesa, de 'teste' <b>|" + QString::number(outra) + "#Terceira|");
}

TEST_F(ServidorReal, ChannelAndLogs)
{
    const QString usu = entra();
    const QString cmp =
        QString::number(Uteis::ServerSave("campanha", "campanha", "0", "ID_USU,NOME", QStringList{usu, "Mesa"}));
    // LogTurn below has no campaign argument and takes it from here.
    Sessao().vID_CMP = cmp;
    // With nothing waiting, a fetch gives empty text.
    EXPECT_EQ(Uteis::SendCallBack("R", "MST", cmp, "0", ""), "");
    Uteis::SendCallBack("E", "MST", cmp, "0", "|VTT|IMG|http://x/a.png|");
    TRemetente remetente;
    // R fetches what E left for the same destination. The slashes come back escaped, and the
    // server supplies the sender.
    EXPECT_EQ(Uteis::SendCallBack("R", "MST", cmp, "0", "", &remetente), "|VTT|IMG|http:\\/\\/x\\/a.png|");
    EXPECT_TRUE(remetente.valido);
    EXPECT_EQ(remetente.idUsuario, usu);
    EXPECT_TRUE(remetente.mestre);
    // A second fetch is empty, because the command was already handed out.
    EXPECT_EQ(Uteis::SendCallBack("R", "MST", cmp, "0", ""), "");

    Uteis::LogTurn("Ragnar", "rolou 20");
    Uteis::LogCampaign(cmp, "Ana", "Ragnar", "entrou na campanha");
    // The two logs land in separate columns of the campaign's own row.
    const QString r = Uteis::SelectRows("campanha", "campanha", "TURNOS,LOG", "ID = 0" + cmp, "1");
    EXPECT_TRUE(Uteis::GetTag(r, "TURNOS").contains("rolou 20"));
    EXPECT_TRUE(Uteis::GetTag(r, "LOG").contains("entrou na campanha"));
}
