// The token menu's decisions without a window: targets gathered and unmarked by GRID, the
// group a join picks, what a split leaves, and the players panel's list.
#include "GruposQuadro.h"
#include "TokensVTT.h"

#include <gtest/gtest.h>

namespace {

// Builds a table with one token per pair, in the order of the list, so a pair's position is the
// token index the tests pass on and get back. The callback the table is built with answers 1 to
// whatever it is asked, so nothing outside the table takes part.
TTokensVTT GruposQuadroTokens(const QList<QPair<QString, QString>> &gridUnir)
{
    TTokensVTT tk([](qint64, const QString &, const QStringList &) { return qint64(1); });
    for (const auto &[grid, unir] : gridUnir) {
        TNovoToken n;
        n.Nome = QStringLiteral("T");
        n.TPINI = QStringLiteral("CRI_1_") + grid;
        const int t = tk.CriaToken(n);
        // The two fields the decisions read are written as raw text, so an empty GRID or UNIR can
        // be put in as easily as a number.
        tk.SetCampo(t, ColToken::GRID, grid);
        tk.SetCampo(t, ColToken::UNIR, unir);
    }
    return tk;
}

}

TEST(GruposQuadroTest, TargetsKeepNamesAndGridsAndUnmarkOnlyWholeGrids)
{
    QString lista;
    GruposQuadro::MarcaAlvo(lista, QStringLiteral("Goblin 1"), QStringLiteral("11"));
    GruposQuadro::MarcaAlvo(lista, QStringLiteral("Orc"), QStringLiteral("3"));
    // Marking the same token twice must leave one entry for its name and one for its GRID.
    GruposQuadro::MarcaAlvo(lista, QStringLiteral("Orc"), QStringLiteral("3"));
    // A token without a target row adds only its GRID.
    GruposQuadro::MarcaAlvo(lista, QString(), QStringLiteral("7"));
    // Numbers come first in numeric order, then the names: as text, 11 would stand before 3.
    EXPECT_EQ(lista, QStringLiteral("3,7,11,Goblin 1,Orc"));
    const TTokensVTT tk = GruposQuadroTokens({{QStringLiteral("1"), {}}, {QStringLiteral("11"), {}},
                                               {QStringLiteral("3"), {}}, {QString(), {}}});
    // GRID 1 stays: neither GRID 11 nor a name ending in 1 is it.
    EXPECT_EQ(GruposQuadro::Marcados(tk, lista), (QList<int>{1, 2}));
    // The table still holds a token with an empty GRID, and an empty list must not match it.
    EXPECT_TRUE(GruposQuadro::Marcados(tk, QString()).isEmpty());

    // The whole cell has to be one integer. Spaces around it are accepted, but text after a
    // leading digit gives no value rather than that digit.
    const std::pair<const char *, std::optional<qint64>> grids[] = {
        {"12", 12}, {" 7 ", 7}, {"", std::nullopt}, {"1 or 1=1", std::nullopt}, {"1;", std::nullopt}, {"x", std::nullopt}};
    for (const auto &[g, esperado] : grids)
        EXPECT_EQ(GruposQuadro::GridInteiro(QString::fromLatin1(g)), esperado) << g;
}

TEST(GruposQuadroTest, AJoinTakesTheFirstGroupOfEitherTokenElseTheSmallestFreeNumber)
{
    // "0" and "1" in use: two ungrouped tokens get "2".
    TTokensVTT tk = GruposQuadroTokens({{QStringLiteral("1"), QStringLiteral("0")}, {QStringLiteral("2"), QStringLiteral("1")},
                                         {QStringLiteral("3"), {}}, {QStringLiteral("4"), {}}});
    // The arguments are token indexes, not GRIDs: 2 and 3 are the two tokens with an empty UNIR.
    EXPECT_EQ(GruposQuadro::GrupoDaUniao(tk, 2, 3), QStringLiteral("2"));
    // A in 3 joining B in 5: A's group; B's otherwise.
    tk.SetCampo(2, ColToken::UNIR, QStringLiteral("3"));
    tk.SetCampo(3, ColToken::UNIR, QStringLiteral("5"));
    EXPECT_EQ(GruposQuadro::GrupoDaUniao(tk, 2, 3), QStringLiteral("3"));
    tk.SetCampo(2, ColToken::UNIR, QString());
    // Number 2 is free here, so getting 5 shows that the second token's group comes before a new
    // number.
    EXPECT_EQ(GruposQuadro::GrupoDaUniao(tk, 2, 3), QStringLiteral("5"));
    // All hundred taken: no group.
    QList<QPair<QString, QString>> cheio;
    // Groups 0 to 99 take one token each, which leaves the two ungrouped tokens at indexes 100 and
    // 101.
    for (int g = 0; g < 100; ++g)
        cheio << qMakePair(QString::number(g), QString::number(g));
    cheio << qMakePair(QStringLiteral("a"), QString()) << qMakePair(QStringLiteral("b"), QString());
    const TTokensVTT todos = GruposQuadroTokens(cheio);
    // A caller has to check for the empty text, which is the answer when no number is left.
    EXPECT_EQ(GruposQuadro::GrupoDaUniao(todos, 100, 101), QString());
}

TEST(GruposQuadroTest, SeparatingOneOfTwoDissolvesTheGroupOneOfThreeKeepsIt)
{
    const TTokensVTT dois = GruposQuadroTokens({{QStringLiteral("1"), QStringLiteral("4")}, {QStringLiteral("2"), QStringLiteral("4")},
                                                 {QStringLiteral("3"), QStringLiteral("7")}});
    const GruposQuadro::TSeparacao s = GruposQuadro::Separacao(dois, 0);
    EXPECT_EQ(s.grupo, QStringLiteral("4"));
    // Only token 1 would remain in group 4, so its index is returned for the caller to ungroup it
    // too. Token 2 is in group 7 and does not count.
    EXPECT_EQ(s.sozinho, 1);
    const TTokensVTT tres = GruposQuadroTokens({{QStringLiteral("1"), QStringLiteral("4")}, {QStringLiteral("2"), QStringLiteral("4")},
                                                 {QStringLiteral("3"), QStringLiteral("4")}});
    // Tokens 1 and 2 remain together, so -1: nobody is left alone, though the group being left is
    // still named.
    EXPECT_EQ(GruposQuadro::Separacao(tres, 0).sozinho, -1);
    EXPECT_EQ(GruposQuadro::Separacao(tres, 0).grupo, QStringLiteral("4"));
    // Not in a group: nothing to do.
    const TTokensVTT solto = GruposQuadroTokens({{QStringLiteral("1"), QString()}});
    EXPECT_EQ(GruposQuadro::Separacao(solto, 0).grupo, QString());
}

TEST(GruposQuadroTest, ThePlayersPanelListForVisibilityControlAndEvents)
{
    using M = GruposQuadro::TMarcas;
    const M todos = {{QStringLiteral("12"), true}, {QStringLiteral("3"), true}, {QStringLiteral("40"), true}};
    const M nenhum = {{QStringLiteral("12"), false}, {QStringLiteral("3"), false}, {QStringLiteral("40"), false}};
    // The ids are out of order on purpose, since the lists below must come out in ascending
    // numeric order.
    const M dois = {{QStringLiteral("40"), true}, {QStringLiteral("3"), false}, {QStringLiteral("12"), true}};
    EXPECT_EQ(GruposQuadro::ListaDoPainel(todos, false), QStringLiteral("S"));
    // "S" would give control to no one: the ids instead.
    EXPECT_EQ(GruposQuadro::ListaDoPainel(todos, true), QStringLiteral("3,12,40"));
    EXPECT_EQ(GruposQuadro::ListaDoPainel(nenhum, false), QStringLiteral("N"));
    EXPECT_EQ(GruposQuadro::ListaDoPainel(nenhum, true), QStringLiteral("N"));
    EXPECT_EQ(GruposQuadro::ListaDoPainel(dois, false), QStringLiteral("12,40"));
    EXPECT_EQ(GruposQuadro::ListaDoPainel(dois, true), QStringLiteral("12,40"));
    // The complement of the list above: the ids whose mark is off, and an empty text when every
    // mark is on.
    EXPECT_EQ(GruposQuadro::ListaExcluidos(dois), QStringLiteral("3"));
    EXPECT_EQ(GruposQuadro::ListaExcluidos(todos), QString());
}
