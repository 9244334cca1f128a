// Checks the items and creatures that the program reads by id and that the import alone left
// without a row: moved SRD rows (metamagic rods, monk's belt, animal companions) and the
// hand-written items, their formats, and that moving a row took its child rows along.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Runs select statements against the rules database and compares the text of the returned cells
// with fixed expectations. The item tests look rows up by id, then search by name for leftover
// copies, then check storage types and search keys. The creature tests share kBands, whose strings
// serve both as SQL id lists and as text to search. The last test follows child tables back to
// monstro. The tests only read, so none depends on another having run first.
class FixedItemsCreatures : public RulesDbFixture {};

TEST_F(FixedItemsCreatures, ItemsHaveTheMeaningTheProgramGivesTheirIds)
{
    // Prices are text because the cells come back as strings. SQLite writes a real 3000 as
    // "3000.0" and an integer 3000 as "3000", so the expected text also fixes the form in which
    // the number is stored.
    struct Case {
        int id;
        const char *name;
        const char *classification;
        const char *price; // empty = not checked
    };
    const Case cases[] = {
        // range doubled by 1495-1497, duration doubled by 1501-1503
        {1495, "Bastão Metamágico de Ampliar Menor", "Bastão Mágico", "3000.0"},
        {1496, "Bastão Metamágico de Ampliar", "Bastão Mágico", "11000.0"},
        {1497, "Bastão Metamágico de Ampliar Maior", "Bastão Mágico", "24500.0"},
        {1501, "Bastão Metamágico de Estender Menor", "Bastão Mágico", "3000.0"},
        {1502, "Bastão Metamágico de Estender", "Bastão Mágico", "11000.0"},
        {1503, "Bastão Metamágico de Estender Maior", "Bastão Mágico", "24500.0"},
        // imported at these ids already; the rods above sit between them
        {1504, "Bastão Metamágico de Maximizar Menor", "Bastão Mágico", ""},
        {1507, "Bastão Metamágico de Potencializar Menor", "Bastão Mágico", ""},
        {1837, "Cinto do Monge", "Item Mágico Maravilhoso", "13000.0"},
        {2060, "Escudo de Corpo", "Escudo", "30.0"},
        {1359, "Armadura de Couro de Rinoceronte", "Armadura Média", "5165.0"},
        {1796, "Chahar-Aina", "Acessório de Armadura", ""},
        {1973, "Dastana", "Acessório de Armadura", ""},
        {3333, "Meretriz de Luxo", "Serviço", "20.0"},
        {3334, "Meretriz Bonita", "Serviço", "5.0"},
        {3335, "Meretriz Comum", "Serviço", "2.0"},
        {3336, "Meretriz Vulgar", "Serviço", "1.0"},
        {3384, "Execução Artistica de Música ou Dança Boa", "Serviço", "1.0"},
        {2484, "Manopla de Travas", "Acessório de Armadura", "8.0"},
        // items whose effect the engines apply by id
        {435, "Faixa do Mestre das Artes Marciais", "Item Mágico Maravilhoso", ""},
        {3062, "Faixa do Discípulo das Artes Marciais", "Item Mágico Maravilhoso", ""},
        {1170, "Amuleto da Recuperação", "Item Mágico Maravilhoso", ""},
        {1611, "Manoplas do Golpe Poderoso", "Item Mágico Maravilhoso", ""},
        {3513, "Braçadeiras da Arma Avantajada", "Item Mágico Maravilhoso", ""},
        {3476, "Amuleto da Forma Selvagem", "Item Mágico Maravilhoso", ""},
        {3477, "Tiara da Forma Selvagem", "Item Mágico Maravilhoso", ""},
        {2771, "Símbolo Sagrado da Expulsão Menor", "Item Mágico Maravilhoso", ""},
        {1100, "Símbolo Sagrado da Expulsão", "Item Mágico Maravilhoso", ""},
        {1065, "Símbolo Sagrado da Expulsão Maior", "Item Mágico Maravilhoso", ""},
        {1731, "Relicário da Expulsão", "Item Mágico Maravilhoso", ""},
        {2188, "Manto da Luz Sagrada", "Item Mágico Maravilhoso", ""},
        {3517, "Ataque Desarmado*", "Arma", "0.0"},
        // bases of the potions and scrolls a shop sells to order
        {74, "Poção*", "Poção Mágica", "0.0"},
        {2796, "Pergaminho*", "Pergaminho Mágico", "0.0"},
    };
    for (const auto &c : cases) {
        // The cases share the same assertion lines, so the trace is what tells which id failed.
        SCOPED_TRACE(c.id);
        const auto r = rows("select ITEM, CLASSIFICACAO, VALOR from item where ID = "
                            + std::to_string(c.id));
        // ASSERT, not EXPECT: with no row, r[0] below would read past the end. It leaves the whole
        // test, so the cases after a missing id are not reached.
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][0], c.name);
        EXPECT_EQ(r[0][1], c.classification);
        // Looks at the first character; for "" that is the terminating zero, so 1504, for example,
        // is checked by name and classification alone.
        if (*c.price) {
            EXPECT_EQ(r[0][2], c.price);
        }
    }
}

TEST_F(FixedItemsCreatures, MovedItemsLeaveNoCopyBehind)
{
    // Counts by name, without an id. A row copied to its new id but left at the old one as well
    // would give 2 here, while a look-up by id would still pass.
    EXPECT_EQ(one("select count(*) from item where ITEM = 'Cinto do Monge'"), "1");
    EXPECT_EQ(one("select count(*) from item where SIMILAR = 'Escudo de Corpo'"), "1");
    // The pattern matches the plain name and the names with a suffix. The inner select sorts the
    // ids before they are joined, so a missing rod, an extra one or a wrong id all change the
    // text.
    EXPECT_EQ(one("select group_concat(ID) from (select ID from item where ITEM like "
                  "'Bastão Metamágico de Ampliar%' order by ID)"),
              "1495,1496,1497");
    EXPECT_EQ(one("select group_concat(ID) from (select ID from item where ITEM like "
                  "'Bastão Metamágico de Estender%' order by ID)"),
              "1501,1502,1503");
}

TEST_F(FixedItemsCreatures, CustomisableUnarmedStrikeFightsAsTheUnarmedAttack)
{
    // One column list for both queries, so the two rows are compared over the same columns in the
    // same order.
    const char *cols = "BASE, CATEGORIA, TIPO, CLASSE, QTDD, DANO, DECISIVO, MARGEM";
    // Compares whole results. If only one of the two ids existed the sizes would differ; if
    // neither did, two empty results would be equal, and the d3 check below is what then fails.
    EXPECT_EQ(rows(std::string("select ") + cols + " from item where ID = 3517"),
              rows(std::string("select ") + cols + " from item where ID = 727"));
    EXPECT_EQ(one("select DANO from item where ID = 3517"), "d3");
}

TEST_F(FixedItemsCreatures, PotionAndScrollBasesAreSingleUseAndCustomisable)
{
    // instr returns a position, 6 for "Poção*", and the comparison turns it into 1. The sort keeps
    // the two rows in the order of the expected list.
    EXPECT_EQ(rows("select ID, CONSUMO, CARGAS, instr(ITEM, '*') > 0 from item "
                   "where ID in (74, 2796) order by ID"),
              (Rows{{"74", "1", "1", "1"}, {"2796", "1", "1", "1"}}));
}

TEST_F(FixedItemsCreatures, HandWrittenItemsAreReadable)
{
    // Prices numeric (the shop compares VALOR < 800), search keys accent-free lower case,
    // the rhino hide a +2 hide armour with the hide's armour values.
    // Only the two armour pieces have no price of their own; nothing holds a price as text.
    const auto r = rows("select ID, typeof(VALOR), BUSCA, lower(BUSCA) = BUSCA from item where ID in "
                        "(74,435,1065,1100,1170,1359,1611,1731,1796,1973,2188,2771,2796,3062,"
                        "3333,3334,3335,3336,3384,3476,3477,3513)");
    // An id without a row is simply absent from the result and the loop would pass over it, so the
    // 22 ids asked for are counted first.
    ASSERT_EQ(r.size(), 22u);
    for (const auto &row : r) {
        SCOPED_TRACE(row[0]);
        if (row[0] == "1796" || row[0] == "1973") {
            EXPECT_EQ(row[1], "null");
        } else {
            // typeof names how the value is stored. A price kept as text would give "text" and
            // would not compare with 800 by its numeric value.
            EXPECT_TRUE(row[1] == "integer" || row[1] == "real") << row[1];
        }
        // find_first_of compares single bytes. In UTF-8 these letters share a lead byte, so other
        // letters with that byte, such as ü, are refused too.
        EXPECT_EQ(row[2].find_first_of("ÁÂÃÉÊÍÓÔÕÚÇáâãéêíóôõúç"), std::string::npos) << row[2];
        // SQLite's built-in lower() folds only A to Z, so this cell rules out plain capitals;
        // accented capitals are caught by the check before it.
        EXPECT_EQ(row[3], "1");
    }
    // The weight is checked only for being stored as a real; the other five cells are checked by
    // value.
    EXPECT_EQ(rows("select MAGICO, BONUS, DESTREZA, PENALIDADE, FALHA_ARC, typeof(PESO) "
                   "from item where ID = 1359"),
              (Rows{{"2", "3", "4", "-2", "20", "real"}}));
}

// The six candidate lists of the animal companion, by effective druid level, as the ally
// form writes them.
const char *const kBands[] = {
    "490,498,499,500,503,504,508,510,513,518,530,538,540,543",
    "18,20,490,498,499,500,501,503,504,506,508,510,512,513,515,518,521,522,524,526,529,530,"
    "538,540,543,546,549",
    "13,14,15,17,18,20,99,100,490,498,499,500,501,503,504,506,508,510,511,512,513,515,516,"
    "518,521,522,524,526,528,529,530,538,540,541,543,544,546,548,549",
    "13,14,15,16,17,18,20,99,100,101,490,498,499,500,501,503,504,506,507,508,510,511,512,513,"
    "515,516,518,521,522,524,526,528,529,530,538,540,541,543,544,546,548,496,545,549,550",
    "13,14,15,16,17,18,20,23,99,100,101,490,498,499,500,501,503,504,506,507,508,510,511,512,"
    "513,515,516,517,518,521,522,524,526,528,529,530,537,538,540,541,543,544,546,548,496,545,"
    "549,550",
    "13,14,15,16,17,18,20,21,23,99,100,101,104,490,498,499,500,501,503,504,506,507,508,510,"
    "511,512,513,515,516,517,518,521,522,524,526,528,529,530,532,537,538,540,541,543,544,546,"
    "548,496,545,549,550",
};

TEST_F(FixedItemsCreatures, EveryCompanionCandidateIsAnAnimalRow)
{
    for (const char *band : kBands) {
        SCOPED_TRACE(band);
        const std::string ids = band;
        // Ids are separated by single commas, so there is one more id than commas: the first band
        // has 13 commas and 14 ids.
        const auto listed = 1 + std::count(ids.begin(), ids.end(), ',');
        // Fails when an id has no row or its row is of another type. An id written twice in a band
        // fails as well, because it raises the listed number but not the number of rows matched.
        EXPECT_EQ(one("select count(*) from monstro where TIPO = 'Animal' and ID in (" + ids + ")"),
                  std::to_string(listed));
    }
}

TEST_F(FixedItemsCreatures, CompanionsSitInTheBandOfTheirDruidLevel)
{
    // The band an id first appears in is the druid level the animal needs.
    struct Case {
        int id;
        const char *name;
        int band; // index into kBands
    };
    // A sample of each band, not the full lists. Each name must stand at exactly this id.
    const Case cases[] = {
        {490, "Águia", 0},          {498, "Cachorro", 0},       {500, "Cão de Montaria", 0},
        {503, "Cavalo Leve", 0},    {530, "Lobo", 0},           {538, "Pônei", 0},
        {18, "Morcego Atroz", 1},   {20, "Texugo Atroz", 1},    {512, "Víbora Grande", 1},
        {521, "Gorila", 1},         {546, "Tubarão Grande", 1}, {13, "Carcaju Atroz", 2},
        {17, "Lobo Atroz", 2},      {99, "Deinonico", 2},       {511, "Víbora Enorme", 2},
        {541, "Rinoceronte", 2},    {16, "Leão Atroz", 3},      {101, "Megaraptor", 3},
        {496, "Orca", 3},           {550, "Urso Polar", 3},     {517, "Elefante", 4},
        {537, "Polvo Gigante", 4},  {21, "Tigre Atroz", 5},     {104, "Tricerátopo", 5},
        {532, "Lula Gigante", 5},
    };
    auto inBand = [](int id, int band) {
        // Commas at both ends let an id be matched whole, including the first and the last. A bare
        // "13" would be found inside "513" in band 1, where id 13 must be absent.
        const std::string list = std::string(",") + kBands[band] + ",";
        return list.find("," + std::to_string(id) + ",") != std::string::npos;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(one("select MONSTRO from monstro where ID = " + std::to_string(c.id)), c.name);
        EXPECT_TRUE(inBand(c.id, c.band));
        // Band 0 has nothing below it, and c.band - 1 would index before the array.
        if (c.band > 0) {
            // Each list contains the whole of the one before it, so absence from the band just
            // below also means absence from the lower ones. Id 21 is in band 5 and not in band 4,
            // hence in none of the first five.
            EXPECT_FALSE(inBand(c.id, c.band - 1));
        }
        // The name goes into the SQL between single quotes, which works because no name in the
        // list holds an apostrophe.
        EXPECT_EQ(one("select count(*) from monstro where MONSTRO = '" + std::string(c.name) + "'"),
                  "1");
    }
}

TEST_F(FixedItemsCreatures, MovedCreaturesKeepTheirChildRows)
{
    // The wolf's bite, qualities, skills and feats follow it to its new id.
    for (const char *table : {"monstro_atq", "especiais", "monstro_prc", "monstro_tal"}) {
        SCOPED_TRACE(table);
        // count(*) returns a row even when nothing matches, so an absent child shows up as "0" and
        // not as an empty result.
        EXPECT_NE(one(std::string("select count(*) from ") + table + " where ID_MON = 530"), "0");
    }
    // And nothing points at a creature that is no longer there.
    for (const char *sql : {
             "select count(*) from monstro_atq where ID_MON not in (select ID from monstro)",
             "select count(*) from monstro_prc where ID_MON not in (select ID from monstro)",
             "select count(*) from monstro_tal where ID_MON not in (select ID from monstro)",
             "select count(*) from monstro_item where ID_MON not in (select ID from monstro)",
             "select count(*) from monstro_pln where ID_MON not in (select ID from monstro)",
             "select count(*) from especiais where ID_MON not in (select ID from monstro)",
             "select count(*) from animal where ID not in (select ID from monstro)",
             "select count(*) from raca where ID_MON not in (select ID from monstro)",
         }) {
        SCOPED_TRACE(sql);
        // A child whose ID_MON is null is not counted, since "not in" yields null for it. In
        // animal the row's own ID is the creature's id, so that query tests ID instead.
        EXPECT_EQ(one(sql), "0");
    }
    // The two type names are joined without a separator: QTD_DV must be stored as an integer and
    // ND as a real.
    EXPECT_EQ(one("select typeof(QTD_DV) || typeof(ND) from monstro where ID = 530"),
              "integerreal");
}

} // namespace
