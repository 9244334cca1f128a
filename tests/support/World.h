#pragma once
// A small campaign world shared by the integration tests: a master with one
// campaign and two players in it, and an outsider with a campaign of his own.

#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <memory>

namespace test {

struct World {
    explicit World(const std::string &conf = {}) : server(conf) { seed(); }

    void seed()
    {
        mestre = server.addAccount("mestre@example.com", "Mestre", "senha-mestre", 5);
        jog1 = server.addAccount("jog1@example.com", "Jogador Um", "senha-jog1");
        jog2 = server.addAccount("jog2@example.com", "Jogador Dois", "senha-jog2");
        outsider = server.addAccount("fora@example.com", "Forasteiro", "senha-fora");
        cmp = server.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + std::to_string(mestre)
                            + ", 'Campanha A')");
        otherCmp = server.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + std::to_string(outsider)
                                 + ", 'Campanha B')");
        per1 = server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES ("
                             + std::to_string(jog1) + ", " + std::to_string(cmp) + ", 'PDJ', 'Aria')");
        per2 = server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES ("
                             + std::to_string(jog2) + ", " + std::to_string(cmp) + ", 'PDJ', 'Bran')");
        perOther = server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES ("
                                 + std::to_string(outsider) + ", " + std::to_string(otherCmp) + ", 'PDJ', 'Cyr')");
        tMestre = signIn(server.port(), "mestre@example.com", "senha-mestre");
        tJog1 = signIn(server.port(), "jog1@example.com", "senha-jog1");
        tJog2 = signIn(server.port(), "jog2@example.com", "senha-jog2");
        tOutsider = signIn(server.port(), "fora@example.com", "senha-fora");
    }

    std::unique_ptr<Session> as(const std::string &token) { return std::make_unique<Session>(server.port(), token); }
    std::string s(int64_t id) const { return std::to_string(id); }

    Server server;
    int64_t mestre = 0, jog1 = 0, jog2 = 0, outsider = 0;
    int64_t cmp = 0, otherCmp = 0, per1 = 0, per2 = 0, perOther = 0;
    std::string tMestre, tJog1, tJog2, tOutsider;
};

// A suite whose tests share one World, started before its first test with the
// server settings in Suite::kSettings.
template <class Suite>
class WorldSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world = new World(Suite::kSettings); }
    static void TearDownTestSuite()
    {
        delete world;
        world = nullptr;
    }
    static inline World *world = nullptr;
};

}
