// Checks the second block of creature templates the program names by id (56-125): each id
// holds the template the template lists and the hit-point rules expect of it, its type list
// lets it reach the creatures it is meant for, and its columns and child rows are in the
// formats the readers parse.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <regex>
#include <string>
#include <vector>

namespace {

const char *const kIdsModelosB = "56,57,58,59,60,61,63,72,81,82,83,84,85,92,101,103,106,119,120,122,124,125";

class FixedTemplatesB : public RulesDbFixture {
protected:
    // Membership as the lists test it: the type's id wrapped in commas.
    static bool listHolds(const std::string &typeList, const std::string &typeName)
    {
        const std::string id = one("select ID from tipo where NOME = '" + typeName + "'");
        EXPECT_FALSE(id.empty()) << typeName;
        return !id.empty() && typeList.find("," + id + ",") != std::string::npos;
    }

    static std::string digits(const std::string &s)
    {
        std::string out;
        for (char c : s)
            if (c >= '0' && c <= '9')
                out += c;
        return out;
    }
};

TEST_F(FixedTemplatesB, EachIdHoldsTheTemplateItsRulesDescribe)
{
    struct Case {
        int id;
        const char *name;
        std::vector<std::string> reaches; // creature types it must apply to
        std::vector<std::string> skips;   // and must not
        const char *die;                  // digits of DV; empty = keeps the class die
        bool levelAdjusted;               // listed for characters under the house rule 0
    };
    const std::vector<std::string> none;
    const std::vector<std::string> notLiving = {"Morto-Vivo", "Constructo"};
    const std::vector<std::string> halfElementalSkips = {"Elemental", "Extra-Planar", "Morto-Vivo",
                                                         "Constructo"};
    const Case cases[] = {
        // maximum hit points on every die: any creature, the class die stays
        {56, "Quase-Divindade", {"Humanoide", "Dragão", "Morto-Vivo"}, none, "", true},
        // refused below Intelligence 4: living creatures that are neither elemental nor outsider
        {57, "Meio-Elemental do Ar", {"Humanoide", "Gigante"}, halfElementalSkips, "", true},
        {58, "Meio-Elemental da Terra", {"Humanoide", "Gigante"}, halfElementalSkips, "", true},
        {59, "Meio-Elemental do Fogo", {"Humanoide", "Gigante"}, halfElementalSkips, "", true},
        {60, "Meio-Elemental da Água", {"Humanoide", "Gigante"}, halfElementalSkips, "", true},
        // scores capped at 18
        {61, "Simulacro Menor", {"Humanoide", "Dragão", "Animal"}, none, "", false},
        // class level 6 or more
        {63, "Cavaleiro Sepulcral", {"Humanoide", "Humanoide Monstruoso"}, notLiving, "12", true},
        // refused below Charisma 6
        {72, "Retornado", {"Humanoide", "Gigante"}, notLiving, "12", true},
        {81, "Linhagem Celestial", {"Humanoide", "Fada"}, notLiving, "", true},
        {82, "Linhagem Infernal", {"Humanoide", "Fada"}, notLiving, "", true},
        {83, "Linhagem Feérica", {"Humanoide", "Fada"}, notLiving, "", true},
        {84, "Linhagem Elemental", {"Humanoide", "Fada"}, notLiving, "", true},
        {85, "Linhagem Aberrante", {"Humanoide", "Fada"}, notLiving, "", true},
        {106, "Vidente", {"Humanoide", "Dragão"}, notLiving, "", true},
        // a template die that replaces a smaller class die
        {92, "Morto-Vivo Consciente", {"Humanoide"}, {"Morto-Vivo"}, "12", true},
        {101, "Meio-Golem", {"Humanoide", "Animal"}, notLiving, "10", true},
        {125, "Criatura Quimérica", {"Humanoide", "Animal"}, notLiving, "10", true},
        // only over a zombie or a skeleton, which leave the creature undead
        {103, "Carcaça Flamejante", {"Morto-Vivo"}, {"Humanoide", "Animal"}, "", false},
        // an arcane class
        {119, "Marcado por Runas", {"Humanoide", "Dragão"}, {"Animal", "Inseto"}, "", true},
        {120, "Vinculado às Sombras", {"Humanoide", "Dragão"}, {"Animal", "Inseto"}, "", true},
        // refused from Intelligence 4 up: beasts only
        {122, "Fera Primordial", {"Animal", "Inseto"}, {"Humanoide", "Dragão"}, "", false},
        // refused for psionic subtypes; never for mindless kinds
        {124, "Frênico", {"Animal", "Humanoide", "Morto-Vivo"}, {"Constructo", "Inseto", "Limo"}, "",
         true},
    };
    const std::regex typeList(R"(^,(\d+,)+$)");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const auto r = rows("select MODELO, TIPO_APLICA, DV, coalesce(AJUSTENIVEL, ''), ID_FON, "
                            "DESCRICAO, BUSCA from modelo where ID = "
                            + std::to_string(c.id));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][0], c.name);
        ASSERT_TRUE(std::regex_match(r[0][1], typeList)) << r[0][1];
        for (const auto &t : c.reaches)
            EXPECT_TRUE(listHolds(r[0][1], t)) << t;
        for (const auto &t : c.skips)
            EXPECT_FALSE(listHolds(r[0][1], t)) << t;
        EXPECT_EQ(digits(r[0][2]), c.die);
        EXPECT_EQ(!r[0][3].empty() && std::stoi(r[0][3]) > 0, c.levelAdjusted) << r[0][3];
        EXPECT_TRUE(r[0][4] == "1" || r[0][4] == "3") << r[0][4];
        EXPECT_FALSE(r[0][5].empty());
        // the search form: lower case without accents
        for (unsigned char ch : r[0][6])
            EXPECT_TRUE(ch < 0x80 && !(ch >= 'A' && ch <= 'Z')) << r[0][6];
    }
    // Every id in a type list names a creature type.
    EXPECT_EQ(one(std::string("with recursive s(ID, REST) as (select ID, substr(TIPO_APLICA, 2) "
                              "from modelo where ID in (")
                  + kIdsModelosB
                  + ") union all select ID, substr(REST, instr(REST, ',') + 1) from s "
                    "where REST <> '') select count(*) from s where REST <> '' and "
                    "cast(substr(REST, 1, instr(REST, ',') - 1) as integer) not in "
                    "(select ID from tipo)"),
              "0");
    // The lesser simulacrum limits hit dice, which the character page warns about.
    EXPECT_EQ(one("select QTD_DV from modelo where ID = 61"), "2");
}

// Names are looked up, and the lists test the first template's name for "Lich", "Zumbi" and
// "Esqueleto": none of these names may be shared or trip those tests.
TEST_F(FixedTemplatesB, NamesAreUniqueAndTripNoNameRule)
{
    for (const auto &r : rows(std::string("select MODELO, (select count(*) from modelo b where "
                                          "b.MODELO = a.MODELO) from modelo a where ID in (")
                              + kIdsModelosB + ")")) {
        EXPECT_EQ(r[1], "1") << r[0];
        for (const char *word : {"Lich", "Zumbi", "Esqueleto"})
            EXPECT_EQ(r[0].find(word), std::string::npos) << r[0];
    }
    // Template 103 follows these two, which leave the creature undead.
    EXPECT_EQ(one("select count(*) from modelo where MODELO in ('Zumbi', 'Esqueleto') "
                  "and TIPO = 'Morto-Vivo'"),
              "2");
}

TEST_F(FixedTemplatesB, ColumnsAreInTheFormatsTheReadersParse)
{
    const std::regex number(R"(^-?\d+(\.\d+)?$)");
    const std::regex speed(R"(^(\d+(\.\d+)?|MOV\*(1\.5|2|3))$)");
    const std::regex benefit(R"(^<BF>\|(<[A-ZÇ]+>[^<|@]*\|)+$)");
    const auto r = rows(std::string("select ID, FORCA, FOR_MOD, DESTREZA, DES_MOD, CONSTITUICAO, "
                                    "CON_MOD, INTELIGENCIA, INT_MOD, SABEDORIA, SAB_MOD, CARISMA, "
                                    "CAR_MOD, TIPO, TENDENCIAF, TENDENCIA2, RD, RD_TIPO, FORTITUDE, "
                                    "REFLEXOS, VONTADE, DESL_NADO, DESL_VOO, TIPO_VOO, BENEFICIOS, "
                                    "ND from modelo where ID in (")
                        + kIdsModelosB + ")");
    ASSERT_EQ(r.size(), 22u);
    for (const auto &v : r) {
        SCOPED_TRACE(v[0]);
        for (int k = 1; k <= 11; k += 2) {
            const std::string &value = v[k], &mode = v[k + 1];
            EXPECT_TRUE(mode.empty() || mode == "S" || mode == "N" || mode == "M" || mode == "A")
                << mode;
            // "N" needs no number; every other mode needs one
            EXPECT_EQ(!mode.empty() && mode != "N", !value.empty()) << k;
            EXPECT_TRUE(value.empty() || std::regex_match(value, number)) << value;
        }
        EXPECT_TRUE(v[13].empty() || v[13] == "<Variável>"
                    || one("select count(*) from tipo where NOME = '" + v[13] + "'") == "1")
            << v[13];
        EXPECT_TRUE(v[14].empty() || v[14] == "Sempre" || v[14] == "Geralmente") << v[14];
        EXPECT_TRUE(v[15].empty() || v[15] == "Bom" || v[15] == "Neutro" || v[15] == "Mau");
        EXPECT_EQ(v[16].empty(), v[17].empty());
        EXPECT_TRUE(v[17].empty() || v[17][0] == '/') << v[17];
        for (int k = 18; k <= 20; ++k)
            EXPECT_TRUE(v[k].empty() || v[k] == "6" || v[k] == "12") << v[k];
        EXPECT_TRUE(v[21].empty() || std::regex_match(v[21], speed)) << v[21];
        EXPECT_TRUE(v[22].empty() || std::regex_match(v[22], speed)) << v[22];
        EXPECT_EQ(v[22].empty(), v[23].empty());
        EXPECT_TRUE(v[24].empty() || std::regex_match(v[24], benefit)) << v[24];
        // a challenge on all but the lesser simulacrum, whose lost hit dice lower it instead
        if (v[0] != "61") {
            EXPECT_TRUE(std::regex_match(v[25], number) && std::stod(v[25]) > 0) << v[25];
        }
    }
}

// A creature of any hit dice meets exactly one row of a template's hit-dice table, and that
// row carries a challenge: a row without one would undo the template's.
TEST_F(FixedTemplatesB, HitDiceRowsCoverEveryHitDieOnceWithAChallenge)
{
    struct Case {
        int id;
        int hitDice;
        const char *challenge;
        const char *resistance;
    };
    const Case cases[] = {
        {57, 1, "1.0", ""},  {57, 5, "1.0", ""},   {58, 6, "2.0", ""},   {59, 10, "2.0", ""},
        {60, 11, "3.0", ""}, {60, 40, "3.0", ""},  {124, 1, "1.0", "11"}, {124, 5, "1.0", "15"},
        {124, 6, "2.0", "16"}, {124, 11, "3.0", "21"}, {124, 40, "3.0", "50"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " HD " + std::to_string(c.hitDice));
        const auto r = rows("select ND, RM from modelo_dv where ID_MOD = " + std::to_string(c.id)
                            + " and DV_I <= " + std::to_string(c.hitDice)
                            + " and DV_F >= " + std::to_string(c.hitDice));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][0], c.challenge);
        EXPECT_EQ(r[0][1], c.resistance);
    }
    for (int id : {57, 58, 59, 60, 124}) {
        SCOPED_TRACE(id);
        for (int hd = 1; hd <= 60; ++hd)
            EXPECT_EQ(one("select count(*) from modelo_dv where ND > 0 and ID_MOD = "
                          + std::to_string(id) + " and DV_I <= " + std::to_string(hd)
                          + " and DV_F >= " + std::to_string(hd)),
                      "1")
                << hd;
    }
}

TEST_F(FixedTemplatesB, SpecialAbilitiesAndSizeRowsAreReadable)
{
    const std::regex die(R"(^d\d+$)");
    const std::regex count(R"(^\d+$)");
    const auto r = rows(std::string("select ID_MOD, AQ, NOME, TESTE, HAB_CD, QTD_DADO, DADO "
                                    "from especiais where ID_MOD in (")
                        + kIdsModelosB + ")");
    ASSERT_FALSE(r.empty());
    for (const auto &v : r) {
        SCOPED_TRACE(v[0] + " " + v[2]);
        EXPECT_TRUE(v[1] == "A" || v[1] == "Q");
        EXPECT_FALSE(v[2].empty());
        EXPECT_TRUE(v[3].empty() || v[3] == "FORT" || v[3] == "REF" || v[3] == "VON");
        const std::string abilities = ",FOR,DES,CON,INT,SAB,CAR,";
        EXPECT_EQ(v[3].empty(), v[4].empty());
        EXPECT_TRUE(v[4].empty() || abilities.find("," + v[4] + ",") != std::string::npos);
        EXPECT_EQ(v[5].empty(), v[6].empty());
        EXPECT_TRUE(v[5].empty() || std::regex_match(v[5], count));
        EXPECT_TRUE(v[6].empty() || std::regex_match(v[6], die));
    }
    // Every template but the lesser simulacrum has something to show on its page.
    EXPECT_EQ(one(std::string("select count(*) from modelo m where ID in (") + kIdsModelosB
                  + ") and ID <> 61 and not exists (select 1 from especiais e where e.ID_MOD = "
                    "m.ID)"),
              "0");
    // The fast healing of the revenant is read from the digits of its complement.
    EXPECT_EQ(one("select COMPLEMENTO from especiais where ID_MOD = 72 and NOME = 'Cura Acelerada'"),
              "3");
    // The chimeric creature's natural armour grows with its size, one row per size word.
    const auto sizes = rows("select TAMANHO, CA_MATURAL from modelo_tm where ID_MOD = 125 "
                            "order by CA_MATURAL, ID");
    ASSERT_EQ(sizes.size(), 9u);
    for (const auto &s : sizes) {
        EXPECT_EQ(one("select count(*) from (select distinct TAMANHO from monstro) where "
                      "TAMANHO = '"
                      + s[0] + "'"),
                  "1")
            << s[0];
        EXPECT_GE(std::stoi(s[1]), 1) << s[0];
    }
    EXPECT_EQ(one("select CA_MATURAL from modelo_tm where ID_MOD = 125 and TAMANHO = 'Médio'"),
              "2");
}

} // namespace
