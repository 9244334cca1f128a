// Checks the martial manoeuvres and stances: each discipline's first manoeuvre and stance,
// the class lists they are on, the formula columns of the reference pages, and the stance
// list the actions form builds.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

class ManoeuvreData : public RulesDbFixture {};

// The disciplines of each martial class, as the level step records them.
const std::map<std::string, std::vector<int>> disciplinas = {
    {"426", {12, 13, 14}}, {"427", {11, 12, 13, 15, 17}}, {"428", {13, 15, 16, 17, 18, 19}}};

}

TEST_F(ManoeuvreData, EveryDisciplineHasAFirstManoeuvreAndAStance)
{
    for (int esc = 11; esc <= 19; ++esc) {
        const std::string e = std::to_string(esc);
        EXPECT_GE(std::stoi(one("select count(*) from magias m join magias_cla c on c.ID_MAG = m.ID "
                                "where m.FILTRO = 'Manobra' and m.ID_ESC = " + e +
                                " and c.NIVEL = 1 and m.ELEMENTO_TIPO <> 'Postura'")),
                  1)
            << esc;
        EXPECT_GE(std::stoi(one("select count(*) from magias where FILTRO = 'Manobra' and ID_ESC = " + e +
                                " and ELEMENTO_TIPO = 'Postura'")),
                  1)
            << esc;
    }
    EXPECT_EQ(one("select count(*) from magias where FILTRO = 'Manobra' and ELEMENTO_TIPO not in "
                  "('Golpe', 'Impulso', 'Contra-ataque', 'Postura')"),
              "0");
    EXPECT_EQ(one("select count(*) from magias where FILTRO = 'Manobra' and (coalesce(FORMULACAO, '') = '' "
                  "or coalesce(ALCANCE, '') = '' or coalesce(DESCRICAO, '') = '' or ID_FON <> 3 "
                  "or ID_ESC not between 11 and 19)"),
              "0");
    // Boosts and stances carry what they do; strikes and counters are rolled by hand.
    EXPECT_EQ(one("select group_concat(MAGIA) from magias where FILTRO = 'Manobra' "
                  "and ELEMENTO_TIPO in ('Impulso', 'Postura') and coalesce(BENEFICIOS, '') = '' and AUTOMACAO <> '2'"),
              "");
    EXPECT_EQ(one("select group_concat(MAGIA) from magias where FILTRO = 'Manobra' "
                  "and coalesce(BENEFICIOS, '') = '' and AUTOMACAO <> '2'"),
              "");
}

// Each manoeuvre is on the lists of exactly the classes whose disciplines hold it, at one level.
TEST_F(ManoeuvreData, ClassListsFollowTheDisciplines)
{
    const Rows manobras = rows("select ID, MAGIA, ID_ESC from magias where FILTRO = 'Manobra'");
    ASSERT_EQ(manobras.size(), 36u);
    for (const auto &m : manobras) {
        std::string esperadas;
        for (const auto &[cla, discs] : disciplinas)
            for (int d : discs)
                if (std::to_string(d) == m[2])
                    esperadas += (esperadas.empty() ? "" : ",") + cla;
        EXPECT_EQ(one("select group_concat(ID_CLA) from (select ID_CLA from magias_cla where ID_MAG = " + m[0] +
                      " order by ID_CLA)"),
                  esperadas)
            << m[1];
        EXPECT_EQ(one("select count(distinct NIVEL) from magias_cla where ID_MAG = " + m[0]), "1") << m[1];
    }
}

// A "$" in the area or duration is replaced by NUM × NIV × the level: both need digits.
TEST_F(ManoeuvreData, FormulaPlaceholdersHaveTheirFactors)
{
    EXPECT_EQ(one("select group_concat(MAGIA) from magias where FILTRO = 'Manobra' and ("
                  "(AEA_DESC like '%$%' and (coalesce(AEA_NUM, '') not glob '*[0-9]*' or coalesce(AEA_NIV, '') not glob '*[0-9]*')) or "
                  "(DUR_DESC like '%$%' and (coalesce(DUR_NUM, '') not glob '*[0-9]*' or coalesce(DUR_NIV, '') not glob '*[0-9]*')))"),
              "");
    EXPECT_GE(std::stoi(one("select count(*) from magias where FILTRO = 'Manobra' and (AEA_DESC like '%$%' or DUR_DESC like '%$%')")), 2);
}

// The actions form's stance list for a first-level Lâmina de Guerra: the known ids up to
// half the level rounded up, then the stances of the class's disciplines among them.
TEST_F(ManoeuvreData, StanceListOfAFirstLevelWarblade)
{
    const std::string conhecidas = "select ID_MAG from magias_cla where NIVEL <= 1 and ID_CLA in (427)";
    const std::string lista = one("select group_concat(MAGIA, ';') from magias where ELEMENTO_TIPO Like '%Postura%' "
                                  "and ID_ESC in (11,12,13,15,17) and ID in (" + conhecidas + ") order by ID");
    EXPECT_EQ(lista, "Guarda do Coração de Ferro;Voo em Formação;Pés de Pedra;Espreita do Predador;Mente Serena");
    // The class feature that opens the list, at level 1 of each martial class.
    EXPECT_EQ(rows("select BENEFICIOS, ID_ACAO from talento where TALENTO = 'Postura Marcial'"),
              (Rows{{"<BC>|<MTT>Postura|", "47"}}));
    EXPECT_EQ(one("select group_concat(ID_CLA) from (select n.ID_CLA from classe_niv_tal n join talento t on t.ID = n.ID_TAL "
                  "where t.TALENTO = 'Postura Marcial' and n.NIVEL = 1 order by n.ID_CLA)"),
              "426,427,428");
}
