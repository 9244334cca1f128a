// The party's current-place record: what the travel buttons and the map write, and
// what the weather and the places form read back.

#include "CidadeAtual.h"

#include <gtest/gtest.h>

#include <array>

namespace {

CidadeAtual::TRegistroCidade CidadeAtualPorto()
{
    CidadeAtual::TRegistroCidade r;
    r.cit = QStringLiteral("Porto Alegre");
    r.alt = QStringLiteral("1200");
    r.zon = 2;
    r.hem = 1;
    r.amb = 1;
    r.veg = 3;
    return r;
}

}

TEST(CidadeAtualTest, TheRoadKeepsTheLastCitysClimateWithLowVegetation)
{
    EXPECT_EQ(CidadeAtual::Estrada(CidadeAtualPorto()),
              "<CIT>Viajando em Estradas</CIT><NEW>S</NEW><ALT>1200</ALT><ZON>2</ZON><HEM>1</HEM><AMB>1</AMB>"
              "<VEG>0</VEG>");
}

TEST(CidadeAtualTest, TheBoatFixesAltitudeEnvironmentAndVegetationAndPutsZoneAndHemisphereLast)
{
    EXPECT_EQ(CidadeAtual::Barco(CidadeAtualPorto()),
              "<CIT>Viajando de Barco</CIT><NEW>S</NEW><ALT>0</ALT><AMB>0</AMB><VEG>0</VEG><ZON>2</ZON><HEM>1</HEM>");
}

TEST(CidadeAtualTest, AnUnsetListIsMinusOneInEveryWriter)
{
    const CidadeAtual::TRegistroCidade nada;
    EXPECT_EQ(CidadeAtual::Escreve(nada),
              "<CIT></CIT><NEW>S</NEW><ALT></ALT><ZON>-1</ZON><HEM>-1</HEM><AMB>-1</AMB><VEG>-1</VEG>");
    EXPECT_EQ(CidadeAtual::Estrada(nada),
              "<CIT>Viajando em Estradas</CIT><NEW>S</NEW><ALT></ALT><ZON>-1</ZON><HEM>-1</HEM><AMB>-1</AMB>"
              "<VEG>0</VEG>");
    EXPECT_EQ(CidadeAtual::Barco(nada),
              "<CIT>Viajando de Barco</CIT><NEW>S</NEW><ALT>0</ALT><AMB>0</AMB><VEG>0</VEG><ZON>-1</ZON><HEM>-1</HEM>");
}

TEST(CidadeAtualTest, TheReaderFindsFieldsInAnyOrder)
{
    // The map's order, the boat's order and a shuffled one read the same.
    const CidadeAtual::TRegistroCidade porto = CidadeAtualPorto();
    EXPECT_EQ(CidadeAtual::Le(CidadeAtual::Escreve(porto)), porto);
    const CidadeAtual::TRegistroCidade barco = CidadeAtual::Le(CidadeAtual::Barco(porto));
    EXPECT_EQ(barco.cit, "Viajando de Barco");
    EXPECT_EQ(barco.alt, "0");
    EXPECT_EQ((std::array{barco.zon, barco.hem, barco.amb, barco.veg}), (std::array{2, 1, 0, 0}));
    const CidadeAtual::TRegistroCidade r = CidadeAtual::Le(QStringLiteral(
        "<VEG>2</VEG><HEM>0</HEM><NEW>N</NEW><CIT>Ilha</CIT><AMB>x</AMB><ALT>30</ALT>"));
    EXPECT_EQ(r.cit, "Ilha");
    EXPECT_EQ(r.novo, "N");
    EXPECT_EQ(r.alt, "30");
    // A missing or non-number position is no selection.
    EXPECT_EQ((std::array{r.zon, r.hem, r.amb, r.veg}), (std::array{-1, 0, -1, 2}));
}

TEST(CidadeAtualTest, PositionsFollowTheFourListsAndTheirExactTexts)
{
    EXPECT_EQ(CidadeAtual::Posicao(CidadeAtual::Zonas(), QStringLiteral("Clima Polar ")), 4);
    // The zone list's last text ends in a blank; without it the city has no zone.
    EXPECT_EQ(CidadeAtual::Posicao(CidadeAtual::Zonas(), QStringLiteral("Clima Polar")), -1);
    EXPECT_EQ(CidadeAtual::Posicao(CidadeAtual::Hemisferios(), QStringLiteral("Sul")), 1);
    EXPECT_EQ(CidadeAtual::Posicao(CidadeAtual::Ambientes(), QStringLiteral("Montanha")), 3);
    EXPECT_EQ(CidadeAtual::Posicao(CidadeAtual::Vegetacoes(), QStringLiteral("Deserto")), 1);
}
