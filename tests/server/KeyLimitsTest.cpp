// Mailed keys under attack: how many may be asked and typed, and what a wrong
// key costs, through the real server.
#include "World.h"

#include <Auth.h>
#include <SqliteStorage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace test;
using nlohmann::json;

namespace {

HttpReply pub(World &w, const std::string &method, const json &params)
{
    HttpClient http(w.server.port());
    return callMethod(http, method, params);
}

std::string error(const HttpReply &r)
{
    return r.json().value("error", std::string("<none>"));
}

json registration(const std::string &email, const std::string &key)
{
    return {email, key, "Ana", "ab1!", "ab1!", "(11)98765-4321", "0", ""};
}

// Keys are six letters and digits: this one never matches.
const char *kWrongKey = "ZZZZZ!";
const char *kTooManyKeys = "Muitas chaves pedidas. Aguarde alguns minutos e tente novamente.";
const char *kTooManyTries = "Muitas tentativas de chave. Aguarde alguns minutos e tente novamente.";

}

TEST(KeyLimits, KeysAndTriesPerAddressAreCappedAlikeForAccountsAndStrangers)
{
    ShiftedClock clock;
    World w(clock.setting() + "key_requests_per_email = 2\nkey_tries_per_email = 3\n");

    // An account and an unknown address get the same answers, up to the same cap.
    std::vector<std::string> capped;
    for (const std::string email : {"jog1@example.com", "ninguem@example.com"}) {
        SCOPED_TRACE(email);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(pub(w, "RecuperaChave", {email, "(11)98765-4321"}).status, 200);
        const auto r = pub(w, "RecuperaChave", {email, "(11)98765-4321"});
        EXPECT_EQ(r.status, 429);
        EXPECT_EQ(error(r), kTooManyKeys);
        capped.push_back(r.body);
    }
    EXPECT_EQ(capped[0], capped[1]);

    // Every try counts, so once the cap is reached even the right key waits.
    const std::string novo = "novo@example.com";
    ASSERT_EQ(pub(w, "CadastroChave", {novo}).status, 200);
    const std::string key = mailedKey(w.server, novo);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(error(pub(w, "CadastroConcluir", registration(novo, kWrongKey))), "A Chave Não Confere.");
    const auto held = pub(w, "CadastroConcluir", registration(novo, key));
    EXPECT_EQ(held.status, 429);
    EXPECT_EQ(error(held), kTooManyTries);
    EXPECT_EQ(error(pub(w, "RecuperaSenha", {"ninguem@example.com", kWrongKey, "nova1!", "nova1!"})),
              "Chave inválida ou expirada. Solicite uma nova chave.");
    EXPECT_EQ(w.server.scalar("SELECT COUNT(*) FROM logins.usuario WHERE EMAIL = '" + srv::Auth::scramble(novo) + "'"),
              "0");

    // The window passes: keys may be asked again and the key still valid is taken.
    clock.advance(3601);
    EXPECT_EQ(pub(w, "RecuperaChave", {"ninguem@example.com", "(11)98765-4321"}).status, 200);
    const auto done = pub(w, "CadastroConcluir", registration(novo, key));
    EXPECT_EQ(done.status, 200) << done.body;
}

TEST(KeyLimits, OneCallerAddressIsCappedWhateverAddressesItTries)
{
    World w("key_requests_per_peer = 3\nkey_tries_per_peer = 2\n");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pub(w, "CadastroChave", {"a" + std::to_string(i) + "@example.com"}).status, 200) << i;
    EXPECT_EQ(error(pub(w, "CadastroChave", {"a9@example.com"})), kTooManyKeys);
    EXPECT_EQ(error(pub(w, "RecuperaChave", {"jog2@example.com", "(11)98765-4321"})), kTooManyKeys);
    EXPECT_EQ(takeMail(w.server, "").size(), 3u);

    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(pub(w, "RecuperaSenha", {"b" + std::to_string(i) + "@example.com", kWrongKey, "nova1!", "nova1!"})
                      .status,
                  403);
    EXPECT_EQ(error(pub(w, "CadastroConcluir", registration("a0@example.com", kWrongKey))), kTooManyTries);
    // A signed-in user's e-mail change shares the caller address's count.
    EXPECT_EQ(error(w.as(w.tJog1)->call("ContaEmailConfirma", {"c@example.com", kWrongKey})), kTooManyTries);
}

TEST(KeyCost, AWrongKeyCostsNoHashingForKnownAndUnknownAddresses)
{
    // A real Argon2 cost, so that one hash would show in the timings.
    const unsigned long long ops = 2;
    const size_t mem = 64u << 20;
    World w("argon2_ops = " + std::to_string(ops) + "\nargon2_mem = " + std::to_string(mem) + "\n");
    double hashMs = 0;
    {
        QTemporaryDir dir;
        srv::Settings s;
        s.argon2Ops = ops;
        s.argon2MemBytes = mem;
        srv::SqliteStorage storage(dir.path().toStdString());
        srv::Auth auth(storage, s);
        const auto t0 = std::chrono::steady_clock::now();
        auth.hashPassword("nova1!");
        hashMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    ASSERT_GT(hashMs, 20.0) << "the hash is too cheap to tell anything";

    // Pending keys for an account's reset and for a registration, so that their
    // wrong keys go the whole way to the stored hash.
    w.server.sql("UPDATE logins.usuario SET FONE = '" + srv::Auth::scramble("(11)98765-4321") + "' WHERE ID = "
                 + w.s(w.jog1));
    ASSERT_EQ(pub(w, "RecuperaChave", {"jog1@example.com", "(11)98765-4321"}).status, 200);
    ASSERT_EQ(pub(w, "CadastroChave", {"novo@example.com"}).status, 200);
    ASSERT_EQ(takeMail(w.server, "").size(), 2u);

    const struct {
        const char *caso;
        std::string method;
        json params;
    } casos[] = {
        {"reset of an account with a key", "RecuperaSenha", {"jog1@example.com", kWrongKey, "nova1!", "nova1!"}},
        {"reset of an unknown address", "RecuperaSenha", {"ninguem@example.com", kWrongKey, "nova1!", "nova1!"}},
        {"registration with a key", "CadastroConcluir", registration("novo@example.com", kWrongKey)},
        {"registration without a key", "CadastroConcluir", registration("outro@example.com", kWrongKey)},
    };
    std::vector<double> medians;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        std::vector<double> ms;
        // Three tries: the pending keys allow five before they are used up.
        for (int i = 0; i < 3; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            const auto r = pub(w, c.method, c.params);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            EXPECT_EQ(r.status, 403) << r.body;
        }
        std::sort(ms.begin(), ms.end());
        medians.push_back(ms[1]);
        std::printf("[ figures  ] %s: median %.2f ms (one hash %.1f ms)\n", c.caso, ms[1], hashMs);
        EXPECT_LT(ms[1], hashMs / 4);
    }
    // Known and unknown addresses: within a quarter of a hash of each other.
    EXPECT_LT(std::abs(medians[0] - medians[1]), hashMs / 4);
    EXPECT_LT(std::abs(medians[2] - medians[3]), hashMs / 4);
    EXPECT_EQ(w.server.scalar("SELECT COUNT(*) FROM logins.chave WHERE TENTATIVAS = 3"), "2");
}
