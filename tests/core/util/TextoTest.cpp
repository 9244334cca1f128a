/*
 * Checks the helpers for comma-separated lists and for plain text, mostly through tables of input
 * and expected output. Lists are ordinary strings, so inserting, finding, removing and counting
 * all work on the text, and the tables settle what counts as the same item and where a new one
 * goes. The text tests cover filters, padding, capital letters and the removal of blocks in
 * braces. Accented rows pass through fromUtf8 on both sides, so they compare as characters and not
 * as bytes.
 */
#include "Listas.h"
#include "Texto.h"
#include "QtPrint.h"

#include <gtest/gtest.h>

using namespace Uteis;

namespace {
struct Par {
    const char *in, *out;
};
}

TEST(Listas, InsertSorted)
{
    // The item goes before the first larger one and the list is not sorted again: 5 enters 1,10,2
    // ahead of 10. An item already there in another case, or an empty one, changes nothing.
    const struct { const char *item, *lista, *out; } casos[] = {
        {"3", "1,2", "1,2,3"},       {"b", "", "b"},            {"", "a,b", "a,b"},
        {"A", "a,b", "a,b"},         {"x", "1,2", "1,2,x"},     {"12", "2,13", "2,12,13"},
        {"5", "1,10,2", "1,5,10,2"}, {"0", "1,2", "0,1,2"},     {"B", "a,c", "B,a,c"},
        {"5", "99999999999,1", "5,99999999999,1"}, // past 32 bits sorts as 999999
        {"5", "1,,7", "1,5,,7"},     {"ção", "a,z", "a,z,ção"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ListInsertSorted(QString::fromUtf8(c.item), c.lista), QString::fromUtf8(c.out))
            << c.item << " into " << c.lista;
}

TEST(Listas, ContainsOptions)
{
    // The three flags ask, in order, for a whole-item match, for case to be ignored and for blanks
    // to be ignored. Without the first, 1 is found inside 10.
    EXPECT_FALSE(ListContains("1", "10,11", true, true, true));
    EXPECT_TRUE(ListContains("1", "10,11", false, true, true));
    EXPECT_TRUE(ListContains("a b", "x,ab", true, false, true));
    EXPECT_FALSE(ListContains("a b", "x,ab", true, false, false));
    EXPECT_TRUE(ListContains(QString::fromUtf8("ÉPICO"), QString::fromUtf8("raro,épico"), true, true, false));
    EXPECT_FALSE(ListContains("A", "a,b", true, false, false));
    EXPECT_TRUE(ListContains("a", "a", true, false, false));
}

TEST(Listas, RemoveAndCount)
{
    // Removal ignores case, takes out repeated items too and matches whole items, so b leaves ab
    // and bc alone.
    const struct { const char *item, *lista, *out; } remocoes[] = {
        {"b", "a,b,c", "a,c"}, {"A", "a", ""}, {"d", "a,b", "a,b"}, {"a", "a,a,b,a", "b"}, {"b", "ab,b,bc", "ab,bc"},
    };
    for (const auto &c : remocoes)
        EXPECT_EQ(ListRemove(c.item, c.lista), QString(c.out)) << c.item << " from " << c.lista;

    // Separators are counted, not items, so a,b,c gives 2. Where the text has bars they are
    // counted and the commas are not.
    const struct { const char *texto; int n; } contagens[] = {
        {"a,b,c", 2}, {"1#x|2#y|", 2}, {"1#a,b|2#c|", 2}, {"", 0}, {"a", 0},
    };
    for (const auto &c : contagens)
        EXPECT_EQ(ListCount(c.texto), c.n) << c.texto;
    EXPECT_EQ(CharCount("a;b;c", ';'), 2);
}

TEST(Listas, PairedListValue)
{
    // The key's position in the first list picks the value in the second. The match keeps case,
    // and a key without a partner gives empty text.
    EXPECT_EQ(PairedListValue("2", "1,2,3", "a,b,c"), "b");
    EXPECT_EQ(PairedListValue("4", "1,2,3", "a,b,c"), "");
    EXPECT_EQ(PairedListValue("3", "1,2,3", "a,b"), "");
    EXPECT_EQ(PairedListValue("a", "A,a", "x,y"), "y");
}

TEST(Texto, Filters)
{
    // 300 characters in and 150 digits out: a long text is not cut short.
    const QString longo = QStringLiteral("x1").repeated(150);
    EXPECT_EQ(DigitsOnly(longo), QString(150, '1'));
    // The filters share one signature, so a row names the function to call. DigitsOnly keeps
    // leading zeros, StripAccents leaves letters such as ñ and å as they are, and StripBreaks
    // drops the CR and the #sd marks in either case but keeps the LF.
    const struct { QString (*f)(const QString &); const char *in, *out; } casos[] = {
        {DigitsOnly, "PDJ_12", "12"},
        {DigitsOnly, "<Reg_0003>", "0003"},
        {LettersOnly, "é1", ""},
        {LettersOnly, "Ça1", "Ça"},
        {LettersOnly, "2d6", "d"},
        {StripQuotes, "O'Neil \"x\"", "ONeil x"},
        {StripQuotesCommas, "a,'b\",c", "abc"},
        {StripAccents, "Ação Óbvia", "Acao Obvia"},
        {StripAccents, "àÀèÉìÎòÕùÜçÇ", "aAeEiIoOuUcC"},
        {StripAccents, "åæûñý", "åæûñý"},
        {StripBreaks, "a\r\nb#sdc#SD", "a\nbc"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.f(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Texto, PlainChanges)
{
    EXPECT_EQ(ReplaceText("aAaA", "a", "b"), "bAbA");
    // An empty search text leaves the input alone, and PadZeros does not shorten a text already
    // past the width.
    EXPECT_EQ(ReplaceText("abc", "", "x"), "abc");
    EXPECT_EQ(PadZeros("12", 4), "0012");
    EXPECT_EQ(PadZeros("12345", 4), "12345");
    EXPECT_EQ(PadZeros("", 2), "00");
    EXPECT_EQ(IfThenText(true, "a", "b"), "a");
    EXPECT_EQ(IfThenText(false, "a", "b"), "b");
}

TEST(Texto, ProperCase)
{
    // Small words such as de and da stay in lower case, runs of blanks shrink to one, and a letter
    // after an opening bracket or a slash becomes a capital.
    const Par casos[] = {
        {"RIO DE JANEIRO", "Rio de Janeiro"},
        {"  JOÃO  DA SILVA-COSTA ", "João da Silva-Costa"},
        {"ana-maria silva", "Ana-maria Silva"},
        {"floresta (norte)", "Floresta (Norte)"},
        {"espada [longa]", "Espada [Longa]"},
        {"mapa a/b", "Mapa a/B"},
        {"   ", ""},
        {"", ""},
        {"élfico", "Élfico"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ProperCase(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Texto, StripBracedBlocks)
{
    // Each opening brace pairs with the next closing one, without nesting. In {}}{{} the first
    // pair goes, the lone closer stays and {{} goes as one block, which leaves a single closer.
    const Par casos[] = {
        {"Corda{CARGA=5} de seda{PESO=1}.", "Corda de seda."}, // two blocks, joined as they are
        {"a}b{c}d", "a}bd"},                                  // a "}" before any "{" stays
        {"a{b", "a{b"},                                       // an unclosed "{" stays
        {"a{b}c{d", "ac{d"},
        {"a{b{c}d}e", "ad}e"},                                // up to the next "}" only
        {"}{", "}{"},
        {"{}", ""},
        {"{}}{{}", "}"},
        {"sem chaves", "sem chaves"},
        {"", ""},
        {"ç{é}ã", "çã"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(StripBracedBlocks(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Texto, StripBracedBlocksEndsOnLongHostileTexts)
{
    // Many closers before the openers and many unclosed openers: one pass, nothing lost.
    const QString fechos(40000, QLatin1Char('}'));
    // With the closers in front, no opener has a partner after it, so a search started again for
    // each opener would run to the end of the text 40000 times.
    const QString aberturas(40000, QLatin1Char('{'));
    EXPECT_EQ(StripBracedBlocks(fechos + aberturas), fechos + aberturas);
    EXPECT_EQ(StripBracedBlocks(QStringLiteral("{x}").repeated(40000) + QStringLiteral("fim")), "fim");
}
