// The sources tree: which books a "Fontes" value checks, how marks travel between a
// setting and its books, and the value written back.

#include "ArvoreFontes.h"

#include <gtest/gtest.h>

namespace {

// Three settings with seven books, where the number is the book's id and the flag its mark. The
// ids are not the positions: book 12 is the first of the second setting.
TArvoreFontes arvore()
{
    TArvoreFontes a;
    a.cenarios = {
        {1, QStringLiteral("Comum"), false, {{1, QStringLiteral("Livro do Jogador"), false}, {5, QStringLiteral("Guia"), false}, {11, QStringLiteral("Onze"), false}}},
        {2, QStringLiteral("Dragonlance"), false, {{12, QStringLiteral("Krynn"), false}, {15, QStringLiteral("Quinze"), false}}},
        {3, QStringLiteral("Ravenloft"), false, {{120, QStringLiteral("Brumas"), false}, {13, QStringLiteral("Treze"), false}}},
    };
    return a;
}

// Draws the marks as text, an X or a dot for each setting and then its books in brackets, so
// "X[.x.]" is a checked setting with only its second book checked.
QString marcas(const TArvoreFontes &a)
{
    QString s;
    for (const auto &c : a.cenarios) {
        s += c.marcado ? QLatin1Char('X') : QLatin1Char('.');
        s += QLatin1Char('[');
        for (const auto &l : c.livros)
            s += l.marcado ? QLatin1Char('x') : QLatin1Char('.');
        s += QLatin1Char(']');
    }
    return s;
}

}

TEST(ArvoreFontes, FontesCheckExactlyTheirBooksAndSettings)
{
    // Ids are read as numbers, so "5" and "05" are the same book; blanks, empty items and words
    // are skipped. The value written back pads them to two digits. A setting is checked as soon as
    // one of its books is.
    const struct {
        const char *fontes, *marcas, *getFontes;
    } casos[] = {
        {"01,05,12", "X[xx.]X[x.].[..]", "01,05,12"},
        {"", ".[...].[..].[..]", ""},
        {" 5, x,,12 ", "X[.x.]X[x.].[..]", "05,12"},
        // Whole numbers: "120" is not "12"; written back sorted as text.
        {"120,13", ".[...].[..]X[xx]", "120,13"},
    };
    for (const auto &c : casos) {
        TArvoreFontes a = arvore();
        // Everything starts checked, so the call below must also clear the books that the value
        // does not name.
        a.MarcaTudo(true);
        a.MarcaFontes(QString::fromUtf8(c.fontes));
        EXPECT_EQ(marcas(a), QString::fromUtf8(c.marcas)) << c.fontes;
        EXPECT_EQ(a.GetFontes(), QString::fromUtf8(c.getFontes)) << c.fontes;
    }
    TArvoreFontes a = arvore();
    // The names do not follow the order of the value: 12 comes first in it, but its book is
    // returned second.
    EXPECT_EQ(a.MarcaFontes(QStringLiteral("12,1")), (QStringList{QStringLiteral("Livro do Jogador"), QStringLiteral("Krynn")}));
}

TEST(ArvoreFontes, MarksTravelBetweenSettingAndBooks)
{
    TArvoreFontes a = arvore();
    a.MarcaFontes(QStringLiteral("1,5,12"));
    // The arguments are positions in the tree, setting then book, not book ids.
    a.MudaLivro(0, 0, false);
    EXPECT_EQ(marcas(a), QStringLiteral("X[.x.]X[x.].[..]")) << "one of two unchecked keeps the setting";
    a.MudaLivro(0, 1, false);
    EXPECT_EQ(marcas(a), QStringLiteral(".[...]X[x.].[..]")) << "the last one unchecks it";
    a.MudaLivro(2, 1, true);
    EXPECT_EQ(marcas(a), QStringLiteral(".[...]X[x.]X[.x]"));
    a.MudaCenario(1, false);
    EXPECT_EQ(marcas(a), QStringLiteral(".[...].[..]X[.x]"));
    // Checking a setting checks all its books, including the third one, which the value never
    // named.
    a.MudaCenario(0, true);
    EXPECT_EQ(marcas(a), QStringLiteral("X[xxx].[..]X[.x]"));
}

// Choosing the main setting checks it with its books and clears the others, except the first,
// which keeps whichever state it had.
TEST(ArvoreFontes, MainSettingLeavesCommonAsItIs)
{
    for (bool comum : {true, false}) {
        TArvoreFontes a = arvore();
        a.MarcaTudo(true);
        a.MudaCenario(0, comum);
        a.EscolhePrincipal(QStringLiteral("Dragonlance"));
        EXPECT_EQ(marcas(a), comum ? QStringLiteral("X[xxx]X[xx].[..]") : QStringLiteral(".[...]X[xx].[..]"));
    }
}
