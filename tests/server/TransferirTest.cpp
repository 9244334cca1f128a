// Gifts, loans, payments and returns between characters on the real server: both sides
// are written together, money never appears or vanishes, a player gives only what his
// own character holds and only to another character of its campaign.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Checks the Transferir method by the rows it leaves in campanha.itens. Each test starts from an
// emptied table, plants its own rows with plain SQL, calls the server through a player's or the
// master's session, and reads the result back as text joined with '|', where 'n' stands for NULL.
// Balances are not stored: they are summed from the rows, SOMA 'E' adding and 'S' subtracting. A
// second fixture runs a server whose Transferir fails on purpose, to show that a half-done
// transfer leaves no trace.
class TransferirTest : public WorldSuite<TransferirTest> {
public:
    static inline const std::string kSettings;

protected:
    // Zero until the first SetUp inserts the character. It is static and SetUp deletes only items,
    // so one insert serves every test of the suite.
    static inline int64_t pdm = 0;

    void SetUp() override
    {
        // Balances and snapshots are taken over the table, so rows left by an earlier test would
        // change the expected totals.
        world->server.sql("DELETE FROM campanha.itens");
        if (pdm == 0)
            pdm = world->server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" +
                                       s(world->mestre) + ", " + s(world->cmp) + ", 'PDM', 'Goblin')");
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string cmp() { return s(world->cmp); }
    // Both arguments are pasted into the SQL as they are: a text value must arrive with its own
    // quotes. The result is the ID of the new row.
    static int64_t linha(const std::string &colunas, const std::string &valores)
    {
        return world->server.insert("INSERT INTO campanha.itens (" + colunas + ") VALUES (" + valores + ")");
    }
    // Puts money on a character: SOMA 'E' makes VALOR count as income, and QTDE and ATUAL stay
    // NULL because a money row has no stack.
    static int64_t dinheiro(int64_t per, const std::string &valor)
    {
        return linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA, CLASSIFICACAO",
                     s(per) + ", " + cmp() + ", 1, 'Recursos Iniciais (Entrada)', " + valor + ", 'D', 'E', 'Recurso'");
    }
    // Plants a full stack (ATUAL equal to QTDE) whose price counts as spent, since SOMA is 'S'
    // whatever the origem: item(per1, "5", "10") alone gives per1 a balance of -10.00. valor is
    // the price of the whole stack, not of one unit. nota is an SQL expression, so a text needs
    // quotes.
    static int64_t item(int64_t per, const std::string &qtde, const std::string &valor, const std::string &origem = "C",
                        const std::string &nota = "NULL")
    {
        return linha("ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA, CARGA, FLUTUA, CARGAS, CONSUMO,"
                     " CUSTOM, CLASSIFICACAO, NOTA",
                     s(per) + ", " + cmp() + ", 77, 'Tocha', " + qtde + ", " + qtde + ", " + valor + ", '" + origem +
                         "', 'S', 'S', 'N', '1', '1', '<BTP>9|1,2', 'Equipamento', " + nota);
    }
    // A row with NULL in SOMA falls through the CASE and is skipped by SUM, so it neither adds nor
    // subtracts; with no matching rows COALESCE gives "0.00". Example: 30 under 'E' and 10 under
    // 'S' give "20.00".
    static std::string saldo(const std::string &cond)
    {
        return world->server.scalar("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN"
                                     " -VALOR END), 0)) FROM campanha.itens WHERE " + cond);
    }
    static std::string de(int64_t per) { return saldo("ID_PER = " + s(per)); }
    // A row as the ledger keeps it, the columns a transfer writes.
    static std::string row(int64_t id)
    {
        // Joining NULL with || makes the whole text NULL, so the columns that may be empty are
        // turned into 'n' first. Numbers get a fixed format, so that 3 and 3.0 compare as the same
        // text.
        return world->server.scalar(
            "SELECT ifnull(ID_PER,'n') || '|' || ifnull(ID_CMP,'n') || '|' || ifnull(ID_ITEM,'n') || '|' || ITEM || '|'"
            " || CASE WHEN ATUAL IS NULL THEN 'n' ELSE printf('%.2f', ATUAL) END || '|' || printf('%.2f', VALOR) || '|'"
            " || ORIGEM || '|' || ifnull(SOMA,'n') || '|' || ifnull(ID_PER_TRANS,'n') || '|' || ifnull(ID_PER_REC,'n')"
            " || '|' || ifnull(NOTA,'n') || '|' || ifnull(CUSTOM,'n') || '|' || ifnull(IDENTIFICAR,'n') || '|' ||"
            " ifnull(CLASSIFICACAO,'n') || '|' || CASE WHEN PERCENTUAL IS NULL THEN 'n' ELSE printf('%.0f', PERCENTUAL)"
            " END FROM campanha.itens WHERE ID = " + s(id));
    }
    static std::string tudo()
    {
        // The snapshot used to prove that nothing changed. The inner query sorts by ID so that two
        // snapshots of the same rows give the same text; an added or removed row shows as well as
        // an edited one.
        return world->server.scalar("SELECT group_concat(r, ';') FROM (SELECT ID, ID || '|' || ifnull(ID_PER,'n') || '|'"
                                    " || ifnull(ATUAL,'n') || '|' || ifnull(VALOR,'n') || '|' || ORIGEM || '|' ||"
                                    " ifnull(ID_PER_TRANS,'n') AS r FROM campanha.itens ORDER BY ID) t");
    }
    // at() throws when the answer lacks that side, so a missing ID ends the test instead of
    // passing as zero.
    static int64_t id(const json &resposta, const char *lado) { return resposta.at(lado).get<int64_t>(); }
};

}

TEST_F(TransferirTest, MoneyChangesHandsWithBothRowsAndNoCentIsLost)
{
    const std::string p1 = s(world->per1), p2 = s(world->per2);
    const int64_t conta = dinheiro(world->per1, "30");
    auto jog = world->as(world->tJog1);
    // The operation decides the ID_ITEM on each side: 0 writes 8 for the giver and 12 for the
    // receiver. The balances run on from one case to the next: 30 - 10 = 20.00, 20 - 2.5 = 17.50,
    // 17.50 - 0.01 = 17.49. "2,5" covers the decimal comma.
    const struct {
        int op;
        const char *valor;
        int64_t doador, receptor;
        const char *saldo1, *saldo2;
    } casos[] = {
        {0, "10", 8, 12, "20.00", "10.00"},
        {1, "2,5", 4, 13, "17.50", "12.50"},
        {2, "0.01", 7, 5, "17.49", "12.51"},
    };
    for (const auto &x : casos) {
        SCOPED_TRACE(x.op);
        // The first text goes to the giver's row and the second to the receiver's.
        const json r = jog->ok("Transferir", {conta, world->per2, x.op, x.valor, json::array({"Para Bran", "De Aria"})});
        // The amount is read from the giver's row and expected on both, which proves that the two
        // agree; that it is the right amount follows from the balances below.
        const std::string v = world->server.scalar("SELECT printf('%.2f', VALOR) FROM campanha.itens WHERE ID = " +
                                                   s(id(r, "doador")));
        // Each row names the other party in its own column: the giver's row has the receiver in
        // ID_PER_TRANS, the receiver's row has the giver in ID_PER_REC.
        EXPECT_EQ(row(id(r, "doador")), p1 + "|" + cmp() + "|" + s(x.doador) + "|Para Bran|n|" + v + "|D|S|" + p2 +
                                             "|n|n|n|n|Recurso|n");
        // The receiver's row lies in the campaign too.
        EXPECT_EQ(row(id(r, "receptor")), p2 + "|" + cmp() + "|" + s(x.receptor) + "|De Aria|n|" + v + "|D|E|n|" + p1 +
                                               "|n|n|n|Recurso|n");
        EXPECT_EQ(de(world->per1), x.saldo1);
        EXPECT_EQ(de(world->per2), x.saldo2);
        // Within the campaign the 'S' and 'E' rows cancel out, so the total stays at the 30 put
        // in. A receiver's row without ID_CMP would drop out of this sum and make it 20.00 after
        // the first case.
        EXPECT_EQ(saldo("ID_CMP = " + cmp()), "30.00");
    }
    // Texts of the money rows are cut at 200 characters.
    const json r = jog->ok("Transferir", {conta, world->per2, 0, 1, json::array({std::string(250, 'a'), "b"})});
    EXPECT_EQ(world->server.scalar("SELECT length(ITEM) FROM campanha.itens WHERE ID = " + s(id(r, "doador"))), "200");
}

TEST_F(TransferirTest, ItemsAreLentGivenAndHandedOutAsLoot)
{
    const std::string p1 = s(world->per1), p2 = s(world->per2);
    auto jog = world->as(world->tJog1);
    // Lending 2 of 5 bought torches: 3 stay, and what the 5 cost stays spent, so the
    // lender's money does not change; the borrower's row is worth 2 of them.
    const int64_t tochas = item(world->per1, "5", "10");
    EXPECT_EQ(de(world->per1), "-10.00");
    json r = jog->ok("Transferir", {tochas, world->per2, 1, 2, json::array({"Emprestado para Bran", "Emprestado por Aria"})});
    EXPECT_EQ(row(tochas), p1 + "|" + cmp() + "|77|Tocha|3.00|10.00|C|S|n|n|Emprestado para Bran|<BTP>9|1,2|n|Equipamento|n");
    // One torch is worth 10 / 5 = 2, so two make 4.00. SOMA is NULL, which keeps the loan out of
    // the borrower's money, and the comma in CUSTOM has become a semicolon in the copy.
    EXPECT_EQ(row(id(r, "receptor")),
              p2 + "|" + cmp() + "|77|Tocha|2.00|4.00|A|n|n|" + p1 + "|Emprestado por Aria|<BTP>9|1;2|n|Equipamento|0");
    EXPECT_EQ(de(world->per1), "-10.00");
    EXPECT_EQ(de(world->per2), "0.00");
    // Giving the rest closes the row under "T", its own note kept.
    world->server.sql("UPDATE campanha.itens SET NOTA = 'minha' WHERE ID = " + s(tochas));
    // The unit worth still comes from the 5 bought, not from the 3 left: 10 / 5 * 3 = 6.00. Only
    // now, with ATUAL at zero, does the giver's row name the receiver in ID_PER_TRANS; the partial
    // loan above left it NULL.
    r = jog->ok("Transferir", {tochas, world->per2, 0, 3, json::array({"Dado para Bran", "Ganho de Aria"})});
    EXPECT_EQ(row(tochas), p1 + "|" + cmp() + "|77|Tocha|0.00|10.00|T|S|" + p2 + "|n|minha|<BTP>9|1,2|n|Equipamento|n");
    EXPECT_EQ(row(id(r, "receptor")),
              p2 + "|" + cmp() + "|77|Tocha|3.00|6.00|A|n|n|" + p1 + "|Ganho de Aria|<BTP>9|1;2|n|Equipamento|0");
    EXPECT_EQ(de(world->per1), "-10.00");
    // An acquired row (no money spent) keeps the share of the worth it still holds.
    const int64_t achadas = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, CARGA, FLUTUA, CLASSIFICACAO",
                                  p1 + ", " + cmp() + ", 77, 'Tocha', 4, 4, 8, 'A', 'S', 'N', 'Equipamento'");
    // Each is worth 8 / 4 = 2, so the giver keeps 6.00 and the receiver gets 2.00. The bought row
    // above kept its full 10.00, because there VALOR is also the money spent.
    r = jog->ok("Transferir", {achadas, world->per2, 0, 1, json::array({"Dado para Bran", "Ganho de Aria"})});
    EXPECT_EQ(world->server.scalar("SELECT printf('%.2f', ATUAL) || '|' || printf('%.2f', VALOR) FROM campanha.itens WHERE ID = " +
                                   s(achadas)),
              "3.00|6.00");
    EXPECT_EQ(world->server.scalar("SELECT printf('%.2f', VALOR) FROM campanha.itens WHERE ID = " + s(id(r, "receptor"))),
              "2.00");
    EXPECT_EQ(de(world->per1), "-10.00");
    // The master's character hands out 3 potions from a row of 1, unidentified.
    const int64_t pocao = item(pdm, "1", "50");
    r = world->as(world->tMestre)
            ->ok("Transferir", {pocao, world->per1, 4, 3, json::array({"Espólio para Aria", "Espólio de Goblin",
                                                                         "Frasco", "Tocha de verdade"})});
    // Loot from the master's character does not use up the stack: ATUAL stays at 1.00 although 3
    // were handed out, and the receiver's row is worth 50 * 3 = 150.00. The third text becomes the
    // visible ITEM, the fourth goes to IDENTIFICAR, and ORIGEM is 'I'.
    EXPECT_EQ(row(pocao), s(pdm) + "|" + cmp() + "|77|Tocha|1.00|50.00|C|S|n|n|Espólio para Aria|<BTP>9|1,2|n|Equipamento|n");
    EXPECT_EQ(row(id(r, "receptor")), p1 + "|" + cmp() + "|77|Frasco|3.00|150.00|I|n|n|" + s(pdm) +
                                          "|Espólio de Goblin|<BTP>9|1;2|Tocha de verdade|Equipamento|0");
}

TEST_F(TransferirTest, RefusalsChangeNothing)
{
    const int64_t conta = dinheiro(world->per1, "30");
    // This row and the next two of the same character all count as spent, 10 + 5 + 5, which leaves
    // 10.00 of the 30. That is why 10.01 is refused further down and exactly 10 goes through.
    const int64_t tochas = item(world->per1, "5", "10");
    const int64_t oculto = item(world->per1, "1", "5", "I");
    const int64_t escondido = item(world->per1, "1", "5", "X");
    const int64_t dela = item(world->per2, "1", "5");
    // item() stamps the suite's own campaign on this row too, so only its holder sets it apart.
    const int64_t fora = item(world->perOther, "1", "5");
    const std::string antes = tudo();
    auto jog = world->as(world->tJog1);
    const json t = json::array({"a", "b"});
    // The status tells the reason: 409 when more is asked than is there, 403 when the character,
    // the row or the operation is not the caller's to use, 400 when a value is malformed or the
    // row's ORIGEM does not allow a transfer.
    const struct {
        const char *quem;
        json p;
        int status;
    } casos[] = {
        {"mais dinheiro", {conta, world->per2, 0, "10.01", t}, 409},
        {"mais itens", {tochas, world->per2, 0, 6, t}, 409},
        {"outra campanha", {conta, world->perOther, 0, 1, t}, 403},
        {"a si mesmo", {conta, world->per1, 0, 1, t}, 403},
        {"receptor inexistente", {conta, 999999, 0, 1, t}, 403},
        {"linha de outro", {dela, world->per1, 0, 1, t}, 403},
        {"linha de outra campanha", {fora, world->per1, 0, 1, t}, 403},
        {"não identificado", {oculto, world->per2, 0, 1, t}, 400},
        {"oculto", {escondido, world->per2, 0, 1, t}, 400},
        {"espólio de jogador", {tochas, world->per2, 3, 1, t}, 403},
        {"id não numérico", {s(tochas) + " or 1=1", world->per2, 0, 1, t}, 400},
        {"receptor não numérico", {tochas, "abc", 0, 1, t}, 400},
        {"operação", {tochas, world->per2, 5, 1, t}, 400},
        {"zero", {tochas, world->per2, 0, 0, t}, 400},
        {"negativo", {conta, world->per2, 0, -5, t}, 400},
        {"não é número", {conta, world->per2, 0, "dez", t}, 400},
    };
    for (const auto &x : casos)
        EXPECT_EQ(jog->call("Transferir", x.p).status, x.status) << x.quem;
    EXPECT_EQ(world->as(world->tOutsider)->call("Transferir", {conta, world->per2, 0, 1, t}).status, 403);
    // The second player is refused although the money would go to per2: the right to move a row
    // does not come from being on the receiving end.
    EXPECT_EQ(world->as(world->tJog2)->call("Transferir", {conta, world->per2, 0, 1, t}).status, 403);
    // The marks of a transfer are the method's to write.
    EXPECT_NE(jog->call("Gravar", {"campanha", "itens", s(tochas), "ID_PER_TRANS", json::array({s(world->per2)})}).status,
              200);
    // With "0" as the ID, Gravar would add a row instead of changing one, so the mark must be
    // refused on that path as well.
    EXPECT_NE(jog->call("Gravar", {"campanha", "itens", "0", "ID_PER,ID_CMP,ITEM,ORIGEM,SOMA,VALOR,ID_PER_REC",
                                   json::array({s(world->per1), cmp(), "x", "D", "E", "1", s(world->per2)})})
                  .status,
              200);
    // One comparison covers every refusal above, since any write among them would still show here.
    EXPECT_EQ(tudo(), antes);
    // The master moves his player's money, past the balance only for his own characters;
    // the balance counts what was bought (30 less 20).
    EXPECT_EQ(world->as(world->tMestre)->call("Transferir", {conta, world->per2, 0, "10.01", t}).status, 409);
    world->as(world->tMestre)->ok("Transferir", {conta, world->per2, 0, 10, t});
    EXPECT_EQ(de(world->per1), "0.00");
    // The row is worth nothing and the character has no other money, so the 100 that follows lies
    // wholly past the balance.
    const int64_t bolsa = dinheiro(pdm, "0");
    world->as(world->tMestre)->ok("Transferir", {bolsa, world->per2, 3, 100, t});
    // 10 from the player and 100 from the master's character, less the 5 spent on the item planted
    // for per2.
    EXPECT_EQ(de(world->per2), "105.00");
}

namespace {
// A fixture of its own, because the setting makes every Transferir fail and the tests above need
// it to work.
class TransferirFalhaTest : public WorldSuite<TransferirFalhaTest> {
public:
    static inline const std::string kSettings = "test_fail_method = Transferir\n";
};
}

TEST_F(TransferirFalhaTest, AFailureBetweenTheTwoWritesLeavesNeither)
{
    auto &srv = world->server;
    const std::string c = world->s(world->cmp), p = world->s(world->per1);
    // The rows are planted directly, without the helpers of the other fixture, and the snapshot is
    // taken after them.
    const int64_t conta = srv.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA)"
                                     " VALUES (" + p + ", " + c + ", 1, 'Recursos', 30, 'D', 'E')");
    const int64_t tochas = srv.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR,"
                                      " ORIGEM) VALUES (" + p + ", " + c + ", 77, 'Tocha', 5, 5, 10, 'C')");
    // ATUAL and ORIGEM are what a transfer of items alters on the giver's row; a receiver's row
    // left behind would show by its ID.
    const std::string tudo = "SELECT group_concat(ID || ifnull(ID_PER,'n') || ifnull(ATUAL,'n') || ORIGEM, ';')"
                             " FROM (SELECT * FROM campanha.itens ORDER BY ID) t";
    const std::string antes = srv.scalar(tudo);
    auto jog = world->as(world->tJog1);
    // Three different pairs of writes: two new money rows, a stack reduced plus a new row, and a
    // stack emptied and closed plus a new row.
    for (const json &params : {json{conta, world->per2, 0, 10, json::array({"a", "b"})},
                               json{tochas, world->per2, 0, 2, json::array({"a", "b"})},
                               json{tochas, world->per2, 0, 5, json::array({"a", "b"})}}) {
        // 500 shows that the call got as far as the forced failure. A refusal would also leave the
        // rows alone, but would prove nothing about undoing the first write.
        EXPECT_EQ(jog->call("Transferir", params).status, 500) << params.dump();
        EXPECT_EQ(srv.scalar(tudo), antes) << params.dump();
    }
}
