// Handing a combat's loot to the party on the real server: money, rules items and the
// campaign's stock rows reach their recipients in one transaction, texts stored as sent,
// and every refusal leaves every ledger as it was.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// The helpers turn loot lines into the request's flat list of strings and read the resulting
// campanha.itens rows back as text, so an expectation is a plain string comparison.
class EspoliosTest : public WorldSuite<EspoliosTest> {
public:
    static inline const std::string kSettings;

protected:
    // Empties the table for both campaigns, not just the master's. tudo() and the count over
    // CUSTOM read the whole table, so rows left by an earlier test would show up in them.
    void SetUp() override { world->server.sql("DELETE FROM campanha.itens"); }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string cmp() { return s(world->cmp); }
    // A line: kind, recipient, id, name, origin, true name, quantity, value, code, CARGAS,
    // CLASSIFICACAO, CONSUMO.
    static std::vector<std::string> linha(const std::string &tipo, int64_t per, int64_t id, const std::string &item,
                                          const std::string &origem, const std::string &identificar, const std::string &qtde,
                                          const std::string &valor, const std::string &custom = {},
                                          const std::string &classificacao = {})
    {
        // CARGAS and CONSUMO are fixed at "0" so that a line has twelve strings even when the
        // caller leaves out code and classification. The position alone gives a string its
        // meaning.
        return {tipo, s(per), s(id), item, origem, identificar, qtde, valor, custom, "0", classificacao, "0"};
    }
    // Joins the lines end to end with no mark between them: five lines of twelve strings become
    // one array of 60. A line's end can be told only by counting, which is why an array of three
    // strings serves below as a line cut short.
    static json junta(std::initializer_list<std::vector<std::string>> linhas)
    {
        json r = json::array();
        for (const auto &l : linhas)
            for (const std::string &c : l)
                r.push_back(c);
        return r;
    }
    // With the default recipient 0 the row is campaign stock; with a character's id it belongs to
    // that character. The returned ID is what a "C" line sends to name the row. The start of
    // CUSTOM, up to <BTP>5, is what the first test later searches for.
    static int64_t estoque(int64_t cmpId, int64_t per = 0)
    {
        return world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, ORIGEM, VALOR,"
                                    " CUSTOM) VALUES (" + s(per) + ", " + s(cmpId) + ", 1450, 'Manto *', 1, 1, 'C', 2500,"
                                    " '<BF>|<ALV>0|<BTP>5|<PRC>21[5]||')");
    }
    // Puts the table into one string, ordered by ID so that two snapshots can be compared. The
    // ifnull calls matter: one NULL would make the whole || expression NULL, and group_concat
    // skips NULLs, so that row would drop out of the snapshot. Six columns are covered; a check on
    // VALOR, ATUAL or CUSTOM has to go through campo().
    static std::string tudo()
    {
        return world->server.scalar(
            "SELECT group_concat(r, ';') FROM (SELECT ID, ID || '|' || ifnull(ID_PER,'n') || '|' || ifnull(ITEM,'n') || '|'"
            " || ifnull(ORIGEM,'n') || '|' || ifnull(IDENTIFICAR,'n') || '|' || ifnull(QTDE,'n') AS r FROM campanha.itens"
            " ORDER BY ID) t");
    }
    // The column text goes into the statement as it is, so callers can pass a whole SQL expression
    // such as "ID_PER || '|' || ITEM" and compare several columns at once.
    static std::string campo(int64_t id, const std::string &coluna)
    {
        return world->server.scalar("SELECT " + coluna + " FROM campanha.itens WHERE ID = " + s(id));
    }
};

}

// One request carries the three kinds of line: money (D), rules items (R) and a stock row (C). The
// texts hold commas, double quotes, an apostrophe and pipes, which would come back changed if they
// were split or quoted wrongly on the way.
TEST_F(EspoliosTest, TheMasterHandsMoneyItemsAndStockRowsOut)
{
    const int64_t manto = estoque(world->cmp);
    // A goblin's own ledger row stays as it is when its sword goes to the party.
    const int64_t doGoblin = world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ORIGEM) VALUES ("
                                                  + s(world->per2) + ", " + cmp() + ", 72, 'Espada Curta', 1, 'A')");
    // Read before the call and compared at the end; the sword handed out has the same ID_ITEM, 72,
    // as this row.
    const std::string goblin = campo(doGoblin, "ID_PER || ITEM || QTDE || ORIGEM");
    auto m = world->as(world->tMestre);
    const json r = m->ok("EntregarEspolios",
                         {cmp(), junta({linha("D", world->per1, 2, "", "", "", "1", "120,5"),
                                        linha("R", world->per1, 72, "Espada Longa", "A", "Espada Longa", "2", "15", "", "Arma"),
                                        linha("R", world->per2, 900, "Um frasco azul", "I", "Poção de Curar, \"Leves\"", "1", "50",
                                              "<HSM>200[1][1][3]|", "Poção Mágica"),
                                        linha("R", world->per2, 901, "Anel d'O Rei, torto", "X", "Anel da Proteção +1", "1", "2000",
                                              "<BF>|<ALV>0|<BTP>7|<CA>1||, 'x'"),
                                        linha("C", world->per1, manto, "Manto do Esconderijo +05", "A", "Manto do Esconderijo +05",
                                              "1", "0")})});
    ASSERT_TRUE(r.is_array());
    ASSERT_EQ(r.size(), 5u);
    // The reply has one row ID per line, in the order sent, so r[0] is the money and r[4] the
    // cloak. For the cloak it is the ID the stock row already had.
    const int64_t ouro = r[0].get<int64_t>(), espadas = r[1].get<int64_t>(), pocao = r[2].get<int64_t>(), anel = r[3].get<int64_t>();
    EXPECT_EQ(r[4].get<int64_t>(), manto);
    // "120,5" is sent with a decimal comma and must be stored as the number 120.5. The line's name
    // was empty, so the expected ITEM text is supplied by the server.
    EXPECT_EQ(campo(ouro, "ID_PER || '|' || ID_ITEM || '|' || ORIGEM || '|' || SOMA || '|' || printf('%.2f', VALOR) || '|' || ITEM"),
              s(world->per1) + "|2|D|E|120.50|Ganhos e Expólios (Entrada)");
    // VALOR holds the total and not the unit price: 2 swords at 15 give 30.00. ATUAL starts equal
    // to QTDE. The casts give the same text whether the column holds 2 or 2.0.
    EXPECT_EQ(campo(espadas, "CAST(QTDE AS INTEGER) || '|' || CAST(ATUAL AS INTEGER) || '|' || printf('%.2f', VALOR) || '|' || ORIGEM || '|' || CLASSIFICACAO"),
              "2|2|30.00|A|Arma");
    // ITEM keeps the name the players see, IDENTIFICAR the true one; the two must not be swapped
    // or merged.
    EXPECT_EQ(campo(pocao, "ITEM || '|' || ORIGEM || '|' || IDENTIFICAR || '|' || CUSTOM"),
              "Um frasco azul|I|Poção de Curar, \"Leves\"|<HSM>200[1][1][3]|");
    EXPECT_EQ(campo(anel, "ITEM || '|' || ORIGEM || '|' || IDENTIFICAR || '|' || CUSTOM"),
              "Anel d'O Rei, torto|X|Anel da Proteção +1|<BF>|<ALV>0|<BTP>7|<CA>1||, 'x'");
    // The stock row moved, not copied.
    EXPECT_EQ(campo(manto, "ID_PER || '|' || ITEM || '|' || ORIGEM || '|' || CAST(QTDE AS INTEGER)"), s(world->per1) + "|Manto do Esconderijo +05|A|1");
    // The ring's CUSTOM starts the same way but has <BTP>7, so only the cloak matches, and a copy
    // would make the count 2. The request sent no code for the cloak, so this also shows that the
    // row kept its own.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.itens WHERE CUSTOM LIKE '<BF>|<ALV>0|<BTP>5|%'"), "1");
    EXPECT_EQ(campo(doGoblin, "ID_PER || ITEM || QTDE || ORIGEM"), goblin);
}

// In the cases with two lines a good money line comes first. A server that wrote line by line and
// stopped at the bad one would leave that money row behind, and the snapshot would differ.
TEST_F(EspoliosTest, EachRefusalLeavesEveryLedgerAsItWas)
{
    const int64_t manto = estoque(world->cmp);
    // The same kind of row twice more, each wrong for one reason: this one lies in another
    // campaign, the next in the right campaign but in a character's hands.
    const int64_t alheio = estoque(world->otherCmp);
    const int64_t doPersonagem = estoque(world->cmp, world->per2);
    const auto ouro = linha("D", world->per1, 2, "", "", "", "1", "10");
    // The expected status tells the two kinds of refusal apart: 403 when the caller, recipient or
    // stock row is not allowed, 400 when the line itself cannot be read.
    const struct {
        const char *caso;
        std::string token;
        json linhas;
        int status;
    } casos[] = {
        {"a player hands out", world->tJog1, junta({ouro}), 403},
        {"a recipient of another campaign", world->tMestre, junta({ouro, linha("D", world->perOther, 2, "", "", "", "1", "10")}), 403},
        {"a stock row of another campaign", world->tMestre,
         junta({ouro, linha("C", world->per1, alheio, "Manto", "A", "Manto", "1", "0")}), 403},
        {"a character's row as stock", world->tMestre,
         junta({ouro, linha("C", world->per1, doPersonagem, "Manto", "A", "Manto", "1", "0")}), 403},
        {"a quantity that is no number", world->tMestre,
         junta({ouro, linha("R", world->per1, 72, "Espada Longa", "A", "Espada Longa", "dois", "15")}), 400},
        {"an origin that is none of A, I, X", world->tMestre,
         junta({ouro, linha("R", world->per1, 72, "Espada Longa", "C", "Espada Longa", "1", "15")}), 400},
        {"a line cut short", world->tMestre, json::array({"D", world->s(world->per1), "2"}), 400},
    };
    // Taken once, before the loop: no case may change the table, so the same text holds for each
    // of them.
    const std::string antes = tudo();
    for (const auto &c : casos) {
        EXPECT_EQ(world->as(c.token)->call("EntregarEspolios", {cmp(), c.linhas}).status, c.status) << c.caso;
        EXPECT_EQ(tudo(), antes) << c.caso;
    }
    // A player cannot take the campaign's stock row through a generic write either.
    EXPECT_NE(world->as(world->tJog1)->call("Gravar", {"campanha", "itens", s(manto), "ID_PER", json::array({s(world->per1)})}).status,
              200);
    // ID_PER is part of the snapshot, so the cloak passing from 0 to the player's character would
    // show here.
    EXPECT_EQ(tudo(), antes);
}
