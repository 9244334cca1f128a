// The city page's reads of the rules database, on a small catalogue in memory.

#include "LeiturasCidade.h"

#include "RegrasCidade.h"

#include <gtest/gtest.h>

#include <stdexcept>

// Each test fills its own BancoMemoria, so no case depends on rows another one left behind.
TEST(LeiturasCidade, DeitiesByNameAndIdsByName)
{
    BancoMemoria b;
    test::RegrasCidade(b);
    EXPECT_EQ(LeiturasCidade::Divindades(b),
              (QStringList{"Aurel", "Gorr", "Lirael", "Morvek", "Nerith", "Soltar"}));
    EXPECT_EQ(LeiturasCidade::IdPorNome(b, QStringLiteral("divindade"), QStringLiteral("Lirael")), 3);
    EXPECT_EQ(LeiturasCidade::IdPorNome(b, QStringLiteral("listas"), QStringLiteral("Ordem da Lua")), 5);
    // An unknown name gives 0 rather than an error, so a caller has to treat 0 as no row.
    EXPECT_EQ(LeiturasCidade::IdPorNome(b, QStringLiteral("divindade"), QStringLiteral("Ninguém")), 0);
    // A name is bound, never spliced.
    EXPECT_EQ(LeiturasCidade::IdPorNome(b, QStringLiteral("divindade"), QStringLiteral("x' OR '1'='1")), 0);
}

TEST(LeiturasCidade, TheListsReadAColumnAndANameById)
{
    BancoMemoria b;
    test::RegrasCidade(b);
    // The column may be a distinct(...) with an alias, and the condition is SQL text that carries
    // its own ORDER BY. Numeric ids come back as strings.
    EXPECT_EQ(LeiturasCidade::Coluna(b, QStringLiteral("listas"), QStringLiteral("distinct(ID_CEN) ID_CEN"),
                                     QStringLiteral("LISTA = 'Organização' ORDER BY ID_CEN")),
              (QStringList{"1", "2"}));
    EXPECT_EQ(LeiturasCidade::Nome(b, QStringLiteral("cenario"), QStringLiteral("CENARIO"), QStringLiteral("2")),
              QStringLiteral("Terras Altas"));
    EXPECT_EQ(LeiturasCidade::Nome(b, QStringLiteral("cenario"), QStringLiteral("CENARIO"), QStringLiteral("9")), QString());
    // An empty condition filters nothing, so both names are returned.
    EXPECT_EQ(LeiturasCidade::Coluna(b, QStringLiteral("cenario"), QStringLiteral("CENARIO"), QString()),
              (QStringList{"Reinos Centrais", "Terras Altas"}));
}

TEST(LeiturasCidade, ATableOrColumnThatIsNotAPlainNameReadsNothing)
{
    BancoMemoria b;
    test::RegrasCidade(b);
    // The text starts with a real table name, so pasted unchecked into a query it would still read
    // divindade before reaching the DROP.
    const QString injetada = QStringLiteral("divindade; DROP TABLE raca; --");
    EXPECT_EQ(LeiturasCidade::IdPorNome(b, injetada, QStringLiteral("Aurel")), 0);
    EXPECT_EQ(LeiturasCidade::Nome(b, injetada, QStringLiteral("NOME"), QStringLiteral("1")), QString());
    // Here the table is valid and the column is not: the trailing dashes would comment out the
    // rest of the query and read raca instead.
    EXPECT_EQ(LeiturasCidade::Nome(b, QStringLiteral("divindade"), QStringLiteral("NOME FROM raca --"), QStringLiteral("1")),
              QString());
    // Coluna refuses by throwing, while IdPorNome and Nome return their not-found value.
    EXPECT_THROW(LeiturasCidade::Coluna(b, injetada, QStringLiteral("NOME"), QStringLiteral("ID > 0")), std::invalid_argument);
    // The comma and subselect are refused, although the distinct(ID_CEN) form above is accepted.
    EXPECT_THROW(LeiturasCidade::Coluna(b, QStringLiteral("divindade"), QStringLiteral("NOME, (SELECT 1)"), QString()),
                 std::invalid_argument);
    // The race table is still there.
    EXPECT_EQ(LeiturasCidade::IdPorNome(b, QStringLiteral("divindade"), QStringLiteral("Aurel")), 1);
}
