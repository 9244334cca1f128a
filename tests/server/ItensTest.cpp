// The party's ledger on the real server: taking and giving back keep a character's
// money, repairs charge the owner, a sale is undone only when its item is found, each
// move is one transaction, and who may read or write which rows.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Exercises the moves of campanha.itens, the ledger holding both a character's things and his
// money. A test seeds rows with linha() or comprado(), calls a method as the master, a player or
// an outsider, and then reads the table directly through dinheiro(), count() or tudo(). ID_PER
// names the holder, with 0 for the master's stock, and ID_PER_MST remembers from whom a stock row
// was taken. Rows with ID_ITEM 14 are compensations that keep the money level while a paid item is
// away. ItensFalhaTest repeats the moves on a server told to fail inside them.
class ItensTest : public WorldSuite<ItensTest> {
public:
    static inline const std::string kSettings;

protected:
    // Also called by hand between the cases of one test, since the framework runs it only once
    // before each test body. It clears the ledger and leaves campaigns and characters alone.
    void SetUp() override { world->server.sql("DELETE FROM campanha.itens"); }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string cmp() { return s(world->cmp); }
    static std::string per1() { return s(world->per1); }

    // A ledger row: columns and values as SQL text.
    static int64_t linha(const std::string &colunas, const std::string &valores)
    {
        // Both strings enter the statement as they are: a text value must bring its own quotes,
        // and NULL is written bare.
        return world->server.insert("INSERT INTO campanha.itens (" + colunas + ") VALUES (" + valores + ")");
    }
    // SOMA 'S' makes the row an expense: bought at 12.50, it lowers dinheiro() by 12.50 for as
    // long as the character holds it.
    static int64_t comprado(int64_t per, const std::string &valor, int idItem = 700)
    {
        return linha("ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA",
                     s(per) + ", " + cmp() + ", " + std::to_string(idItem) + ", 'Espada', 1, 1, " + valor + ", 'C', 'S'");
    }
    // Money of a character: E less S, to the cent.
    static std::string dinheiro(int64_t per)
    {
        // A row without SOMA, such as a gift, yields NULL in the CASE and is skipped by SUM.
        // COALESCE turns a character with no rows into 0.00. An entry of 5000 and two purchases of
        // 12.50 give 4975.00.
        return world->server.scalar("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN"
                                    " -VALOR END), 0)) FROM campanha.itens WHERE ID_PER = " + s(per));
    }
    static std::string count(const std::string &cond)
    {
        // The count comes back as text, so callers compare it with "2" and not 2.
        return world->server.scalar("SELECT count(*) FROM campanha.itens WHERE " + cond);
    }
    // Every row whole, to tell that nothing changed.
    static std::string tudo()
    {
        // Joining with NULL gives NULL, and group_concat skips NULL, so one empty column would
        // make its whole row vanish; hence the 'n' marks. Amounts are printed to two decimals so
        // that 30 and 30.0 read alike. The fields are ID, ID_PER, ID_PER_MST, ID_CMP, ID_ITEM,
        // VALOR, ATUAL, ORIGEM and PV; a test that cares about another column must read it
        // separately.
        return world->server.scalar(
            "SELECT group_concat(r, ';') FROM (SELECT ID, ID || '|' || ifnull(ID_PER,'n') || '|' || ifnull(ID_PER_MST,'n')"
            " || '|' || ifnull(ID_CMP,'n') || '|' || ifnull(ID_ITEM,'n') || '|' || CASE WHEN VALOR IS NULL THEN 'n' ELSE printf('%.2f', VALOR) END || '|'"
            " || CASE WHEN ATUAL IS NULL THEN 'n' ELSE printf('%.2f', ATUAL) END || '|' || ifnull(ORIGEM,'n') || '|' || ifnull(PV,'n') AS r FROM campanha.itens"
            " ORDER BY ID) t");
    }
    // Gives a new session object on each call, all with the master's token; keep the pointer when
    // several calls should share one.
    static std::unique_ptr<Session> mestre() { return world->as(world->tMestre); }
};

}

TEST_F(ItensTest, TakingAndGivingBackLeaveTheMoneyAsItWas)
{
    // 0.10 and 1999.99 have no exact binary form, so a compensation that is not the same amount as
    // the purchase to the cent would show up here.
    for (const char *valor : {"12.50", "0.10", "1999.99"}) {
        SCOPED_TRACE(valor);
        SetUp();
        linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA", per1() + ", " + cmp() + ", 1, 'Recursos', 5000, 'D', 'E'");
        // For 12.50 the balance before any move is 5000 less two purchases, 4975.00.
        const int64_t espada = comprado(world->per1, valor);
        // Two alike: giving one back removes one compensation, not both.
        const int64_t gemea = comprado(world->per1, valor);
        // No SOMA: the gift never counted as money, so taking it must not create a compensation.
        const int64_t presente = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM", per1() + ", " + cmp() + ", 701, 'Anel', 40, 'A'");
        const std::string antes = dinheiro(world->per1);
        auto m = mestre();

        // The ID is sent as a number here and as text for the twin; the method has to take both.
        EXPECT_EQ(m->ok("PegarItem", {espada}), true);
        EXPECT_EQ(m->ok("PegarItem", {s(gemea)}), true);
        EXPECT_EQ(m->ok("PegarItem", {presente}), true);
        // The two purchases now sit in the stock and no longer weigh on the character, which alone
        // would lift him to 5000.00. The compensations charge the same 25.00 in their place.
        EXPECT_EQ(dinheiro(world->per1), antes);
        // NOTA carries the kind of item, 700, not the ID of the row taken. Twins therefore have
        // interchangeable compensations, and a return has to remove exactly one of them.
        EXPECT_EQ(count("ID_ITEM = 14 AND NOTA = '700' AND ID_PER = " + per1()), "2");
        EXPECT_EQ(count("ID_PER = 0 AND ID_PER_MST = " + per1() + " AND ID_CMP = " + cmp()), "3");
        EXPECT_EQ(m->ok("DevolverItem", {espada}), true);
        // The gift is still in the stock at this point, so a count of one over all compensations
        // also shows that none was made for it.
        EXPECT_EQ(count("ID_ITEM = 14 AND ID_PER = " + per1()), "1");
        EXPECT_EQ(dinheiro(world->per1), antes);
        EXPECT_EQ(m->ok("DevolverItem", {presente}), true);
        EXPECT_EQ(dinheiro(world->per1), antes);

        // The twin is still held: returning everything also drops its compensation.
        EXPECT_EQ(m->ok("DevolverTudo", {cmp(), per1()}), true);
        EXPECT_EQ(count("ID_ITEM = 14"), "0");
        EXPECT_EQ(dinheiro(world->per1), antes);

        EXPECT_EQ(m->ok("PegarTudo", {cmp(), per1()}), true);
        // Zero rows means the 5000 went too and no compensation stayed behind. The balance is
        // meanwhile 0.00, which is why money is compared again only after the return.
        EXPECT_EQ(count("ID_PER = " + per1()), "0");
        EXPECT_EQ(m->ok("DevolverTudo", {cmp(), per1()}), true);
        EXPECT_EQ(dinheiro(world->per1), antes);
        // A returned row loses its mark of the former owner; otherwise a later DevolverTudo could
        // take it for one still held.
        EXPECT_EQ(count("ID_PER_MST IS NOT NULL"), "0");
    }
}

TEST_F(ItensTest, TakingEverythingTakesMoneyRowsAndLeavesInherentBonuses)
{
    const int64_t dinheiroLinha = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA",
                                        per1() + ", " + cmp() + ", 2, 'Ganhos', 300, 'D', 'E'");
    // The only row here with a CUSTOM value, and the one that PegarTudo must leave with the
    // character.
    const int64_t tomo = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, CUSTOM",
                               per1() + ", " + cmp() + ", 900, 'Tomo', 10, 'A', '<BTP>22|<INT>2'");
    const int64_t espada = comprado(world->per1, "15");
    // Take, return, take again: the sword ends in the stock with a compensation left on the
    // character. PegarTudo must clear that row as well, or it would go on charging someone whose
    // money is gone.
    mestre()->ok("PegarItem", {espada});
    mestre()->ok("DevolverItem", {espada});
    mestre()->ok("PegarItem", {espada});
    EXPECT_EQ(mestre()->ok("PegarTudo", {cmp(), per1()}), true);
    EXPECT_EQ(count("ID = " + s(dinheiroLinha) + " AND ID_PER = 0 AND ID_PER_MST = " + per1()), "1");
    EXPECT_EQ(count("ID = " + s(tomo) + " AND ID_PER = " + per1()), "1");
    EXPECT_EQ(count("ID_ITEM = 14"), "0");
    // A character of another campaign is not taken from through this one.
    EXPECT_EQ(mestre()->call("PegarTudo", {cmp(), s(world->perOther)}).status, 403);
}

TEST_F(ItensTest, SendingClearsTheFormerOwnerSoReturningEverythingLeavesAGift)
{
    // The master's stock row once taken from player one, sent on to player two.
    const int64_t r = linha("ID_PER, ID_PER_MST, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM",
                            "0, " + per1() + ", " + cmp() + ", 700, 'Arco', 10, 'A'");
    // The new owner and the cleared mark travel in one write. With player one still in ID_PER_MST,
    // the row would count as taken from him when everything is returned below. Gravar on an
    // existing row answers with that row's ID.
    EXPECT_EQ(mestre()->ok("Gravar", {"campanha", "itens", s(r), "ID_PER,ID_PER_MST,ORIGEM",
                                      json::array({s(world->per2), "Null", "A"})}),
              r);
    mestre()->ok("DevolverTudo", {cmp(), per1()});
    EXPECT_EQ(count("ID = " + s(r) + " AND ID_PER = " + s(world->per2)), "1");
}

TEST_F(ItensTest, RepairOptionsWriteTheDamageAndChargeTheOwner)
{
    // Options 1 to 4 write 0 and charge a fixed price, whatever cost was typed. Options 5 and 6
    // write 0 for free. Options 7 and 8 charge the typed cost, 7 writing 0 and 8 the typed damage.
    // Option 9 writes the typed damage for free.
    const struct {
        int opcao;
        const char *pv;         // written
        int idItem;             // of the charge row, 0 for none
        const char *item, *valor, *consumo;
    } casos[] = {
        {1, "0", 1908, "Conjuração de Conserto", "5.00", "1"},
        {2, "0", 1908, "Conjuração de Tornar Inteiro", "20.00", "1"},
        {3, "0", 1908, "Conjuração de Tornar Inteiro", "50.00", "1"},
        {4, "0", 1908, "Conjuração de Tornar Inteiro", "80.00", "1"},
        {5, "0", 0, "", "", ""},
        {6, "0", 0, "", "", ""},
        {7, "0", 2026, "Ferreiro - Espada", "15.00", "n"},
        {8, "4", 2026, "Ferreiro - Espada", "15.00", "n"},
        {9, "4", 0, "", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.opcao);
        // The checks below read every row other than the sword, so a charge left by the previous
        // option would be mistaken for this one's.
        SetUp();
        // PV starts at 15 so that both possible results, 0 and 4, differ from it. As a gift the
        // sword has no part in the money, and the balance starts at 0.00.
        const int64_t espada = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, PV, QUEBRAR",
                                     per1() + ", " + cmp() + ", 700, 'Espada', 150, 'A', '15', 'Aço|5||'");
        const std::string antes = dinheiro(world->per1);
        // The cost proposed for 50 % of a 150 PO base, typed with a comma.
        EXPECT_EQ(mestre()->ok("RepararItem", {espada, "4 PV", c.opcao, "15,00"}), true);
        // The damage was typed as "4 PV"; what is stored is the bare number.
        EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.itens WHERE ID = " + s(espada)), c.pv);
        // A free option must add no row at all, not even one of value zero.
        if (!c.idItem) {
            EXPECT_EQ(count("ID <> " + s(espada)), "0");
            EXPECT_EQ(dinheiro(world->per1), antes);
            continue;
        }
        // Puts the charge row in one string. For option 7 it reads "2026|Ferreiro -
        // Espada|15.00|n|CS|0.0|" and the campaign: the smith's entry carries the item's name, the
        // comma in "15,00" became a decimal point, and the row counts as bought (C) and as an
        // expense (S).
        EXPECT_EQ(world->server.scalar("SELECT ID_ITEM || '|' || ITEM || '|' || printf('%.2f', VALOR) || '|' ||"
                                       " ifnull(CONSUMO,'n') || '|' || ORIGEM || SOMA || '|' || printf('%.1f', ATUAL) || '|' || ID_CMP"
                                       " FROM campanha.itens WHERE ID <> " + s(espada)),
                  std::to_string(c.idItem) + "|" + c.item + "|" + c.valor + "|" + c.consumo + "|CS|0.0|" + cmp());
        // For option 7 this is 0.00 less -15.00, which is 15.00.
        EXPECT_DOUBLE_EQ(std::stod(antes) - std::stod(dinheiro(world->per1)), std::stod(c.valor));
    }
}

TEST_F(ItensTest, RepairOfTheMastersOwnStockChargesNobodyAndBadInputChangesNothing)
{
    // ID_PER 0 puts the shield in the master's stock, where there is no character to charge.
    const int64_t proprio = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, PV", "0, " + cmp() + ", 700, 'Escudo', 30, '9'");
    EXPECT_EQ(mestre()->ok("RepararItem", {proprio, "", 1, ""}), true);
    // Comparing the whole ledger with one row proves two things at once: PV went from 9 to 0, and
    // option 1 did not add its usual charge of 5.00.
    EXPECT_EQ(tudo(), s(proprio) + "|0|n|" + cmp() + "|700|30.00|n|n|0");
    // PV is set back to a value other than 0, so that a write slipping through one of the refused
    // calls would be visible.
    world->server.sql("UPDATE campanha.itens SET PV = '9'");
    const std::string antes = tudo();
    // Options 0 and 10 lie just outside the range. The others use 7 and 8, the options that read
    // the typed cost, with text, nothing, a negative and "inf", which common number parsing
    // accepts although it is no amount.
    for (const json &p : {json{proprio, "", 0, ""}, json{proprio, "", 10, ""}, json{proprio, "", 7, "caro"},
                          json{proprio, "", 8, ""}, json{proprio, "", 7, "-5"}, json{proprio, "", 7, "inf"}})
        EXPECT_EQ(mestre()->call("RepararItem", p).status, 400) << p.dump();
    EXPECT_EQ(tudo(), antes);
}

TEST_F(ItensTest, UndoingASaleNeedsExactlyOneSoldRow)
{
    const std::string colunas = "ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA";
    // Sold goods have ATUAL 0 and no SOMA; the money they brought is a separate 'E' row. Neither
    // row holds the other's ID. The pair shares character, campaign, item, name and quantity, and
    // that is why a search can find none or several.
    auto vendido = [&] { return linha(colunas, per1() + ", " + cmp() + ", 700, 'Espada', 2, 0, 30, 'V', NULL"); };
    auto venda = [&] { return linha(colunas, per1() + ", " + cmp() + ", 700, 'Espada', 2, 2, 15, 'V', 'E'"); };

    // None: a sale whose item is gone.
    int64_t dinheiroVenda = venda();
    std::string antes = tudo();
    auto r = mestre()->call("DesfazerVenda", {dinheiroVenda});
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.json()["error"], "Não foi possivel localizar o Item original");
    EXPECT_EQ(tudo(), antes);

    // Two: which one was sold cannot be told.
    SetUp();
    vendido();
    vendido();
    dinheiroVenda = venda();
    antes = tudo();
    r = mestre()->call("DesfazerVenda", {dinheiroVenda});
    // The choice is refused instead of settled by taking the first match, and the money row stays
    // as well.
    EXPECT_EQ(r.status, 409);
    EXPECT_EQ(r.json()["error"], "Não foi possivel definir o Item original");
    EXPECT_EQ(tudo(), antes);

    // One, undone by the character's own player: the item is held and bought again.
    SetUp();
    const int64_t item = vendido();
    dinheiroVenda = venda();
    // Not the money row of a sale.
    EXPECT_EQ(world->as(world->tJog1)->call("DesfazerVenda", {item}).status, 400);
    EXPECT_EQ(world->as(world->tJog1)->ok("DesfazerVenda", {dinheiroVenda}), true);
    // The ledger is down to one row, so the sale's money is gone. The item has its quantity back
    // in ATUAL, 0 to 2.00, and its origin turned from V to C; its price of 30.00 was never
    // touched.
    EXPECT_EQ(tudo(), s(item) + "|" + per1() + "|n|" + cmp() + "|700|30.00|2.00|C|n");
    // CARGA is not among the fields of tudo(), so it needs its own look.
    EXPECT_EQ(world->server.scalar("SELECT CARGA FROM campanha.itens WHERE ID = " + s(item)), "S");
}

TEST_F(ItensTest, PlayersAndOutsidersAreRefusedAndNothingChanges)
{
    const int64_t espada = comprado(world->per1, "10");
    const int64_t estoque = linha("ID_PER, ID_PER_MST, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM",
                                  "0, " + per1() + ", " + cmp() + ", 700, 'Arco', 10, 'C'");
    const int64_t doOutro = comprado(world->per2, "10");
    // This sale has exactly one matching sold row, added next, so undoing it would be possible.
    // The player is refused because it belongs to player two's character.
    const int64_t venda = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA",
                                s(world->per2) + ", " + cmp() + ", 700, 'Espada', 1, 1, 5, 'V', 'E'");
    linha("ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM", s(world->per2) + ", " + cmp() + ", 700, 'Espada', 1, 0, 10, 'V'");
    const std::string antes = tudo();
    auto jog = world->as(world->tJog1);
    auto fora = world->as(world->tOutsider);
    // The parameters name rows that suit each method. Taking or repairing is refused to the player
    // even on his own sword, which leaves his role as the reason.
    const struct {
        const char *metodo;
        json params;
    } metodos[] = {
        {"PegarItem", {espada}}, {"DevolverItem", {estoque}}, {"PegarTudo", {cmp(), per1()}},
        {"DevolverTudo", {cmp(), per1()}}, {"RepararItem", {espada, "0", 1, ""}}, {"DesfazerVenda", {venda}},
    };
    for (const auto &m : metodos) {
        EXPECT_EQ(jog->call(m.metodo, m.params).status, 403) << m.metodo;
        EXPECT_EQ(fora->call(m.metodo, m.params).status, 403) << m.metodo;
    }
    EXPECT_EQ(tudo(), antes);

    // Through the query methods: his own row yes, but not moved; never the stock or another's row.
    EXPECT_EQ(jog->ok("Gravar", {"campanha", "itens", s(espada), "QTDE", json::array({"3"})}), espada);
    world->server.sql("UPDATE campanha.itens SET QTDE = 1 WHERE ID = " + s(espada));
    // Ownership is checked on both sides of a write: the first two cases start from a row he owns
    // and give it away, the third claims one he does not. An ID of "0" asks for a new row, where
    // only the new values can be judged.
    const struct {
        const char *oQue;
        json params;
    } gravacoes[] = {
        {"own row to another character", {"campanha", "itens", s(espada), "ID_PER", json::array({s(world->per2)})}},
        {"own row into the stock", {"campanha", "itens", s(espada), "ID_PER,ID_PER_MST", json::array({"0", per1()})}},
        {"stock row to himself", {"campanha", "itens", s(estoque), "ID_PER,ID_PER_MST", json::array({per1(), "Null"})}},
        {"another's row", {"campanha", "itens", s(doOutro), "QTDE", json::array({"9"})}},
        {"new row in the stock", {"campanha", "itens", "0", "ID_PER,ID_CMP,ITEM", json::array({"0", cmp(), "x"})}},
        {"new row for another", {"campanha", "itens", "0", "ID_PER,ID_CMP,ITEM", json::array({s(world->per2), cmp(), "x"})}},
        {"taken-from mark", {"campanha", "itens", "0", "ID_PER,ID_PER_MST,ID_CMP,ITEM", json::array({per1(), per1(), cmp(), "x"})}},
    };
    for (const auto &g : gravacoes)
        EXPECT_NE(jog->call("Gravar", g.params).status, 200) << g.oQue;
    // A delete of everything reaches only his own rows, and the one he has is kept here.
    EXPECT_EQ(jog->call("Exec", {"delete from campanha.itens where ID <> " + s(espada)}).status, 200);
    // The delete answered 200 yet removed nothing: its condition spares the sword, and the other
    // four rows are out of his reach.
    EXPECT_EQ(tudo(), antes);

    // Reading: the master everything; a player his own character's rows; an outsider none.
    auto ids = [&](Session &quem) {
        // Counts what the server lets this session see of the campaign. The zero before the
        // campaign number does not change it: 012 is 12 in SQL.
        return quem.ok("Select", {"count(*) N", "itens", "campanha", "ID_CMP = 0" + cmp(), ""}).get<std::string>();
    };
    // Five is the whole seeded ledger. The temporary session lives until the end of this
    // statement, so passing a reference to it is sound.
    EXPECT_EQ(ids(*mestre()), "<Reg_0001><N>5</N></Reg_0001>     \r");
    // Only the sword. The bow in the stock does not count for him, although ID_PER_MST names his
    // character.
    EXPECT_EQ(ids(*jog), "<Reg_0001><N>1</N></Reg_0001>     \r");
    EXPECT_EQ(ids(*fora), "<Reg_0001><N>0</N></Reg_0001>     \r");
}

namespace {
// A fixture apart from ItensTest, because the setting holds for all tests of a fixture and the
// others need these methods to succeed.
class ItensFalhaTest : public WorldSuite<ItensFalhaTest> {
public:
    // Every method in the table of the test below must be named here; one left out would do its
    // work and not answer 500.
    static inline const std::string kSettings =
        "test_fail_method = PegarItem,DevolverItem,PegarTudo,DevolverTudo,RepararItem,DesfazerVenda,IdentificarItem,"
        "EntregarEspolios\n";
};
}

TEST_F(ItensFalhaTest, AFailureInsideEachMoveLeavesEveryRowAsItWas)
{
    auto &srv = world->server;
    const std::string c = world->s(world->cmp), p = world->s(world->per1);
    const std::string col = "ID_PER, ID_PER_MST, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA";
    // This row and those that follow give each move something valid to work on. Otherwise a call
    // could end in an ordinary refusal before reaching the failure it is meant to test.
    const int64_t comprado = srv.insert("INSERT INTO campanha.itens (" + col + ") VALUES (" + p + ", NULL, " + c +
                                        ", 700, 'Espada', 1, 1, 10, 'C', 'S')");
    const int64_t pego = srv.insert("INSERT INTO campanha.itens (" + col + ") VALUES (0, " + p + ", " + c +
                                    ", 701, 'Arco', 1, 1, 10, 'C', 'S')");
    // The compensation for the bow above, so that returning the bow has both a row to move and a
    // row to delete.
    srv.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, NOTA, VALOR, SOMA) VALUES (" + p + ", " + c + ", 14, '701', 10, 'S')");
    srv.sql("INSERT INTO campanha.itens (" + col + ") VALUES (" + p + ", NULL, " + c + ", 702, 'Elmo', 1, 0, 8, 'V', NULL)");
    const int64_t oculto = srv.insert("INSERT INTO campanha.itens (" + col + ") VALUES (" + p + ", NULL, " + c +
                                      ", 703, 'Anel', 1, 1, 10, 'X', NULL)");
    const int64_t venda = srv.insert("INSERT INTO campanha.itens (" + col + ") VALUES (" + p + ", NULL, " + c +
                                     ", 702, 'Elmo', 1, 1, 4, 'V', 'E')");
    const std::string tudo = "SELECT group_concat(ID || ifnull(ID_PER,'n') || ifnull(ID_PER_MST,'n') || ifnull(PV,'n')"
                             " || ifnull(ATUAL,'n') || ORIGEM, ';') FROM campanha.itens";
    // Taken once and used for all cases: since each failed move must leave the ledger alone, the
    // next one starts from the same rows.
    const std::string antes = srv.scalar(tudo);
    auto m = world->as(world->tMestre);
    const struct {
        const char *metodo;
        json params;
    } metodos[] = {
        {"PegarItem", {comprado}}, {"DevolverItem", {pego}}, {"PegarTudo", {c, p}},
        {"DevolverTudo", {c, p}}, {"RepararItem", {comprado, "3", 8, "12"}}, {"DesfazerVenda", {venda}},
        {"IdentificarItem", {oculto, "2"}},
        {"EntregarEspolios", {c, json::array({"D", p, "2", "", "", "", "1", "10", "", "0", "", "0"})}},
    };
    for (const auto &x : metodos) {
        EXPECT_EQ(m->call(x.metodo, x.params).status, 500) << x.metodo;
        // Taking the sword, for example, changes its holder and adds a compensation. If the first
        // write outlived the failure, the holder in ID_PER would differ here.
        EXPECT_EQ(srv.scalar(tudo), antes) << x.metodo;
    }
}

TEST_F(ItensTest, WearAddsOneHitForMembersOfTheItemsCampaignOnly)
{
    // No PV at all, to show that wear starts from nothing as well as from a number.
    const int64_t armadura = linha("ID_PER, ID_CMP, ITEM", per1() + ", " + cmp() + ", 'Cota de malha'");
    const int64_t arma = linha("ID_PER, ID_CMP, ITEM, PV", s(world->per2) + ", " + cmp() + ", 'Espada', '2'");
    const int64_t deFora = linha("ID_PER, ID_CMP, ITEM, PV", s(world->perOther) + ", " + s(world->otherCmp) + ", 'Arco', '1'");
    // A row that claims this campaign for a character of another one.
    const int64_t forjado = linha("ID_PER, ID_CMP, ITEM", s(world->perOther) + ", " + cmp() + ", 'Escudo'");
    auto m = mestre();
    auto jog = world->as(world->tJog1);
    auto fora = world->as(world->tOutsider);

    // The owner, another player of the campaign (the attacker's weapon) and the master.
    EXPECT_EQ(jog->ok("DesgasteItem", {armadura}), true);
    EXPECT_EQ(jog->ok("DesgasteItem", {s(arma)}), true);
    EXPECT_EQ(m->ok("DesgasteItem", {armadura}), true);
    // Two hits, by the owner and by the master, on an empty record: empty counts as 0 and ends at
    // 2. The sword below goes from 2 to 3.
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.itens WHERE ID = " + s(armadura)), "2");
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.itens WHERE ID = " + s(arma)), "3");

    const std::string antes = tudo();
    const struct {
        const char *oQue;
        // Plain pointers into the sessions opened above, which must outlive this table. The id is
        // json so that a case can send a number or a text.
        Session *quem;
        json id;
        int status;
    } recusas[] = {
        {"item of another campaign", jog.get(), deFora, 403},
        {"outsider on this campaign's item", fora.get(), armadura, 403},
        {"row claiming a campaign its character is not in", jog.get(), forjado, 403},
        {"not a number", jog.get(), s(armadura) + " or 1=1", 400},
        {"statement in the id", m.get(), "0; update campanha.itens set PV = 99", 400},
        {"negative", m.get(), -1, 400},
        {"unknown item", m.get(), 999999, 404},
    };
    // json::array is spelled out because a brace list with a single json value may be read as that
    // value itself and not as a list of one.
    for (const auto &r : recusas)
        EXPECT_EQ(r.quem->call("DesgasteItem", json::array({r.id})).status, r.status) << r.oQue;
    EXPECT_EQ(fora->ok("DesgasteItem", {deFora}), true);
    // The outsider's accepted hit raised this row from 1 to 2. It is put back so that the
    // comparison covers only the refused calls.
    world->server.sql("UPDATE campanha.itens SET PV = '1' WHERE ID = " + s(deFora));
    EXPECT_EQ(tudo(), antes);
}

TEST_F(ItensTest, IdentifyingIsTheVerdictOfTheMasterOfTheItemsCampaign)
{
    const std::string col = "ID_PER, ID_CMP, ITEM, IDENTIFICAR, ORIGEM";
    // The two names differ, the seen one in ITEM and the true one in IDENTIFICAR, so a result
    // shows at once which of them was kept.
    const int64_t anel = linha(col, per1() + ", " + cmp() + ", 'Anel dourado', 'Anel da Proteção +1', 'X'");
    const int64_t capa = linha(col, s(world->per2) + ", " + cmp() + ", 'Capa velha', 'Capa da Resistência +1', 'X'");
    const int64_t pocao = linha(col, per1() + ", " + cmp() + ", 'Frasco azul', 'Poção de Cura', 'I'");
    const int64_t semNome = linha(col, per1() + ", " + cmp() + ", 'Pedra lisa', '  ', 'I'");
    // A bought item keeps a description in IDENTIFICAR, not a true name.
    const int64_t comprado = linha(col, per1() + ", " + cmp() + ", 'Espada longa', 'Lâmina gasta', 'C'");
    const int64_t estoque = linha(col, "0, " + cmp() + ", 'Elmo', 'Elmo da Visão', 'X'");
    const int64_t deFora = linha(col, s(world->perOther) + ", " + s(world->otherCmp) + ", 'Arco', 'Arco Longo +1', 'X'");
    const int64_t forjado = linha(col, s(world->perOther) + ", " + cmp() + ", 'Escudo', 'Escudo +2', 'X'");
    const auto linhaDe = [](int64_t id) {
        return world->server.scalar("SELECT ITEM || '|' || ifnull(IDENTIFICAR,'n') || '|' || ORIGEM FROM campanha.itens"
                                    " WHERE ID = " + s(id));
    };
    // tudo() lists neither ITEM nor IDENTIFICAR, the names at stake here, so this test takes its
    // own picture of the ledger.
    const auto todas = [] {
        return world->server.scalar("SELECT group_concat(ID || ITEM || ifnull(IDENTIFICAR,'n') || ORIGEM, ';') FROM"
                                    " (SELECT * FROM campanha.itens ORDER BY ID) t");
    };
    auto m = mestre();
    auto jog = world->as(world->tJog1);
    auto jog2 = world->as(world->tJog2);
    auto fora = world->as(world->tOutsider);

    const std::string antes = todas();
    // Role and campaign problems answer 403, a malformed ID or answer 400, a row that does not
    // exist 404, and an item with nothing left to identify 409. The forged row is refused even to
    // this campaign's master, because its character belongs elsewhere.
    const struct {
        const char *oQue;
        Session *quem;
        json params;
        int status;
    } recusas[] = {
        {"the item's own player", jog.get(), {anel, "1"}, 403},
        {"another player of the campaign", jog2.get(), {anel, "1"}, 403},
        {"another campaign's master", fora.get(), {anel, "1"}, 403},
        {"a row claiming this campaign for another's character", m.get(), {forjado, "1"}, 403},
        {"the master's own stock", m.get(), {estoque, "1"}, 400},
        {"an identified item", m.get(), {comprado, "1"}, 409},
        {"an identified item made usable", m.get(), {comprado, "2"}, 409},
        {"no id", m.get(), {"", "1"}, 400},
        {"no parameters", m.get(), json::array(), 400},
        {"only the id", m.get(), json::array({anel}), 400},
        {"not a number", m.get(), {"abc", "1"}, 400},
        {"statement in the id", m.get(), {s(anel) + " or 1=1", "1"}, 400},
        {"row 0", m.get(), {"0", "1"}, 400},
        {"negative", m.get(), {-anel, "1"}, 400},
        {"unknown item", m.get(), {999999, "1"}, 404},
        {"answer 0", m.get(), {anel, "0"}, 400},
        {"answer 4", m.get(), {anel, "4"}, 400},
        {"answer as text", m.get(), {anel, "Sucesso"}, 400},
    };
    for (const auto &r : recusas)
        EXPECT_EQ(r.quem->call("IdentificarItem", r.params).status, r.status) << r.oQue;
    EXPECT_EQ(todas(), antes);

    // Each answer names the owner, who is the one told.
    EXPECT_EQ(m->ok("IdentificarItem", {s(capa), "3"}), world->per2);
    // Answer 3 leaves the row as it was, still X, so the master can answer again.
    EXPECT_EQ(linhaDe(capa), "Capa velha|Capa da Resistência +1|X");
    EXPECT_EQ(m->ok("IdentificarItem", {s(capa), "2"}), world->per2);
    // Answer 2 only moves the origin from X to I; the true name stays out of ITEM.
    EXPECT_EQ(linhaDe(capa), "Capa velha|Capa da Resistência +1|I");
    EXPECT_EQ(m->ok("IdentificarItem", {anel, 1}), world->per1);
    // Answer 1 copies the true name over the seen one and makes the origin A. The answer was sent
    // as a number here and as text elsewhere.
    EXPECT_EQ(linhaDe(anel), "Anel da Proteção +1|Anel da Proteção +1|A");
    EXPECT_EQ(m->ok("IdentificarItem", {s(pocao), "1"}), world->per1);
    EXPECT_EQ(linhaDe(pocao), "Poção de Cura|Poção de Cura|A");
    // A row without a true name keeps the name it has rather than losing it.
    EXPECT_EQ(m->ok("IdentificarItem", {s(semNome), "1"}), world->per1);
    // Two blanks count as no name: the origin moves on, ITEM stays, and the blanks are left where
    // they were.
    EXPECT_EQ(linhaDe(semNome), "Pedra lisa|  |A");
    // Answer 3 on a bought item changes nothing and still answers its owner.
    EXPECT_EQ(m->ok("IdentificarItem", {s(comprado), "3"}), world->per1);
    // Answers 1 and 2 on this same row were refused with 409 above; 3 passes because it asks for
    // no change.
    EXPECT_EQ(linhaDe(comprado), "Espada longa|Lâmina gasta|C");
    // The other campaign's master over his own campaign's item.
    EXPECT_EQ(fora->ok("IdentificarItem", {s(deFora), "1"}), world->perOther);
    EXPECT_EQ(linhaDe(deFora), "Arco Longo +1|Arco Longo +1|A");
    EXPECT_EQ(linhaDe(forjado), "Escudo|Escudo +2|X");
}

TEST_F(ItensTest, ARefusedWriteOfAHiddenTrueNameAnswersAlikeWhateverTheGuess)
{
    const int64_t anel = linha("ID_PER, ID_CMP, ITEM, IDENTIFICAR, ORIGEM",
                               per1() + ", " + cmp() + ", 'Anel dourado', 'Anel da Proteção +1', 'X'");
    auto jog = world->as(world->tJog1);
    std::vector<std::string> respostas;
    // The first guess is the stored name, the second is not. A server that treated an unchanged
    // value as harmless would answer the two differently and so confirm the right guess.
    for (const std::string palpite : {"Anel da Proteção +1", "Anel qualquer"}) {
        const HttpReply g = jog->call("Gravar", {"campanha", "itens", s(anel), "IDENTIFICAR", palpite});
        const HttpReply e =
            jog->call("Exec", {"update campanha.itens set IDENTIFICAR = '" + palpite + "' where ID = " + s(anel)});
        // Status and body of both routes are joined, so a difference in wording counts as much as
        // one in the code.
        respostas.push_back(std::to_string(g.status) + g.body + "|" + std::to_string(e.status) + e.body);
    }
    EXPECT_EQ(respostas[0], respostas[1]);
    // The first three characters are Gravar's status. Exec's is only required to be the same for
    // both guesses.
    EXPECT_EQ(respostas[0].substr(0, 3), "403");
    EXPECT_EQ(world->server.scalar("SELECT IDENTIFICAR FROM campanha.itens WHERE ID = " + s(anel)), "Anel da Proteção +1");
    // Its breakage record is still his to write.
    jog->ok("Gravar", {"campanha", "itens", s(anel), "PV", "3"});
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.itens WHERE ID = " + s(anel)), "3");
}
