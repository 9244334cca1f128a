// The board's purge on the real server: a newer board command drops the undelivered
// queued commands it makes stale, by head and token key read as the dispatchers read
// them, never by a pattern; a player's purge reaches only what he queued.
#include "World.h"

#include <gtest/gtest.h>

#include <set>

using namespace test;
using nlohmann::json;

namespace {

class DescartarComandosTest : public WorldSuite<DescartarComandosTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override { world->server.sql("DELETE FROM campanha.callback"); }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string aspas(std::string t)
    {
        for (size_t i = t.find('\''); i != std::string::npos; i = t.find('\'', i + 2))
            t.insert(i, "'");
        return "'" + t + "'";
    }
    // A waiting row of the campaign `cmp`, queued by `rem` (the master when it is his id).
    static void fila(const std::string &comando, int64_t rem, int64_t cmp = 0)
    {
        world->server.insert("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO, ID_REM, REM_MESTRE)"
                             " VALUES (" + s(cmp ? cmp : world->cmp) + ", 'PDJ', " + s(world->per1) + ", " +
                             aspas(comando) + ", " + s(rem) + ", " + (rem == world->mestre ? "1" : "0") + ")");
    }
    static std::set<std::string> restantes()
    {
        std::set<std::string> r;
        const std::string todos = world->server.scalar("SELECT group_concat(COMANDO, '~') FROM campanha.callback");
        size_t ini = 0;
        while (ini < todos.size()) {
            const size_t fim = todos.find('~', ini);
            r.insert(todos.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini));
            if (fim == std::string::npos)
                break;
            ini = fim + 1;
        }
        return r;
    }
};

}

TEST_F(DescartarComandosTest, ANewerCommandDropsOnlyWhatItSupersedes)
{
    const int64_t m = world->mestre;
    struct Caso {
        const char *enviado;
        std::vector<std::string> fila;
        std::set<std::string> ficam;
    } casos[] = {
        {"|VTT|POS|12|1|1|0|0|",
         {"|VTT|POS|12|3|3|0|0|", "|VTT|POS|1|3|3|0|0|", "|VTT|POS|112|3|3|0|0|", "|VTT|POS|120|3|3|0|0|",
          "|VTT|STS|12|>Caído|"},
         {"|VTT|POS|1|3|3|0|0|", "|VTT|POS|112|3|3|0|0|", "|VTT|POS|120|3|3|0|0|", "|VTT|STS|12|>Caído|"}},
        // The key a command carries after its fields names the token, whatever its index.
        {"|VTT|POS|12|1|1|0|0|PDJ_7|",
         {"|VTT|POS|12|3|3|0|0|PDJ_8|", "|VTT|POS|9|3|3|0|0|PDJ_7|", "|VTT|POS|12|3|3|0|0|"},
         {"|VTT|POS|12|3|3|0|0|PDJ_8|", "|VTT|POS|12|3|3|0|0|"}},
        {"|VTT|POS|", {"|VTT|POS|12|3|3|0|0|", "|VTT|POS|"}, {"|VTT|POS|12|3|3|0|0|"}},
        {"|VTT|UNIR|3|5|1|",
         {"|VTT|UNIR|3|9|2|", "|VTT|UNIR|8|3|2|", "|VTT|UNIR|13|35|2|", "|VTT|Separa|3|", "|VTT|Separa|33|"},
         {"|VTT|UNIR|13|35|2|", "|VTT|Separa|33|"}},
        {"|VTT|Separa|3|", {"|VTT|UNIR|3|9|2|", "|VTT|UNIR|8|4|2|", "|VTT|Separa|3|"}, {"|VTT|UNIR|8|4|2|"}},
        {"|VTT|VER|4|S|", {"|VTT|VER|4|N|", "|VTT|VER|44|N|", "|VTT|VER|GRP|S|4|"}, {"|VTT|VER|44|N|", "|VTT|VER|GRP|S|4|"}},
        {"|VTT|VER|GRP|N|1,2|", {"|VTT|VER|GRP|S|1,2|", "|VTT|VER|GRP|S|1,3|", "|VTT|VER|GRP|4|"},
         {"|VTT|VER|GRP|S|1,3|", "|VTT|VER|GRP|4|"}},
        {"|VTT|CLICK|1|1|", {"|VTT|CLICK|2|2|", "|VTT|CLICK|3|3|", "|VTT|LOG|"}, {"|VTT|LOG|"}},
        {"|VTT|OFF|", {"|VTT|POS|1|1|1|0|0|", "|VTT|LOG|", "|MSG|olá|", "|PV|3|"}, {"|MSG|olá|", "|PV|3|"}},
        {"|VTT|PDJ|", {"|VTT|PDJ|", "|VTT|PDJ|<PER>7</PER><NM>A</NM><STS>2</STS>"},
         {"|VTT|PDJ|<PER>7</PER><NM>A</NM><STS>2</STS>"}},
        {"|VTT|DES|T|3|", {"|VTT|DES|V|3|"}, {"|VTT|DES|V|3|"}},
        // A message that merely mentions a board head is no board command.
        {"|VTT|LOG|", {"|MSG||VTT|LOG||", "|VTT|LOG|"}, {"|MSG||VTT|LOG||"}},
    };
    for (const Caso &c : casos) {
        world->server.sql("DELETE FROM campanha.callback");
        for (const std::string &f : c.fila)
            fila(f, m);
        fila(c.fila.front(), m, world->otherCmp);   // another campaign's queue stays whole
        world->as(world->tMestre)->ok("DescartarComandos", {s(world->cmp), c.enviado});
        std::set<std::string> esperado = c.ficam;
        esperado.insert(c.fila.front());
        EXPECT_EQ(restantes(), esperado) << c.enviado;
    }
}

TEST_F(DescartarComandosTest, APlayersPurgeDropsOnlyWhatHeQueued)
{
    fila("|VTT|POS|12|3|3|0|0|", world->mestre);
    fila("|VTT|POS|12|4|4|0|0|", world->jog2);
    fila("|VTT|POS|12|5|5|0|0|", world->jog1);
    world->as(world->tJog1)->ok("DescartarComandos", {s(world->cmp), "|VTT|POS|12|6|6|0|0|"});
    EXPECT_EQ(restantes(), (std::set<std::string>{"|VTT|POS|12|3|3|0|0|", "|VTT|POS|12|4|4|0|0|"}));
}

TEST_F(DescartarComandosTest, RefusalsDropNothing)
{
    // A row already handed out to a copy waits for its receipt: it is no longer pending.
    fila("|VTT|POS|12|3|3|0|0|", world->mestre);
    fila("|VTT|PDJ|", world->mestre);
    fila("|VTT|LOG|", world->jog1);
    const std::set<std::string> antes = restantes();
    struct {
        const char *caso;
        const std::string *token;
        std::string cmp, comando;
        int status;
    } recusas[] = {
        {"a player's purge of every board command", &world->tJog1, s(world->cmp), "|VTT|OFF|", 403},
        {"a player's purge of the presence requests", &world->tJog1, s(world->cmp), "|VTT|PDJ|", 403},
        {"an outsider", &world->tOutsider, s(world->cmp), "|VTT|POS|12|1|1|0|0|", 403},
        {"an outsider's OFF", &world->tOutsider, s(world->cmp), "|VTT|OFF|", 403},
        {"no board command", &world->tMestre, s(world->cmp), "|MSG|x|", 400},
        {"a campaign id that is no number", &world->tMestre, "1 or 1=1", "|VTT|OFF|", 400},
        {"no such campaign", &world->tMestre, "999999", "|VTT|OFF|", 404},
    };
    for (const auto &r : recusas) {
        EXPECT_EQ(world->as(*r.token)->call("DescartarComandos", {r.cmp, r.comando}).status, r.status) << r.caso;
        EXPECT_EQ(restantes(), antes) << r.caso;
    }
    EXPECT_EQ(world->as(world->tMestre)->call("DescartarComandos", {s(world->cmp)}).status, 400);
    // A player's call for the master's rows drops none of them.
    EXPECT_EQ(world->as(world->tJog1)->ok("DescartarComandos", {s(world->cmp), "|VTT|POS|12|1|1|0|0|"}).get<int64_t>(), 0);
    EXPECT_EQ(restantes(), antes);

    // Rows handed out and awaiting their receipt are not the purge's.
    world->server.sql("UPDATE campanha.callback SET ENTREGUE_A = 'copia' WHERE COMANDO = '|VTT|POS|12|3|3|0|0|'");
    world->as(world->tMestre)->ok("DescartarComandos", {s(world->cmp), "|VTT|POS|12|1|1|0|0|"});
    EXPECT_EQ(restantes(), antes);
}
