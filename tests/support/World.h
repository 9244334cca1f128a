#pragma once
// A small campaign world shared by the integration tests: a master with one
// campaign and two players in it, and an outsider with a campaign of his own.

#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

// Every message in the server's outbox for `to` ("" for all), removed from it.
inline std::vector<std::string> takeMail(const Server &server, const std::string &to)
{
    std::vector<std::filesystem::path> files;
    const auto dir = std::filesystem::path(server.dataDir()) / "outbox";
    if (std::filesystem::exists(dir))
        for (const auto &e : std::filesystem::directory_iterator(dir))
            if (e.path().extension() == ".eml")
                files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const auto &f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string m = ss.str();
        if (to.empty() || m.find("To: " + to + "\r\n") != std::string::npos) {
            out.push_back(m);
            std::filesystem::remove(f);
        }
    }
    return out;
}

// The key of the one message waiting for `to`, as a user reads it from the mail.
inline std::string mailedKey(const Server &server, const std::string &to)
{
    const auto mails = takeMail(server, to);
    EXPECT_EQ(mails.size(), 1u) << to;
    if (mails.empty())
        return {};
    std::smatch m;
    EXPECT_TRUE(std::regex_search(mails.back(), m, std::regex("é ([0-9A-Z]{6})"))) << mails.back();
    return m.size() > 1 ? m[1].str() : std::string();
}

// Moves the running server's clock on instead of sleeping: its setting names a
// file whose seconds the server adds to its clock.
class ShiftedClock {
public:
    ShiftedClock() { advance(0); }
    std::string setting() const { return "test_clock_file = " + m_file + "\n"; }
    void advance(double seconds)
    {
        m_offset += seconds;
        std::ofstream(m_file, std::ios::trunc) << m_offset << "\n";
    }

private:
    QTemporaryDir m_dir;
    std::string m_file = m_dir.filePath("relogio").toStdString();
    double m_offset = 0;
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
