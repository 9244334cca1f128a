// Sales, group loot, undoing a sale and deleting a row on the real server: what is sold
// is what is held, money never appears or vanishes, each call is one transaction, and
// who may do what; the campaign's rule that only the master customises weapons.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Plays sales, shared loot, undone sales and deletions through the sessions of the player, another
// player, the master and an outsider, then compares the item rows as text with what they should
// be. A sale leaves the sold row in place with a lower ATUAL and adds a row with the money, tied
// to it by ID_VENDIDO; undoing follows that link back. Each test begins with no items and no
// campaign rules, and refusals are proved by a snapshot of the whole table taken before and after.
// The last fixture makes the four methods fail halfway.
class VendasTest : public WorldSuite<VendasTest> {
public:
    static inline const std::string kSettings;

protected:
    // The first test also calls this by hand between its cases, so it must stay safe to repeat
    // within one test.
    void SetUp() override
    {
        world->server.sql("DELETE FROM campanha.itens");
        // The rules live in the campaign's row, which outlasts the test; without this a rule set
        // by one test would apply to the next.
        configs("");
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string cmp() { return s(world->cmp); }
    static std::string per1() { return s(world->per1); }

    // The text is put between single quotes as it is, so it must not contain one. Line ends are
    // passed as real characters.
    static void configs(const std::string &texto)
    {
        world->server.sql("UPDATE campanha.campanha SET CONFIGS = '" + texto + "' WHERE ID = " + cmp());
    }
    static int64_t linha(const std::string &colunas, const std::string &valores)
    {
        return world->server.insert("INSERT INTO campanha.itens (" + colunas + ") VALUES (" + valores + ")");
    }
    // A bought stack: 3 arrows for 3 PO unless told.
    static int64_t comprado(int64_t per, const std::string &qtde = "3", const std::string &atual = "3",
                            const std::string &valor = "3", const std::string &origem = "C")
    {
        // SOMA is 'S' only for a bought row (origem "C"); any other origem leaves it NULL, so a
        // found item does not touch the balance. valor is for the whole stack: by default 3 arrows
        // cost 3 together.
        return linha("ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA, CARGA, FLUTUA, CUSTOM, CLASSIFICACAO",
                     s(per) + ", " + cmp() + ", 120, 'Flecha', " + qtde + ", " + atual + ", " + valor + ", '" + origem +
                         "', " + (origem == "C" ? "'S'" : "NULL") + ", 'S', 'N', '<BTP>5|1', 'Munição'");
    }
    // Returns no ID; a test that needs the row has to look it up.
    static void recursos(int64_t per, const std::string &valor)
    {
        linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA",
              s(per) + ", " + cmp() + ", 1, 'Recursos Iniciais (Entrada)', " + valor + ", 'D', 'E'");
    }
    // Money of a character (E less S) or of every character of the campaign, to the cent.
    static std::string dinheiro(const std::string &cond)
    {
        // Rows with NULL in SOMA are left out of the sum, and no rows at all give "0.00".
        return world->server.scalar("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN"
                                     " -VALOR END), 0)) FROM campanha.itens WHERE " + cond);
    }
    static std::string de(int64_t per) { return dinheiro("ID_PER = " + s(per)); }
    static std::string linhaDe(int64_t id)
    {
        // The order is holder, QTDE, ATUAL, VALOR, ORIGEM, SOMA, CARGA, CUSTOM, ID_VENDIDO. The
        // expected texts in the tests are pieced together in this order.
        return world->server.scalar(
            "SELECT ifnull(ID_PER,'n') || '|' || printf('%.2f', QTDE) || '|' || printf('%.2f', ATUAL) || '|' ||"
            " printf('%.2f', VALOR) || '|' || ORIGEM || '|' || ifnull(SOMA,'n') || '|' || ifnull(CARGA,'n') || '|' ||"
            " ifnull(CUSTOM,'n') || '|' || ifnull(ID_VENDIDO,'n') FROM campanha.itens WHERE ID = " + s(id));
    }
    static std::string tudo()
    {
        // NULL is written as 'n' and kept apart from 0.00, so an undo that left a zero where there
        // was nothing would be noticed. Sorting by ID makes two snapshots comparable.
        return world->server.scalar(
            "SELECT group_concat(r, ';') FROM (SELECT ID, ID || '|' || ifnull(ID_PER,'n') || '|' || ifnull(ITEM,'n') || '|'"
            " || CASE WHEN QTDE IS NULL THEN 'n' ELSE printf('%.2f', QTDE) END || '|' || CASE WHEN ATUAL IS NULL THEN 'n'"
            " ELSE printf('%.2f', ATUAL) END || '|' || CASE WHEN VALOR IS NULL THEN 'n' ELSE printf('%.2f', VALOR) END"
            " || '|' || ifnull(ORIGEM,'n') || '|' || ifnull(SOMA,'n') || '|' || ifnull(CARGA,'n') || '|' ||"
            " ifnull(CUSTOM,'n') || '|' || ifnull(ID_VENDIDO,'n') AS r FROM campanha.itens ORDER BY ID) t");
    }
    static std::string count(const std::string &cond)
    {
        return world->server.scalar("SELECT count(*) FROM campanha.itens WHERE " + cond);
    }
    static int64_t vendaDe(int64_t id)
    {
        // The query sets no order, so it fits a row with a single live sale: call it before
        // selling the same row again. Loot shares carry ORIGEM 'E' and are not found here.
        return std::stoll(world->server.scalar("SELECT ID FROM campanha.itens WHERE ORIGEM = 'V' AND ID_VENDIDO = " + s(id)));
    }
};

}

TEST_F(VendasTest, ASaleSellsWhatIsHeldAndItsUndoPutsEverythingBack)
{
    // The gain is the quantity sold times 0.5. Asking for 5 with 3 held sells the 3: 3 * 0.5 =
    // 1.50. Asking for "1,5" leaves 3 - 1.5 = 1.50 and brings 0.75. A row sold out turns to ORIGEM
    // 'V' and CARGA 'N'; one sold in part keeps 'C' and 'S'. QTDE and VALOR do not change, so what
    // was paid stays on record.
    const struct {
        const char *qtde;      // asked
        const char *linha;     // the sold row after the sale
        const char *venda;     // QTDE|ATUAL|VALOR of the sale row
        const char *ganho;     // money gained
    } casos[] = {
        {"3", "3.00|0.00|3.00|V|S|N|<BTP>5|1", "3.00|0.00|1.50", "1.50"},
        {"1", "3.00|2.00|3.00|C|S|S|<BTP>5|1", "1.00|0.00|0.50", "0.50"},
        {"5", "3.00|0.00|3.00|V|S|N|<BTP>5|1", "3.00|0.00|1.50", "1.50"},
        {"1,5", "3.00|1.50|3.00|C|S|S|<BTP>5|1", "1.50|0.00|0.75", "0.75"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.qtde);
        // The framework runs SetUp once per test, not once per case; each case needs an empty
        // table for its snapshot.
        SetUp();
        recursos(world->per1, "100");
        const int64_t flechas = comprado(world->per1);
        const std::string antes = tudo();
        const std::string dinheiroAntes = de(world->per1);
        auto jog = world->as(world->tJog1);

        // The arguments are the row, the quantity, the price of one unit, a percentage and a note.
        // The 50 is only recorded: 3 arrows at 0.5 bring 1.50, not half of that. The comma and the
        // quotes in the note must come through unchanged.
        EXPECT_EQ(jog->ok("VenderItem", {s(flechas), c.qtde, "0.5", "50", "vendi, na \"loja\""}), true);
        EXPECT_EQ(linhaDe(flechas), per1() + "|" + c.linha + "|n");
        const int64_t venda = vendaDe(flechas);
        // Fifteen characters are the separator and three numbers of four characters with two
        // separators between them, which cuts the row off after VALOR.
        EXPECT_EQ(linhaDe(venda).substr(0, per1().size() + 15), per1() + "|" + c.venda);
        EXPECT_EQ(world->server.scalar("SELECT ORIGEM || SOMA || printf('%.0f', PERCENTUAL) || NOTA || ifnull(CUSTOM,'n')"
                                       " FROM campanha.itens WHERE ID = " + s(venda)),
                  "VE50vendi, na \"loja\"n");
        EXPECT_DOUBLE_EQ(std::stod(de(world->per1)) - std::stod(dinheiroAntes), std::stod(c.ganho));

        EXPECT_EQ(jog->ok("DesfazerVenda", {venda}), true);
        // The snapshot holds all rows, so equality means both that the sale's row is gone and that
        // the sold row has its ATUAL, ORIGEM and CARGA back.
        EXPECT_EQ(tudo(), antes);
        EXPECT_EQ(de(world->per1), dinheiroAntes);
    }
}

TEST_F(VendasTest, AnAcquiredRowSoldAndUndoneIsAcquiredAgainAndNothingIsSoldTwice)
{
    // Found, not bought: ORIGEM 'A' and SOMA NULL. The undo must bring back 'A' here, where the
    // test before expects 'C'.
    const int64_t achado = comprado(world->per1, "1", "1", "40", "A");
    auto jog = world->as(world->tJog1);
    EXPECT_EQ(jog->ok("VenderItem", {achado, 1, 20, 100}), true);
    // Sold already: nothing is left to sell.
    const std::string antes = tudo();
    EXPECT_EQ(jog->call("VenderItem", {achado, 1, 20, 100}).status, 400);
    EXPECT_EQ(jog->call("VenderEspolio", {achado, 1, 20, 100}).status, 400);
    EXPECT_EQ(tudo(), antes);
    EXPECT_EQ(jog->ok("DesfazerVenda", {vendaDe(achado)}), true);
    EXPECT_EQ(linhaDe(achado), per1() + "|1.00|1.00|40.00|A|n|S|<BTP>5|1|n");

    // The sold row gone: the sale cannot be undone and stays.
    jog->ok("VenderItem", {achado, 1, 20, 100});
    // The undo above removed the first sale, so only the new one matches.
    const int64_t venda = vendaDe(achado);
    // Deleted straight from the table, which leaves the sale's ID_VENDIDO pointing at no row.
    world->server.sql("DELETE FROM campanha.itens WHERE ID = " + s(achado));
    const auto r = jog->call("DesfazerVenda", {venda});
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.json()["error"], "Não foi possivel localizar o Item original");
    EXPECT_EQ(count("ID = " + s(venda)), "1");
}

TEST_F(VendasTest, GroupLootIsSharedAmongThePlayerCharactersToTheCent)
{
    // Four player characters (two more of player two) and a non-player one, who gets nothing.
    auto &srv = world->server;
    // All the extra characters belong to the same user and campaign, so only TP can decide who
    // gets a share.
    const auto novo = [&](const char *tp, const char *nome) {
        return srv.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + s(world->jog2) + ", " +
                          cmp() + ", '" + tp + "', '" + nome + "')");
    };
    const int64_t per3 = novo("PDJ", "Cael"), per4 = novo("PDJ", "Dara"), pdm = novo("PDM", "Taverneiro");
    // Worth 20 by its VALOR but sold for 10.01: the shares below come from the asked price, and
    // the row's own 20.00 stays.
    const int64_t gema = comprado(world->per1, "2", "2", "20", "A");
    const std::string campanha = "ID_CMP = " + cmp();
    const std::string antes = dinheiro(campanha);

    // 2 gems at 5.005 PO: 10.01 PO, a cent that does not divide by four.
    EXPECT_EQ(world->as(world->tJog1)->ok("VenderEspolio", {gema, 2, "5.005", 100, "espólio"}), true);
    // Group loot closes the row under 'E', where a plain sale uses 'V'.
    EXPECT_EQ(linhaDe(gema), per1() + "|2.00|0.00|20.00|E|n|N|<BTP>5|1|n");
    // 1001 cents over four characters are 250 each with 1 left over, and the first takes it: 2.51
    // + 3 * 2.50 = 10.01. Each share carries the full quantity of 2, not a quarter of it. The
    // expected text relies on the IDs growing in the order the characters were made.
    EXPECT_EQ(srv.scalar("SELECT group_concat(ID_PER || ':' || printf('%.2f', VALOR) || ORIGEM || SOMA || printf('%.0f', QTDE),"
                         " ' ') FROM (SELECT * FROM campanha.itens WHERE ID_VENDIDO = " + s(gema) + " ORDER BY ID_PER) t"),
              per1() + ":2.51EE2 " + s(world->per2) + ":2.50EE2 " + s(per3) + ":2.50EE2 " + s(per4) + ":2.50EE2");
    EXPECT_DOUBLE_EQ(std::stod(dinheiro(campanha)) - std::stod(antes), 10.01);
    EXPECT_EQ(count("ID_PER = " + s(pdm)), "0");

    // A campaign without player characters: refused, nothing written.
    const int64_t outra = srv.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + s(world->mestre) + ", 'Vazia')");
    // The character belongs to the master himself, so the refusal below comes from there being
    // nobody to share with and not from a lack of rights.
    const int64_t sozinho = srv.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" +
                                       s(world->mestre) + ", " + s(outra) + ", 'PDM', 'Eremita')");
    // comprado() would stamp the suite's campaign on the row, so this one is written out with the
    // other campaign's ID.
    const int64_t anel = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM",
                               s(sozinho) + ", " + s(outra) + ", 9, 'Anel', 1, 1, 50, 'A'");
    const std::string tudoAntes = tudo();
    const auto r = world->as(world->tMestre)->call("VenderEspolio", {anel, 1, 25, 100});
    EXPECT_EQ(r.status, 409);
    EXPECT_EQ(r.json()["error"], "Não há personagens jogadores na campanha para dividir o espólio.");
    EXPECT_EQ(tudo(), tudoAntes);
    // SetUp clears only items. Left in place, these player characters would take shares in any
    // later group loot of the campaign.
    srv.sql("DELETE FROM campanha.personagem WHERE ID IN (" + s(per3) + ", " + s(per4) + ", " + s(pdm) + ", " +
            s(sozinho) + ")");
    srv.sql("DELETE FROM campanha.campanha WHERE ID = " + s(outra));
}

TEST_F(VendasTest, DeletingARowWeighsWhoAsksTheRowAndTheCampaignsRule)
{
    auto jog = world->as(world->tJog1);
    auto jog2 = world->as(world->tJog2);
    auto m = world->as(world->tMestre);
    auto fora = world->as(world->tOutsider);
    recursos(world->per1, "100");
    // recursos() gives no ID back; its row is the only one in the table at this point, so the
    // highest ID is the one wanted.
    const int64_t inicial = std::stoll(world->server.scalar("SELECT max(ID) FROM campanha.itens"));
    const int64_t novo = comprado(world->per1);
    // ATUAL below QTDE marks the stack as partly used, which the player may not delete even with
    // the rule on.
    const int64_t usado = comprado(world->per1, "3", "2");
    const int64_t vendido = comprado(world->per1, "1", "1", "3", "C");
    jog->ok("VenderItem", {vendido, 1, 1, 100});
    const int64_t venda = vendaDe(vendido);
    const int64_t achado = comprado(world->per1, "1", "1", "9", "A");

    const std::string antes = tudo();
    // With the rule off. 403 depends on who asks, 409 on the kind of row, even for the master, and
    // 400 on the form of the ID. The id is json so that a case can send a number or a text.
    const struct {
        const char *oQue;
        Session *quem;
        json id;
        int status;
    } recusas[] = {
        {"the player, rule off", jog.get(), novo, 403},
        {"another player", jog2.get(), novo, 403},
        {"an outsider", fora.get(), novo, 403},
        {"the starting money, by the master", m.get(), inicial, 409},
        {"not a number", jog.get(), s(novo) + " or 1=1", 400},
        {"no id", m.get(), "", 400},
    };
    // The value is already json, so the parameter list is built explicitly to make sure it travels
    // as a list of one.
    for (const auto &r : recusas)
        EXPECT_EQ(r.quem->call("ExcluirItem", json::array({r.id})).status, r.status) << r.oQue;
    // A generic delete by the player reaches nothing.
    EXPECT_EQ(jog->call("Exec", {"delete from campanha.itens where ID = " + s(novo)}).status, 200);
    // The generic delete above answered 200, so its status says nothing; only the snapshot shows
    // that the row is still there.
    EXPECT_EQ(tudo(), antes);

    // From here on the player may delete his own rows, as long as they are whole and neither sold,
    // a sale nor the starting money.
    configs("[Config]\r\nDelItens=True\r\n");
    for (const auto &[oQue, id, status] : std::vector<std::tuple<const char *, int64_t, int>>{
             {"used", usado, 403}, {"a sale", venda, 403}, {"sold", vendido, 403}, {"starting money", inicial, 409}})
        EXPECT_EQ(jog->call("ExcluirItem", {id}).status, status) << oQue;
    // The rule widens what the row's own player may do, not what other players may do.
    EXPECT_EQ(jog2->call("ExcluirItem", {novo}).status, 403);
    EXPECT_EQ(tudo(), antes);
    EXPECT_EQ(jog->ok("ExcluirItem", {novo}), true);
    EXPECT_EQ(jog->ok("ExcluirItem", {achado}), true);
    EXPECT_EQ(count("ID IN (" + s(novo) + ", " + s(achado) + ")"), "0");
    // The master deletes any row of his campaign's characters but the starting money.
    EXPECT_EQ(m->ok("ExcluirItem", {usado}), true);
    EXPECT_EQ(m->ok("ExcluirItem", {venda}), true);
    // Six rows existed: the starting money, novo, usado, vendido, its sale and achado. Four were
    // deleted, which leaves the starting money and the sold row.
    EXPECT_EQ(count("ID_PER = " + per1()), "2");
}

TEST_F(VendasTest, SalesAndUndoAreRefusedToOthersAndForBadIds)
{
    const int64_t flechas = comprado(world->per1);
    const int64_t dinheiroLinha = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA",
                                        per1() + ", " + cmp() + ", 2, 'Ganhos', 30, 'D', 'E'");
    const int64_t oculto = comprado(world->per1, "1", "1", "5", "X");
    // Sells 1 of the 3, so 2 are left for the master's sale at the end and there is a sale to try
    // to undo.
    world->as(world->tJog1)->ok("VenderItem", {flechas, 1, 1, 100});
    const int64_t venda = vendaDe(flechas);
    const std::string antes = tudo();
    auto jog = world->as(world->tJog1);
    auto jog2 = world->as(world->tJog2);
    auto fora = world->as(world->tOutsider);
    // Both methods must refuse the same things. Nothing in the loop succeeds, so the second round
    // meets the same rows as the first.
    for (const char *metodo : {"VenderItem", "VenderEspolio"}) {
        SCOPED_TRACE(metodo);
        EXPECT_EQ(jog2->call(metodo, {flechas, 1, 1, 100}).status, 403);
        EXPECT_EQ(fora->call(metodo, {flechas, 1, 1, 100}).status, 403);
        EXPECT_EQ(jog->call(metodo, {s(flechas) + " or 1=1", 1, 1, 100}).status, 400);
        EXPECT_EQ(jog->call(metodo, {"abc", 1, 1, 100}).status, 400);
        // One bad value at a time: quantity zero, negative or a word; price negative, "nan" or far
        // too large; percentage a word or missing. "nan" and "1e300" do parse as floating-point
        // numbers, so a check that the text is a number would not stop them.
        for (const json &p : {json{flechas, 0, 1, 100}, json{flechas, -1, 1, 100}, json{flechas, "um", 1, 100},
                              json{flechas, 1, -1, 100}, json{flechas, 1, "nan", 100}, json{flechas, 1, 1, "cem"},
                              json{flechas, 1, "1e300", 100}, json{flechas, 1, 1}})
            EXPECT_EQ(jog->call(metodo, p).status, 400) << p.dump();
        // Money and unidentified rows are not sold.
        EXPECT_EQ(jog->call(metodo, {dinheiroLinha, 1, 1, 100}).status, 400);
        EXPECT_EQ(jog->call(metodo, {oculto, 1, 1, 100}).status, 400);
    }
    EXPECT_EQ(jog2->call("DesfazerVenda", {venda}).status, 403);
    EXPECT_EQ(fora->call("DesfazerVenda", {venda}).status, 403);
    // The ID must be refused as a whole, not read up to its last digit.
    EXPECT_EQ(jog->call("DesfazerVenda", {s(venda) + "; delete from campanha.itens"}).status, 400);
    // The sale's link is the methods' to write: a forged one would undo into another row.
    EXPECT_NE(jog->call("Gravar", {"campanha", "itens", s(venda), "ID_VENDIDO", json::array({s(oculto)})}).status, 200);
    // The same link on a new row: ID "0" asks Gravar to insert, which would plant a sale that
    // never took place.
    EXPECT_NE(jog->call("Gravar", {"campanha", "itens", "0", "ID_PER,ID_CMP,ITEM,ORIGEM,SOMA,VALOR,ID_VENDIDO",
                                   json::array({per1(), cmp(), "x", "V", "E", "1", s(flechas)})})
                  .status,
              200);
    EXPECT_EQ(tudo(), antes);
    // The master sells his player's row.
    EXPECT_EQ(world->as(world->tMestre)->ok("VenderItem", {flechas, 2, 1, 100}), true);
    // The sales of 1 and then 2 arrows. SOMA = 'E' is needed here: with 3 - 1 - 2 = 0 left, the
    // sold row is under 'V' as well, but with SOMA 'S', and would make it 3.
    EXPECT_EQ(count("ID_PER = " + per1() + " AND ORIGEM = 'V' AND SOMA = 'E'"), "2");
}

TEST_F(VendasTest, UnderTheMastersCustomRuleOnlyHeCustomisesWeapons)
{
    const std::string col = "ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA, CLASSIFICACAO, CUSTOM";
    const int64_t espada = linha(col, per1() + ", " + cmp() + ", 300, 'Espada longa', 1, 1, 15, 'C', 'S', 'Arma', NULL");
    const int64_t escudo = linha(col, per1() + ", " + cmp() + ", 301, 'Escudo*', 1, 1, 10, 'C', 'S', 'Escudo', NULL");
    auto jog = world->as(world->tJog1);
    auto m = world->as(world->tMestre);
    // Saves columns of an existing row and gives back only the status; the values go as a list, so
    // a comma inside one does not split it.
    const auto grava = [&](Session &quem, int64_t id, const std::string &cols, const json &vals) {
        return quem.call("Gravar", {"campanha", "itens", s(id), cols, vals}).status;
    };
    // A weapon that is already customised when bought. It is saved as a new row, which the rule
    // allows, unlike changing CUSTOM on a weapon already held.
    const json compra = json::array({per1(), cmp(), "310", "Espada Longa +1", "1", "1", "2315", "C", "S", "Arma",
                                     "<BON>1|Ataque, Dano"});
    const std::string colsCompra = "ID_PER,ID_CMP,ID_ITEM,ITEM,QTDE,ATUAL,VALOR,ORIGEM,SOMA,CLASSIFICACAO,CUSTOM";

    // Only the first text turns the rule on. The second has another value, and the third has the
    // right key and value but in a section other than [Config].
    for (const char *regra : {"[Config]\r\nCustom=Mestre\r\n", "[Config]\r\nCustom=Jogador\r\n",
                              "[Outra]\r\nCustom=Mestre\r\n[Config]\r\nDelItens=True\r\n"}) {
        SCOPED_TRACE(regra);
        configs(regra);
        // rfind with position 0 can match only at the very start, so this asks whether the text
        // begins with the rule.
        const bool mestreSo = std::string(regra).rfind("[Config]\r\nCustom=Mestre", 0) == 0;
        const int recusa = mestreSo ? 403 : 200;
        // Where the rule is off, the saves below go through and change both rows, so each round
        // puts the class and CUSTOM back first.
        world->server.sql("UPDATE campanha.itens SET CUSTOM = NULL, CLASSIFICACAO = CASE ID WHEN " + s(espada) +
                          " THEN 'Arma' ELSE 'Escudo' END WHERE ID IN (" + s(espada) + ", " + s(escudo) + ")");
        EXPECT_EQ(grava(*jog, espada, "CUSTOM", json::array({"<BON>1|Ataque"})), recusa);
        // Calling the sword a shield in the same save does not help: the class already stored
        // counts.
        EXPECT_EQ(grava(*jog, espada, "CLASSIFICACAO,CUSTOM", json::array({"Escudo", "<BON>2|Ataque"})), recusa);
        // The other way round, a shield turned into a weapon in the same save is refused too, so
        // the new class counts as well as the stored one.
        EXPECT_EQ(grava(*jog, escudo, "CLASSIFICACAO,CUSTOM", json::array({"Arma", "<BON>1|Ataque"})), recusa);
        // With the rule off, the save above has just made the shield a weapon; the next saves need
        // a shield again.
        world->server.sql("UPDATE campanha.itens SET CUSTOM = NULL, CLASSIFICACAO = 'Escudo' WHERE ID = " + s(escudo));
        // What the rule leaves him: his purchase of a magic weapon, his shield, the weapon's note.
        EXPECT_EQ(jog->call("Gravar", {"campanha", "itens", "0", colsCompra, compra}).status, 200);
        EXPECT_EQ(grava(*jog, escudo, "CUSTOM", json::array({"<BCA>1|Escudo"})), 200);
        EXPECT_EQ(grava(*jog, espada, "NOTA", json::array({"afiada"})), 200);
        // Expected to pass in every round, under the rule or not.
        EXPECT_EQ(grava(*m, espada, "CUSTOM", json::array({"<BON>3|Ataque"})), 200);
    }
}

namespace {
class VendasFalhaTest : public WorldSuite<VendasFalhaTest> {
public:
    // A list separated by commas: each method named here fails with 500 in the test below.
    static inline const std::string kSettings = "test_fail_method = VenderItem,VenderEspolio,DesfazerVenda,ExcluirItem\n";
};
}

TEST_F(VendasFalhaTest, AFailureInsideEachMethodLeavesEveryRowAsItWas)
{
    auto &srv = world->server;
    const std::string c = world->s(world->cmp), p = world->s(world->per1);
    const std::string col = "ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA, ID_VENDIDO";
    const int64_t flechas = srv.insert("INSERT INTO campanha.itens (" + col + ") VALUES (" + p + ", " + c +
                                       ", 120, 'Flecha', 3, 1, 3, 'C', 'S', NULL)");
    // The sale is planted by hand because VenderItem cannot succeed on this server, and
    // DesfazerVenda needs one to undo. The numbers fit the row above: 3 bought, 1 left, 2 sold.
    const int64_t venda = srv.insert("INSERT INTO campanha.itens (" + col + ") VALUES (" + p + ", " + c +
                                     ", 120, 'Flecha', 2, 0, 1, 'V', 'E', " + world->s(flechas) + ")");
    const std::string tudo = "SELECT group_concat(ID || ifnull(ID_PER,'n') || printf('%.2f', ATUAL) || ORIGEM, ';')"
                             " FROM (SELECT * FROM campanha.itens ORDER BY ID) t";
    const std::string antes = srv.scalar(tudo);
    // The master asks, because a player may not delete a row while the campaign's rule is off: he
    // would get 403 before the failure is reached.
    auto m = world->as(world->tMestre);
    // One valid call for each method. Their order does not matter, since each must leave the rows
    // as it found them.
    const struct {
        const char *metodo;
        json params;
    } metodos[] = {
        {"VenderItem", {flechas, 1, 1, 100}}, {"VenderEspolio", {flechas, 1, 1, 100}},
        {"DesfazerVenda", {venda}}, {"ExcluirItem", {flechas}},
    };
    for (const auto &x : metodos) {
        // 500 tells the forced failure from a refusal, which would leave the rows alone without
        // testing the transaction.
        EXPECT_EQ(m->call(x.metodo, x.params).status, 500) << x.metodo;
        EXPECT_EQ(srv.scalar(tudo), antes) << x.metodo;
    }
}
