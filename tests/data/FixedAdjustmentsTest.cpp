// Checks the adjustments made after the fixed rows: the metamagic and metapsionic feats the
// spell page doubles range, area and duration by, the feats they displaced, the skill ids
// the engines read, and the bonus type names the benefit editor looks up.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class FixedAdjustments : public RulesDbFixture {};

std::string talento(int id, const char *col = "TALENTO")
{
    return std::string("select ") + col + " from talento where ID = " + std::to_string(id);
}

// Range (64, 893), area (211, 832, 2622) and duration (2766) doubling, and the dice
// maximising list, each at a feat of that kind.
TEST_F(FixedAdjustments, SpellPageFeatIdsHoldFeatsOfTheirKind)
{
    struct Case {
        int id;
        const char *name;
        const char *kind;
    };
    const Case cases[] = {
        {64, "Ampliar Magia", "Metamágico"},     {893, "Ampliar Poder", "Metapsiônico"},
        {211, "Expandir Magia", "Metamágico"},   {832, "Expandir Poder", "Metapsiônico"},
        {2622, "Expandir Energia", "Metamágico"}, {2766, "Estender Poder", "Metapsiônico"},
        {298, "Maximizar Magia", "Metamágico"},  {299, "Maximizar Cura", "Metamágico"},
        {456, "Maximizar Energia", "Metamágico"}, {606, "Magia Intensificada", "Metamágico Épico"},
        {2365, "Maximizar Magia Sagrada", "Metamágico"}, {2660, "Maximizar Magia Rápida", "Metamágico"},
        // maximised turning damage shares the list with the metamagic
        {1242, "Expulsão Maximizada", "Divino"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(one(talento(c.id)), c.name) << c.id;
        EXPECT_EQ(one(talento(c.id, "TIPO")), c.kind) << c.id;
    }
    for (int id : {64, 211, 832, 893, 2622, 2766})
        EXPECT_EQ(one(talento(id, "TP")), "MET") << id;
    // What each one doubles is in the text the player reads.
    EXPECT_NE(one(talento(2622, "RESUMO")).find("área"), std::string::npos);
    for (const char *word : {"alcance", "duração"})
        EXPECT_NE(one(talento(452, "DESCRICAO")).find(word), std::string::npos) << word;
    EXPECT_EQ(one(talento(2622, "PRE_REQUISITOS")), "<TAL>211|");
    EXPECT_EQ(one(talento(2622, "BUSCA")), "expandir energia");
}

// The rods that double range and duration carry the same word as the feats.
TEST_F(FixedAdjustments, RodsAndFeatsShareTheirNames)
{
    const std::map<int, int> rodFeat = {{1495, 64}, {1496, 64}, {1497, 64}, {1501, 185}, {1502, 185}, {1503, 185}};
    for (const auto &[rod, feat] : rodFeat) {
        const std::string name = one(talento(feat));
        const std::string verb = name.substr(0, name.find(' '));
        EXPECT_EQ(one("select ITEM from item where ID = " + std::to_string(rod))
                      .rfind("Bastão Metamágico de " + verb, 0),
                  0u)
            << rod << " " << name;
    }
}

// The feats that sat at 64 and 211 moved whole, and the creature that knew the enlarge feat
// by its old id follows it.
TEST_F(FixedAdjustments, DisplacedFeatsKeptAndReferencesFollowed)
{
    for (const char *name : {"Foco Psiônico Épico", "Expandir Aura de Coragem"}) {
        const auto r = rows(std::string("select ID, PRE_REQUISITOS from talento where TALENTO = '") + name + "'");
        ASSERT_EQ(r.size(), 1u) << name;
        EXPECT_NE(r[0][0], "64") << name;
        EXPECT_NE(r[0][0], "211") << name;
        EXPECT_FALSE(r[0][1].empty()) << name;
    }
    EXPECT_EQ(one("select count(*) from monstro_tal t join monstro m on m.ID = t.ID_MON "
                  "where m.MONSTRO = 'Semilich' and t.ID_TAL = 64"),
              "1");
    expectFeatReferencesResolve();
}

// Each skill id the engines name holds the skill they mean: synergies, turning (21) and
// bardic lore (14), familiar and hybrid-shape bonuses, ability switches, typed skills and
// armour check penalties.
TEST_F(FixedAdjustments, SkillIdsHoldTheSkillsTheEnginesName)
{
    const std::map<int, std::string> names = {
        {2, "Acrobacia"}, {3, "Adestrar Animais"}, {4, "Arte da Fuga"}, {5, "Atuação"},
        {6, "Avaliação"}, {7, "Blefar"}, {8, "Cavalgar"}, {10, "Conhecimento (Arcano)"},
        {14, "Conhecimento (História)"}, {17, "Conhecimento (Todos)"}, {21, "Conhecimento (Religião)"},
        {23, "Cura"}, {27, "Equilíbrio"}, {28, "Escalar"}, {29, "Esconder-se"}, {30, "Falar Idioma"},
        {32, "Furtividade"}, {33, "Identificar Magia"}, {35, "Natação"}, {36, "Observar"},
        {38, "Ofícios"}, {39, "Operar Mecanismo"}, {40, "Ouvir"}, {41, "Prestidigitação"},
        {42, "Procurar"}, {43, "Profissão"}, {44, "Saltar"}, {45, "Sentir Motivação"},
        {46, "Sobrevivência"}};
    for (const auto &[id, name] : names)
        EXPECT_EQ(one("select PERICIA from pericias where ID = " + std::to_string(id)), name) << id;
    for (int id : {10, 11, 12, 14, 15, 16, 18, 19, 20, 21, 50})
        EXPECT_EQ(one("select PERICIA from pericias where ID = " + std::to_string(id)).rfind("Conhecimento (", 0), 0u)
            << id;
    for (int id : {23, 36, 45, 46})
        EXPECT_EQ(one("select ATRIBUTO from pericias where ID = " + std::to_string(id)), "SABEDORIA") << id;
    for (int id : {39, 42})
        EXPECT_EQ(one("select ATRIBUTO from pericias where ID = " + std::to_string(id)), "INTELIGENCIA") << id;
    for (int id : {5, 15, 17, 30, 38, 43, 52})
        EXPECT_EQ(one("select SUBTIPO from pericias where ID = " + std::to_string(id)), "1") << id;
    for (int id : {2, 4, 28, 35, 41, 44})
        EXPECT_NE(one("select coalesce(PENARD,'') from pericias where ID = " + std::to_string(id)), "") << id;
    EXPECT_EQ(one("select PENARD from pericias where ID = 35"), "2");
}

// Every entry of the benefit editor's type list finds its row by name, and the renamed rows
// keep the codes the totals read.
TEST_F(FixedAdjustments, BonusEditorNamesFindTheirRows)
{
    const std::vector<std::string> editor = {
        "Alquímico", "Armadura", "Circunstância Cobertura", "Circunstância Disfarce",
        "Circunstância Equipamento", "Circunstância Movimento", "Circunstância Outras",
        "Circunstância Posição", "Circunstância Visão", "Competência", "Cumulativo",
        "Dano ou Bônus Temporário", "Debuff", "Deflexão", "Escudo", "Escudo Melhoria", "Esquiva",
        "Inerente", "Inimigo Predileto", "Intuição", "Melhoria", "Mérito", "Moral", "Não Cumulativo",
        "Natural", "Natural Melhoria", "Percepção", "Profano", "Racial", "Resistência", "Sagrado",
        "Sorte", "Tamanho", "Velocidade"};
    for (const auto &name : editor)
        EXPECT_EQ(one("select count(*) from bonus where BONUS = '" + name + "'"), "1") << name;
    const std::map<int, std::string> renamed = {{0, "Cumulativo/CUM"}, {1, "Alquímico/ALQ"},
                                                {2, "Escudo Melhoria/ESM"}, {5, "Circunstância Cobertura/COB"},
                                                {23, "Debuff/DEB"}};
    for (const auto &[id, nameCode] : renamed)
        EXPECT_EQ(one("select BONUS || '/' || ABREV from bonus where ID = " + std::to_string(id)), nameCode) << id;
}

} // namespace
