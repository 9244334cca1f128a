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
    static constexpr const char *kSettings = "max_body = 65536\n";

protected:
    std::string cmp() const { return world->s(world->cmp); }
};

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
    EXPECT_TRUE(turnos.ends_with(" - Aria: <PDJ>acertou 12</PDJ>\r\n")) << turnos;
    EXPECT_EQ(std::count(turnos.begin(), turnos.end(), '\n'), 1);
    const std::string log = world->server.scalar("SELECT LOG FROM campanha.campanha WHERE ID = " + cmp());
    EXPECT_TRUE(log.ends_with(" - Mestre - Aria: ganhou 300 XP\r\n")) << log;

    const auto r = world->as(world->tOutsider)->call("LogTurnos", {cmp(), "Cyr", "intruso"});
    EXPECT_EQ(r.status, 403);
    EXPECT_EQ(world->server.scalar("SELECT TURNOS FROM campanha.campanha WHERE ID = " + cmp()), turnos);
}

TEST_F(ServiceTest, EnviarEmailOnlyToOwnAddressOrPlayersOfOwnCampaign)
{
    auto master = world->as(world->tMestre);
    const auto before = outbox(world->server.dataDir()).size();
    EXPECT_EQ(master->ok("EnviarEmail", {"<Reply>mestre@example.com<Nome>Mestre", "jog1@example.com",
                                         "Sessão\r\nBcc: todos@example.com", "Olá\n.\nAté sábado"}),
              "E-mail enviado com sucesso!");
    EXPECT_EQ(master->call("EnviarEmail", {"", "mestre@example.com", "Para mim", "nota"}).status, 200);
    const auto files = outbox(world->server.dataDir());
    ASSERT_EQ(files.size(), before + 2);
    std::string mail;
    for (const auto &f : files) {
        const std::string m = readAll(QString::fromStdString(world->server.dataDir()) + "/outbox/" + f);
        if (m.find("To: jog1@example.com") != std::string::npos)
            mail = m;
    }
    EXPECT_NE(mail.find("Reply-To: \"Mestre\" <mestre@example.com>\r\n"), std::string::npos) << mail;
    // A line break in the subject cannot add a header; a lone dot cannot end the message.
    EXPECT_NE(mail.find("Subject: Sessão  Bcc: todos@example.com\r\n"), std::string::npos) << mail;
    EXPECT_EQ(mail.find("\r\nBcc:"), std::string::npos);
    EXPECT_NE(mail.find("\r\n\r\nOlá\r\n..\r\nAté sábado\r\n"), std::string::npos) << mail;

    // A player may not write to others, nor anyone to strangers.
    EXPECT_EQ(world->as(world->tJog1)->call("EnviarEmail", {"", "jog2@example.com", "x", "y"}).status, 403);
    EXPECT_EQ(master->call("EnviarEmail", {"", "fora@example.com", "x", "y"}).status, 403);
    EXPECT_EQ(master->call("EnviarEmail", {"", "alguem@example.org", "x", "y"}).status, 403);
    EXPECT_EQ(outbox(world->server.dataDir()).size(), before + 2);
}

TEST_F(ServiceTest, OversizedBodyIsRefused)
{
    HttpClient http(world->server.port());
    const std::string big(70000, 'a');
    const auto r = callMethod(http, "Exec", {big}, world->tMestre);
    EXPECT_EQ(r.status, 413);
    EXPECT_EQ(http.request("GET", "/health").status, 200);
}

TEST_F(ServiceTest, ThousandIdleConnectionsDoNotStallTheServer)
{
    std::vector<int> idle;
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
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-days", "1",
                              "-keyout", key, "-out", cert});
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        GTEST_SKIP() << "openssl is not available";
    QProcess server;
    server.start(QString::fromStdString(Server::binary()),
                 {"--data-dir", dir.filePath("data"), "--port", "0", "--tls-cert", cert, "--tls-key", key});
    ASSERT_TRUE(server.waitForReadyRead(20000));
    const QByteArray line = server.readLine().trimmed();
    const QByteArray port = line.mid(line.lastIndexOf(':') + 1);
    QProcess curl;
    curl.start("curl", {"-s", "--cacert", cert, "https://127.0.0.1:" + QString(port) + "/health"});
    curl.waitForFinished(20000);
    EXPECT_EQ(curl.readAllStandardOutput(), R"({"status":"ok"})");
    server.terminate();
    server.waitForFinished(10000);
}

namespace {

// A minimal SMTP relay on loopback that accepts one message and keeps it.
struct FakeRelay {
    int listenFd = -1;
    int port = 0;
    std::string transcript;
    std::thread thread;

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
    ~FakeRelay()
    {
        ::shutdown(listenFd, SHUT_RDWR);
        ::close(listenFd);
        thread.join();
    }
    void serve()
    {
        const int fd = ::accept(listenFd, nullptr, nullptr);
        if (fd < 0)
            return;
        auto say = [&](const std::string &s) { ::send(fd, s.data(), s.size(), MSG_NOSIGNAL); };
        say("220 fake\r\n");
        std::string buf;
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
    FakeRelay relay;
    World w("smtp_relay = 127.0.0.1:" + std::to_string(relay.port) + "\nmail_from = tavro@example.com\n");
    EXPECT_EQ(w.as(w.tMestre)->ok("EnviarEmail", {"", "jog1@example.com", "Convite", "Venha jogar"}),
              "E-mail enviado com sucesso!");
    w.server.stop();
    const std::string &t = relay.transcript;
    EXPECT_NE(t.find("MAIL FROM:<tavro@example.com>\r\nRCPT TO:<jog1@example.com>\r\nDATA\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Subject: Convite\r\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\r\n\r\nVenha jogar\r\n.\r\nQUIT\r\n"), std::string::npos) << t;
    EXPECT_TRUE(outbox(w.server.dataDir()).isEmpty());
}
