// Ban rows and the fourteen ban keys.

#include "Banidos.h"
#include "Campanha.h"

#include <gtest/gtest.h>

// Checks the conversion between a campaign's ban keys and table rows in both directions. Linhas
// turns the id and name keys into rows, and Grava turns rows back into keys, which Chaves and
// Valor then read in writing order. Ids are joined with commas, while each name ends in a bar, so
// "Alfa|Beta|" holds two names.
TEST(Banidos, KeysToRows)
{
    TCampanha c;
    c.vBanTAL = QStringLiteral("4,9");
    c.vNmBanTAL = QStringLiteral("Alfa|Beta|");
    c.vBanARM = QStringLiteral("12");
    c.vNmBanARM = QStringLiteral("Espada|");
    // Rows are grouped by kind, with Arma before Talento although the Talento keys were set first.
    const QList<TBanido> esperado = {
        {QStringLiteral("12"), QStringLiteral("Arma"), QStringLiteral("Espada")},
        {QStringLiteral("4"), QStringLiteral("Talento"), QStringLiteral("Alfa")},
        {QStringLiteral("9"), QStringLiteral("Talento"), QStringLiteral("Beta")},
    };
    EXPECT_EQ(Banidos::Linhas(c), esperado);
    EXPECT_TRUE(Banidos::Linhas(TCampanha{}).isEmpty());
}

TEST(Banidos, RowsToKeys)
{
    const struct {
        QList<TBanido> linhas;
        QStringList valores; // the fourteen keys in writing order
    } casos[] = {
        {{{QStringLiteral("4"), QStringLiteral("Talento"), QStringLiteral("Alfa")},
          {QStringLiteral("12"), QStringLiteral("Arma"), QStringLiteral("Beta")},
          {QStringLiteral("9"), QStringLiteral("Talento"), QStringLiteral("Gama")}},
         {"12", "Beta|", "", "", "", "", "", "", "", "", "", "", "4,9", "Alfa|Gama|"}},
        // The same entry twice keeps both; a row of an unknown kind is left out.
        {{{QStringLiteral("7"), QStringLiteral("Raça"), QStringLiteral("Elfo")},
          {QStringLiteral("7"), QStringLiteral("Raça"), QStringLiteral("Elfo")},
          {QStringLiteral("3"), QStringLiteral("Outro"), QStringLiteral("X")}},
         {"", "", "", "", "", "", "", "", "", "", "7,7", "Elfo|Elfo|", "", ""}},
        {{}, {"", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
    };
    for (const auto &caso : casos) {
        TCampanha c;
        // Puts an old value in a key that none of the rows fills. All three cases expect no
        // "velho" afterwards, so Grava has to clear such keys too.
        c.vBanCLA = QStringLiteral("velho");
        Banidos::Grava(caso.linhas, c);
        QStringList valores;
        for (const QString &k : Banidos::Chaves())
            valores << Banidos::Valor(c, k);
        EXPECT_EQ(valores, caso.valores);
    }
}
