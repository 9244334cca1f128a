#pragma once
// Number texts with a decimal comma, text-to-number conversion and a little d20
// arithmetic. Pure: no state, no tracing, never throws; unreadable input counts as 0.

#include <QString>

namespace Uteis {

// "##0.00" (or "##0.000" for modo "Q", weights) of valor; when valor is 0 the text is
// read instead, its first "." taken as the decimal separator.
QString FormatDecimal(const QString &texto, const QString &modo, double valor);
// "##0.00" with a decimal comma (board coordinates and sizes).
QString FormatFloat2(float valor);
// A whole number, a number with a decimal comma (truncated) or a formula ("3+4");
// 0 for any text holding a letter ("2d6").
int TextToInt(const QString &texto);
// A plain whole number (spaces around it allowed), or padrao for anything else.
int InteiroOu(const QString &texto, int padrao);
// Like TextToInt, but the first "." counts as a decimal comma, and modo rounds: 0 keeps
// the value, 1 cuts it to a half step, any other n rounds to n decimals (halves to even;
// negative n to tens, hundreds...).
double TextToFloat(const QString &texto, int modo);
// The value truncated, with "+" in front unless negative ("+0", "-2", "+2").
QString SignedText(double valor);
int AbilityModifier(int valor);
// Character level 1-60 reached with this experience (level n at 1000 * n * (n - 1) / 2).
int LevelFromXP(int experiencia);
// Rounding to a whole number with halves going to the even neighbour (1.5 and 2.5 give 2,
// -2.5 gives -2), whatever the floating-point rounding mode; qRound and std::round are not.
double ArredondaPar(double valor);
// Cut toward zero (-2.7 gives -2).
double Trunca(double valor);
// Weight in kilograms of a sum in gold pieces carried as the ledger counts it: a coin per
// whole gold piece, the fraction in silver and copper; 50 coins weigh a pound (0,4536 kg).
double CoinWeight(double valor);

}
