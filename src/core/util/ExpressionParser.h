#pragma once
// Formula evaluator for the rules data ("10+2*3", "MEDIA[2 4 9]", "RAIZ(16)+1").
// The text is rewritten step by step: each construct found is computed and written
// back as a number (decimal comma) until a single number is left.

#include <QString>

namespace ExpressionParser {

// The value of a formula of at most 255 characters (longer texts are cut). An empty or
// unreadable formula, or one with a ")" that no "(" opens, gives 0. Never throws.
double EvaluateExpression(const QString &formula);

// The building blocks, exposed for their own tests.

// Closes or opens the missing parentheses and writes implicit products: "2(3)" -> "2*(3)",
// "(1)(2)" -> "(1)*(2)".
QString BalanceParentheses(const QString &texto);
// Drops blanks and rewrites signs so that every binary minus is "+-": "10-2" -> "10+-2".
QString NormaliseSigns(const QString &texto);
// Index of the first occurrence of an upper-case name in the text (compared in upper
// case), or -1 when absent or when a letter stands just before it ("COS" in "ARCCOS").
int FindName(const QString &nome, const QString &texto);
int CountChar(const QString &texto, QChar c);
// "-12,5", "7", "3,": an optional minus, digits and at most one decimal comma, nothing
// else (no blanks, no "+", no exponent); false for anything else or a non-finite value.
bool ReadNumber(const QString &texto, double &valor);

}
