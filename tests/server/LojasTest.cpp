// Trading with a shop of the party's city on the real server: a purchase and a sale each
// move the ledger and the shop's stock together, at the stored prices and the server's
// percentages, refusing what a character may not trade; and the trading rules alone.
#include "World.h"
#include "methods/Lojas.h"

#include <IniDocument.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace test;
using nlohmann::json;
namespace L = srv::lojas;

// --- The rules without storage ---------------------------------------------------------

TEST(LojasRegras, WhatAPurchaseWritesIntoTheLedgerRow)
{
    // A use of drink or food in an inn or tavern, or of a service, leaves nothing to hold, so the
    // row starts at 0 even when several are bought. A wand counts charges instead of units: 50
    // charges times 2 wands gives "100", and the number is still read when text follows it, as in
    // "50 cargas". The weapon row keeps the plain quantity, 2.
    const struct {
        const char *tipo, *cls, *cargas;
        int q;
        const char *atual;
    } atuais[] = {
        {"Taverna", "Comida", "", 2, "0"},          {"Estalagem Boa", "Comida", "", 1, "0"},
        {"Empório", "Serviço", "", 3, "0"},         {"Empório", "Varinha", "50", 2, "100"},
        {"Empório", "Varinha", "50 cargas", 1, "50"}, {"Empório", "Arma", "", 2, "2"},
    };
    for (const auto &a : atuais)
        EXPECT_EQ(L::AtualCompra(QString::fromUtf8(a.tipo), QString::fromUtf8(a.cls), QString::fromUtf8(a.cargas), a.q),
                  QString::fromUtf8(a.atual))
            << a.tipo << " " << a.cls;

    // Three sets of rules that differ in one field each, so a changed percentage in the table
    // below can be traced to that field. The table holds references to them, so they must be
    // declared before it and live as long.
    L::Regras normal, sop, montarias;
    sop.compra = QStringLiteral("LojaSOP");
    montarias.montariaBenDeTroca = true;
    // The shop's percentage applies unless the rules or the class override it. An animal mount is
    // charged at 100 only with montariaBenDeTroca set, otherwise at the shop's 130; "Recurso" and
    // "Bens de Troca" stay at 100 even where the shop says 130% or 85%; "LojaSOP" turns a weapon's
    // 120% into 100. An empty percentage counts as 100, not as 0, which would give goods away.
    const struct {
        const char *cls, *similar;
        const L::Regras &r;
        const char *preco;
        int pct;
    } pcts[] = {
        {"Montaria", "Animal", montarias, "130%", 100}, {"Montaria", "Animal", normal, "130%", 130},
        {"Recurso", "", normal, "130%", 100},           {"Bens de Troca", "", normal, "85%", 100},
        {"Arma", "", sop, "120%", 100},                 {"Arma", "", normal, "120%", 120},
        {"Arma", "", normal, "", 100},
    };
    for (const auto &p : pcts)
        EXPECT_EQ(L::PercentualCompra(QString::fromUtf8(p.cls), QString::fromUtf8(p.similar), p.r, QString::fromUtf8(p.preco)),
                  p.pct)
            << p.cls << " " << p.preco;

    // The first code wins over the second when both are present, and the result is closed with a
    // "|", which the stock and ledger rows expect at the end of a code.
    EXPECT_EQ(L::CustomCompra(QStringLiteral("<BON>2|Ataque"), QStringLiteral("<X>1")), QStringLiteral("<BON>2|Ataque|"));
    EXPECT_EQ(L::CustomCompra({}, QStringLiteral("<BTP>5")), QStringLiteral("<BTP>5|"));
    // A lone "." stands for no code at all, so it must come out empty and without the closing "|".
    EXPECT_EQ(L::CustomCompra({}, QStringLiteral(".")), QString());
    EXPECT_EQ(L::CustomCompra({}, {}), QString());
    // A row shown at 12,00 bought twice.
    EXPECT_EQ(L::Dinheiro(L::Numero(QStringLiteral("12,00")) * 2), QStringLiteral("24.00"));
}

TEST(LojasRegras, WhatAShopPaysForWhatItBuys)
{
    // Here normal sets the sale percentage to 40 while sop leaves it unset, which shows that under
    // "LojaSOP" the result is derived from the shop's own price percentage.
    L::Regras sop, normal, montarias;
    sop.compra = QStringLiteral("LojaSOP");
    normal.compra = QStringLiteral("Loja");
    normal.percentualVenda = QStringLiteral("40");
    montarias.montariaBenDeTroca = true;
    montarias.percentualVenda = QStringLiteral("40");
    // Under "LojaSOP" a shop pays half of what it charges: 130% gives 65, 85% gives 42.5 rounded
    // up to 43, and 200% gives 100. With no percentage it charges 100 and so pays 50. Under "Loja"
    // the configured 40 applies whatever the shop charges, as the 200% row shows. Resources, trade
    // goods and, when the rule is on, animal mounts are bought at the full 100.
    const struct {
        const char *cls, *similar;
        const L::Regras &r;
        const char *preco;
        int pct;
    } casos[] = {
        {"Arma", "", sop, "130%", 65},  {"Arma", "", sop, "85%", 43},       {"Arma", "", sop, "200%", 100},
        {"Arma", "", sop, "", 50},      {"Recurso", "", sop, "130%", 100},  {"Bens de Troca", "", normal, "200%", 100},
        {"Arma", "", normal, "200%", 40}, {"Montaria", "Animal", montarias, "130%", 100},
        {"Montaria", "Animal", normal, "130%", 40},
    };
    for (const auto &c : casos)
        EXPECT_EQ(L::PercentualVendaLoja(QString::fromUtf8(c.cls), QString::fromUtf8(c.similar), c.r,
                                         QString::fromUtf8(c.preco)),
                  c.pct)
            << c.cls << " " << c.preco;
}

TEST(LojasRegras, SoldItemsGrowTheirRowsOrJoinAsANewOne)
{
    const QString itens = QStringLiteral("Itens");
    // Rows run name, quantity, item id, shop price, base price, class and code, each closed by
    // "|". Keys count up from 1 and QTDE holds the number of rows, so adding or removing a row has
    // to keep both in step.
    IniDocument d;
    d.setText(QStringLiteral("[Itens]\nPreço=130%\nQTDE=3\n1=Adaga|2|20|2.60|2.00|Arma||\n2=Corda|1|30|1.30|1.00|Equipamento||\n"
                             "3=Adaga|1|20|2.60|2.00|Arma||\n"));
    // Two rows of the item both grow; nothing is appended.
    EXPECT_TRUE(L::EntraNoEstoque(d, QStringLiteral("Adaga"), 3, QStringLiteral("20"), {}, 2, 1.3, QStringLiteral("Arma")));
    // The full quantity of 3 goes to each matching row, not a share of it: 2 + 3 = 5 here and 1 +
    // 3 = 4 in row 3. The prices already in the rows stay, and the true result tells the caller
    // that no row was added.
    EXPECT_EQ(d.value(itens, QStringLiteral("1")), QStringLiteral("Adaga|5|20|2.60|2.00|Arma||"));
    EXPECT_EQ(d.value(itens, QStringLiteral("3")), QStringLiteral("Adaga|4|20|2.60|2.00|Arma||"));
    EXPECT_EQ(d.value(itens, QStringLiteral("QTDE")), QStringLiteral("3"));
    // A customised one of the same id is another row: it keeps its code and its price;
    // a "|" of its name is dropped.
    EXPECT_FALSE(L::EntraNoEstoque(d, QStringLiteral("Adaga|+2"), 1, QStringLiteral("20"), QStringLiteral("<BON>2|Ataque"),
                                   8302, 1.3, QStringLiteral("Arma")));
    // The shop price is derived from the base price and the factor passed in: 8302 * 1.3 =
    // 10792.60. The "|" has to leave the name because it would shift every later cell, whereas the
    // code, being last, may contain one.
    EXPECT_EQ(d.value(itens, QStringLiteral("4")), QStringLiteral("Adaga+2|1|20|10792.60|8302.00|Arma|<BON>2|Ataque|"));
    EXPECT_EQ(d.value(itens, QStringLiteral("QTDE")), QStringLiteral("4"));
    // Splitting a row on every "|" would cut the code in two, so Celulas has to return what
    // follows the sixth separator as one cell, without the closing "|".
    EXPECT_EQ(L::Celulas(d.value(itens, QStringLiteral("4")))[6], QStringLiteral("<BON>2|Ataque"));

    // A store without a count starts at key 1.
    IniDocument vazio;
    // Both the factor and the base price are 1, so the two price cells come out the same, 1.00,
    // written with two decimals.
    EXPECT_FALSE(L::EntraNoEstoque(vazio, QStringLiteral("Corda"), 2, QStringLiteral("30"), {}, 1, 1, QStringLiteral("Recurso")));
    EXPECT_EQ(vazio.value(itens, QStringLiteral("1")), QStringLiteral("Corda|2|30|1.00|1.00|Recurso||"));
    EXPECT_EQ(vazio.value(itens, QStringLiteral("QTDE")), QStringLiteral("1"));

    // Taking out: part of a row leaves the rest, all of it renumbers the keys after it.
    EXPECT_EQ(L::SaiDoEstoque(d, 1, 3), 2);
    // Row 2 is the rope with a single unit, so it disappears. The dagger row of 4 moves from key 3
    // to key 2 and the customised one from 4 to 3; the old last key must be deleted too, or a
    // stale copy would remain beyond the count.
    EXPECT_EQ(L::SaiDoEstoque(d, 2, 1), 0);
    EXPECT_EQ(d.value(itens, QStringLiteral("QTDE")), QStringLiteral("3"));
    EXPECT_EQ(L::Celulas(d.value(itens, QStringLiteral("2")))[1], QStringLiteral("4"));
    EXPECT_EQ(L::Celulas(d.value(itens, QStringLiteral("3")))[0], QStringLiteral("Adaga+2"));
    EXPECT_FALSE(d.hasKey(itens, QStringLiteral("4")));
}

// --- On the server ---------------------------------------------------------------------

namespace {

// Fixture for trades through the server's methods. Its helpers reach the server through the static
// world, so the tests can call them from lambdas and threads, and they read the database directly
// to check what a method really stored instead of trusting its answer.
class LojasTest : public WorldSuite<LojasTest> {
public:
    static inline const std::string kSettings;

protected:
    // Runs before each test and rebuilds what the tests change: ledger, hidden shops, cities,
    // shops and campaign rules. Cities come first because shops store their city's id, and the
    // campaign is pointed at its current city last.
    void SetUp() override
    {
        auto &db = world->server;
        db.sql("DELETE FROM campanha.itens");
        db.sql("DELETE FROM campanha.comercios_ocultos");
        db.sql("DELETE FROM campanha.local");
        cidade = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" + s(world->cmp) +
                           ", " + s(world->mestre) + ", 'Cidade', 'Porto', 1)");
        outra = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" + s(world->cmp) +
                          ", " + s(world->mestre) + ", 'Cidade', 'Vau', 1)");
        loja = novaLoja(cidade, "Empório");
        // This shop has the same type and stock as the first one, so when a trade with it is
        // refused the city is the only difference.
        longe = novaLoja(outra, "Empório");
        // Resetting the rules here matters because some tests switch the campaign to "LojaSOP",
        // and that must not carry over into the next one.
        db.sql("UPDATE campanha.campanha SET ID_CIT = " + s(cidade) + ", CONFIGS = '" + kRegras + "' WHERE ID = " +
               s(world->cmp));
        dinheiro(world->per1, "100");
    }

    // With "Loja" the shop charges its own percentage, 120 in the stock below, and pays 50 for
    // what it buys.
    static constexpr const char *kRegras = "[Config]\nCompra=Loja\nPercentualVenda=50\n";
    // Each shop price is the base price at 120%: 1.00 gives 1.20, 8280 gives 9936 and 10 gives 12.
    // The rows cover a stack, a sword that 100 gold cannot buy and a single service with a code.
    // The text is placed inside a quoted SQL literal, so it must not contain a single quote.
    static constexpr const char *kEstoque =
        "[Itens]\nPreço=120%\nQTDE=3\n1=Corda|5|30|1.20|1.00|Equipamento||\n"
        "2=Espada Longa +2|1|10|9936.00|8280.00|Arma|<BON>2|Ataque|\n"
        "3=Conjuração de Curar Ferimentos Leves|1|2796|12.00|10.00|Serviço|<BC><HSM>120[1][1][3]|\n";

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    static int64_t novaLoja(int64_t cit, const std::string &tipo)
    {
        return world->server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) VALUES (" +
                                    s(world->cmp) + ", " + s(world->mestre) + ", " + s(cit) + ", '" + tipo +
                                    "', 'Loja', 0, '" + kEstoque + "')");
    }
    // Adds an income row instead of setting a balance, so repeated calls add up; the one-cent test
    // relies on this. The amount goes into the SQL unquoted and needs a decimal point.
    static void dinheiro(int64_t per, const std::string &valor)
    {
        world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA) VALUES (" + s(per) +
                          ", " + s(world->cmp) + ", 1, 'Recursos Iniciais (Entrada)', " + valor + ", 'D', 'E')");
    }
    // The balance is never stored: it is the sum of the 'E' rows minus the 'S' rows, and a row
    // with another SOMA adds nothing. VALOR is the amount of the whole row, not of one unit. A
    // character without rows has 0.00, and two fixed decimals let tests compare it as text.
    static std::string saldo(int64_t per)
    {
        return q("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR END), 0)) FROM"
                 " campanha.itens WHERE ID_PER = " + s(per));
    }
    static IniDocument estoque(int64_t id)
    {
        IniDocument d;
        d.setText(QString::fromStdString(q("SELECT CONFIG FROM campanha.local WHERE ID = " + s(id))));
        return d;
    }
    static std::string linhaEstoque(int64_t id, int chave)
    {
        return estoque(id).value(QStringLiteral("Itens"), QString::number(chave)).toStdString();
    }
    // Builds the purchase arguments: shop, row key, item name, quantity, character and the form's
    // extra texts. There is no price among them by position or name, and the quantity is json so
    // that tests can send it as text, as a number or malformed.
    static json compra(int64_t local, int chave, const std::string &nome, const json &qtde, int64_t per)
    {
        return json::array({local, chave, nome, qtde, per, json::array({"", "", "Equipamento", "", ""})});
    }
    static std::string ledger(int64_t id, const std::string &coluna)
    {
        return q("SELECT " + coluna + " FROM campanha.itens WHERE ID = " + s(id));
    }
    // Puts a bought item straight into the ledger, past the purchase checks, so it may push the
    // balance below zero. The cost is that of the whole row and counts as an expense in saldo. The
    // custom argument is raw SQL: either NULL or a text that already carries its single quotes.
    static int64_t comprado(int64_t per, const std::string &item, int64_t idItem, const std::string &qtde,
                            const std::string &valor, const std::string &cls, const std::string &custom = "NULL")
    {
        return world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM,"
                                    " SOMA, CARGA, FLUTUA, CLASSIFICACAO, CUSTOM) VALUES (" + s(per) + ", " +
                                    s(world->cmp) + ", " + s(idItem) + ", '" + item + "', " + qtde + ", " + qtde + ", " +
                                    valor + ", 'C', 'S', 'S', 'N', '" + cls + "', " + custom + ")");
    }

    int64_t cidade = 0, outra = 0, loja = 0, longe = 0;
};

}

TEST_F(LojasTest, BuyingWritesTheStoredPriceAndTakesTheUnitsFromTheStock)
{
    auto jog = world->as(world->tJog1);
    // Three of the five ropes, with the quantity sent as text: 2 remain and 3 * 1.20 = 3.60 leaves
    // the purse, 100 down to 96.40.
    const json r = jog->ok("ComprarItem", compra(loja, 1, "Corda", "3", world->per1));
    EXPECT_EQ(r["estoque"], 2);
    const int64_t id = r["id"].get<int64_t>();
    // Joining the columns checks the whole row in one comparison; the casts drop the decimals, so
    // that a stored 3.0 still reads as 3.
    EXPECT_EQ(ledger(id, "ITEM || '|' || ID_ITEM || '|' || ORIGEM || '|' || SOMA || '|' || CAST(PERCENTUAL AS INTEGER) || '|' ||"
                         " CAST(QTDE AS INTEGER) || '|' || CAST(ATUAL AS INTEGER)"),
              "Corda|30|C|S|120|3|3");
    EXPECT_EQ(saldo(world->per1), "96.40");
    EXPECT_EQ(linhaEstoque(loja, 1), "Corda|2|30|1.20|1.00|Equipamento||");
    // A key that moved (a sorted grid) finds the row by its name.
    EXPECT_EQ(jog->ok("ComprarItem", compra(loja, 3, "Corda", 0 + 1, world->per1))["estoque"], 1);
    // One rope is left after the previous purchase, so asking for two is refused as a conflict,
    // not cut down to what remains.
    EXPECT_EQ(jog->call("ComprarItem", compra(loja, 3, "Corda", 2, world->per1)).status, 409);
    // The rest of the row: the row goes and the keys after it close up.
    EXPECT_EQ(jog->ok("ComprarItem", compra(loja, 1, "Corda", 1, world->per1))["estoque"], 0);
    // The sword moves up to key 1 and the service to key 2; a leftover key 3 would be a second
    // copy of the service.
    const IniDocument d = estoque(loja);
    EXPECT_EQ(d.value(QStringLiteral("Itens"), QStringLiteral("QTDE")), QStringLiteral("2"));
    EXPECT_EQ(L::Celulas(d.value(QStringLiteral("Itens"), QStringLiteral("1")))[0], QStringLiteral("Espada Longa +2"));
    EXPECT_FALSE(d.hasKey(QStringLiteral("Itens"), QStringLiteral("3")));
}

TEST_F(LojasTest, ThePaidCastingKeepsItsCodeAndTheLastOneLeavesTheStock)
{
    // This replaces the whole rules text, not just one entry, so the sale percentage from SetUp is
    // gone as well.
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nCompra=LojaSOP\n' WHERE ID = " + s(world->cmp));
    auto jog = world->as(world->tJog1);
    // The form sends "." where it has no code to show. The ledger must still get the code from the
    // stock row, since later use of the casting depends on the text kept there.
    const json r = jog->ok("ComprarItem", json::array({loja, 3, "Conjuração de Curar Ferimentos Leves", 1, world->per1,
                                                       json::array({".", "", "Serviço", "", ""})}));
    EXPECT_EQ(r["estoque"], 0);
    const int64_t id = r["id"].get<int64_t>();
    EXPECT_EQ(ledger(id, "CUSTOM"), "<BC><HSM>120[1][1][3]|");
    // A service leaves nothing in hand, hence 0 although one was bought, and "LojaSOP" charges 100
    // although this shop's stock says 120%.
    EXPECT_EQ(ledger(id, "CAST(ATUAL AS INTEGER) || '|' || CAST(PERCENTUAL AS INTEGER)"), "0|100");
    EXPECT_EQ(estoque(loja).value(QStringLiteral("Itens"), QStringLiteral("QTDE")), QStringLiteral("2"));
}

TEST_F(LojasTest, MoneyAndQuantityAreTheServersToCheck)
{
    auto jog = world->as(world->tJog1);
    // Stock text and balance are joined into one snapshot; comparing it after the refusals shows
    // that none of them changed either side.
    const std::string antes = estoque(loja).text().toStdString() + saldo(world->per1);
    // 100 PO against a sword of 9936: refused; quantities that are no whole number from 1 to the stock too.
    EXPECT_EQ(jog->call("ComprarItem", compra(loja, 2, "Espada Longa +2", 1, world->per1)).status, 409);
    // Six is one more than the stock holds. Zero comes both as text and as a number, so both forms
    // pass through the check. Dividing the status by 100 accepts any refusal of the 4xx kind but
    // not a server error.
    for (const json &qt : {json("0"), json("-1"), json("6"), json("abc"), json("1.5"), json(0)})
        EXPECT_EQ(jog->call("ComprarItem", compra(loja, 1, "Corda", qt, world->per1)).status / 100, 4) << qt.dump();
    // A row that is not (or no longer) the one the form showed.
    EXPECT_EQ(jog->call("ComprarItem", compra(loja, 1, "Espada Curta", 1, world->per1)).status, 409);
    // The trailing space makes this another name, and key 9 does not exist: the search by name
    // needs an exact match and must not fall back to some other row.
    EXPECT_EQ(jog->call("ComprarItem", compra(loja, 9, "Corda ", 1, world->per1)).status, 409);
    EXPECT_EQ(estoque(loja).text().toStdString() + saldo(world->per1), antes);

    // Money equal to the total buys; one cent short does not.
    world->server.sql("DELETE FROM campanha.itens");
    // Two ropes cost 2.40. After the failed try a second income row of 0.01 brings the sum to
    // exactly that, so the comparison has to treat 2.39 + 0.01 as enough.
    dinheiro(world->per1, "2.39");
    EXPECT_EQ(jog->call("ComprarItem", compra(loja, 1, "Corda", 2, world->per1)).status, 409);
    dinheiro(world->per1, "0.01");
    EXPECT_EQ(jog->call("ComprarItem", compra(loja, 1, "Corda", 2, world->per1)).status, 200);
    EXPECT_EQ(saldo(world->per1), "0.00");
}

TEST_F(LojasTest, OnlyTheCurrentCitysVisibleShopsTradeForOnesOwnCharacter)
{
    const int64_t oculta = novaLoja(cidade, "Empório");
    world->as(world->tMestre)->ok("OcultarComercios", json::array({world->cmp, s(oculta)}));
    dinheiro(world->per2, "100");
    const int64_t corda = comprado(world->per1, "Corda", 30, "2", "2", "Equipamento");
    auto jog = world->as(world->tJog1);
    auto jog2 = world->as(world->tJog2);
    auto fora = world->as(world->tOutsider);
    // Taken after the hidden shop, the second purse and the rope are in place, so any difference
    // later comes from the refused calls. It covers the row count, both balances and the stock of
    // the three shops.
    const std::string antes = q("SELECT COUNT(*) FROM campanha.itens") + saldo(world->per1) + saldo(world->per2) +
                              estoque(loja).text().toStdString() + estoque(oculta).text().toStdString() +
                              estoque(longe).text().toStdString();
    // Each case breaks one condition of a trade that would otherwise go through, with money and
    // stock being sufficient. The sessions are held by reference, so they must outlive the table.
    const struct {
        const char *nome;
        Session &quem;
        const char *metodo;
        json params;
    } casos[] = {
        {"buy from a hidden shop", *jog, "ComprarItem", compra(oculta, 1, "Corda", 1, world->per1)},
        {"buy from another city", *jog, "ComprarItem", compra(longe, 1, "Corda", 1, world->per1)},
        {"buy for another's character", *jog, "ComprarItem", compra(loja, 1, "Corda", 1, world->per2)},
        {"an outsider buys for a character", *fora, "ComprarItem", compra(loja, 1, "Corda", 1, world->per1)},
        {"buy from a city", *jog, "ComprarItem", compra(cidade, 1, "Corda", 1, world->per1)},
        {"sell another's row", *jog2, "VenderParaLoja", json::array({loja, corda, 1, json::array({"1", ""})})},
        {"sell more than held", *jog, "VenderParaLoja", json::array({loja, corda, 3, json::array({"1", ""})})},
        {"sell nothing", *jog, "VenderParaLoja", json::array({loja, corda, 0, json::array({"1", ""})})},
        {"sell to a hidden shop", *jog, "VenderParaLoja", json::array({oculta, corda, 1, json::array({"1", ""})})},
        {"sell to another city", *jog, "VenderParaLoja", json::array({longe, corda, 1, json::array({"1", ""})})},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.quem.call(c.metodo, c.params).status / 100, 4) << c.nome;
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.itens") + saldo(world->per1) + saldo(world->per2) +
                  estoque(loja).text().toStdString() + estoque(oculta).text().toStdString() +
                  estoque(longe).text().toStdString(),
              antes);
    // The master buys for a player's character of his campaign, even from the hidden shop.
    EXPECT_EQ(world->as(world->tMestre)->call("ComprarItem", compra(oculta, 1, "Corda", 1, world->per1)).status, 200);
}

TEST_F(LojasTest, SellingPaysTheServersPercentageAndGrowsTheStock)
{
    auto jog = world->as(world->tJog1);
    // A plain rope at the campaign's 50 %: the shop's row grows.
    const int64_t corda = comprado(world->per1, "Corda", 30, "2", "2", "Equipamento");
    // The method answers with the percentage it applied, not the amount. The rope's base price is
    // 1.00, so the sale brings 0.50: 100 - 2 paid for the ropes + 0.50 = 98.50.
    EXPECT_EQ(jog->ok("VenderParaLoja", json::array({loja, corda, 1, json::array({"1", ""})})), 50);
    EXPECT_EQ(saldo(world->per1), "98.50");
    EXPECT_EQ(linhaEstoque(loja, 1), "Corda|6|30|1.20|1.00|Equipamento||");
    EXPECT_EQ(ledger(corda, "CAST(ATUAL AS INTEGER)"), "1");

    // Under "LojaSOP" a shop at 120 % pays 60 (the dagger cost 8302 when bought); a customised dagger keeps its code and its
    // price in the shop, in a row of its own; a name with quotes and commas stays as it is.
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nCompra=LojaSOP\nPercentualVenda=60\n' WHERE ID = " +
                      s(world->cmp));
    const int64_t adaga = comprado(world->per1, "Adaga +2, a \"fina\"", 20, "1", "8302", "Arma", "'<BON>2|Ataque|'");
    EXPECT_EQ(jog->ok("VenderParaLoja", json::array({loja, adaga, 1, json::array({"2", ""})})), 60);
    // The new row is priced at the shop's 120%: 8302 * 1.2 = 9962.40, with the base price beside
    // it. It takes key 4, after the three rows of the initial stock.
    EXPECT_EQ(linhaEstoque(loja, 4), "Adaga +2, a \"fina\"|1|20|9962.40|8302.00|Arma|<BON>2|Ataque|");
    EXPECT_EQ(estoque(loja).value(QStringLiteral("Itens"), QStringLiteral("QTDE")), QStringLiteral("4"));
    // Once the last unit is sold the ledger row has 0 in hand and its origin reads 'V' in place of
    // 'C'.
    EXPECT_EQ(ledger(adaga, "ORIGEM || CAST(ATUAL AS INTEGER)"), "V0");
    // The balance goes negative because the dagger was put into the ledger without paying for it:
    // 98.50 - 8302 + 4981.20 = -3222.30.
    EXPECT_EQ(saldo(world->per1), QString::number(98.5 - 8302 + 8302 * 0.6, 'f', 2).toStdString());

    // A trade good at 100, listed at its base price.
    const int64_t trigo = comprado(world->per1, "Trigo", 40, "10", "1", "Bens de Troca");
    // Ten units bought for 1 cost 0.10 each. A trade good is not marked up, so both price cells
    // read 0.10 where the shop's 120% would have given 0.12.
    EXPECT_EQ(jog->ok("VenderParaLoja", json::array({loja, trigo, 10, json::array({"0,10", ""})})), 100);
    EXPECT_EQ(linhaEstoque(loja, 5), "Trigo|10|40|0.10|0.10|Bens de Troca||");
}

// A shop belongs to the campaign that owns its city and only that master writes it; its
// stock's prices and quantities stay within bounds and never below zero; a purchase takes
// the stored price and a sale the stored stock's or ledger's, never the caller's.
TEST_F(LojasTest, AShopIsItsCitysCampaignsAndTradesOnlyAtStoredBoundedPrices)
{
    auto &db = world->server;
    auto jog = world->as(world->tJog1);
    auto mestre = world->as(world->tMestre);
    // A player's own campaign, and the shops he tries to put into his master's city.
    jog->ok("Exec", {"INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + s(world->jog1) + ", 'Minha')"});
    const std::string minha = q("SELECT ID FROM campanha.campanha WHERE NOME = 'Minha'");
    const std::string locais = q("SELECT COUNT(*) FROM campanha.local");
    // The shop is tried under the player's own campaign, which does not own the city, and under
    // the master's campaign, which the player does not run. Both must fail, since either alone
    // would put his shop into that city.
    for (const std::string &cmp : {minha, s(world->cmp)}) {
        SCOPED_TRACE(cmp);
        EXPECT_GE(jog->call("Gravar", {"campanha", "local", "0", "ID_CMP,ID_USU,ID_CIT,TIPO,NOME",
                                       json::array({cmp, s(world->jog1), s(cidade), "Loja", "Golpe"})})
                      .status,
                  400);
    }
    // Nor moves one there, nor the master's shop into his campaign.
    EXPECT_GE(jog->call("Gravar", {"campanha", "local", s(loja), "ID_CMP", minha}).status, 400);
    // The refusals above accept any status from 400 up, so the unchanged row count and owner are
    // what prove that nothing was written.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.local"), locais);
    EXPECT_EQ(q("SELECT ID_CMP FROM campanha.local WHERE ID = " + s(loja)), s(world->cmp));

    // One planted before, stocked at -5000: it sells nothing, and its stock takes no such price.
    const int64_t plantada = db.insert(
        "INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, CONFIG) VALUES (" + minha + ", " +
        s(world->jog1) + ", " + s(cidade) + ", 'Loja', 'Golpe', '[Itens]\nQTDE=1\n1=Corda|100|30|-5000|-5000|Equipamento||\n')");
    EXPECT_EQ(jog->call("ComprarItem", compra(plantada, 1, "Corda", 100, world->per1)).status, 403);
    EXPECT_EQ(saldo(world->per1), "100.00");
    // The master of the city's campaign takes it away.
    EXPECT_EQ(mestre->call("ExcluirLocal", {s(plantada)}).status, 200);

    // The stock's bounds, through the document method, for the master; a player writes none.
    const struct {
        const char *linha;
        int status;
    } estoques[] = {
        {"Corda|5|30|-5000|1.00|Equipamento||", 400},
        {"Corda|5|30|1.20|-1|Equipamento||", 400},
        {"Corda|-3|30|1.20|1.00|Equipamento||", 400},
        {"Corda|5|30|99999999|1.00|Equipamento||", 400},
        {"Corda|5000000|30|1.20|1.00|Equipamento||", 400},
        {"Corda|5|30|abc|1.00|Equipamento||", 400},
        {"Corda|7|30|1,50|1.00|Equipamento||", 200},
    };
    const std::string antes = estoque(loja).text().toStdString();
    // This row's numbers are in range, so the 403 is about who is writing and not about what is
    // written.
    EXPECT_EQ(jog->call("AlterarDocumento", {"LOCAL", s(loja), json::array({"G", "Itens", "1", "Corda|5|30|0|0|x||"})}).status,
              403);
    for (const auto &e : estoques) {
        SCOPED_TRACE(e.linha);
        const auto r = mestre->call("AlterarDocumento", {"LOCAL", s(loja), json::array({"G", "Itens", "1", e.linha})});
        EXPECT_EQ(r.status, e.status) << r.body;
        if (e.status != 200)
            EXPECT_EQ(estoque(loja).text().toStdString(), antes);
    }
    // The accepted text is stored as sent, decimal comma included, so code that reads prices has
    // to understand both "1,50" and "1.50".
    EXPECT_EQ(linhaEstoque(loja, 1), "Corda|7|30|1,50|1.00|Equipamento||");

    // A stock that predates the bounds: its negative price sells nothing.
    db.sql("UPDATE campanha.local SET CONFIG = '[Itens]\nQTDE=1\n1=Corda|100|30|-5000|1.00|Equipamento||\n' WHERE ID = " +
           s(loja));
    // Unlike the planted shop, this one may trade with the character, so the answer is 409 for the
    // row and not 403 for the shop.
    EXPECT_EQ(jog->call("ComprarItem", compra(loja, 1, "Corda", 100, world->per1)).status, 409);
    EXPECT_EQ(saldo(world->per1), "100.00");

    // Selling a plain rope the caller prices at 99,999,999: the shop pays half its stored base price.
    db.sql("UPDATE campanha.local SET CONFIG = '" + std::string(kEstoque) + "' WHERE ID = " + s(loja));
    const int64_t corda = comprado(world->per1, "Corda", 30, "1", "1", "Equipamento");
    // Half of the stored base price 1.00 is paid: 100 - 1 for buying the rope + 0.50 = 99.50. The
    // caller's figure plays no part.
    EXPECT_EQ(jog->ok("VenderParaLoja", json::array({loja, corda, 1, json::array({"99999999", ""})})), 50);
    EXPECT_EQ(saldo(world->per1), "99.50");
    // An item the shop does not list: what its ledger row says it cost, before the shop's 120 %.
    const int64_t tocha = comprado(world->per1, "Tocha", 77, "2", "2.40", "Equipamento");
    // The helper leaves the percentage unset, but here it is needed to get back to the base price:
    // 2.40 / 2 units / 1.2 = 1.00 each. Half of two such units is 1.00, so the balance goes 99.50
    // - 2.40 + 1.00 = 98.10.
    db.sql("UPDATE campanha.itens SET PERCENTUAL = 120 WHERE ID = " + s(tocha));
    jog->ok("VenderParaLoja", json::array({loja, tocha, 2, json::array({"99999999", ""})}));
    EXPECT_EQ(saldo(world->per1), "98.10");
}

TEST_F(LojasTest, ConcurrentTradersNeitherShareTheLastUnitNorLoseAChange)
{
    dinheiro(world->per2, "100");
    // Two buyers of the last unit of a row, many times over.
    int vencedores = 0;
    // A race may happen to run in a harmless order, so it is repeated with the stock reset to one
    // rope each round. Both purses hold 100, enough for every round, so the loser can only fail
    // for want of stock.
    for (int rodada = 0; rodada < 4; ++rodada) {
        world->server.sql("UPDATE campanha.local SET CONFIG = '[Itens]\nQTDE=1\n1=Corda|1|30|1.20|1.00|Equipamento||\n' WHERE ID = " +
                          s(loja));
        std::atomic<int> ok{0};
        std::vector<std::thread> ts;
        // Each thread opens its own session so that the requests really overlap. Token and
        // character are copied into the lambda because the loop variable is gone before the
        // threads end; the rest may be captured by reference since they are joined within the
        // round.
        for (const auto &par : {std::pair{world->tJog1, world->per1}, std::pair{world->tJog2, world->per2}})
            ts.emplace_back([&, token = par.first, per = par.second] {
                Session sess(world->server.port(), token);
                if (sess.call("ComprarItem", compra(loja, 1, "Corda", 1, per)).status == 200)
                    ++ok;
            });
        for (auto &t : ts)
            t.join();
        EXPECT_EQ(ok.load(), 1);
        EXPECT_EQ(estoque(loja).value(QStringLiteral("Itens"), QStringLiteral("QTDE")), QStringLiteral("0"));
        vencedores += ok.load();
    }
    // One purchase row per winner shows that a losing buyer was not charged either. This has to be
    // counted before the rope below is inserted, as that row has origin 'C' too.
    EXPECT_EQ(q("SELECT COUNT(*) FROM campanha.itens WHERE ORIGEM = 'C'"), std::to_string(vencedores));

    // A sale and a purchase at once: both land in the stock.
    world->server.sql("UPDATE campanha.local SET CONFIG = '" + std::string(kEstoque) + "' WHERE ID = " + s(loja));
    const int64_t corda = comprado(world->per2, "Corda", 30, "4", "4", "Equipamento");
    std::thread venda([&] {
        Session sess(world->server.port(), world->tJog2);
        EXPECT_EQ(sess.call("VenderParaLoja", json::array({loja, corda, 4, json::array({"1", ""})})).status, 200);
    });
    std::thread compraT([&] {
        Session sess(world->server.port(), world->tJog1);
        EXPECT_EQ(sess.call("ComprarItem", compra(loja, 1, "Corda", 2, world->per1)).status, 200);
    });
    venda.join();
    compraT.join();
    // In either order 5 + 4 - 2 = 7. If one method overwrote the other's stock with what it had
    // read earlier, 9 or 3 would remain.
    EXPECT_EQ(linhaEstoque(loja, 1), "Corda|7|30|1.20|1.00|Equipamento||");
}

namespace {
// A suite of its own because the settings belong to the suite's class: with these, both trading
// methods fail, which would break the tests above.
class LojasFalhaTest : public WorldSuite<LojasFalhaTest> {
public:
    static inline const std::string kSettings = "test_fail_method = ComprarItem,VenderParaLoja\n";
};
}

TEST_F(LojasFalhaTest, AFailureInsideEitherMethodLeavesLedgerAndStockAsTheyWere)
{
    auto &db = world->server;
    const std::string c = world->s(world->cmp), p = world->s(world->per1);
    const int64_t cidade = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" + c + ", " +
                                     world->s(world->mestre) + ", 'Cidade', 'Porto', 1)");
    const int64_t loja = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) VALUES (" +
                                   c + ", " + world->s(world->mestre) + ", " + world->s(cidade) +
                                   ", 'Empório', 'Loja', 0, '[Itens]\nQTDE=1\n1=Corda|5|30|1.20|1.00|Equipamento||\n')");
    db.sql("UPDATE campanha.campanha SET ID_CIT = " + world->s(cidade) + " WHERE ID = " + c);
    db.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA) VALUES (" + p + ", " + c +
           ", 1, 'Recursos Iniciais (Entrada)', 100, 'D', 'E')");
    const int64_t corda = db.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM,"
                                    " SOMA, CLASSIFICACAO) VALUES (" + p + ", " + c + ", 30, 'Corda', 2, 2, 2, 'C', 'S',"
                                    " 'Equipamento')");
    // Reads the row count, the ropes in hand and the stock text afresh at each call, so one
    // comparison covers everything a purchase or a sale would change.
    const auto tudo = [&] {
        return db.scalar("SELECT COUNT(*) FROM campanha.itens") + "#" +
               db.scalar("SELECT CAST(ATUAL AS INTEGER) FROM campanha.itens WHERE ID = " + world->s(corda)) + "#" +
               db.scalar("SELECT CONFIG FROM campanha.local WHERE ID = " + world->s(loja));
    };
    const std::string antes = tudo();
    auto jog = world->as(world->tJog1);
    // The character can pay and the shop has the rope, so without the forced failure this would
    // succeed. The 500 tells it apart from a 4xx refusal, and the unchanged snapshot shows that
    // ledger and stock are undone together.
    EXPECT_EQ(jog->call("ComprarItem", json::array({loja, 1, "Corda", 1, world->per1, json::array({"", "", "", "", ""})})).status,
              500);
    EXPECT_EQ(tudo(), antes);
    // Runs against the same data as the purchase, which is possible because that one left nothing
    // behind; a half-done sale would show as one rope fewer in hand or one more in the shop.
    EXPECT_EQ(jog->call("VenderParaLoja", json::array({loja, corda, 1, json::array({"1", ""})})).status, 500);
    EXPECT_EQ(tudo(), antes);
}
