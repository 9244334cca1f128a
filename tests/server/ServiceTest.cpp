// The campaign and turn logs, e-mail, and the HTTP front end's limits.
#include "World.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace test;
using nlohmann::json;

namespace {

class ServiceTest : public WorldSuite<ServiceTest> {
public:
    // Small limits that the tests can pass with short texts. The sizes used below (2049, 4097,
    // 4000 and 70000) are chosen against these numbers, so change them together.
    static constexpr const char *kSettings =
        "max_body = 65536\nmax_log_entry = 2048\nmax_channel_command = 4096\nmax_channel_queue = 16384\n";

protected:
    std::string cmp() const { return world->s(world->cmp); }
};

// Messages the server wrote to its outbox, sorted by name. The entries are bare file names, so a
// reader has to put the directory back in front.
QStringList outbox(const std::string &dataDir)
{
    QDir d(QString::fromStdString(dataDir) + "/outbox");
    return d.entryList({"*.eml"}, QDir::Files, QDir::Name);
}

std::string readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

}

TEST_F(ServiceTest, LogsAppendEntriesForMembersOnly)
{
    auto player = world->as(world->tJog1);
    player->ok("LogTurnos", {cmp(), "Aria", "<PDJ>acertou 12</PDJ>"});
    player->ok("LogTurnos", {cmp(), "Aria", ""});   // an empty text adds nothing
    world->as(world->tMestre)->ok("LogCMP", {cmp(), "Mestre", "Aria", "ganhou 300 XP"});
    const std::string turnos = world->server.scalar("SELECT TURNOS FROM campanha.campanha WHERE ID = " + cmp());
    // The start of the entry is not fixed by the test, so only its end is compared.
    EXPECT_TRUE(turnos.ends_with(" - Aria: <PDJ>acertou 12</PDJ>\r\n")) << turnos;
    // An entry closes with one line break, so a single one in the column shows that the call with
    // the empty text wrote nothing.
    EXPECT_EQ(std::count(turnos.begin(), turnos.end(), '\n'), 1);
    const std::string log = world->server.scalar("SELECT LOG FROM campanha.campanha WHERE ID = " + cmp());
    EXPECT_TRUE(log.ends_with(" - Mestre - Aria: ganhou 300 XP\r\n")) << log;

    const auto r = world->as(world->tOutsider)->call("LogTurnos", {cmp(), "Cyr", "intruso"});
    EXPECT_EQ(r.status, 403);
    EXPECT_EQ(world->server.scalar("SELECT TURNOS FROM campanha.campanha WHERE ID = " + cmp()), turnos);
}

TEST_F(ServiceTest, CampaignLogAndChannelGrowOnlyByMembersUnderTheirOwnNameAndWithinBounds)
{
    auto &sv = world->server;
    // Both logs in one text for comparing before and after; COALESCE keeps a column that is still
    // NULL from turning the whole result into NULL.
    auto log = [&] { return sv.scalar("SELECT COALESCE(LOG, '') || '|' || COALESCE(TURNOS, '') FROM campanha.campanha WHERE ID = " + cmp()); };
    auto fora = world->as(world->tOutsider);
    auto player = world->as(world->tJog1);
    // SIT 2 makes the outsider an applicant who is not yet a member. Further down the same row is
    // set to 5, and the same user may then write.
    const std::string convite = std::to_string(sv.insert("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (" +
                                                         cmp() + ", " + world->s(world->outsider) + ", " +
                                                         world->s(world->mestre) + ", 2)"));
    // The queue limit is counted per campaign, so commands left by an earlier test would upset the
    // sums below.
    sv.sql("DELETE FROM campanha.callback WHERE ID_CMP = " + cmp());
    const std::string antes = log();
    const std::string grande(2049, 'x');
    // The long texts are one character over their limits, 2049 against 2048 and 4097 against 4096.
    // The array holds plain pointers to the sessions, which live in fora and player until the test
    // ends.
    const struct {
        const char *caso;
        Session *quem;
        const char *metodo;
        json params;
        int status;
    } recusas[] = {
        {"applicant", fora.get(), "LogCMP", {cmp(), "Mestre", "", "entrou"}, 403},
        {"long entry", player.get(), "LogCMP", {cmp(), "Jogador Um", "Aria", grande}, 413},
        {"long turn", player.get(), "LogTurnos", {cmp(), "Aria", grande}, 413},
        {"long command", player.get(), "CallBack", {"E", "MST", cmp(), "0", std::string(4097, 'c')}, 413},
    };
    for (const auto &r : recusas) {
        SCOPED_TRACE(r.caso);
        EXPECT_EQ(r.quem->call(r.metodo, r.params).status, r.status);
    }
    EXPECT_EQ(log(), antes);

    // An accepted player writes, always under the name the server knows him by.
    sv.sql("UPDATE campanha.convite SET SIT = 5 WHERE ID = " + convite);
    // He sends "Mestre" as his name, but the entry must carry Forasteiro, the server's own name
    // for him. The empty third value leaves the gap before the colon.
    fora->ok("LogCMP", {cmp(), "Mestre", "", "Aceitou seu convite de ingressar na campanha"});
    // 2040 characters pass under the limit of 2048: the names written around the text do not make
    // the call fail.
    player->ok("LogCMP", {cmp(), "Mestre", "Aria", std::string(2040, 'a')});
    const std::string depois = sv.scalar("SELECT LOG FROM campanha.campanha WHERE ID = " + cmp());
    EXPECT_NE(depois.find(" - Forasteiro - : Aceitou seu convite de ingressar na campanha\r\n"), std::string::npos) << depois;
    EXPECT_NE(depois.find(" - Jogador Um - Aria: aaa"), std::string::npos) << depois;
    // The world outlives this test, and a membership left behind would let the outsider into later
    // ones.
    sv.sql("DELETE FROM campanha.convite WHERE ID = " + convite);

    // The group's copies of a command count against the campaign's queue until fetched.
    const std::string comando(4000, 'g');
    player->ok("CallBack", {"E", "GRP", cmp(), "0", comando});
    // The group command was stored as three copies, 3 x 4000 = 12000 of the 16384 allowed. Three
    // more would make 24000, so the call gets 429, and the count of 3 shows that none of them was
    // stored.
    const auto cheia = player->call("CallBack", {"E", "GRP", cmp(), "0", comando});
    EXPECT_EQ(cheia.status, 429);
    EXPECT_EQ(sv.scalar("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + cmp()), "3");
    world->as(world->tMestre)->ok("CallBack", {"R", "MST", cmp(), "0", ""});
    // A single copy fits where a group command did not: even beside all three earlier copies it
    // would come to 16000.
    player->ok("CallBack", {"E", "MST", cmp(), "0", comando});
    sv.sql("DELETE FROM campanha.callback WHERE ID_CMP = " + cmp());
}

TEST_F(ServiceTest, EnviarEmailOnlyToOwnAddressOrPlayersOfOwnCampaign)
{
    auto master = world->as(world->tMestre);
    // Other tests may have left mail in the outbox, so the checks count from here.
    const auto before = outbox(world->server.dataDir()).size();
    // The first value carries the reply address and name in its own markers, which become the
    // Reply-To header. The subject and the text hold a line break and a lone dot on purpose.
    EXPECT_EQ(master->ok("EnviarEmail", {"<Reply>mestre@example.com<Nome>Mestre", "jog1@example.com",
                                         "Sessão\r\nBcc: todos@example.com", "Olá\n.\nAté sábado"}),
              "E-mail enviado com sucesso!");
    EXPECT_EQ(master->call("EnviarEmail", {"", "mestre@example.com", "Para mim", "nota"}).status, 200);
    const auto files = outbox(world->server.dataDir());
    ASSERT_EQ(files.size(), before + 2);
    std::string mail;
    // The note to the master himself is in the outbox too, so the message is picked by its To
    // header and not by its place in the list.
    for (const auto &f : files) {
        const std::string m = readAll(QString::fromStdString(world->server.dataDir()) + "/outbox/" + f);
        if (m.find("To: jog1@example.com") != std::string::npos)
            mail = m;
    }
    EXPECT_NE(mail.find("Reply-To: \"Mestre\" <mestre@example.com>\r\n"), std::string::npos) << mail;
    // A line break in the subject cannot add a header; a lone dot cannot end the message.
    EXPECT_NE(mail.find("Subject: Mensagem de Mestre (ID " + world->s(world->mestre) + "): Sessão  Bcc: todos@example.com\r\n"),
              std::string::npos)
        << mail;
    EXPECT_EQ(mail.find("\r\nBcc:"), std::string::npos);
    // Line breaks go out as CRLF, and the line with one dot is doubled to two, as SMTP requires
    // because a single dot ends the message.
    EXPECT_NE(mail.find("\r\n----\r\nOlá\r\n..\r\nAté sábado\r\n"), std::string::npos) << mail;

    // A player may not write to others, nor anyone to strangers.
    EXPECT_EQ(world->as(world->tJog1)->call("EnviarEmail", {"", "jog2@example.com", "x", "y"}).status, 403);
    EXPECT_EQ(master->call("EnviarEmail", {"", "fora@example.com", "x", "y"}).status, 403);
    EXPECT_EQ(master->call("EnviarEmail", {"", "alguem@example.org", "x", "y"}).status, 403);
    // Still only the two accepted messages: a refused one leaves no file.
    EXPECT_EQ(outbox(world->server.dataDir()).size(), before + 2);
}

TEST_F(ServiceTest, OversizedBodyIsRefused)
{
    HttpClient http(world->server.port());
    // 70000 characters are over the 65536 allowed for a body. The token is valid, so the 413 is
    // owed to the size alone, and the health request shows that the server goes on answering.
    const std::string big(70000, 'a');
    const auto r = callMethod(http, "Exec", {big}, world->tMestre);
    EXPECT_EQ(r.status, 413);
    EXPECT_EQ(http.request("GET", "/health").status, 200);
}

TEST_F(ServiceTest, ThousandIdleConnectionsDoNotStallTheServer)
{
    std::vector<int> idle;
    // These connections are opened and never send a byte. Each holds a descriptor of the test
    // process until the end, so its limit on open files must leave room for a thousand of them.
    for (int i = 0; i < 1000; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(world->server.port()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0) << i;
        idle.push_back(fd);
    }
    HttpClient http(world->server.port());
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(callMethod(http, "GetNome", {"campanha", "campanha", "NOME", cmp()}, world->tMestre).status, 200);
    // Twenty calls in five seconds allow a quarter of a second each, so a server that waited on
    // the silent connections would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    for (int fd : idle)
        ::close(fd);
}

TEST(ServerTls, AnswersOverTlsWithTheGivenCertificate)
{
    if (QStandardPaths::findExecutable("openssl").isEmpty() || QStandardPaths::findExecutable("curl").isEmpty())
        GTEST_SKIP() << "openssl or curl is not installed";
    QTemporaryDir dir;
    const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
    QProcess openssl;
    // A self-signed certificate for the address curl will ask for. -nodes leaves the key without a
    // passphrase, since nobody is there to type one.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-days", "1",
                              "-keyout", key, "-out", cert});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        GTEST_SKIP() << "openssl is not available";
    QProcess server;
    server.start(QString::fromStdString(Server::binary()),
                 {"--data-dir", dir.filePath("data"), "--port", "0", "--tls-cert", cert, "--tls-key", key});
    ASSERT_TRUE(server.waitForReadyRead(20000));
    const QByteArray line = server.readLine().trimmed();
    // Port 0 lets the system choose, so the real port is read from the server's first line of
    // output. It follows the last colon, as earlier ones belong to the address.
    const QByteArray port = line.mid(line.lastIndexOf(':') + 1);
    QProcess curl;
    // With --cacert curl accepts the server only if it presents this certificate, so the expected
    // body also proves which one is in use.
    curl.start("curl", {"-s", "--cacert", cert, "https://127.0.0.1:" + QString(port) + "/health"});
    curl.waitForFinished(20000);
    EXPECT_EQ(curl.readAllStandardOutput(), R"({"status":"ok"})");
    server.terminate();
    server.waitForFinished(10000);
}

// A port another program holds: the server says which port and why, and stops.
TEST(ServerPort, ABusyPortIsNamedWithItsReason)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    // The port stays 0 in the bind, so the system picks a free one and getsockname reads it back.
    // The socket has to stay open until the server has exited, or the port would be free for it to
    // take.
    ASSERT_EQ(::listen(fd, 1), 0);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &n);
    const QString porta = QString::number(ntohs(a.sin_port));
    QTemporaryDir dir;
    QProcess server;
    server.start(QString::fromStdString(Server::binary()), {"--data-dir", dir.filePath("data"), "--port", porta});
    // Fails if the server keeps running without its port instead of stopping.
    ASSERT_TRUE(server.waitForFinished(20000));
    EXPECT_NE(server.exitCode(), 0);
    const QString erro = QString::fromUtf8(server.readAllStandardError());
    EXPECT_TRUE(erro.contains("cannot listen on 127.0.0.1:" + porta + ": port " + porta + " is already in use"))
        << erro.toStdString();
    EXPECT_FALSE(erro.contains("port 0")) << erro.toStdString();
    ::close(fd);
}

namespace {

// A minimal SMTP relay on loopback that accepts one message and keeps it.
struct FakeRelay {
    int listenFd = -1;
    int port = 0;
    // Only what the client sent; the relay's own replies are not kept, so the client's commands
    // stand next to each other.
    std::string transcript;
    std::thread thread;

    // The socket is already listening and its port known before the thread starts, so a client may
    // connect as soon as the constructor returns, even if accept has not been reached yet.
    FakeRelay()
    {
        listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listenFd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(listenFd, 1);
        socklen_t len = sizeof a;
        ::getsockname(listenFd, reinterpret_cast<sockaddr *>(&a), &len);
        port = ntohs(a.sin_port);
        thread = std::thread([this] { serve(); });
    }
    // If no client ever came, the thread is still waiting in accept. Shutting the socket down
    // wakes it, and without that the join would wait for ever.
    ~FakeRelay()
    {
        ::shutdown(listenFd, SHUT_RDWR);
        ::close(listenFd);
        thread.join();
    }
    // Serves one connection on the relay's thread. It collects bytes up to a CRLF, adds the line
    // to the transcript and answers by how the line begins, until QUIT or until the client goes
    // away.
    void serve()
    {
        const int fd = ::accept(listenFd, nullptr, nullptr);
        if (fd < 0)
            return;
        // MSG_NOSIGNAL keeps a client that has already closed from ending the test process with
        // SIGPIPE.
        auto say = [&](const std::string &s) { ::send(fd, s.data(), s.size(), MSG_NOSIGNAL); };
        say("220 fake\r\n");
        std::string buf;
        // True between DATA and the line with a single dot. Lines in between are message text and
        // get no reply, so a text line that starts with QUIT is not taken for a command.
        bool data = false;
        char c;
        while (::recv(fd, &c, 1, 0) == 1) {
            buf += c;
            if (!buf.ends_with("\r\n"))
                continue;
            transcript += buf;
            if (data) {
                if (buf == ".\r\n") {
                    data = false;
                    say("250 queued\r\n");
                }
            } else if (buf.starts_with("DATA")) {
                data = true;
                say("354 go on\r\n");
            } else if (buf.starts_with("QUIT")) {
                say("221 bye\r\n");
                break;
            } else {
                // The greeting, MAIL and RCPT all get this answer. A single 250 line in reply to
                // EHLO offers no extensions, so the client has to speak plain SMTP.
                say("250 ok\r\n");
            }
            buf.clear();
        }
        ::close(fd);
    }
};

}

TEST(ServerMail, HandsMessagesToTheConfiguredRelay)
{
    // Declared before the world because its port goes into the settings. It is therefore destroyed
    // after the world, when the server no longer needs it.
    FakeRelay relay;
    World w("smtp_relay = 127.0.0.1:" + std::to_string(relay.port) + "\nmail_from = tavro@example.com\n");
    EXPECT_EQ(w.as(w.tMestre)->ok("EnviarEmail", {"", "jog1@example.com", "Convite", "Venha jogar"}),
              "E-mail enviado com sucesso!");
    // The server is stopped first, so it sends nothing more while the transcript is checked.
    w.server.stop();
    const std::string &t = relay.transcript;
    // The commands must follow one another directly: one sender, one recipient, then the data.
    EXPECT_NE(t.find("MAIL FROM:<tavro@example.com>\r\nRCPT TO:<jog1@example.com>\r\nDATA\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Subject: Mensagem de Mestre (ID " + w.s(w.mestre) + "): Convite\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\r\n----\r\nVenha jogar\r\n.\r\nQUIT\r\n"), std::string::npos) << t;
    // With a relay configured, the message goes there and no copy is written to the outbox.
    EXPECT_TRUE(outbox(w.server.dataDir()).isEmpty());
}
