// City types: the population each type draws and the wealth its factor gives.

#include "TiposCidade.h"

#include <gtest/gtest.h>

TEST(TiposCidadeTest, EachTypeDrawsWithinItsRange)
{
    const struct {
        int indice;
        qint64 minimo, maximo;
    } casos[] = {
        {1, 11, 101},    {2, 21, 401},       {3, 21, 81},        {4, 41, 501},         {5, 81, 401},
        {6, 401, 901},   {7, 901, 2001},     {8, 2001, 5001},    {9, 5001, 12001},     {10, 12001, 25001},
        {11, 25001, 81001}, {12, 51, 501},   {13, 101, 4601},    {14, 5001, 25001},
    };
    ASSERT_EQ(TiposCidade::Tipos().size(), 15);
    for (const auto &c : casos) {
        SCOPED_TRACE(TiposCidade::Tipos().at(c.indice).nome);
        EXPECT_EQ(TiposCidade::Populacao(c.indice, [](int) { return 1; }), c.minimo);
        EXPECT_EQ(TiposCidade::Populacao(c.indice, [](int n) { return n; }), c.maximo);
    }
    // "Sortear", no selection or past the list: nothing drawn.
    for (int i : {0, -1, 15})
        EXPECT_EQ(TiposCidade::Populacao(i, [](int n) { return n; }), 0);
}

TEST(TiposCidadeTest, WealthIsHalfThePopulationTimesTheTypesFactor)
{
    EXPECT_EQ(TiposCidade::Riqueza(QStringLiteral("Cidade Pequena"), QStringLiteral("11.999")), "168000,00 PO");
    EXPECT_EQ(TiposCidade::Riqueza(QStringLiteral("Aldeia"), QStringLiteral("5")), "32,00 PO");
    EXPECT_EQ(TiposCidade::Riqueza(QStringLiteral("Aldeia"), QStringLiteral("7")), "64,00 PO");
    EXPECT_EQ(TiposCidade::Riqueza(QStringLiteral("Aldeia"), QString()), "0,00 PO");
    // "Sortear" keeps the wealth as it was.
    EXPECT_EQ(TiposCidade::Riqueza(QStringLiteral("Sortear"), QStringLiteral("900")), "");
    EXPECT_EQ(TiposCidade::TextoPopulacao(11999), "11.999");
    EXPECT_EQ(TiposCidade::TextoPopulacao(81001), "81.001");
    EXPECT_EQ(TiposCidade::TextoPopulacao(0), "0");
    EXPECT_EQ(TiposCidade::TextoPopulacao(101), "101");
}
