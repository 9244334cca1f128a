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

// The community table's assets: half the gold piece limit times a tenth of the people.
TEST(TiposCidadeTest, WealthIsTheCommunityTablesAssets)
{
    const struct {
        const char *tipo, *populacao, *riqueza;
    } casos[] = {
        {"Aldeia", "500", "5000,00 PO"},              // a village of 500: 100 x 50
        {"Lugarejo", "80", "160,00 PO"},              // a thorp's limit is 40
        {"Povoado", "399", "1995,00 PO"},
        {"Cidade Pequena", "11.999", "8999250,00 PO"},
        {"Megalópole", "25.001", "125005000,00 PO"},
        {"Acampamento", "11", "11,00 PO"},
        {"Aldeia", "5", "50,00 PO"},
        {"Aldeia", "", "0,00 PO"},                    // nobody, no wealth
        {"Sortear", "900", ""},                       // the wealth stays as it was
    };
    for (const auto &c : casos)
        EXPECT_EQ(TiposCidade::Riqueza(QString::fromUtf8(c.tipo), QString::fromUtf8(c.populacao)), c.riqueza)
            << c.tipo << " " << c.populacao;
    EXPECT_EQ(TiposCidade::Limite(QStringLiteral("Lugarejo")), 40);
    EXPECT_EQ(TiposCidade::Limite(QStringLiteral("Sortear")), 0);
    EXPECT_EQ(TiposCidade::TextoPopulacao(11999), "11.999");
    EXPECT_EQ(TiposCidade::TextoPopulacao(81001), "81.001");
    EXPECT_EQ(TiposCidade::TextoPopulacao(0), "0");
    EXPECT_EQ(TiposCidade::TextoPopulacao(101), "101");
}
