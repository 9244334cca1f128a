/*
 * Tests a formula evaluator that works on text: it balances parentheses, normalises signs, and
 * writes the result of each step back into the formula until a number is left. A step that fails
 * becomes zero instead of raising an error, so every text has a finite value. The tables compare
 * values within a small tolerance, some tests call the helper steps directly, and the last two
 * feed in malformed and random texts to show that evaluation ends.
 */
#include "ExpressionParser.h"
#include "QtPrint.h"

#include <QElapsedTimer>
#include <cmath>
#include <random>
#include <gtest/gtest.h>

using ExpressionParser::EvaluateExpression;

namespace {
struct Caso {
    const char *formula;
    double valor;
};

void confere(const Caso *casos, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        EXPECT_NEAR(EvaluateExpression(QString::fromUtf8(casos[i].formula)), casos[i].valor, 1e-9)
            << casos[i].formula;
}
}

TEST(ExpressionParser, PrecedenceAndAssociativity)
{
    // Several rows differ from usual algebra. Powers group from the left, so 2^3^2 is 8^2, or 64;
    // a leading minus belongs to its number, so -2^2 is 4. Comparisons give 1 or 0 and bind
    // tighter than plus: 1+2<3 is 1+1, or 2. A colon divides, x multiplies, and ! means not equal.
    const Caso casos[] = {
        {"2+3*4", 14},   {"(2+3)*4", 20}, {"2(3+4)", 14},  {"(2)3", 6},     {"10-2-3", 5},
        {"(1+2)(3+4)", 21}, {"1(2)(3)", 6},
        {"2^3^2", 64},   {"-2^2", 4},     {"2^-1", 0.5},   {"2*3^2", 18},   {"8/2/2", 2},
        {"1+2<3", 2},    {"3=3", 1},      {"3!3", 0},      {"5>7", 0},      {"7:2", 3.5},
        {"2x3", 6},      {"2X3", 6},      {"1,5*2", 3},    {"2*-3", -6},    {"1 + 2 * 3", 7},
        {"--3", 3},      {"-(2+3)", -5},  {"2-3*4", -10},  {"7", 7},        {"-1,25", -1.25},
    };
    confere(casos, std::size(casos));
}

TEST(ExpressionParser, FailedStepsWriteZeroAndGoOn)
{
    // Only the failing step turns to zero and the rest still counts: 1/0+2 is 0+2. The comma is
    // the decimal mark, so 1.5 is not a number here, and neither is 1,2,3.
    const Caso casos[] = {
        {"1/0", 0},        {"1/0+2", 2},   {"1.5*2", 0},     {"0^-1", 0},  {"RAIZ(-4)+1", 1},
        {"LN(0)+3", 3},    {"ARCSEN(2)", 0}, {"abc", 0},     {"2+", 2},    {"1,2,3+1", 0},
        {"9^99", 0}, // past what the general format writes back
    };
    confere(casos, std::size(casos));
}

TEST(ExpressionParser, BalancesParentheses)
{
    const Caso casos[] = {{"((2+3)", 5}, {"2+3)", 5}, {"((1+1)*(2+2))", 8}, {"((((((1))))))", 1}};
    confere(casos, std::size(casos));
    // A parenthesis next to a number or another group gets an explicit multiplication sign; a
    // missing partner is added at the start or the end of the text.
    EXPECT_EQ(ExpressionParser::BalanceParentheses("2(3)4"), "2*(3)*4");
    EXPECT_EQ(ExpressionParser::BalanceParentheses("(1)(2)"), "(1)*(2)");
    EXPECT_EQ(ExpressionParser::BalanceParentheses("(1"), "(1)");
    EXPECT_EQ(ExpressionParser::BalanceParentheses("1)"), "(1)");
}

TEST(ExpressionParser, FunctionsAndConstants)
{
    // Functions in square brackets take arguments separated by spaces, and a missing or unreadable
    // one gives 0. DIV cuts toward zero and MOD keeps the sign of the dividend: -7 by 2 is -3, -7
    // by 3 leaves -1. ROUND sends halves to the even neighbour, so 2,5 gives 2 and 3,5 gives 4.
    // PAR gives 1 for an odd number.
    const Caso casos[] = {
        {"MEDIA[2 4 9]", 5},      {"MEDIA[ 2  4 ]", 3},   {"HIPOTENUSA[3 4]", 5}, {"DIV[7 2]", 3},
        {"DIV[-7 2]", -3},        {"MOD[7 3]", 1},        {"MOD[-7 3]", -1},      {"MOD[7 0]", 0},
        {"DIV[7]", 0},            {"MEDIA[]", 0},         {"DIV[7 x]", 0},
        {"PAR(3)", 1},            {"PAR(4)", 0},          {"LOG2(8)", 3},         {"LOG10(1000)", 3},
        {"RAIZ(16)+1", 5},        {"raiz(16)", 4},        {"QUADRADO(3)", 9},     {"CUBO(2)", 8},
        {"ROUND(2,5)", 2},        {"ROUND(3,5)", 4},      {"TRUNC(-2,7)", -2},    {"ABS(2-5)", 3},
        {"FRAC(-2,25)", -0.25},   {"SEN(DEGRAD(30))", 0.5}, {"COS(0)", 1},        {"RADDEG(3,14159265358979)", 180},
        {"ARCCOS(1)", 0},         {"PI", 3.14159265358979}, {"E", 2.71828182845905},
    };
    confere(casos, std::size(casos));
    // A name matches only when it stands apart from other letters; otherwise COS would be found
    // inside ARCCOS and E inside MEDIA. Case is ignored, positions count from 0, and -1 means not
    // found.
    EXPECT_EQ(ExpressionParser::FindName("COS", "ARCCOS1"), -1);
    EXPECT_EQ(ExpressionParser::FindName("E", "MEDIA"), -1);
    EXPECT_EQ(ExpressionParser::FindName("COS", "1+cos2"), 2);
}

TEST(ExpressionParser, NormalisesSigns)
{
    // Subtraction becomes the addition of a negative number, so 10-2 turns into 10+-2. Two minus
    // signs cancel into a plus, spaces go, and a minus at the very start stays alone.
    const struct { const char *in, *out; } casos[] = {
        {"10-2", "10+-2"}, {"-3", "-3"}, {"2 * - 3", "2*+-3"}, {"1--2", "1+2"}, {"1-+2", "1+-2"}, {"1++2", "1+2"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ExpressionParser::NormaliseSigns(c.in), QString(c.out)) << c.in;
}

TEST(ExpressionParser, LongTextsAreCutAt255)
{
    const QString texto = QStringLiteral("1+").repeated(150); // 300 characters
    // The 255 characters kept are 128 ones with 127 plus signs between them, so the cut text ends
    // on a digit.
    EXPECT_DOUBLE_EQ(EvaluateExpression(texto), 128);       // "1+1+...+1" of 255
}

// Whatever the text, the evaluator ends quickly with a number and reads nothing outside it.
TEST(ExpressionParser, HostileTextsEndWithZeroOrANumber)
{
    const QString casos[] = {
        QString(),
        QStringLiteral(")("),
        QStringLiteral(")))((("),
        QStringLiteral("1)+(2"),
        QStringLiteral("(").repeated(300),
        QStringLiteral(")").repeated(300),
        QStringLiteral("(").repeated(200) + QStringLiteral("1") + QStringLiteral(")").repeated(100),
        QStringLiteral("MEDIA[").repeated(40),
        QStringLiteral("MEDIA[MEDIA[MEDIA[1 2] 3] 4]"),
        QStringLiteral("HIPOTENUSA[HIPOTENUSA[HIPOTENUSA[3 4] 5] 6]"),
        QStringLiteral("[1 2] MEDIA"),
        QStringLiteral("]MOD[7 2"),
        QStringLiteral("-").repeated(255),
        QStringLiteral("^*/:<>=!+x").repeated(30),
        QStringLiteral("SEN COS TAN LOG2 LOG10 PI E"),
        QStringLiteral("9^9^9^9^9"),
        QStringLiteral("1e+20*1e+20"),
        QString(QChar(0)) + QStringLiteral("+1"),
        QStringLiteral("ÇÃÉ+2"),
        QStringLiteral("ARCCOS-SEN(2)"), // "ARCCOS+-0,909..." would be rewritten into itself
        QStringLiteral("-1]-2"),          // "-1]+-2" would add -1 to the right number forever
    };
    QElapsedTimer t;
    t.start();
    for (const QString &c : casos) {
        const double v = EvaluateExpression(c);
        EXPECT_TRUE(std::isfinite(v)) << c.toStdString();
    }
    EXPECT_EQ(EvaluateExpression(")("), 0);
    // The parentheses are equal in number but in the wrong order; that is not repaired into
    // (1)+(2), and the result is 0 rather than 3.
    EXPECT_EQ(EvaluateExpression("1)+(2"), 0);
    EXPECT_EQ(EvaluateExpression(""), 0);
    // The limit of two seconds covers all the texts together, not each one.
    EXPECT_LT(t.elapsed(), 2000);
}

// Random formulas from the evaluator's own pieces: under the sanitizers this shows that no
// step reads outside its text, and every one of them ends with a finite number.
TEST(ExpressionParser, RandomFormulasAlwaysEnd)
{
    const char *const pecas[] = {"0", "1", "9", ",", ".", "-", "+", "*", "/", ":", "^", "<", ">", "=",
                                 "!", "x", "X", "(", ")", "[", "]", " ", "PI", "E", "MEDIA", "HIPOTENUSA",
                                 "DIV", "MOD", "SEN", "ARCCOS", "LOG2", "LOG10", "RAIZ", "PAR", "ROUND", "Ç"};
    // A fixed seed gives the same formulas on every run, so a failure can be repeated. The plain
    // remainders below keep that true across standard libraries, whose distributions may differ.
    std::mt19937 rng(20261213);
    for (int n = 0; n < 3000; ++n) {
        QString f;
        // From 0 to 79 pieces: the empty formula can occur, and long names can carry a text past
        // the cut at 255 characters.
        const int tamanho = static_cast<int>(rng() % 80);
        for (int i = 0; i < tamanho; ++i)
            f += QString::fromUtf8(pecas[rng() % std::size(pecas)]);
        ASSERT_TRUE(std::isfinite(EvaluateExpression(f))) << f.toStdString();
    }
}
