// Calls that need a session are refused from their headers alone: no body of
// an unauthenticated caller is read or buffered.
#include "World.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

using namespace test;
using nlohmann::json;

namespace {

class EarlyRefusalTest : public WorldSuite<EarlyRefusalTest> {
public:
    static constexpr const char *kSettings = "";
};

// A status of 0 means that no HTTP status line was received, be it for a failed connection, a
// timeout or a close without an answer.
struct Raw {
    int status = 0;
    std::string answer;
    std::chrono::milliseconds took{};
};

// Sends the headers of a POST announcing `announced` bytes, then only `sent` of
// them, and reads whatever the server answers within `wait` seconds.
Raw announce(int port, const std::string &method, size_t announced, const std::string &sent,
             const std::string &extraHeaders, long wait = 5)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Raw r;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(fd);
        return r;
    }
    // The timeout applies to each recv call, not to the whole exchange. When it runs out recv
    // returns -1, which ends the reading loop.
    timeval tv{wait, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    // Content-Length carries the announced size while only `sent` follows it. With 8388608
    // announced and three bytes sent, a server that waits for the body has nothing to answer yet.
    const std::string req = "POST /datasnap/rest/TMetodos/" + method + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                            + extraHeaders + "Content-Type: application/json\r\nContent-Length: "
                            + std::to_string(announced) + "\r\n\r\n" + sent;
    // Timing starts once the connection is made, so it covers the request and its answer only.
    const auto t0 = std::chrono::steady_clock::now();
    ::send(fd, req.data(), req.size(), MSG_NOSIGNAL);
    char buf[4096];
    for (;;) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        r.answer.append(buf, size_t(n));
        // Stops as soon as the answer is complete, without waiting for the server to close.
        // "Content-Length: " is 16 characters, hence the offset, and it must stand before the
        // blank line so that body text is not taken for the header. With the blank line at 100 and
        // a length of 40, reading ends at 144 bytes.
        const auto end = r.answer.find("\r\n\r\n");
        const auto cl = r.answer.find("Content-Length: ");
        if (end != std::string::npos && cl != std::string::npos && cl < end
            && r.answer.size() >= end + 4 + std::stoul(r.answer.substr(cl + 16)))
            break;
    }
    r.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
    ::close(fd);
    // The prefix is nine characters long, so "HTTP/1.1 401" yields the three digits from position
    // 9.
    if (r.answer.starts_with("HTTP/1.1 "))
        r.status = std::stoi(r.answer.substr(9, 3));
    return r;
}

}

TEST_F(EarlyRefusalTest, UnauthenticatedCallsAreRefusedBeforeTheirBody)
{
    const size_t eightMiB = 8u << 20;
    // The third case sends a valid token without the Bearer scheme, and it counts as no session.
    // The last has a valid session but a method that doesn't exist, which must also be settled
    // before the body.
    const struct {
        const char *name;
        std::string method, headers;
        int status;
    } cases[] = {
        {"no token", "Exec", "", 401},
        {"unknown token", "Gravar", "Authorization: Bearer " + std::string(64, 'a') + "\r\n", 401},
        {"not a bearer token", "Select", "Authorization: " + world->tMestre + "\r\n", 401},
        {"unknown method", "NaoExiste", "Authorization: Bearer " + world->tMestre + "\r\n", 404},
    };
    for (const auto &c : cases) {
        const Raw r = announce(world->server.port(), c.method, eightMiB, "[\"x", c.headers);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.answer;
        // Two seconds is well under the five that recv waits, so an answer held back for the
        // missing body would fail here.
        EXPECT_LT(r.took, std::chrono::seconds(2)) << c.name;
        EXPECT_NE(r.answer.find("{\"error\":"), std::string::npos) << c.name;
        if (c.status == 401) {
            EXPECT_NE(r.answer.find("Sessão inválida ou expirada. Entre novamente."), std::string::npos) << c.name;
        }
    }
}

TEST_F(EarlyRefusalTest, AnExpiredSessionIsRefusedFromTheHeaders)
{
    const std::string t = signIn(world->server.port(), "jog2@example.com", "senha-jog2");
    ASSERT_FALSE(t.empty());
    // The session just opened has the highest id, so only that one is expired and the world's
    // other tokens keep working.
    world->server.sql("UPDATE logins.sessao SET EXPIRA = 1 WHERE ID = (SELECT MAX(ID) FROM logins.sessao)");
    const Raw r = announce(world->server.port(), "GetNome", 8u << 20, "[", "Authorization: Bearer " + t + "\r\n");
    EXPECT_EQ(r.status, 401) << r.answer;
}

TEST_F(EarlyRefusalTest, ASessionOrAnOpenMethodStillHasItsBodyRead)
{
    // With a valid token the server waits for the announced body.
    const Raw waiting = announce(world->server.port(), "GetNome", 64, "[",
                                 "Authorization: Bearer " + world->tMestre + "\r\n", 1);
    // One byte of 64 was sent, so silence is the right outcome: recv gives up after its one second
    // and the status stays 0.
    EXPECT_EQ(waiting.status, 0) << waiting.answer;

    Session master(world->server.port(), world->tMestre);
    EXPECT_EQ(master.ok("GetNome", {"campanha", "campanha", "NOME", world->s(world->cmp)}), "Campanha A");
    // Methods asked before sign-in need no token and read their parameters.
    HttpClient http(world->server.port());
    // A wrong password answers with an empty result, not with 401. The sign-in method was reached
    // without a token and looked at its parameters.
    EXPECT_EQ(callMethod(http, "Entrar", {"jog1@example.com", "errada"}).json()["result"], "");
    EXPECT_FALSE(signIn(world->server.port(), "jog1@example.com", "senha-jog1").empty());
    EXPECT_EQ(callMethod(http, "Versao", json::array()).status, 200);
    // A refused call closes its connection; the client's next call goes through.
    EXPECT_EQ(callMethod(http, "Exec", {"DELETE FROM campanha.campanha"}).status, 401);
    EXPECT_EQ(callMethod(http, "GetSession", json::array()).status, 200);
    // The refused DELETE never ran: both campaigns are still there.
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.campanha"), "2");
}

TEST(EarlyRefusal, TheServiceLoginIsCheckedFromTheHeaders)
{
    // This test needs its own server, because the service login comes from the settings given at
    // start.
    Server server("service_user = tavro001\nservice_password = 12345678\n");
    // The user name matches and the password does not. Entrar needs no session, so the 401 can
    // only come from the service check, again with nearly all of the body unsent.
    const Raw wrong = announce(server.port(), "Entrar", 8u << 20, "[", "X-Tavro-Service: tavro001:00000000\r\n");
    EXPECT_EQ(wrong.status, 401) << wrong.answer;
    EXPECT_NE(wrong.answer.find("Serviço não autorizado."), std::string::npos);
    EXPECT_LT(wrong.took, std::chrono::seconds(2));
}
