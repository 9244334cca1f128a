// The ledger's finer rules on the real server: the starting resources are created once,
// by the owner or the master, whole or not at all; a player's writes keep the transfer
// marks and unidentified rows as they are, and only the master reads an unidentified
// row's true name.
#include "World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace test;
using nlohmann::json;

namespace {

class RecursosIniciaisTest : public WorldSuite<RecursosIniciaisTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override { world->server.sql("DELETE FROM campanha.itens"); }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string cmp() { return s(world->cmp); }
    static std::string per1() { return s(world->per1); }

    static std::string count(const std::string &cond)
    {
        return world->server.scalar("SELECT count(*) FROM campanha.itens WHERE " + cond);
    }
    // Every row whole, to tell that nothing changed.
    static std::string tudo()
    {
        return world->server.scalar(
            "SELECT group_concat(r, ';') FROM (SELECT ID, ID || '|' || ifnull(ID_PER,'n') || '|' || ifnull(ID_PER_MST,'n')"
            " || '|' || ifnull(ID_PER_TRANS,'n') || '|' || ifnull(ID_PER_REC,'n') || '|' || ifnull(ID_CMP,'n') || '|'"
            " || ifnull(ID_ITEM,'n') || '|' || ifnull(ITEM,'n') || '|' || ifnull(IDENTIFICAR,'n') || '|'"
            " || ifnull(ORIGEM,'n') || '|' || ifnull(QUEBRAR,'n') || '|' || ifnull(PV,'n') AS r FROM campanha.itens"
            " ORDER BY ID) t");
    }
    static json dinheiroInicial(const std::string &valor)
    {
        return {{"ID_ITEM", "1"}, {"ITEM", "Recursos Iniciais (Entrada)"}, {"ORIGEM", "D"}, {"CARGA", "S"},
                {"FLUTUA", "N"},  {"SOMA", "E"},                           {"VALOR", valor}};
    }
    static json compra(const std::string &id, const std::string &nome, const std::string &qtd, const std::string &valor)
    {
        return {{"ID_ITEM", id}, {"ITEM", nome},  {"QTDE", qtd}, {"ATUAL", qtd},  {"ORIGEM", "C"},
                {"PERCENTUAL", "100"}, {"VALOR", valor}, {"CARGA", "S"}, {"FLUTUA", "N"}, {"SOMA", "S"},
                {"CUSTOM", "<FOR>1;<DES>2"}};
    }
    static json pacote()
    {
        return json::array({dinheiroInicial("45.00"), compra("700", "Corda, 15 m \"seda\"", "2", "20.00"),
                            compra("701", "Tocha", "1", "0.01")});
    }
};

}

TEST_F(RecursosIniciaisTest, CreatesTheSetOnceInTheCharactersCampaign)
{
    auto jog = world->as(world->tJog1);
    const json ids = jog->ok("CriarRecursosIniciais", {per1(), pacote().dump()});
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(count("ID_PER = " + per1() + " AND ID_CMP = " + cmp()), "3");
    EXPECT_EQ(world->server.scalar("SELECT ID_ITEM || '|' || ORIGEM || '|' || SOMA || '|' || printf('%.2f', VALOR)"
                                   " FROM campanha.itens WHERE ID = " + ids[0].dump()),
              "1|D|E|45.00");
    // Names keep their commas and quotes as typed; the custom code its stored form.
    EXPECT_EQ(world->server.scalar("SELECT ITEM || '#' || CUSTOM || '#' || printf('%.2f', ATUAL) FROM campanha.itens WHERE ID = " +
                                   ids[1].dump()),
              "Corda, 15 m \"seda\"#<FOR>1;<DES>2#2.00");
    const std::string antes = tudo();

    // A second set for the same character: refused, by the owner and by the master.
    EXPECT_EQ(jog->call("CriarRecursosIniciais", {per1(), pacote().dump()}).status, 409);
    EXPECT_EQ(world->as(world->tMestre)->call("CriarRecursosIniciais", {per1(), pacote().dump()}).status, 409);
    EXPECT_EQ(tudo(), antes);

    // Once the master holds the character's rows it is told so (its page resets it), and
    // nothing is created.
    world->server.sql("UPDATE campanha.itens SET ID_PER_MST = ID_PER, ID_PER = 0 WHERE ID_PER = " + per1());
    EXPECT_EQ(jog->call("CriarRecursosIniciais", {per1(), pacote().dump()}).status, 423);
    EXPECT_EQ(count("ID_PER = " + per1()), "0");

    // The campaign's master may create them for a character of it.
    EXPECT_EQ(world->as(world->tMestre)->ok("CriarRecursosIniciais", {s(world->per2), pacote().dump()}).size(), 3u);
    EXPECT_EQ(count("ID_PER = " + s(world->per2)), "3");
}

TEST_F(RecursosIniciaisTest, TwoCopiesOpeningTheCharacterAtOnceCreateOneSet)
{
    for (int vez = 0; vez < 5; ++vez) {
        SCOPED_TRACE(vez);
        SetUp();
        std::atomic<int> prontos{0};
        int status[2] = {0, 0};
        const std::string tokens[2] = {world->tJog1, world->tMestre};
        std::vector<std::thread> copias;
        for (int i = 0; i < 2; ++i)
            copias.emplace_back([&, i] {
                auto quem = world->as(tokens[i]);
                ++prontos;
                while (prontos < 2)
                    std::this_thread::yield();
                status[i] = quem->call("CriarRecursosIniciais", {per1(), pacote().dump()}).status;
            });
        for (auto &t : copias)
            t.join();
        std::sort(std::begin(status), std::end(status));
        EXPECT_EQ(status[0], 200);
        EXPECT_EQ(status[1], 409);
        EXPECT_EQ(count("ID_PER = " + per1()), "3");
    }
}

TEST_F(RecursosIniciaisTest, RefusesOtherPeopleAndOtherKindsOfRowsAndWritesNothing)
{
    const std::string antes = tudo();
    // Another player of the campaign and an outsider.
    EXPECT_EQ(world->as(world->tJog2)->call("CriarRecursosIniciais", {per1(), pacote().dump()}).status, 403);
    EXPECT_EQ(world->as(world->tOutsider)->call("CriarRecursosIniciais", {per1(), pacote().dump()}).status, 403);
    // The outsider's master rights stop at his own campaign.
    EXPECT_EQ(world->as(world->tOutsider)->call("CriarRecursosIniciais", {s(world->per2), pacote().dump()}).status, 403);

    auto jog = world->as(world->tJog1);
    json marca = pacote();
    marca[1]["ID_PER_REC"] = "3";
    json semDinheiro = json::array({compra("700", "Corda", "1", "1")});
    json doisDinheiros = pacote();
    doisDinheiros.push_back(dinheiroInicial("1"));
    json venda = pacote();
    venda[2]["SOMA"] = "E";
    json outroDinheiro = pacote();
    outroDinheiro[0]["ID_ITEM"] = "2";
    json injecao = pacote();
    injecao[1]["ITEM) VALUES (1); --"] = "x";
    json valorRuim = pacote();
    valorRuim[1]["VALOR"] = "12x";
    const struct {
        const char *oQue;
        json params;
    } casos[] = {
        {"a transfer mark", {per1(), marca.dump()}},
        {"no money row", {per1(), semDinheiro.dump()}},
        {"two money rows", {per1(), doisDinheiros.dump()}},
        {"a sale", {per1(), venda.dump()}},
        {"another money kind", {per1(), outroDinheiro.dump()}},
        {"a column name that is SQL", {per1(), injecao.dump()}},
        {"an unreadable amount", {per1(), valorRuim.dump()}},
        {"not JSON", {per1(), "[{"}},
        {"an empty list", {per1(), "[]"}},
        {"a character id that is SQL", {per1() + " OR 1=1", pacote().dump()}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(jog->call("CriarRecursosIniciais", c.params).status, 400) << c.oQue;
    EXPECT_EQ(jog->call("CriarRecursosIniciais", {"999999", pacote().dump()}).status, 404);
    EXPECT_EQ(tudo(), antes);
}

namespace {
class RecursosIniciaisFalhaTest : public WorldSuite<RecursosIniciaisFalhaTest> {
public:
    static inline const std::string kSettings = "test_fail_method = CriarRecursosIniciais\n";
};
}

TEST_F(RecursosIniciaisFalhaTest, AFailureCreatesNoneOfTheRows)
{
    world->server.sql("DELETE FROM campanha.itens");
    const json linhas = json::array({{{"ID_ITEM", "1"}, {"ITEM", "Recursos Iniciais (Entrada)"}, {"ORIGEM", "D"},
                                      {"SOMA", "E"}, {"VALOR", "10"}},
                                     {{"ID_ITEM", "700"}, {"ITEM", "Corda"}, {"ORIGEM", "C"}, {"SOMA", "S"},
                                      {"VALOR", "1"}}});
    EXPECT_EQ(world->as(world->tJog1)->call("CriarRecursosIniciais", {world->s(world->per1), linhas.dump()}).status,
              500);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.itens"), "0");
}

TEST_F(RecursosIniciaisTest, PlayersKeepTransferMarksCampaignsAndUnidentifiedRows)
{
    const std::string cols = "ID_PER, ID_CMP, ID_ITEM, ITEM, IDENTIFICAR, QTDE, ATUAL, VALOR, ORIGEM";
    auto linha = [&](const std::string &valores) {
        return world->server.insert("INSERT INTO campanha.itens (" + cols + ") VALUES (" + valores + ")");
    };
    const int64_t espada = linha(per1() + ", " + cmp() + ", 700, 'Espada', NULL, 1, 1, 10, 'C'");
    const int64_t anelI = linha(per1() + ", " + cmp() + ", 701, 'Anel de metal', 'Anel da Proteção +1', 1, 1, 0, 'I'");
    const int64_t anelX = linha(per1() + ", " + cmp() + ", 702, 'Anel escuro', 'Anel da Invisibilidade', 1, 1, 0, 'X'");
    const int64_t doOutro = linha(s(world->per2) + ", " + cmp() + ", 700, 'Espada', NULL, 1, 1, 10, 'C'");
    auto jog = world->as(world->tJog1);
    const std::string antes = tudo();

    const struct {
        const char *oQue;
        json params;
    } gravacoes[] = {
        {"another character's row", {"campanha", "itens", s(doOutro), "NOTA", json::array({"minha"})}},
        {"setting ID_PER_MST", {"campanha", "itens", s(espada), "ID_PER_MST", json::array({per1()})}},
        {"setting ID_PER_REC", {"campanha", "itens", s(espada), "ID_PER_REC", json::array({s(world->per2)})}},
        {"setting ID_PER_TRANS", {"campanha", "itens", s(espada), "ID_PER_TRANS", json::array({s(world->per2)})}},
        {"a new row with ID_PER_REC",
         {"campanha", "itens", "0", "ID_PER,ID_CMP,ID_ITEM,ITEM,ID_PER_REC", json::array({per1(), cmp(), "1", "x", "5"})}},
        {"a new row in another campaign",
         {"campanha", "itens", "0", "ID_PER,ID_CMP,ID_ITEM,ITEM", json::array({per1(), s(world->otherCmp), "1", "x"})}},
        {"a new row outside the character's campaign",
         {"campanha", "itens", "0", "ID_PER,ID_CMP,ID_ITEM,ITEM", json::array({per1(), "0", "1", "x"})}},
        {"the name of an unidentified row", {"campanha", "itens", s(anelI), "ITEM", json::array({"Anel da Proteção +1"})}},
        {"identifying it himself", {"campanha", "itens", s(anelX), "ORIGEM", json::array({"A"})}},
        {"its quantity", {"campanha", "itens", s(anelI), "ATUAL", json::array({"0"})}},
    };
    for (const auto &g : gravacoes)
        EXPECT_NE(jog->call("Gravar", g.params).status, 200) << g.oQue;
    EXPECT_EQ(jog->call("Exec", {"update campanha.itens set ITEM = IDENTIFICAR where ID = " + s(anelI)}).status, 200);
    EXPECT_EQ(tudo(), antes);

    // What he may do: his own rows in his character's campaign, damage on an unidentified one.
    EXPECT_GT(jog->ok("Gravar", {"campanha", "itens", "0", "ID_PER,ID_CMP,ID_ITEM,ITEM",
                                 json::array({per1(), cmp(), "700", "Corda, \"fina\""})})
                  .get<int64_t>(),
              0);
    EXPECT_EQ(jog->ok("Gravar", {"campanha", "itens", s(anelX), "QUEBRAR,PV", json::array({"S|10|30|C", "3"})}), anelX);

    // The true name: null to the player, in a select list and in a condition alike; the master reads it.
    auto nomes = [&](Session &quem) {
        return quem.ok("Select", {"ID,IDENTIFICAR", "itens", "campanha", "ID IN (" + s(anelI) + "," + s(anelX) + ")", ""})
            .get<std::string>();
    };
    const std::string doJogador = nomes(*jog);
    EXPECT_EQ(doJogador.find("Anel da"), std::string::npos) << doJogador;
    EXPECT_NE(doJogador.find(s(anelX)), std::string::npos) << doJogador;
    EXPECT_EQ(jog->ok("Select", {"count(*) N", "itens", "campanha", "IDENTIFICAR LIKE 'Anel%'", ""}).get<std::string>(),
              "<Reg_0001><N>0</N></Reg_0001>     \r");
    const std::string doMestre = nomes(*world->as(world->tMestre));
    EXPECT_NE(doMestre.find("Anel da Proteção +1"), std::string::npos) << doMestre;
    EXPECT_NE(doMestre.find("Anel da Invisibilidade"), std::string::npos) << doMestre;
}
