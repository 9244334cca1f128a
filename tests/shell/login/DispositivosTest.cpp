// Device keys on the server: issued to a signed-in account, good for that account's
// e-mail only, refused once revoked or long unused, and never stored in the clear.

#include "ServerHarness.h"
#include "World.h"

#include <gtest/gtest.h>

namespace {

TEST(Dispositivos, KeySignsInOnlyItsAccountUntilRevokedOrLongUnused)
{
    test::World mundo;
    auto jog = mundo.as(mundo.tJog1);
    const std::string chave = jog->ok("ChaveDispositivo", nlohmann::json::array()).get<std::string>();
    ASSERT_EQ(chave.size(), 64u);
    EXPECT_EQ(mundo.server.scalar("SELECT COUNT(*) FROM logins.dispositivo WHERE CHAVE = '" + chave + "'"), "0");

    test::HttpClient http(mundo.server.port());
    auto entrar = [&](const std::string &email, const std::string &k) {
        const auto r = test::callMethod(http, "EntrarDispositivo", {email, k});
        EXPECT_EQ(r.status, 200) << r.body;
        return r.json().value("result", std::string("?"));
    };
    const std::string ok = entrar("JOG1@example.com", chave);
    EXPECT_NE(ok.find("<ID>" + std::to_string(mundo.jog1) + "</ID>"), std::string::npos) << ok;
    EXPECT_NE(ok.find("<TOKEN>"), std::string::npos);
    EXPECT_EQ(entrar("jog2@example.com", chave), "");
    EXPECT_EQ(entrar("jog1@example.com", chave + "0"), "");
    // Nobody reaches the keys through the query methods.
    EXPECT_NE(jog->call("Select", {"ID", "dispositivo", "logins", "ID > 0", "1"}).status, 200);

    // Long unused: refused.
    mundo.server.sql("UPDATE logins.dispositivo SET USADA = USADA - 181 * 86400");
    EXPECT_EQ(entrar("jog1@example.com", chave), "");

    // Revoked: refused; revoking needs only the key and tells nothing about it.
    const std::string outra = jog->ok("ChaveDispositivo", nlohmann::json::array()).get<std::string>();
    EXPECT_NE(entrar("jog1@example.com", outra), "");
    EXPECT_EQ(test::callMethod(http, "RevogarDispositivo", {outra}).status, 200);
    EXPECT_EQ(test::callMethod(http, "RevogarDispositivo", {"desconhecida"}).status, 200);
    EXPECT_EQ(entrar("jog1@example.com", outra), "");
    // Issuing one needs a session.
    EXPECT_EQ(test::callMethod(http, "ChaveDispositivo", nlohmann::json::array()).status, 401);
}

}
