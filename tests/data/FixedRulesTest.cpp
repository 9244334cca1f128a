// Checks the rows written by hand for the ids the engines use as constants in the feat,
// class, bonus, discipline, skill, domain, spell, item-ability and material tables: each
// id is present with the meaning the engines give it, and its columns are in the formats
// the readers parse.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class FixedRules : public RulesDbFixture {};

// A prerequisite or parameter text is a run of "<TAG>value|" items.
bool wellFormedTags(const std::string &s)
{
    if (s.empty())
        return false;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<')
            return false;
        const size_t close = s.find('>', i);
        const size_t bar = s.find('|', i);
        if (close == std::string::npos || bar == std::string::npos || close > bar || close == i + 1)
            return false;
        if (s.find('<', i + 1) < bar)
            return false;
        i = bar + 1;
    }
    return true;
}

TEST(FixedRulesFormat, TagParserAcceptsItemsAndRejectsBrokenText)
{
    EXPECT_TRUE(wellFormedTags("<BBA>4|"));
    EXPECT_TRUE(wellFormedTags("<PRC>8[4]|<TAL>285|"));
    EXPECT_FALSE(wellFormedTags(""));
    EXPECT_FALSE(wellFormedTags("<TAL>|<BBA>4"));
    EXPECT_FALSE(wellFormedTags("<TAL><BBA>4|"));
    EXPECT_FALSE(wellFormedTags("BBA>4|"));
}

// Every id the program names as a constant must have its row, in every table.
TEST_F(FixedRules, EveryFixedIdHasItsRow)
{
    std::ifstream in(TAVRO_SOURCE_DIR "/tools/importer/fixed_ids.tsv");
    ASSERT_TRUE(in) << "fixed_ids.tsv";
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream f(line);
        std::string table, id;
        std::getline(f, table, '\t');
        std::getline(f, id, '\t');
        ++checked;
        EXPECT_EQ(one("select count(*) from " + table + " where ID = " + std::to_string(std::stoi(id))), "1")
            << table << " " << id;
    }
    EXPECT_GT(checked, 700);
}

// Names the engines show or match literally, and names that fix which row is which.
TEST_F(FixedRules, IdsCarryTheNamesTheEnginesUse)
{
    struct Case {
        const char *sql;
        const char *expected;
    };
    const Case cases[] = {
        {"select TALENTO from talento where ID = 56", "Arquearia Zen"},
        {"select TALENTO from talento where ID = 60", "Arremesso Brutal"},
        {"select TALENTO from talento where ID = 756", "Arremessar Machado"},
        {"select TALENTO from talento where ID = 647", "Surto Fervoroso"},
        {"select TALENTO from talento where ID = 1033", "Ajuste de Probabilidade"},
        {"select TALENTO from talento where ID = 1113", "Sorte dos Mártires"},
        {"select TALENTO from talento where ID = 1587", "Resistir ao Destino"},
        {"select TALENTO from talento where ID = 1740", "Dançando com as Fortunas"},
        {"select TALENTO from talento where ID = 2373", "Sorte"},
        {"select TALENTO from talento where ID = 2173", "Sorte do Vento"},
        {"select TALENTO from talento where ID = 1632", "Comandar Criaturas do Mesmo Tipo"},
        {"select TALENTO from talento where ID = 1633", "Partilhar Testes de Resistência"},
        {"select TALENTO from talento where ID = 1635", "Falar com o Mestre"},
        {"select TALENTO from talento where ID = 1638", "Vínculo Empático"},
        {"select TALENTO from talento where ID = 1790", "Partilhar Magias"},
        {"select TALENTO from talento where ID = 2469", "Transmitir Magias de Toque"},
        {"select TALENTO from talento where ID = 2470", "Falar com Animais de sua Espécie"},
        {"select TALENTO from talento where ID = 2471", "Vidência no Familiar"},
        {"select TALENTO from talento where ID = 2472", "Deslocamento aprimorado"},
        {"select TALENTO from talento where ID = 2473", "Vínculo Com Companheiro Animal"},
        {"select TALENTO from talento where ID = 2474", "Devoção"},
        {"select TALENTO from talento where ID = 2475", "Bajulação Extrema"},
        {"select TALENTO from talento where ID = 2476", "Vínculo Empático Aprimorado"},
        {"select TALENTO from talento where ID = 2477", "Sacrifício do Servo"},
        {"select TALENTO from talento where ID = 1830", "Servos Mefite"},
        {"select CLASSE from classe where ID = 109", "Multiclasse"},
        {"select DOMINIO from dominio where ID = 124", "Corrompida"},
        {"select MAGIA from magias where ID = 919", "Ressurgimento"},
        {"select MAGIA from magias where ID = 613", "Alterar Tamanho"},
        {"select NOME from materiais where ID = 82", "Couro de Rinoceronte"},
        // The benefit editor's type list holds these names; the engines total by ABREV.
        {"select ABREV from bonus where BONUS = 'Natural Melhoria'", "NTM"},
        {"select ABREV from bonus where BONUS = 'Mérito'", "MER"},
        {"select ABREV from bonus where BONUS = 'Não Cumulativo'", "NCL"},
        {"select ABREV from bonus where BONUS = 'Circunstância Disfarce'", "DIS"},
        {"select ABREV from bonus where BONUS = 'Circunstância Equipamento'", "EQP"},
        {"select ABREV from bonus where BONUS = 'Circunstância Movimento'", "MOV"},
        {"select ABREV from bonus where BONUS = 'Circunstância Outras'", "OUT"},
        {"select ABREV from bonus where BONUS = 'Circunstância Posição'", "POS"},
        {"select ABREV from bonus where BONUS = 'Circunstância Visão'", "VER"},
        {"select ABREV from bonus where BONUS = 'Dano ou Bônus Temporário'", "DBT"},
        {"select ABREV from bonus where BONUS = 'Inimigo Predileto'", "PRE"},
        {"select ABREV from bonus where BONUS = 'Percepção'", "PER"},
        {"select ABREV from bonus where BONUS = 'Velocidade'", "VEL"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(one(c.sql), c.expected) << c.sql;
}

// The stacking flag agrees with the codes the totals treat as stacking, and a bonus that
// armour or a shield gives never counts against touch attacks.
TEST_F(FixedRules, BonusFlagsFollowTheStackingAndTouchRules)
{
    const std::set<std::string> stacking = {"CUM", "DEB", "ESQ", "MER", "NAT", "OUT", "DBT", "DBP"};
    for (const auto &r : rows("select ID, ABREV, ACUMULA, TOQUE, SURPRESA from bonus")) {
        EXPECT_LT(std::stoi(r[0]), 50) << r[1];
        EXPECT_EQ(r[2], stacking.count(r[1]) ? "1" : "0") << r[1];
        // MEL in armour class is worn armour's enhancement (the armour-removal action drops it with ARD).
        if (r[1] == "ARD" || r[1] == "MEL" || r[1] == "ESC" || r[1] == "ESM" || r[1] == "NTM" || r[1] == "NAT") {
            EXPECT_EQ(r[3], "0") << r[1];
        }
    }
    // Hybrid shapes, the crab's shell and the summoning feat's bonus use these ids.
    EXPECT_EQ(one("select ABREV from bonus where ID = 4"), "NTM");
    EXPECT_EQ(one("select ABREV from bonus where ID = 15"), "MER");
    EXPECT_EQ(one("select ABREV from bonus where ID = 42"), "NCL");
}

// The feat chooser lists the disciplines by these names, ids 11 to 19 in this order, and
// each manoeuvre class reaches its own disciplines.
TEST_F(FixedRules, MartialDisciplinesFollowTheChooserList)
{
    const std::vector<std::string> names = {"Coração de Ferro", "Corvo Branco", "Dragão de Pedra",
                                            "Espírito Devotado", "Garra de Tigre", "Mão Sombria",
                                            "Mente Diamantina", "Sol Poente", "Vento Desértico"};
    const auto got = rows("select ID, ESCOLA from escola where ID between 11 and 19 order by ID");
    ASSERT_EQ(got.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(got[i][0], std::to_string(11 + i));
        EXPECT_EQ(got[i][1], names[i]);
    }
    for (const char *id : {"426", "427", "428"})
        EXPECT_EQ(one(std::string("select MAG_TIPO from classe where ID = ") + id), "Manobras") << id;
    const auto crusader = one("select DESCRICAO from classe where ID = 426");
    for (const char *d : {"Corvo Branco", "Dragão de Pedra", "Espírito Devotado"})
        EXPECT_NE(crusader.find(d), std::string::npos) << d;
}

// Turning starts at the class level where (level - k) first reaches 1, and the row that
// grants it is what makes a class a turning class.
TEST_F(FixedRules, TurningClassesGetTheFeatureWhereTheirLevelCounts)
{
    const std::map<int, int> firstLevel = {{24, 4}, {424, 4}, {39, 3}, {308, 3}, {320, 3},
                                           {383, 2}, {384, 2}, {159, 1}, {165, 1}};
    for (const auto &[cls, level] : firstLevel)
        EXPECT_EQ(one("select min(NIVEL) from classe_niv_tal where ID_TAL = 19 and ID_CLA = " +
                      std::to_string(cls)),
                  std::to_string(level))
            << cls;
}

// The ranger's style features and the paladin's mount moved to the ids the engines
// resolve, and the class tables follow them.
TEST_F(FixedRules, CoreClassTablesUseTheResolvedFeatureIds)
{
    EXPECT_EQ(one("select TALENTO from talento where ID = 799"), "Estilo de Combate Aprimorado");
    EXPECT_EQ(one("select TALENTO from talento where ID = 781"), "Maestria no Estilo de Combate");
    EXPECT_EQ(one("select TALENTO from talento where ID = 1452"), "Montaria Especial");
    EXPECT_EQ(one("select NIVEL from classe_niv_tal where ID_CLA = 11 and ID_TAL = 799"), "6");
    EXPECT_EQ(one("select NIVEL from classe_niv_tal where ID_CLA = 11 and ID_TAL = 781"), "11");
    EXPECT_EQ(one("select NIVEL from classe_niv_tal where ID_CLA = 10 and ID_TAL = 1452"), "5");
    EXPECT_EQ(one("select NIVEL from classe_niv_tal where ID_CLA = 17 and ID_TAL = 2371"), "1");
}

// Open-rules feats the engines know by id sit at those ids, and every reference to them
// (prerequisite id lists, class and creature feat rows) followed the move.
TEST_F(FixedRules, OpenRulesFeatsSitAtTheIdsTheEnginesUse)
{
    const std::map<int, std::string> moved = {
        {397, "Reflexos de Combate"}, {350, "Desviar Objetos"},
        {278, "Magia Penetrante"}, {279, "Magia Penetrante Maior"}, {614, "Magia Penetrante Épica"},
        {606, "Magia Intensificada"}, {477, "Intensificar Magia"}, {281, "Magia Persistente"},
        {447, "Capacidade de Magia Aprimorada"}, {1033, "Ajuste de Probabilidade"},
        {1042, "Corpo Atemporal"}, {298, "Maximizar Magia"}, {332, "Potencializar Magia"},
        {185, "Estender Magia"}, {150, "Ataque com Escudo Aprimorado"},
        {235, "Dispensar Componentes Materiais"}, {1459, "Ignorar Componentes Materiais"},
        {252, "Investida Montada em Movimento"}, {508, "Domínio Adicional"}, {529, "Domínio Concedido"},
        {1284, "Idioma Adicional"}};
    for (const auto &[id, name] : moved)
        EXPECT_EQ(one("select TALENTO from talento where ID = " + std::to_string(id)), name) << id;
    // The monk picks them at level 2; the epic penetration needs the other two.
    EXPECT_EQ(one("select ADD_MONGE from talento where ID = 397"), "2");
    EXPECT_EQ(one("select ADD_MONGE from talento where ID = 350"), "2");
    EXPECT_EQ(one("select PRE_REQUISITOS from talento where ID = 614"), "<TAL>279,278|");
    EXPECT_EQ(one("select PRE_REQUISITOS from talento where ID = 1459"), "<TAL>235|<PRC>33[25]|<MCC>Q9|");
    EXPECT_EQ(one("select group_concat(ID_CLA || ':' || NIVEL) from (select ID_CLA, NIVEL from classe_niv_tal "
                  "where ID_TAL = 1042 order by ID_CLA)"),
              "4:15,9:17");
    // The loremaster's language slots: one at level 4, two at level 8.
    EXPECT_EQ(one("select group_concat(NIVEL || ':' || TAL_BONUS) from (select NIVEL, TAL_BONUS from classe_niv_tal "
                  "where ID_TAL = 1284 and ID_CLA = 47 order by NIVEL)"),
              "4:1,8:2");
    EXPECT_EQ(one("select PRE_REQUISITOS from talento where TALENTO = 'Deflexão Infinita'"),
              "<TAL>397,350,269|<DES>25|");
    expectFeatReferencesResolve();
}

// Classes: numbers numeric, saves "12"/"6", a level row per class level, and every caster
// has a spell list and spells per day to cast from.
TEST_F(FixedRules, ClassRowsAreReadable)
{
    const auto cls = rows(
        "select ID, TIPO, typeof(BBA), BBA, typeof(PRC_NIV), FORT, REFL, VONT, DV, "
        "coalesce(PRE_REQUISITOS,''), coalesce(MAG_TIPO,''), coalesce(CONJ_LIST,''), BUSCA, CLASSE "
        "from classe where ID in (16,17,21,22,24,27,30,31,34,39,88,90,101,105,117,143,145,149,151,156,"
        "159,160,165,166,192,193,201,205,215,216,217,226,265,276,285,287,288,289,290,308,320,327,334,"
        "383,384,409,422,424,426,427,428,430,435,446,450,466,485,491,492)");
    ASSERT_EQ(cls.size(), 59u);
    for (const auto &r : cls) {
        const std::string id = r[0];
        EXPECT_EQ(r[2], "integer") << id;
        EXPECT_TRUE(r[3] == "10" || r[3] == "15" || r[3] == "20") << id;
        EXPECT_EQ(r[4], "integer") << id;
        for (int i : {5, 6, 7})
            EXPECT_TRUE(r[i] == "12" || r[i] == "6") << id;
        EXPECT_TRUE(r[8] == "d4" || r[8] == "d6" || r[8] == "d8" || r[8] == "d10" || r[8] == "d12") << id;
        if (r[1] == "Prestígio")
            EXPECT_TRUE(wellFormedTags(r[9])) << id << " " << r[9];
        else
            EXPECT_EQ(r[1], "Inicial") << id;
        EXPECT_EQ(one("select count(*) from classe_niv where ID_CLA = " + id),
                  r[1] == "Inicial" ? "20" : "10") << id;
        EXPECT_NE(one("select count(*) from classe_prc where DE_CLASSE = 1 and ID_CLA = " + id), "0") << id;
        if (r[10] == "Arcanas" || r[10] == "Divinas") {
            ASSERT_FALSE(r[11].empty()) << id;
            EXPECT_NE(one("select count(*) from magias_cla where ID_CLA = " + r[11]), "0") << id;
            EXPECT_NE(one("select max(MD1) from classe_niv where ID_CLA = " + id), "") << id;
        }
    }
    EXPECT_EQ(one("select MOD_MAG_QTD from classe where ID = 327"), "Mac");
    EXPECT_EQ(one("select MOD_MAG_QTD from classe where ID = 276"), "Mac");
    EXPECT_EQ(one("select ARM_LEV from classe where ID = 21"), "sim");
    EXPECT_EQ(one("select OUTROS from classe where ID = 21"), "Não Prepara");
    EXPECT_NE(one("select TIPO from classe where ID = 109"), "Inicial");
}

// Feats: prerequisites resolved to ids (a failed name look-up would leave the text empty),
// parameter lists naming the chooser keyword the engines expect, metamagic marked as such.
TEST_F(FixedRules, FeatRowsAreReadable)
{
    for (const auto &r : rows("select ID, PRE_REQUISITOS from talento where ID_FON = 3 and "
                              "PRE_REQUISITOS is not null and ID in (6,17,79,110,139,252,2412,2618,258)"))
        EXPECT_TRUE(wellFormedTags(r[1])) << r[0] << " " << r[1];
    EXPECT_EQ(one("select count(*) from talento where ID in (17,110,139,258,2407) and "
                  "coalesce(PRE_REQUISITOS,'') = ''"),
              "0");
    // A list field carries the fixed marker too ("<BF>" with "<LST>" is a list of choices).
    const std::map<int, std::string> lists = {{494, "<BF>|<LST>DOMINIOS|"}, {303, "<BF>|<LST>TALENTOS|"},
                                              {702, "<BF>|<LST>CLASSES|"},  {132, "<BF>|<LST>CLASSES|"},
                                              {715, "<BF>|<LST>CLASSES|"},  {847, "<BF>|<LST>MAGIAS|"},
                                              {447, "<BF>|<LST>CIRCULO|"},  {508, "<BF>|<LST>DOMINIOS|"}};
    for (const auto &[id, spec] : lists)
        EXPECT_EQ(one("select BENEFICIOS from talento where ID = " + std::to_string(id)), spec) << id;
    for (int id : {168, 185, 208, 273, 280, 298, 299, 332, 456, 462, 523, 606, 807, 2365, 2618,
                   2657, 2660, 2671, 2672, 2675})
        EXPECT_EQ(one("select TIPO from talento where ID = " + std::to_string(id)).rfind("Metamágico", 0), 0u) << id;
    // Search keys are the lower-case name without accents.
    EXPECT_EQ(one("select BUSCA from talento where ID = 1740"), "dancando com as fortunas");
    EXPECT_EQ(one("select BUSCA from classe where ID = 30"), "alma favorecida");
}

// Spells: numbers numeric, schools valid, and the castable ones are on some list.
TEST_F(FixedRules, SpellRowsAreReadable)
{
    for (const auto &r : rows("select ID, typeof(ID_ESC), ID_ESC, typeof(NIVEL), DUR_DESC, RM "
                              "from magias where ID in (12,23,262,375,376,450,580,613,786,919,920,"
                              "1395,1620,1651)")) {
        EXPECT_EQ(r[1], "integer") << r[0];
        EXPECT_GE(std::stoi(r[2]), 1) << r[0];
        EXPECT_LE(std::stoi(r[2]), 9) << r[0];
        EXPECT_EQ(r[3], "integer") << r[0];
        EXPECT_FALSE(r[4].empty()) << r[0];
        EXPECT_TRUE(r[5] == "Sim" || r[5] == "Não") << r[0];
        EXPECT_NE(one("select count(*) from magias_cla where ID_MAG = " + r[0]), "0") << r[0];
    }
    for (const char *id : {"23", "262", "375", "376", "1620"})
        EXPECT_EQ(one(std::string("select FILTRO from magias where ID = ") + id), "Metamorfose") << id;
    EXPECT_EQ(one("select DUR_FIXO from magias where ID = 1666"), "999");
    // Rage of the spell chapters, and the wizard's own spells on the list the wizard casts from.
    EXPECT_EQ(one("select ALCANCE || '|' || coalesce(TESTE, '') || '|' || AEA_NUM || '|' || AEA_NIV from magias "
                  "where ID = 9"),
              "Médio||1|3");
    EXPECT_EQ(one("select group_concat(ID_MAG || ':' || NIVEL) from (select ID_MAG, NIVEL from magias_cla "
                  "where ID_CLA = 5 and ID_MAG in (414, 451) order by ID_MAG)"),
              "414:6,451:4");
    EXPECT_EQ(one("select group_concat(COMP_V) from magias where ID in (363, 510)"), "1,1");
    struct Caso {
        const char *oQue, *sql;
    };
    const Caso casos[] = {
        // "M/DF" and "F/DF" write the arcane component "somente conjuradores arcanos"; the open
        // rules give Banimento and Visão Falsa an arcane-only component and no divine focus.
        {"spells of a divine list whose component is arcane-only, without a divine focus",
         "select group_concat(ID) from magias m where DESCRICAO like '%(somente conjuradores arcanos)%' "
         "and coalesce(COMP_FD, '') = '' and ID not in (127, 285) and exists (select 1 from magias_cla c "
         "where c.ID_MAG = m.ID and (c.ID_DOM is not null or c.ID_CLA in (3, 4, 10, 11)))"},
        {"spells and powers whose summary deals dice, without damage fields",
         "select group_concat(ID) from magias where coalesce(FILTRO, '') <> 'Manobra' "
         "and RESUMO glob '*[0-9]d[0-9]*de dano*' and coalesce(DANO_DESC, '') = ''"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(one(c.sql), "") << c.oQue;
}

// Item abilities and materials: price and bonus columns numeric, equipment kinds and
// price sections in the codes the pricing reads.
TEST_F(FixedRules, AbilityAndMaterialRowsAreReadable)
{
    for (const auto &r : rows("select ID, TIPO, typeof(BONUS), typeof(CUSTO) from habilidades "
                              "where ID in (45,138,139,246,247,269)")) {
        EXPECT_TRUE(r[1] == "Arma CC" || r[1] == "Arma AD" || r[1] == "Armadura" || r[1] == "Escudo") << r[0];
        EXPECT_TRUE(r[2] == "integer" || r[3] == "real") << r[0];
    }
    EXPECT_EQ(one("select TIPO from habilidades where ID = 45"), "Escudo");
    EXPECT_EQ(one("select TIPO from habilidades where ID = 269"), "Armadura");
    for (const auto &r : rows("select ID, EQUIPAMENTO, PRECO, typeof(DUR), typeof(PV) from materiais "
                              "where ID in (11,82,91)")) {
        EXPECT_EQ(r[3], "integer") << r[0];
        EXPECT_EQ(r[4], "integer") << r[0];
        std::istringstream sections(r[2]);
        std::string s;
        while (std::getline(sections, s, '|')) {
            const auto gt = s.find('>');
            ASSERT_NE(gt, std::string::npos) << r[0] << " " << s;
            const std::string rule = s.substr(gt + 1);
            EXPECT_TRUE(rule.rfind("FX,", 0) == 0 || rule.rfind("KG", 0) == 0 || rule == "X2") << s;
        }
    }
    EXPECT_EQ(one("select ATRIBUTO || '/' || SEM_GRAD || '/' || SUBTIPO from pericias where ID = 52"),
              "INTELIGENCIA/1/1");
}

} // namespace
