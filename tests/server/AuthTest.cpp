// Accounts, sessions and the bearer token, through the real server.
#include "RawSocket.h"
#include "World.h"

#include <Auth.h>
#include <Util.h>
#include <SqliteStorage.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryFile>

#include <chrono>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace test;
using nlohmann::json;

namespace {

class AuthTest : public WorldSuite<AuthTest> {
public:
    static constexpr const char *kSettings = "login_failures_before_delay = 100\n";
};

}

TEST_F(AuthTest, HealthAndUnknownPaths)
{
    HttpClient http(world->server.port());
    EXPECT_EQ(http.request("GET", "/health").status, 200);
    EXPECT_EQ(http.request("GET", "/nada").status, 404);
    EXPECT_EQ(callMethod(http, "NaoExiste", json::array(), world->tMestre).status, 404);
    // A body that is not a JSON array of parameters.
    EXPECT_EQ(http.request("POST", "/datasnap/rest/TMetodos/Select", "{\"a\":1}",
                           {{"Authorization", "Bearer " + world->tMestre}})
                  .status,
              400);
}

TEST_F(AuthTest, EntrarAnswersOneRowWithTokenAndKeepsOnlyHashes)
{
    HttpClient http(world->server.port());
    const auto r = callMethod(http, "Entrar", {"Jog1@Example.com ", "senha-jog1"});
    ASSERT_EQ(r.status, 200);
    const std::string text = r.json()["result"];
    // USUARIO as stored: through the clients' personal-data scrambler.
    EXPECT_EQ(text.rfind("<Reg_0001><ID>" + world->s(world->jog1) + "</ID><USUARIO>" + srv::Auth::scramble("Jogador Um")
                             + "</USUARIO><ACESSO>0</ACESSO><TOKEN>",
                         0),
              0u)
        << text;
    EXPECT_TRUE(text.ends_with("</TOKEN></Reg_0001>     \r"));
    const auto token = text.substr(text.find("<TOKEN>") + 7, 64);
    EXPECT_EQ(token.size(), 64u);   // 256 bits in hex

    EXPECT_EQ(world->server.scalar("SELECT EMAIL FROM logins.usuario WHERE ID = " + world->s(world->jog1)),
              srv::Auth::scramble("jog1@example.com"));
    const std::string stored = world->server.scalar("SELECT SENHA FROM logins.usuario WHERE ID = " + world->s(world->jog1));
    EXPECT_TRUE(stored.starts_with("$argon2id$")) << stored;
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM logins.sessao WHERE TOKEN = '" + token + "'"), "0");
}

TEST_F(AuthTest, WrongEmailAndWrongPasswordGetTheSameAnswer)
{
    HttpClient http(world->server.port());
    const auto badPass = callMethod(http, "Entrar", {"jog1@example.com", "errada"});
    const auto badMail = callMethod(http, "Entrar", {"ninguem@example.com", "senha-jog1"});
    EXPECT_EQ(badPass.status, 200);
    EXPECT_EQ(badPass.body, badMail.body);
    EXPECT_EQ(badPass.json()["result"], "");
}

TEST_F(AuthTest, TokenIsRequiredAndChecked)
{
    const json selectArgs = {"ID", "campanha", "campanha", "", ""};
    HttpClient http(world->server.port());
    EXPECT_EQ(callMethod(http, "Select", selectArgs).status, 401);
    EXPECT_EQ(callMethod(http, "Select", selectArgs, std::string(64, 'a')).status, 401);
    EXPECT_EQ(http.request("POST", "/datasnap/rest/TMetodos/Select", selectArgs.dump(),
                           {{"Authorization", world->tMestre}})
                  .status,
              401);   // no "Bearer "
    EXPECT_EQ(http.request("POST", "/datasnap/rest/TMetodos/GetNome",
                           json({"campanha", "campanha", "NOME", world->s(world->cmp)}).dump(),
                           {{"Authorization", "bearer  " + world->tMestre}})
                  .status,
              200);
    const auto r = callMethod(http, "Select", selectArgs);
    EXPECT_FALSE(r.json()["error"].get<std::string>().empty());
    // GetSession needs no token: "<id><address:port>".
    const std::string s = callMethod(http, "GetSession", json::array()).json()["result"];
    EXPECT_TRUE(s.starts_with("<")) << s;
    EXPECT_NE(s.find("><127.0.0.1:"), std::string::npos) << s;
    EXPECT_TRUE(s.ends_with(">"));
}

TEST_F(AuthTest, ExpiredTokenAndSairEndTheSession)
{
    const std::string t1 = signIn(world->server.port(), "jog2@example.com", "senha-jog2");
    const std::string t2 = signIn(world->server.port(), "jog2@example.com", "senha-jog2");
    ASSERT_FALSE(t1.empty());
    ASSERT_NE(t1, t2);
    Session s1(world->server.port(), t1), s2(world->server.port(), t2);
    EXPECT_EQ(s1.call("GetNome", {"campanha", "campanha", "NOME", world->s(world->cmp)}).status, 200);
    EXPECT_EQ(s1.call("Sair", json::array()).status, 200);
    EXPECT_EQ(s1.call("GetNome", {"campanha", "campanha", "NOME", world->s(world->cmp)}).status, 401);
    // The other session of the same user is untouched until it expires.
    EXPECT_EQ(s2.call("GetNome", {"campanha", "campanha", "NOME", world->s(world->cmp)}).status, 200);
    // Changed from outside the server, as another process would: the server
    // keeps the session it knows only until it reads the change, well within a second.
    world->server.sql("UPDATE logins.sessao SET EXPIRA = 1");
    const auto changed = std::chrono::steady_clock::now();
    int status = 0;
    while ((status = s2.call("GetNome", {"campanha", "campanha", "NOME", world->s(world->cmp)}).status) == 200
           && std::chrono::steady_clock::now() - changed < std::chrono::seconds(3))
        std::this_thread::yield();
    EXPECT_EQ(status, 401);
    EXPECT_LT(std::chrono::steady_clock::now() - changed, std::chrono::seconds(1));
    // Sign the fixture users in again for the other tests.
    world->tMestre = signIn(world->server.port(), "mestre@example.com", "senha-mestre");
    world->tJog1 = signIn(world->server.port(), "jog1@example.com", "senha-jog1");
    world->tJog2 = signIn(world->server.port(), "jog2@example.com", "senha-jog2");
    world->tOutsider = signIn(world->server.port(), "fora@example.com", "senha-fora");
}

TEST_F(AuthTest, MethodsNeverCalledAnswerAnError)
{
    Session s(world->server.port(), world->tMestre);
    for (const char *m : {"Codifica", "Delete", "GetCanal", "ImpPDF", "DownloadFile", "DSServerModuleCreate"}) {
        const auto r = s.call(m, json::array());
        EXPECT_EQ(r.status, 501) << m;
        EXPECT_TRUE(r.json().contains("error")) << m;
    }
}

TEST(AuthThrottle, RepeatedFailuresHoldTheAccountBack)
{
    ShiftedClock clock;
    World w(clock.setting() + "login_failures_before_delay = 3\nlogin_max_delay = 60\n");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(signIn(w.server.port(), "jog1@example.com", "errada").empty());
    // Even the right password is refused while held back...
    EXPECT_TRUE(signIn(w.server.port(), "jog1@example.com", "senha-jog1").empty());
    // Other accounts signing in from the same address are not held back.
    EXPECT_FALSE(signIn(w.server.port(), "jog2@example.com", "senha-jog2").empty());
    // ...until the delay (1 s after the third failure) is over.
    clock.advance(0.5);
    EXPECT_TRUE(signIn(w.server.port(), "jog1@example.com", "senha-jog1").empty());
    clock.advance(1.0);
    EXPECT_FALSE(signIn(w.server.port(), "jog1@example.com", "senha-jog1").empty());
}

namespace {

// Signs in over a connection from the loopback address `from`; true when a token came back.
bool signsInFrom(int port, const char *from, const std::string &email, const std::string &password)
{
    const int fd = dial(port, from);
    if (fd < 0)
        return false;
    const std::string body = json{email, password}.dump();
    const std::string answer = test::exchange(fd, "POST /datasnap/rest/TMetodos/Entrar HTTP/1.1\r\nHost: x\r\n"
                                            "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    ::close(fd);
    return statusOf(answer) == 200 && answer.find("<TOKEN>") != std::string::npos;
}

}

TEST(AuthThrottle, TheAccountIsHeldBackOnlyForTheAddressesThatFailed)
{
    World w("login_failures_before_delay = 3\nlogin_max_delay = 60\n");
    const int port = w.server.port();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(signsInFrom(port, "127.0.0.2", "jog1@example.com", "errada"));
    EXPECT_FALSE(signsInFrom(port, "127.0.0.2", "jog1@example.com", "senha-jog1"));
    // The owner, from an address that has not failed, still gets in, by either form of the address.
    EXPECT_TRUE(signsInFrom(port, "127.0.0.3", "jog1@example.com", "senha-jog1"));
    EXPECT_TRUE(signsInFrom(port, "127.0.0.4", srv::Auth::scramble("jog1@example.com"), "senha-jog1"));
    EXPECT_FALSE(signsInFrom(port, "127.0.0.2", srv::Auth::scramble("jog1@example.com"), "senha-jog1"));

    // An address failing across many accounts is held back for every account.
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(signsInFrom(port, "127.0.0.5", "conta" + std::to_string(i) + "@example.com", "errada"));
    EXPECT_FALSE(signsInFrom(port, "127.0.0.5", "jog2@example.com", "senha-jog2"));
    EXPECT_TRUE(signsInFrom(port, "127.0.0.6", "jog2@example.com", "senha-jog2"));
}

TEST(AuthThrottle, WrongCurrentPasswordsAreHeldBackAsAtSignIn)
{
    ShiftedClock clock;
    World w(clock.setting() + "login_failures_before_delay = 3\nlogin_max_delay = 60\n");
    Session jog1(w.server.port(), w.tJog1);
    const auto change = [&](const std::string &atual) {
        return jog1.call("ContaSenha", {atual, "nova-senha-1", "nova-senha-1"});
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(change("errada-" + std::to_string(i)).status, 403);
    // Held back: the right password answers the same refusal and changes nothing...
    const HttpReply held = change("senha-jog1");
    EXPECT_EQ(held.status, 403);
    EXPECT_EQ(held.body, change("errada").body);
    EXPECT_TRUE(signIn(w.server.port(), "jog2@example.com", "senha-jog2").size() > 0);
    // ...until the delay is over.
    clock.advance(120);
    EXPECT_EQ(change("senha-jog1").status, 200);
    EXPECT_FALSE(signIn(w.server.port(), "jog1@example.com", "nova-senha-1").empty());
}

namespace {

// A method called over a connection from the loopback address `from`: its answer's result text.
std::string resultFrom(int port, const char *from, const std::string &method, const json &params)
{
    const int fd = dial(port, from);
    if (fd < 0)
        return {};
    const std::string body = params.dump();
    const std::string answer = test::exchange(fd, "POST /datasnap/rest/TMetodos/" + method + " HTTP/1.1\r\nHost: x\r\n"
                                            "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    ::close(fd);
    const auto at = answer.find("\r\n\r\n");
    const json j = json::parse(at == std::string::npos ? std::string() : answer.substr(at + 4), nullptr, false);
    return j.is_object() && j.contains("result") && j["result"].is_string() ? j["result"].get<std::string>() : "";
}

}

TEST(AuthThrottle, GuessesFromManyAddressesAreCappedPerAccountButTheOwnersPlacesStayOpen)
{
    ShiftedClock clock;
    World w(clock.setting() + "login_failures_before_delay = 3\nlogin_account_failures_before_delay = 10\n"
                              "login_max_delay = 60\n");
    const int port = w.server.port();
    // The owner once signed in from .9 and keeps a device key; the World signed him in from .1.
    ASSERT_TRUE(signsInFrom(port, "127.0.0.9", "jog1@example.com", "senha-jog1"));
    const std::string device = Session(port, w.tJog1).ok("ChaveDispositivo", json::array());
    // Three guesses from each of twenty addresses, none held back for its own address.
    for (int a = 10; a < 30; ++a) {
        const std::string from = "127.0.0." + std::to_string(a);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(signsInFrom(port, from.c_str(), "jog1@example.com", "errada-" + std::to_string(i)));
    }
    // How many of those sixty were checked depends on how fast they came; a checked
    // guess after every wait is over starts a fresh one of at least 2 s.
    clock.advance(61);
    EXPECT_FALSE(signsInFrom(port, "127.0.0.39", "jog1@example.com", "errada"));
    // Past the account's count the right password from a new address is not even checked...
    EXPECT_FALSE(signsInFrom(port, "127.0.0.40", "jog1@example.com", "senha-jog1"));
    EXPECT_FALSE(signsInFrom(port, "127.0.0.41", srv::Auth::scramble("jog1@example.com"), "senha-jog1"));
    // ...while the owner's known addresses and his device key still get in, and other accounts too.
    EXPECT_TRUE(signsInFrom(port, "127.0.0.9", "jog1@example.com", "senha-jog1"));
    EXPECT_TRUE(signsInFrom(port, "127.0.0.1", "jog1@example.com", "senha-jog1"));
    EXPECT_NE(resultFrom(port, "127.0.0.42", "EntrarDispositivo", {"jog1@example.com", device}).find("<TOKEN>"),
              std::string::npos);
    EXPECT_TRUE(signsInFrom(port, "127.0.0.43", "jog2@example.com", "senha-jog2"));
    // Once the wait is over the new address gets in; the wait never passes login_max_delay.
    clock.advance(61);
    EXPECT_TRUE(signsInFrom(port, "127.0.0.45", "jog1@example.com", "senha-jog1"));
}

TEST(AuthThrottle, TheWaitDoublesWithEveryCheckedGuessUpToTheCeiling)
{
    ShiftedClock clock;
    World w(clock.setting() + "login_failures_before_delay = 3\nlogin_max_delay = 60\n");
    const int port = w.server.port();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(signIn(port, "jog1@example.com", "errada").empty());
    // Each further failure doubles the wait: 2, 4, 8, 16, 32 s.
    for (int i = 0; i < 5; ++i) {
        clock.advance(61);
        EXPECT_TRUE(signIn(port, "jog1@example.com", "errada").empty());
    }
    clock.advance(20);
    EXPECT_TRUE(signIn(port, "jog1@example.com", "senha-jog1").empty());
    clock.advance(15);
    EXPECT_FALSE(signIn(port, "jog1@example.com", "senha-jog1").empty());
    // Signed in, the count starts afresh; ten failures would wait 128 s, held to login_max_delay.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(signIn(port, "jog1@example.com", "errada").empty());
    clock.advance(61);
    EXPECT_FALSE(signIn(port, "jog1@example.com", "senha-jog1").empty());
}

TEST(AuthThrottle, EveryPerAddressLimitCountsAnIpv6SubscriberByItsSlash64)
{
    const struct {
        const char *address, *group;
    } cases[] = {
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"192.0.2.7", "192.0.2.7"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(srv::addressGroup(c.address), c.group) << c.address;
}

TEST(AuthThrottle, TheStoredFormOfTheEmailSharesTheHoldBack)
{
    // Accounts keep EMAIL in its stored form, which signed-in users can read and
    // which also signs in: it must not open a second series of tries.
    World w("login_failures_before_delay = 3\nlogin_max_delay = 60\n");
    const std::string stored = srv::Auth::scramble("jog1@example.com");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(signIn(w.server.port(), "jog1@example.com", "errada").empty());
    EXPECT_TRUE(signIn(w.server.port(), stored, "senha-jog1").empty());
    EXPECT_TRUE(signIn(w.server.port(), " JOG1@example.com", "senha-jog1").empty());

    World v("login_failures_before_delay = 3\nlogin_max_delay = 60\n");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(signIn(v.server.port(), stored, "errada").empty());
    EXPECT_TRUE(signIn(v.server.port(), "jog1@example.com", "senha-jog1").empty());
    EXPECT_FALSE(signIn(v.server.port(), "jog2@example.com", "senha-jog2").empty());
}

namespace {

// Bytes the process holds allocated right now (freed blocks not counted).
size_t liveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}

TEST(AuthThrottle, HugeAddressesLeaveNothingBehind)
{
    // Anyone may call Entrar: what a refused try leaves in memory must not grow
    // with the size of the text sent.
    QTemporaryDir dir;
    srv::Settings settings;
    settings.argon2Ops = 1;
    settings.argon2MemBytes = 8192;
    srv::SqliteStorage storage(dir.path().toStdString());
    srv::Auth auth(storage, settings);
    const size_t before = liveHeapBytes();
    for (int i = 0; i < 20; ++i) {
        const std::string email = std::to_string(i) + std::string(1 << 20, 'a') + "@example.com";
        EXPECT_FALSE(auth.signIn(email, "x", "10.0.0.1").ok);
    }
    const size_t after = liveHeapBytes();
    EXPECT_LT(after, before + (4u << 20)) << "held " << (after - before) / 1024 << " KiB";
}

TEST(AccountCommand, AddsAnAccountThatCanSignIn)
{
    Server server;
    QTemporaryFile pw;
    ASSERT_TRUE(pw.open());
    pw.write("segredo forte\n");
    pw.close();
    auto run = [&](const QStringList &extra) {
        QProcess p;
        p.start(QString::fromStdString(Server::binary()),
                QStringList{"account", "add", "--data-dir", QString::fromStdString(server.dataDir())} + extra);
        p.waitForFinished(30000);
        return p.exitCode();
    };
    const QStringList args{"--email", "admin@example.com", "--name", "Admin", "--password-file", pw.fileName(),
                           "--access", "5"};
    EXPECT_EQ(run(args), 0);
    EXPECT_NE(run(args), 0);   // the e-mail is taken
    EXPECT_NE(run({"--email", "x@example.com"}), 0);
    HttpClient http(server.port());
    const std::string text = callMethod(http, "Entrar", {"admin@example.com", "segredo forte"}).json()["result"];
    EXPECT_NE(text.find("<USUARIO>" + srv::Auth::scramble("Admin") + "</USUARIO><ACESSO>5</ACESSO>"), std::string::npos)
        << text;
    // The stored form of the e-mail signs in too.
    EXPECT_FALSE(signIn(server.port(), srv::Auth::scramble("admin@example.com"), "segredo forte").empty());
}

TEST(ServiceLogin, WhenConfiguredEveryCallCarriesIt)
{
    Server server("service_user = tavro001\nservice_password = 12345678\n");
    HttpClient http(server.port());
    const std::string path = "/datasnap/rest/TMetodos/GetSession";
    EXPECT_EQ(http.request("POST", path, "[]").status, 401);
    EXPECT_EQ(http.request("POST", path, "[]", {{"X-Tavro-Service", "tavro001:00000000"}}).status, 401);
    EXPECT_EQ(http.request("POST", path, "[]", {{"X-Tavro-Service", "tavro001:12345678"}}).status, 200);
    EXPECT_EQ(http.request("GET", "/health").status, 200);
}
