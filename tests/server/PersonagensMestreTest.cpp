// A non-player character made by the campaign's master on the real server: row, sheet,
// belongings and experience keys at once; anyone else is refused and a failure leaves
// nothing.
#include "World.h"

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

// Tests here send CriarPDM through a signed-in client, then read the tables directly with SQL, so
// a wrong write shows even when the reply looks right. The static helpers are separate from the
// tests so that the expected rows and the sent parameters come from one place.
class PersonagensMestreTest : public WorldSuite<PersonagensMestreTest> {
public:
    static inline const std::string kSettings;

    // The two rows carry different sets of columns: the first has CLASSIFICACAO but no QTDE, the
    // second the reverse. The quotes, comma, plus sign, angle brackets and bars in the second are
    // there to show that text is stored unaltered.
    static json itensPDM()
    {
        return json::array({
            {{"ID_ITEM", "1"}, {"ITEM", "Recursos Iniciais (Entrada)"}, {"ORIGEM", "D"}, {"VALOR", "300.00"},
             {"CARGA", "S"}, {"FLUTUA", "N"}, {"SOMA", "E"}, {"CLASSIFICACAO", "Recurso"}},
            {{"ID_ITEM", "100"}, {"ITEM", "Espada, \"Longa\" +1"}, {"ORIGEM", "C"}, {"VALOR", "2315.00"},
             {"CARGA", "S"}, {"FLUTUA", "N"}, {"SOMA", "S"}, {"QTDE", "1"}, {"ATUAL", "1"}, {"PERCENTUAL", "100"},
             {"CUSTOM", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||"}, {"QUEBRAR", "10"}, {"PV", "5"}},
        });
    }
    static std::vector<json> pedido(const std::string &cmp)
    {
        // Order counts: campaign, name, sheet, hit points, items, experience. The items travel as
        // JSON text inside one parameter, hence dump(), not as a nested array.
        return {cmp, "Grog", "[Persona]\nNome=Grog\n", "12", itensPDM().dump(), "1"};
    }
    // Both counts span all campaigns, so a row written under the wrong one is noticed too. The
    // slashes keep 1 and 12 apart from 11 and 2, and COALESCE keeps a NULL document from
    // swallowing the counts.
    static std::string contagem()
    {
        return world->server.scalar("SELECT count(*) FROM campanha.personagem WHERE TP = 'PDM'") + "/" +
               world->server.scalar("SELECT count(*) FROM campanha.itens") + "/" +
               world->server.scalar("SELECT COALESCE(CONFIGS,'') FROM campanha.campanha WHERE ID = " +
                                    world->s(world->cmp));
    }
};

class PersonagensMestreFalhaTest : public WorldSuite<PersonagensMestreFalhaTest> {
public:
    static inline const std::string kSettings = "test_fail_method = CriarPDM\n";
};

}

TEST_F(PersonagensMestreTest, TheMasterCreatesTheWholeCharacterAtOnce)
{
    world->server.sql("DELETE FROM campanha.itens");
    auto mestre = world->as(world->tMestre);
    const json id = mestre->ok("CriarPDM", pedido(world->s(world->cmp)));
    ASSERT_TRUE(id.is_number_integer());
    const std::string per = id.dump();
    // The new character belongs to the master's own account, and the 12 is the fourth parameter of
    // the request.
    EXPECT_EQ(world->server.scalar("SELECT ID_USU || '|' || ID_CMP || '|' || TP || '|' || NOME || '|' || PV "
                                   "FROM campanha.personagem WHERE ID = " + per),
              world->s(world->mestre) + "|" + world->s(world->cmp) + "|PDM|Grog|12");
    EXPECT_EQ(world->server.scalar("SELECT FICHA FROM campanha.personagem WHERE ID = " + per), "[Persona]\nNome=Grog\n");
    // The rows in the request name neither character nor campaign; finding both rows under this
    // filter shows that the server filled them in.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.itens WHERE ID_PER = " + per +
                                   " AND ID_CMP = " + world->s(world->cmp)),
              "2");
    // Names and benefit texts arrive as typed.
    EXPECT_EQ(world->server.scalar("SELECT ITEM || '#' || CUSTOM || '#' || QUEBRAR || '#' || PV FROM campanha.itens "
                                   "WHERE ID_ITEM = 100 AND ID_PER = " + per),
              "Espada, \"Longa\" +1#<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||#10#5");
    const std::string configs =
        world->server.scalar("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    EXPECT_NE(configs.find("[XPs]"), std::string::npos) << configs;
    // The last parameter, "1", becomes the amount before <I>: character 7 would get
    // 7=1<I>00/00/0000|.
    EXPECT_NE(configs.find(per + "=1<I>00/00/0000|"), std::string::npos) << configs;
    EXPECT_NE(configs.find("[XPTotal]"), std::string::npos) << configs;

    // A second one gets a new id.
    const json outro = mestre->ok("CriarPDM", pedido(world->s(world->cmp)));
    EXPECT_GT(outro.get<int64_t>(), id.get<int64_t>());
}

TEST_F(PersonagensMestreTest, OnlyTheMasterAndOnlyWellFormedRequests)
{
    const std::string antes = contagem();
    const std::string cmp = world->s(world->cmp);
    auto mestre = world->as(world->tMestre);
    // Swaps a single parameter of an otherwise valid request, so a refusal can be put down to that
    // one value. Index 1 is the name, 3 the hit points, 4 the items and 5 the experience.
    auto pedidoCom = [&](size_t i, const json &v) {
        std::vector<json> p = pedido(cmp);
        p[i] = v;
        return p;
    };
    const struct {
        const char *oQue;
        std::string token;
        std::vector<json> params;
        int status;
    } casos[] = {
        {"a player of the campaign", world->tJog1, pedido(cmp), 403},
        {"someone outside it", world->tOutsider, pedido(cmp), 403},
        {"the master in another campaign", world->tMestre, pedido(world->s(world->otherCmp)), 403},
        {"a campaign that is no number", world->tMestre, pedido("1 OR 1=1"), 400},
        {"a blank name", world->tMestre, pedidoCom(1, "  "), 400},
        {"hit points that are no number", world->tMestre, pedidoCom(3, "x"), 400},
        {"a column outside the ledger's", world->tMestre,
         pedidoCom(4, json::array({{{"ID_ITEM", "1"}, {"ORIGEM", "D"}, {"SOMA", "E"}, {"ID_PER_MST", "3"}}}).dump()), 400},
        {"a row of another kind", world->tMestre,
         pedidoCom(4, json::array({{{"ID_ITEM", "5"}, {"ORIGEM", "T"}, {"SOMA", "S"}}}).dump()), 400},
        {"experience that is no number", world->tMestre, pedidoCom(5, "-3"), 400},
    };
    for (const auto &c : casos) {
        const int st = world->as(c.token)->call("CriarPDM", c.params).status;
        // These two cases may answer 403 or 404. They are picked out by their label, so rewording
        // it in the table means rewording it here.
        if (std::string(c.oQue) == "someone outside it" || std::string(c.oQue) == "the master in another campaign")
            EXPECT_TRUE(st == 403 || st == 404) << c.oQue << " " << st;
        else
            EXPECT_EQ(st, c.status) << c.oQue;
        // One baseline serves the whole loop, since a refused call must add no row and leave
        // CONFIGS alone. A case that did write would make the later ones fail as well.
        EXPECT_EQ(contagem(), antes) << c.oQue;
    }
    (void)mestre;
}

TEST_F(PersonagensMestreFalhaTest, AFailureLeavesNothing)
{
    world->server.sql("DELETE FROM campanha.itens");
    const auto contagem = [] {
        return world->server.scalar("SELECT count(*) FROM campanha.personagem WHERE TP = 'PDM'") + "/" +
               world->server.scalar("SELECT count(*) FROM campanha.itens") + "/" +
               world->server.scalar("SELECT COALESCE(CONFIGS,'') FROM campanha.campanha WHERE ID = " +
                                    world->s(world->cmp));
    };
    const std::string antes = contagem();
    // The same valid request that succeeds in the other suite, so the 500 comes from the
    // configured failure and not from a refusal.
    const std::vector<json> p{world->s(world->cmp), "Grog", "[Persona]\nNome=Grog\n", "12",
                              PersonagensMestreTest::itensPDM().dump(), "1"};
    EXPECT_EQ(world->as(world->tMestre)->call("CriarPDM", p).status, 500);
    EXPECT_EQ(contagem(), antes);
}
