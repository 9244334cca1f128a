// Checks the second set of items the program reads by id: money kinds, the weapons and shields
// the attack code names, the metamagic rods, the stable's services and the ammunition a shop
// stocks by the unit, with the values the engines rely on.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FixedItemsB : public RulesDbFixture {};

const char *const kIds = "6,9,16,42,78,233,251,284,317,331,345,437,519,788,1041,"
                         "1486,1487,1488,1489,1490,1491,1492,1493,1494,1498,1499,1500,"
                         "1510,1511,1512,1513,1514,1515,2020,2104,3151,3152,3153,3154,3155,"
                         "3156,3157,3395,3396,3397,3398,3399,3400,3401";

TEST_F(FixedItemsB, ItemsHaveTheMeaningTheProgramGivesTheirIds)
{
    struct Case {
        int id;
        const char *name;
        const char *classification;
        const char *price;
    };
    const Case cases[] = {
        {6, "Devolvido para aliado (Saída)", "Recurso", "0.0"},
        {9, "Devolvido de aliado (Entrada)", "Recurso", "0.0"},
        {16, "Recompensa do Mestre (Entrada)", "Recurso", "0.0"},
        {42, "Arco Grande Composto", "Arma", "200.0"},
        {78, "Bastão de Combate*", "Bastão Mágico", "90.0"},
        {233, "Maça Bastarda", "Arma", "20.0"},
        {251, "Picareta Bastarda", "Arma", "18.0"},
        {284, "Martelo Bastardo", "Arma", "25.0"},
        {317, "Broquel", "Escudo", "15.0"},
        {331, "Broquel de Madeira", "Escudo", "5.0"},
        {345, "Faixa de Graduação das Artes Marciais", "Roupa", "1.0"},
        {437, "Machado Gnomo com Gancho", "Arma", "30.0"},
        {519, "Nekode", "Arma", "3.0"},
        {788, "Martelo Gnomo com Gancho", "Arma", "20.0"},
        {1041, "Escudo de Ombro", "Escudo", "12.0"},
        {2020, "Estábulo (por dia)", "Serviço", "0.5"},
        {2104, "Ferrador (Serviço)", "Serviço", "1.0"},
        {3151, "Adestramento de Animal (Combate Montado)", "Serviço", "75.0"},
        {3152, "Adestramento de Animal (Luta)", "Serviço", "37.5"},
        {3153, "Adestramento de Animal (Guarda)", "Serviço", "50.0"},
        {3154, "Adestramento de Animal (Trabalho Pesado)", "Serviço", "25.0"},
        {3155, "Adestramento de Animal (Caça)", "Serviço", "75.0"},
        {3156, "Adestramento de Animal (Apresentação)", "Serviço", "62.5"},
        {3157, "Adestramento de Animal (Montaria)", "Serviço", "37.5"},
        {3395, "Flecha", "Munição", "0.05"},
        {3396, "Virote de Besta", "Munição", "0.1"},
        {3397, "Bala de Funda", "Munição", "0.01"},
        {3398, "Virote de Besta de Mão", "Munição", "0.1"},
        {3399, "Virote de Besta de Repetição", "Munição", "0.2"},
        {3400, "Shuriken", "Munição", "0.2"},
        {3401, "Pedra de Funda", "Munição", "0.01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const auto r = rows("select ITEM, CLASSIFICACAO, VALOR from item where ID = "
                            + std::to_string(c.id));
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0], (std::vector<std::string>{c.name, c.classification, c.price}));
        // Money kinds and services are found by exact name: one row per name.
        EXPECT_EQ(one("select count(*) from item where ITEM = (select ITEM from item where ID = "
                      + std::to_string(c.id) + ")"),
                  "1");
    }
}

TEST_F(FixedItemsB, MoneyKindsTakeTheirDirectionFromTheName)
{
    // A typed money entry is an entry exactly when the kind's name holds "(Entrada".
    EXPECT_EQ(rows("select ID, instr(ITEM, '(Entrada') > 0 from item where ID in (6, 9, 16) order by ID"),
              (Rows{{"6", "0"}, {"9", "1"}, {"16", "1"}}));
    // The loan returns pair with the loans (4 given, 13 received).
    EXPECT_EQ(rows("select ID from item where CLASSIFICACAO = 'Recurso' and ITEM like '%aliado%' "
                   "and ID in (4, 6, 9, 13) order by ID"),
              (Rows{{"4"}, {"6"}, {"9"}, {"13"}}));
}

TEST_F(FixedItemsB, WeaponsKeepTheRulesTheAttackCodeAssumes)
{
    // Wielded in two hands as martial weapons: each is an exotic one-handed melee weapon.
    EXPECT_EQ(rows("select ID, CLASSE, CATEGORIA, BASE from item where ID in (233, 251, 284, 437, 783) "
                   "order by ID"),
              (Rows{{"233", "Exótica", "Uma Mão", "CC"},
                    {"251", "Exótica", "Uma Mão", "CC"},
                    {"284", "Exótica", "Uma Mão", "CC"},
                    {"437", "Exótica", "Uma Mão", "CC"},
                    {"783", "Exótica", "Uma Mão", "CC"}}));
    // Gnome racial weapons, as the dwarf's are 783 and 795.
    EXPECT_EQ(rows("select ID, CLASSE from item where ID in (437, 788) and ITEM like '%Gnomo%' order by ID"),
              (Rows{{"437", "Exótica"}, {"788", "Exótica"}}));
    // Composite bows priced per strength rating: all three shoot arrows, two-handed, ranged.
    EXPECT_EQ(rows("select ID, BASE, CATEGORIA, ID_MUN = (select ID from item where ITEM = 'Flechas (20)') "
                   "from item where ID in (42, 764, 766) order by ID"),
              (Rows{{"42", "AD", "Duas Mãos", "1"}, {"764", "AD", "Duas Mãos", "1"},
                    {"766", "AD", "Duas Mãos", "1"}}));
    EXPECT_EQ(rows("select QTDD, DANO, DECISIVO, MARGEM, typeof(DISTANCIA) from item where ID = 42"),
              (Rows{{"1", "d10", "3", "20", "real"}}));
    // The nekode fights as a light melee weapon; its climbing bonus is a closed skill item.
    EXPECT_EQ(rows("select BASE, CATEGORIA, BENEFICIOS from item where ID = 519"),
              (Rows{{"CC", "Leve", "<BF><BTP>21|<PRC>28[2]|<ALV>0|"}}));
    EXPECT_EQ(one("select PERICIA from pericias where ID = 28"), "Escalar");
    // The weapon rod's base fights as a light mace.
    const char *cols = "SIMILAR, BASE, CATEGORIA, TIPO, CLASSE, QTDD, DANO, DECISIVO, MARGEM";
    EXPECT_EQ(rows(std::string("select ") + cols + " from item where ID = 78"),
              rows(std::string("select ") + cols + " from item where ITEM = 'Maça Leve'"));
}

TEST_F(FixedItemsB, ShieldsThatLeaveTheHandFreeAreBucklers)
{
    EXPECT_EQ(rows("select ID, SIMILAR, BONUS, PENALIDADE, FALHA_ARC from item where ID in (317, 331, 1041) "
                   "order by ID"),
              (Rows{{"317", "Broquel", "1", "-1", "5"},
                    {"331", "Broquel", "1", "-1", "5"},
                    {"1041", "Broquel", "1", "-1", "5"}}));
}

TEST_F(FixedItemsB, BeltOfRankIsNoMonkItem)
{
    // The monk's level is raised by 435, 3062 and 1837 only; 345 is a belt without magic.
    EXPECT_EQ(rows("select ESPACO, coalesce(MAGICO, 0), MUNDANO, instr(ITEM, 'Mestre') from item where ID = 345"),
              (Rows{{"Cintura", "0", "1", "0"}}));
    EXPECT_EQ(one("select ITEM from item where ID = 435"), "Faixa do Mestre das Artes Marciais");
}

TEST_F(FixedItemsB, EveryMetamagicIdIsARodInTriplesPricedByLevelAdjustment)
{
    EXPECT_EQ(one("select count(*) from item where ID between 1486 and 1515 "
                  "and CLASSIFICACAO = 'Bastão Mágico' and ITEM like 'Bastão Metamágico %'"),
              "30");
    struct Triple {
        int first;
        const char *stem;
        int lesser, normal, greater;
    };
    const Triple triples[] = {
        {1486, "Bastão Metamágico de Acelerar", 35000, 75500, 170000},
        {1489, "Bastão Metamágico de Silenciar", 3000, 11000, 24500},
        {1492, "Bastão Metamágico sem Gestos", 3000, 11000, 24500},
        {1495, "Bastão Metamágico de Ampliar", 3000, 11000, 24500},
        {1498, "Bastão Metamágico de Expandir", 14000, 54000, 121500},
        {1501, "Bastão Metamágico de Estender", 3000, 11000, 24500},
        {1504, "Bastão Metamágico de Maximizar", 14000, 54000, 121500},
        {1507, "Bastão Metamágico de Potencializar", 9000, 32500, 73000},
        {1510, "Bastão Metamágico de Alcance", 9000, 32500, 73000},
        {1513, "Bastão Metamágico de Repetir", 14000, 54000, 121500},
    };
    for (const auto &t : triples) {
        SCOPED_TRACE(t.first);
        const std::string stem = t.stem;
        auto price = [](int v) { return std::to_string(v) + ".0"; };
        EXPECT_EQ(rows("select ITEM, VALOR from item where ID between " + std::to_string(t.first) + " and "
                       + std::to_string(t.first + 2) + " order by ID"),
                  (Rows{{stem + " Menor", price(t.lesser)},
                        {stem, price(t.normal)},
                        {stem + " Maior", price(t.greater)}}));
    }
    // Each new rod names the feat it applies, and that feat is a metamagic feat of the catalogue.
    const auto r = rows("select i.ID, (select count(*) from talento t where t.TIPO like 'Metam%' and "
                        "i.DESCRICAO like '%talento ' || t.TALENTO || ' a uma magia%') "
                        "from item i where i.ID in (1486,1489,1492,1498,1510,1513)");
    ASSERT_EQ(r.size(), 6u);
    for (const auto &row : r) {
        EXPECT_EQ(row[1], "1") << row[0];
    }
}

TEST_F(FixedItemsB, StableListsItsFixedServices)
{
    // The stable's own condition, as the shop picker and the stock draw write it.
    const std::string stable =
        "coalesce(MUNDANO,0) = 1 and (CLASSIFICACAO = 'Animal' or CLASSIFICACAO = 'Montaria' or "
        "(CLASSIFICACAO = 'Transporte' and SIMILAR = 'Terra') or SIMILAR = 'Animal' or "
        "ID in (2020,2026,2104,3151,3152,3153,3154,3155,3156,3157))";
    EXPECT_EQ(one("select count(*) from item where " + stable
                  + " and ID in (2020,2026,2104,3151,3152,3153,3154,3155,3156,3157)"),
              "10");
}

TEST_F(FixedItemsB, UnitAmmunitionIsOnePieceOfItsBundle)
{
    // Each unit is priced and weighed as its bundle divided by the bundle's count, and is sold
    // by a mundane armoury.
    struct Case {
        int id;
        const char *bundle;
        int count;
    };
    const Case cases[] = {
        {3395, "Flechas (20)", 20},
        {3396, "Virotes de Besta (10)", 10},
        {3397, "Balas de Funda (10)", 10},
        {3398, "Virotes de Besta de Mão (10)", 10},
        {3400, "Shuriken (5)", 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const std::string id = std::to_string(c.id);
        EXPECT_EQ(one("select abs(u.VALOR * " + std::to_string(c.count) + " - b.VALOR) < 1e-9 "
                      "and abs(u.PESO * " + std::to_string(c.count) + " - b.PESO) < 1e-9 "
                      "and u.CLASSE = b.CLASSE and u.SIMILAR = b.SIMILAR "
                      "from item u, item b where u.ID = " + id + " and b.ITEM = '" + c.bundle + "'"),
                  "1");
    }
    EXPECT_EQ(one("select count(*) from item where ID between 3395 and 3401 and coalesce(MUNDANO,0) = 1 "
                  "and CLASSIFICACAO = 'Munição' and VALOR > 0"),
              "7");
}

TEST_F(FixedItemsB, RowsAreReadable)
{
    // Prices and weights numeric, search keys lower-case and accent-free, every row listed by
    // the rules browser and of a known source.
    const auto r = rows(std::string("select ID, typeof(VALOR), typeof(PESO), BUSCA, lower(BUSCA) = BUSCA, "
                                    "X, ID_FON in (select ID from fonte) from item where ID in (")
                        + kIds + ")");
    ASSERT_EQ(r.size(), 49u);
    for (const auto &row : r) {
        SCOPED_TRACE(row[0]);
        EXPECT_TRUE(row[1] == "integer" || row[1] == "real") << row[1];
        EXPECT_TRUE(row[2] == "integer" || row[2] == "real") << row[2];
        EXPECT_EQ(row[3].find_first_of("ÁÂÃÉÊÍÓÔÕÚÇáâãéêíóôõúç"), std::string::npos) << row[3];
        EXPECT_EQ(row[4], "1");
        EXPECT_EQ(row[6], "1");
    }
    // Weapons carry their dice as count and die.
    for (const auto &row : rows("select ID, QTDD, DANO from item where CLASSIFICACAO = 'Arma' and ID in ("
                                + std::string(kIds) + ")")) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(row[1], "1");
        ASSERT_FALSE(row[2].empty());
        EXPECT_EQ(row[2][0], 'd');
        EXPECT_NE(row[2].find_first_of("0123456789"), std::string::npos);
    }
}

TEST_F(FixedItemsB, MovedItemsTookTheirReferencesAlong)
{
    // Creatures that carried a buckler carry it at its new id; nothing points at a vacated id.
    EXPECT_NE(one("select count(*) from monstro_item where ID_ITEM = 317"), "0");
    EXPECT_EQ(one("select count(*) from monstro_item where ID_ITEM not in (select ID from item)"), "0");
    EXPECT_EQ(one("select count(*) from monstro_atq where ID_ARM > 0 and ID_ARM not in (select ID from item)"),
              "0");
    EXPECT_EQ(one("select count(*) from classe_arm where ID_ARM not in (select ID from item)"), "0");
}

} // namespace
