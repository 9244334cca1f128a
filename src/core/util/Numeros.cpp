/*
 * Converts between numbers and texts with a decimal comma, and holds the game's small
 * calculations. Reading goes from strict to loose: a plain number is tried first, and the formula
 * evaluator gets the text only when that fails or yields 0. Writing goes through formata, which
 * fixes the decimals and the comma. Values that are not finite are caught before any cast to an
 * integer.
 */
#include "Numeros.h"

#include "ExpressionParser.h"
#include "Texto.h"

#include <climits>
#include <cmath>

namespace Uteis {

namespace {

bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Optional sign, digits, optional decimal comma with digits; blanks around are allowed.
bool lerReal(const QString &texto, double &valor)
{
    // ReadNumber takes no "+", so the sign is removed here; "+-5" is refused because the minus
    // left behind would otherwise be accepted.
    QString s = texto.trimmed();
    if (s.startsWith(QLatin1Char('+'))) {
        s.remove(0, 1);
        if (s.startsWith(QLatin1Char('-')))
            return false;
    }
    return ExpressionParser::ReadNumber(s, valor);
}

bool lerInteiro(const QString &texto, int &valor)
{
    const QString s = texto.trimmed();
    int i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i)
        if (!ehDigito(s[i]))
            return false;
    // The digits are already checked, so toInt fails here only when the number does not fit in 32
    // bits.
    bool ok = false;
    valor = s.toInt(&ok);
    return ok;
}

// Truncated toward zero and kept within 32 bits.
int truncaInteiro(double v)
{
    // The limits are tested before the cast because converting a double outside the int range is
    // undefined behaviour.
    if (!std::isfinite(v))
        return 0;
    v = std::trunc(v);
    if (v >= INT_MAX)
        return INT_MAX;
    if (v <= INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

QString formata(double v, int casas)
{
    if (!std::isfinite(v))
        v = 0;
    QString s = QString::number(v, 'f', casas);
    // -0,001 shows as 0,00, not -0,00.
    if (s.startsWith(QLatin1Char('-')) && s.mid(1).count(QLatin1Char('0')) == s.size() - 2)
        s.remove(0, 1);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString pontoVirgula(QString s)
{
    // Only the first point changes: "1.234.5" becomes "1,234.5", which ReadNumber then refuses.
    const int p = s.indexOf(QLatin1Char('.'));
    if (p >= 0)
        s[p] = QLatin1Char(',');
    return s;
}

// Rounds to the nearest whole number, halves to even; a scaled value within a hair of a
// half (2,345 * 100) is taken as the half the user typed.
double arredondaPar(double v)
{
    // For 234,5 the base is 234, already even, so the result is 234; for 235,5 the base is odd and
    // the result is 236.
    const double base = std::floor(v);
    const double resto = v - base;
    if (std::fabs(resto - 0.5) < 1e-9 * std::max(1.0, std::fabs(v)))
        return std::fmod(base, 2.0) == 0 ? base : base + 1;
    return resto < 0.5 ? base : base + 1;
}

}

QString FormatDecimal(const QString &texto, const QString &modo, double valor)
{
    // A nonzero valor wins and texto is not looked at.
    double v = valor;
    if (v == 0 && !lerReal(pontoVirgula(texto), v))
        v = 0;
    return formata(v, modo == QLatin1String("Q") ? 3 : 2);
}

QString FormatFloat2(float valor) { return formata(static_cast<double>(valor), 2); }

int InteiroOu(const QString &texto, int padrao)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

int TextToInt(const QString &texto)
{
    if (!LettersOnly(texto).isEmpty())
        return 0;
    int i = 0;
    // A 0 falls through to the next reader and still ends as 0. "3000000000" fails here, is read
    // as a real and comes back as INT_MAX; "3+4" fails both readers and reaches the evaluator as a
    // formula.
    if (lerInteiro(texto, i) && i != 0)
        return i;
    double d = 0;
    if (lerReal(texto, d) && d != 0)
        return truncaInteiro(d);
    return truncaInteiro(ExpressionParser::EvaluateExpression(texto.left(255)));
}

double TextToFloat(const QString &texto, int modo)
{
    if (!LettersOnly(texto).isEmpty())
        return 0;
    const QString s = pontoVirgula(texto);
    double v = 0;
    if (!lerReal(s, v) || v == 0)
        v = ExpressionParser::EvaluateExpression(s.left(255));
    if (!std::isfinite(v))
        return 0;

    if (modo == 0)
        return v;
    const double inteira = std::trunc(v);
    // 2,7 gives 2,5 and 2,3 gives 2.
    if (modo == 1)
        return v - inteira < 0.5 ? inteira : inteira + 0.5;
    if (modo < -20 || modo > 20 || v == inteira)
        return v;
    // With modo 2, 2,345 is scaled to 234,5, rounded to 234 and scaled back to 2,34.
    const double escala = std::pow(10.0, std::abs(modo));
    const double r = modo > 0 ? arredondaPar(v * escala) / escala : arredondaPar(v / escala) * escala;
    // Scaling a huge value can overflow to infinity; the unrounded value is returned then.
    return std::isfinite(r) ? r : v;
}

double ArredondaPar(double valor)
{
    if (!std::isfinite(valor))
        return valor;
    // floor keeps the remainder between 0 and 1 for negatives too: -2.5 has base -3, which is odd,
    // so the result is -2. Unlike arredondaPar, only an exact half counts as one.
    const double base = std::floor(valor);
    const double resto = valor - base;
    if (resto == 0.5)
        return std::fmod(base, 2.0) == 0 ? base : base + 1;
    return resto < 0.5 ? base : base + 1;
}

double Trunca(double valor) { return std::trunc(valor); }

QString SignedText(double valor)
{
    // Truncation comes before the sign is chosen, so -0.5 gives "+0".
    const int v = truncaInteiro(valor);
    return v < 0 ? QString::number(v) : QLatin1Char('+') + QString::number(v);
}

int AbilityModifier(int valor)
{
    if (valor < 0)
        return 0;
    // Integer division cuts toward zero, so scores below 10 need their own form to round down: 9
    // gives -1 and 7 gives -2, where (9 - 10) / 2 would give 0.
    return valor >= 10 ? (valor - 10) / 2 : -((11 - valor) / 2);
}

int LevelFromXP(int experiencia)
{
    int nivel = 1;
    // Level 2 needs 1000 and level 3 needs 3000, so 3500 gives 3. Negative experience stays at
    // level 1.
    for (int n = 2; n <= 60; ++n)
        if (static_cast<qint64>(experiencia) >= 1000LL * n * (n - 1) / 2)
            nivel = n;
    return nivel;
}

double CoinWeight(double valor)
{
    // Written as a negated comparison so that NaN is also turned away.
    if (!(valor > 0) || !std::isfinite(valor))
        return 0;
    // The money is kept in gold pieces and carried so: changing it into platinum made a
    // hoard of 8.985 gp weigh a tenth of what it does. The fraction is the fewest silver
    // and copper pieces.
    const double ouro = std::floor(valor);
    // 12,37 leaves 37 hundredths, that is 3 silver and 7 copper; with the 12 gold that makes 22
    // coins, about 0,2 kg.
    const long long centavos = std::llround((valor - ouro) * 100);
    const long long prata = centavos / 10;
    const long long cobre = centavos % 10;
    constexpr double kgPorLibra = 0.45359237;
    return (ouro + static_cast<double>(prata + cobre)) * kgPorLibra / 50;
}

}
