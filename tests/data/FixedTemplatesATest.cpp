// Checks the creature templates 3, 29-38, 40, 43-46 and 48-51: the ids carry the templates the
// template lists treat by id, the columns those lists and the builders read hold values that
// let each template be offered where the lists allow it, and the rows are readable.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

namespace {

class FixedTemplatesA : public RulesDbFixture {
protected:
    static std::string col(int id, const std::string &column)
    {
        return one("select " + column + " from modelo where ID = " + std::to_string(id));
    }
    // Same test as the lists: the type's id wrapped in commas inside TIPO_APLICA.
    static bool appliesTo(int id, const std::string &typeName)
    {
        const std::string typeId = one("select ID from tipo where NOME = '" + typeName + "'");
        EXPECT_FALSE(typeId.empty()) << typeName;
        return col(id, "TIPO_APLICA").find("," + typeId + ",") != std::string::npos;
    }
};

const int kIdsModelosA[] = {3, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 43, 44, 45, 46, 48, 49, 50, 51};

TEST_F(FixedTemplatesA, IdsCarryTheirTemplates)
{
    struct Case {
        int id;
        const char *name;
        const char *law;   // TENDENCIA1 ("" = not set)
        const char *moral; // TENDENCIA2
    };
    const Case cases[] = {
        {3, "Desperto", "", ""},
        {29, "Meio-Dragão (Preto)", "Caótico", "Mau"},
        {30, "Meio-Dragão (Azul)", "Leal", "Mau"},
        {31, "Meio-Dragão (Verde)", "Leal", "Mau"},
        {32, "Meio-Dragão (Vermelho)", "Caótico", "Mau"},
        {33, "Meio-Dragão (Branco)", "Caótico", "Mau"},
        {34, "Meio-Dragão (Latão)", "Caótico", "Bom"},
        {35, "Meio-Dragão (Bronze)", "Leal", "Bom"},
        {36, "Meio-Dragão (Cobre)", "Caótico", "Bom"},
        {37, "Meio-Dragão (Ouro)", "Leal", "Bom"},
        {38, "Meio-Dragão (Prata)", "Leal", "Bom"},
        {40, "Dracônico", "", ""},
        {43, "Costurado com Magias", "", ""},
        {44, "Demilich", "", "Mau"},
        {45, "Heroico", "", ""},
        {46, "Paragon", "", ""},
        {48, "Axiomático", "Leal", ""},   // offered only on the lawful law axis
        {49, "Anárquico", "Caótico", ""}, // offered only on the chaotic law axis
        {50, "Santo", "", "Bom"},
        {51, "Filhote", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const auto r = rows("select MODELO, coalesce(TENDENCIA1,''), coalesce(TENDENCIA2,'') "
                            "from modelo where ID = " + std::to_string(c.id));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][0], c.name);
        EXPECT_EQ(r[0][1], c.law);
        EXPECT_EQ(r[0][2], c.moral);
        // Names are looked up by name: each must be unique.
        EXPECT_EQ(one(std::string("select count(*) from modelo where MODELO = '") + c.name + "'"), "1");
    }
}

// The lists refuse 3, 29-38 and 40 for undead and offer 43 and 44 only to undead; the type
// lists must agree, or a template would never be offered (or offered where it makes no sense).
TEST_F(FixedTemplatesA, TypeListsFitWhoTheListsOfferTheTemplateTo)
{
    struct Case {
        int id;
        const char *offered;    // a type the template must apply to
        const char *notOffered; // a type it must not apply to
    };
    const Case cases[] = {
        {3, "Animal", "Humanoide"},          {3, "Planta", "Morto-Vivo"},
        {29, "Humanoide", "Morto-Vivo"},     {38, "Gigante", "Morto-Vivo"},
        {40, "Humanoide Monstruoso", "Morto-Vivo"},
        {43, "Morto-Vivo", "Humanoide"},
        {44, "Morto-Vivo", "Animal"},        // the type a "Lich" leaves
        {44, "Humanoide", "Planta"},         // the type a lich was made from
        {45, "Humanoide", ""},               {46, "Dragão", ""},
        {48, "Humanoide", "Morto-Vivo"},     {49, "Besta Mágica", "Morto-Vivo"},
        {50, "Humanoide", "Morto-Vivo"},     {51, "Dragão", "Morto-Vivo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(appliesTo(c.id, c.offered)) << c.offered;
        if (*c.notOffered) {
            EXPECT_FALSE(appliesTo(c.id, c.notOffered)) << c.notOffered;
        }
    }
    for (int id = 29; id <= 38; ++id)
        EXPECT_EQ(col(id, "TIPO_APLICA"), one("select TIPO_APLICA from modelo where MODELO = 'Meio-Dragão'"));
}

// The lists and builders test template names by substring: 44 only after a name holding
// "Lich", 103 only after "Zumbi" or "Esqueleto". None of these names may trip those tests.
TEST_F(FixedTemplatesA, NamesDoNotTripTheNameTests)
{
    for (int id : kIdsModelosA) {
        const std::string name = col(id, "MODELO");
        for (const char *word : {"Lich", "Zumbi", "Esqueleto"})
            EXPECT_EQ(name.find(word), std::string::npos) << id << " " << name;
    }
    EXPECT_EQ(one("select TIPO from modelo where MODELO = 'Lich'"), "Morto-Vivo");
}

TEST_F(FixedTemplatesA, RowsTheBuildersReadAreReadable)
{
    std::set<std::string> types, sizes;
    for (auto &r : rows("select ID, NOME from tipo"))
        types.insert(r[1]);
    for (auto &r : rows("select distinct TAMANHO from monstro where TAMANHO <> ''"))
        sizes.insert(r[0]);
    const std::regex typeList(R"(^,(\d+,)+$)");
    const std::regex number(R"(^-?\d+(\.\d+)?$)");
    const std::regex benefit(R"(^<BF>\|?(<[A-ZÇ]+>[^<|@]*\||@|<BF>\|?)+$)");
    const std::set<std::string> modes = {"", "S", "N", "M", "A"};
    const std::set<std::string> laws = {"", "Leal", "Neutro", "Caótico"};
    const std::set<std::string> morals = {"", "Bom", "Neutro", "Mau"};

    for (int id : kIdsModelosA) {
        SCOPED_TRACE(id);
        const auto r = rows(
            "select TIPO_APLICA, coalesce(TIPO,''), coalesce(TAMANHO,''), coalesce(TENDENCIA1,''), "
            "coalesce(TENDENCIA2,''), coalesce(AJUSTENIVEL,''), coalesce(ND,''), coalesce(RD,''), "
            "coalesce(RD_TIPO,''), coalesce(BENEFICIOS,''), coalesce(DESCRICAO,''), ID_FON, "
            "coalesce(BUSCA,''), coalesce(DV,''), coalesce(QTD_DV,''), TP "
            "from modelo where ID = " + std::to_string(id));
        ASSERT_EQ(r.size(), 1u);
        const auto &v = r[0];
        EXPECT_TRUE(std::regex_match(v[0], typeList)) << v[0];
        for (auto &t : rows("select value from json_each('[' || trim('" + v[0] + "', ',') || ']')"))
            EXPECT_EQ(one("select count(*) from tipo where ID = " + t[0]), "1") << t[0];
        EXPECT_TRUE(v[1].empty() || v[1] == "<Variável>" || types.count(v[1])) << v[1];
        EXPECT_TRUE(v[2].empty() || sizes.count(v[2])) << v[2];
        EXPECT_TRUE(laws.count(v[3])) << v[3];
        EXPECT_TRUE(morals.count(v[4])) << v[4];
        for (int k : {5, 6, 7})
            EXPECT_TRUE(v[k].empty() || std::regex_match(v[k], number)) << v[k];
        EXPECT_EQ(v[7].empty(), v[8].empty()) << "damage reduction without its kind";
        EXPECT_TRUE(v[8].empty() || v[8][0] == '/') << v[8];
        EXPECT_TRUE(v[9].empty() || std::regex_match(v[9], benefit)) << v[9];
        EXPECT_GT(v[10].size(), 40u);
        EXPECT_EQ(one("select count(*) from fonte where ID = " + v[11]), "1");
        EXPECT_FALSE(v[12].empty());
        EXPECT_TRUE(v[13].empty() || v[13] == "++" || std::regex_match(v[13], std::regex(R"(^d\d+$)"))) << v[13];
        EXPECT_TRUE(v[15] >= "1" && v[15] <= "4") << v[15];
        for (const char *mod : {"FOR_MOD", "DES_MOD", "CON_MOD", "INT_MOD", "SAB_MOD", "CAR_MOD"})
            EXPECT_TRUE(modes.count(col(id, "coalesce(" + std::string(mod) + ",'')"))) << mod;
    }
    // Only 51 limits hit dice (the character page warns about it), to 2.
    EXPECT_EQ(one("select group_concat(ID) from modelo where QTD_DV is not null and ID in "
                  "(3,29,30,31,32,33,34,35,36,37,38,40,43,44,45,46,48,49,50,51)"),
              "51");
    EXPECT_EQ(col(51, "QTD_DV"), "2");
}

// Every hit-dice row of the creature's range counts, so the rows of one template must not
// overlap, must leave no gap, and must each carry the template's challenge.
TEST_F(FixedTemplatesA, HitDiceRowsCoverEveryHitDieOnce)
{
    for (int id : {43, 48, 49}) {
        SCOPED_TRACE(id);
        for (int hd : {1, 3, 4, 11, 12, 20, 35}) {
            const auto r = rows("select ND, RM, coalesce(RD,'') || coalesce(RD_TIPO,'') from modelo_dv "
                                "where ID_MOD = " + std::to_string(id) + " and DV_I <= " + std::to_string(hd) +
                                " and DV_F >= " + std::to_string(hd));
            ASSERT_EQ(r.size(), 1u) << hd;
            EXPECT_FALSE(r[0][0].empty()) << hd;
            EXPECT_EQ(r[0][1], std::to_string(std::min(hd + 5, 25))) << hd;
            if (id != 43) {
                EXPECT_EQ(r[0][2], hd < 4 ? "" : hd < 12 ? "5/mágica" : "10/mágica") << hd;
            }
        }
    }
}

// The builders take a template's spell-like abilities from the rows whose ID_MAG holds a digit.
TEST_F(FixedTemplatesA, DemilichSpellLikeAbilitiesAreRealSpells)
{
    const auto r = rows("select h.ID_MAG, m.ID, h.QTD_DIA, h.TIPO, coalesce(h.ID_MON,'') from hsm h "
                        "left join magias m on m.ID = h.ID_MAG where h.ID_MOD = 44");
    EXPECT_EQ(r.size(), 11u);
    for (const auto &v : r) {
        EXPECT_EQ(v[0], v[1]) << "spell " << v[0] << " missing";
        EXPECT_TRUE(v[2] == "à vontade" || v[2] == "2/dia") << v[2];
        EXPECT_EQ(v[3], "1");
        EXPECT_EQ(v[4], "");
    }
}

TEST_F(FixedTemplatesA, HalfDragonsBreatheTheirDragonsEnergy)
{
    const struct {
        int id;
        const char *energy;
        const char *shape;
    } cases[] = {
        {29, "ácido", "linha"}, {30, "eletricidade", "linha"}, {31, "ácido", "cone"},
        {32, "fogo", "cone"},   {33, "frio", "cone"},          {34, "fogo", "linha"},
        {35, "eletricidade", "linha"}, {36, "ácido", "linha"}, {37, "fogo", "cone"},
        {38, "frio", "cone"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const auto r = rows("select COMPLEMENTO, TESTE, HAB_CD, QTD_DADO, DADO from especiais "
                            "where AQ = 'A' and NOME = 'Sopro' and ID_MOD = " + std::to_string(c.id));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][0].rfind(c.shape, 0), 0u) << r[0][0];
        EXPECT_NE(r[0][0].find(c.energy), std::string::npos) << r[0][0];
        EXPECT_EQ(r[0][1] + r[0][2] + r[0][3] + r[0][4], "REFCON6d8");
        EXPECT_EQ(one("select count(*) from especiais where AQ = 'Q' and ID_MOD = " + std::to_string(c.id) +
                      " and NOME = 'Imunidade a " + c.energy + "'"),
                  "1");
    }
    // Template rows never belong to a creature as well.
    EXPECT_EQ(one("select count(*) from especiais where ID_MOD in "
                  "(3,29,30,31,32,33,34,35,36,37,38,40,43,44,45,46,48,49,50,51) and ID_MON is not null"),
              "0");
}

} // namespace
