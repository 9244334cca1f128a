/*
 * Evaluates a formula by rewriting its text until a single number is left. Parentheses are reduced
 * first, innermost outwards, then constants, bracket functions, one-argument functions and
 * operators are replaced by their results. Each intermediate result goes back into the text, so
 * what escreveReal writes must be readable by ReadNumber: decimal comma, no exponent. Failures
 * become "0" or 0 rather than an error. MEDIA and HIPOTENUSA build a new formula and evaluate it
 * recursively, one level deeper.
 */
#include "ExpressionParser.h"
#include "Numeros.h"

#include <QStringList>
#include <cmath>
#include <cstring>

namespace ExpressionParser {

namespace {

// Longer texts are cut at the right, not refused; the rewriting steps apply the same limit to
// their results.
constexpr int kMaxTexto = 255;
// MEDIA and HIPOTENUSA evaluate a formula of their own; a hostile text cannot nest deeper.
constexpr int kMaxProfundidade = 8;
// Every rewriting loop removes one construct per turn, so a 255-character text ends far
// sooner; the cap only guarantees that a mistake here can never hang the program.
constexpr int kMaxPassos = 1000;

// Fifteen significant digits, as many as escreveReal writes, so the constant survives being put
// into the text.
const double kPi = 3.14159265358979;
const double kE = 2.71828182845905;

bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The minus belongs to the number and is no operator. NormaliseSigns therefore writes "5-3" as
// "5+-3", which leaves two readable runs around a "+".
bool ehCaractereNumero(QChar c) { return ehDigito(c) || c == QLatin1Char(',') || c == QLatin1Char('-'); }

bool ehLetra(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

QString corta(QString s)
{
    if (s.size() > kMaxTexto)
        s.truncate(kMaxTexto);
    return s;
}

// Upper case of a..z only, so that positions stay those of the original text.
QString maiusculas(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

// General format: up to 15 significant digits, decimal comma, no exponent. Values the
// evaluator could not read back (non-finite, or 1E15 and beyond) are written as a failure.
QString escreveReal(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 1e15)
        return QStringLiteral("0");
    if (v == 0)
        return QStringLiteral("0");
    // Digits before the comma, which the 15 significant ones must cover: 1234.5 has 4, so 11
    // decimals are written and their zeros trimmed. Below 1 the count is 0 and 15 decimals remain.
    const int inteiros = std::max(0, static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1);
    QString s = QString::number(v, 'f', std::max(0, 15 - inteiros));
    // Without a point the trailing zeros belong to the whole part, as in 1E14, and must stay.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A tiny negative value such as -1E-20 prints as zeros with a sign, and trimming leaves "-0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString escreveInteiro(double v)
{
    // The bound also keeps the cast below within the range of qint64.
    if (!std::isfinite(v) || std::fabs(v) >= 1e15)
        return QStringLiteral("0");
    return QString::number(static_cast<qint64>(v));
}

double arredondaPar(double v) { return Uteis::ArredondaPar(v); }

double avalia(const QString &formula, int profundidade);

// ---- Step 6: one-argument functions -------------------------------------------------

struct Funcao {
    const char *nome;
    bool inteiro; // result written as a whole number
};

// Names are in upper case because FindName upper-cases only the text. An entry added here also
// needs its branch in calculaFuncao, or it evaluates to "0".
const Funcao kFuncoes[] = {
    {"SEN", false},    {"COS", false},    {"TAN", false},    {"RAIZ", false},   {"QUADRADO", false},
    {"CUBO", false},   {"ROUND", true},   {"TRUNC", true},   {"ABS", false},    {"FRAC", false},
    {"PAR", true},     {"LN", false},     {"LOG2", false},   {"LOG10", false},  {"ARCSEN", false},
    {"ARCCOS", false}, {"ARCTAN", false}, {"COTAN", false},  {"DEGRAD", false}, {"RADDEG", false},
};

// NaN marks a failure.
double calculaFuncao(const QString &nome, double x)
{
    const double nan = std::nan("");
    // Angles are in radians; DEGRAD converts from degrees, so 180 gives kPi.
    if (nome == QLatin1String("SEN"))
        return std::sin(x);
    if (nome == QLatin1String("COS"))
        return std::cos(x);
    if (nome == QLatin1String("TAN"))
        return std::tan(x);
    if (nome == QLatin1String("RAIZ"))
        return x < 0 ? nan : std::sqrt(x);
    if (nome == QLatin1String("QUADRADO"))
        return x * x;
    if (nome == QLatin1String("CUBO"))
        return x * x * x;
    if (nome == QLatin1String("ROUND"))
        return arredondaPar(x);
    if (nome == QLatin1String("TRUNC"))
        return std::trunc(x);
    if (nome == QLatin1String("ABS"))
        return std::fabs(x);
    if (nome == QLatin1String("FRAC"))
        return x - std::trunc(x);
    // Gives 1 for an odd whole part and 0 for an even one. fmod keeps the sign (-3 gives -1), so
    // the test is against 0, not 1.
    if (nome == QLatin1String("PAR"))
        return std::fmod(std::trunc(x), 2.0) != 0 ? 1 : 0;
    if (nome == QLatin1String("LN"))
        return x <= 0 ? nan : std::log(x);
    if (nome == QLatin1String("LOG2"))
        return x <= 0 ? nan : std::log2(x);
    if (nome == QLatin1String("LOG10"))
        return x <= 0 ? nan : std::log10(x);
    if (nome == QLatin1String("ARCSEN"))
        return std::fabs(x) > 1 ? nan : std::asin(x);
    if (nome == QLatin1String("ARCCOS"))
        return std::fabs(x) > 1 ? nan : std::acos(x);
    if (nome == QLatin1String("ARCTAN"))
        return std::atan(x);
    if (nome == QLatin1String("COTAN")) {
        const double t = std::tan(x);
        return t == 0 ? nan : 1 / t;
    }
    if (nome == QLatin1String("DEGRAD"))
        return x * kPi / 180;
    if (nome == QLatin1String("RADDEG"))
        return x * 180 / kPi;
    return nan;
}

QString aplicaFuncoes(QString s)
{
    for (int passo = 0; passo < kMaxPassos; ++passo) {
        int pos = -1;
        const Funcao *f = nullptr;
        // The search restarts from the top of the table each turn, so replacement follows table
        // order, not text order: in "COS 0+SEN 0" the SEN goes first.
        for (const Funcao &cand : kFuncoes) {
            pos = FindName(QLatin1String(cand.nome), s);
            if (pos >= 0) {
                f = &cand;
                break;
            }
        }
        if (!f)
            return s;
        const QString nome = QLatin1String(f->nome);
        // The argument is the first run of number characters after the name; whatever
        // lies between (blanks, a "*" or parenthesis left over) goes with it.
        int r = pos + nome.size();
        while (r < s.size() && !ehCaractereNumero(s[r]))
            ++r;
        const int inicio = r;
        while (r < s.size() && ehCaractereNumero(s[r]))
            ++r;
        // A name without a readable argument becomes "0". Otherwise only the name and its argument
        // are replaced: "RAIZ 16+2" turns into "4+2".
        double x = 0;
        QString resultado = QStringLiteral("0");
        if (ReadNumber(s.mid(inicio, r - inicio), x)) {
            const double v = calculaFuncao(nome, x);
            if (std::isfinite(v))
                resultado = f->inteiro ? escreveInteiro(v) : escreveReal(v);
        }
        s = corta(s.left(pos) + resultado + s.mid(r));
    }
    return QStringLiteral("0");
}

// ---- Step 7: operators ---------------------------------------------------------------

const char *const kGrupos[] = {"!<=>", "^", "*Xx/:", "+"};

bool ehOperador(QChar c)
{
    // Zero is excluded because strchr would find the terminating null, and codes from 128 up
    // because toLatin1 could not keep them all apart.
    for (const char *grupo : kGrupos)
        if (c.unicode() > 0 && c.unicode() < 128 && std::strchr(grupo, c.toLatin1()))
            return true;
    return false;
}

// Measures progress in aplicaOperadores: a turn that does not lower this count ends the rewriting.
int contaOperadores(const QString &s)
{
    int n = 0;
    for (const QChar c : s)
        n += ehOperador(c);
    return n;
}

// An operand with no number character counts as 0; one that does not read is a failure.
bool operando(const QString &texto, double &valor)
{
    valor = 0;
    if (texto.isEmpty())
        return true;
    return ReadNumber(texto, valor);
}

QString aplicaOperadores(QString s)
{
    for (int passo = 0; passo < kMaxPassos; ++passo) {
        // Repeated each turn because a result put back may start with a minus next to another
        // sign. It also removes blanks.
        s = NormaliseSigns(s);
        int pos = -1;
        // The groups go from tightest to loosest, and within one the leftmost operator wins.
        // "2+3*4" becomes "2+12", "8/2*3" gives 12, and comparisons bind before everything else:
        // "1+2<4" becomes "1+1".
        for (const char *grupo : kGrupos) {
            for (int i = 0; i < s.size() && pos < 0; ++i)
                if (s[i].unicode() > 0 && s[i].unicode() < 128 && std::strchr(grupo, s[i].toLatin1()))
                    pos = i;
            if (pos >= 0)
                break;
        }
        if (pos < 0)
            return s;
        const QChar op = s[pos];

        // Left operand: trailing non-number characters are passed over; only a run that
        // touches the operator is replaced.
        int k = pos - 1;
        while (k >= 0 && !ehCaractereNumero(s[k]))
            --k;
        const int fimEsq = k + 1;
        while (k >= 0 && ehCaractereNumero(s[k]))
            --k;
        const QString esq = s.mid(k + 1, fimEsq - (k + 1));
        // In "2A*3" the left operand is 2, but the A separates it from the operator, so the
        // replacement starts at the "*" and gives "2A6".
        const int inicioTroca = fimEsq == pos ? k + 1 : pos;

        int r = pos + 1;
        // Passing over non-number characters is what makes signed right operands work: "2*-3" is
        // normalised to "2*+-3", and skipping the "+" finds -3.
        while (r < s.size() && !ehCaractereNumero(s[r]))
            ++r;
        const int inicioDir = r;
        while (r < s.size() && ehCaractereNumero(s[r]))
            ++r;
        const QString dir = s.mid(inicioDir, r - inicioDir);

        QString resultado = QStringLiteral("0");
        double a = 0, b = 0;
        if (operando(esq, a) && operando(dir, b)) {
            switch (op.toLatin1()) {
            case '!': resultado = QLatin1String(a != b ? "1" : "0"); break;
            case '<': resultado = QLatin1String(a < b ? "1" : "0"); break;
            case '=': resultado = QLatin1String(a == b ? "1" : "0"); break;
            case '>': resultado = QLatin1String(a > b ? "1" : "0"); break;
            // An overflow or an undefined power is not finite, which escreveReal writes as "0".
            case '^': resultado = escreveReal(std::pow(a, b)); break;
            case '*':
            case 'X':
            case 'x': resultado = escreveReal(a * b); break;
            case '/':
            case ':':
                // Division by zero keeps the "0" set above.
                if (b != 0)
                    resultado = escreveReal(a / b);
                break;
            default: resultado = escreveReal(a + b); break;
            }
        }
        const QString novo = corta(s.left(inicioTroca) + resultado + s.mid(r));
        // In a well-formed formula every turn removes an operator. A negative result with
        // no number just before it ("A+-1" -> "A-1" -> "A+-1") brings its "+" back, and
        // may keep adding an operand it never removes: the rewriting stops there.
        if (contaOperadores(NormaliseSigns(novo)) >= contaOperadores(s))
            return s;
        s = novo;
    }
    return QStringLiteral("0");
}

// ---- Step 3: parentheses ---------------------------------------------------------------

// False when a ")" has no "(" before it (as in ")(" after balancing): the formula has no
// meaning and evaluates to 0.
bool reduzParenteses(QString &s)
{
    for (int passo = 0; passo <= kMaxTexto && s.contains(QLatin1Char('(')); ++passo) {
        // The first ")" with the nearest "(" before it is always an innermost pair. "2*(3+(4-1))"
        // becomes "2*(3+3)", then "2*6".
        const int fecha = s.indexOf(QLatin1Char(')'));
        if (fecha < 0)
            return false;
        const int abre = s.lastIndexOf(QLatin1Char('('), fecha);
        if (abre < 0)
            return false;
        // Functions go before operators, so "(QUADRADO 3+1)" is 9 + 1 = 10.
        const QString dentro = aplicaOperadores(aplicaFuncoes(s.mid(abre + 1, fecha - abre - 1)));
        s = corta(s.left(abre) + dentro + s.mid(fecha + 1));
    }
    // The loop stops once no "(" is left, so a remaining ")" has to be caught here.
    return !s.contains(QLatin1Char('(')) && !s.contains(QLatin1Char(')'));
}

// ---- Step 4: constants -----------------------------------------------------------------

QString trocaConstantes(QString s)
{
    for (int passo = 0; passo < kMaxPassos; ++passo) {
        int pos = FindName(QStringLiteral("PI"), s);
        int tam = 2;
        double v = kPi;
        if (pos < 0) {
            // The E inside names such as SEN or MEDIA is left alone because FindName rejects a
            // match that follows a letter.
            pos = FindName(QStringLiteral("E"), s);
            tam = 1;
            v = kE;
        }
        if (pos < 0)
            return s;
        s = corta(s.left(pos) + escreveReal(v) + s.mid(pos + tam));
    }
    return QStringLiteral("0");
}

// ---- Step 5: bracket functions ---------------------------------------------------------

QString calculaColchetes(const QString &nome, const QString &args, int profundidade)
{
    QString a = args;
    // Repeated blanks would otherwise give empty parts in the split, which MEDIA would count as
    // values.
    while (a.contains(QLatin1String("  ")))
        a.replace(QLatin1String("  "), QLatin1String(" "));
    a = a.trimmed();
    const QStringList partes = a.isEmpty() ? QStringList() : a.split(QLatin1Char(' '));
    const QString falha = QStringLiteral("0");

    if (nome == QLatin1String("MEDIA")) {
        if (partes.isEmpty())
            return falha;
        // "2 4 9" becomes "(2+4+9)/3" and gives 5. A part may itself be a formula as long as it
        // holds no blanks.
        const QString f = QLatin1Char('(') + partes.join(QLatin1Char('+')) + QStringLiteral(")/")
                          + QString::number(partes.size());
        return escreveReal(avalia(f, profundidade + 1));
    }
    if (partes.size() < 2)
        return falha;
    if (nome == QLatin1String("HIPOTENUSA")) {
        // Parts 3 and 4 reduce to "RAIZ 25" inside the nested evaluation and give 5. Parts after
        // the second are ignored.
        const QString f = QStringLiteral("RAIZ ( QUADRADO ") + partes[0] + QStringLiteral(" + QUADRADO ")
                          + partes[1] + QStringLiteral(") ");
        return escreveReal(avalia(f, profundidade + 1));
    }
    double x = 0, y = 0;
    if (!ReadNumber(partes[0], x) || !ReadNumber(partes[1], y))
        return falha;
    x = arredondaPar(x);
    y = arredondaPar(y);
    // Tested after rounding, because rounding can change the divisor. The size limits keep the
    // casts within qint64.
    if (y == 0 || std::fabs(x) >= 1e15 || std::fabs(y) >= 1e15)
        return falha;
    const qint64 i = static_cast<qint64>(x), j = static_cast<qint64>(y);
    // Division truncates towards zero and the remainder takes the sign of the dividend: -7 and 2
    // give -3 for DIV and -1 for MOD.
    return QString::number(nome == QLatin1String("DIV") ? i / j : i % j);
}

QString aplicaColchetes(QString s, int profundidade)
{
    static const char *const nomes[] = {"MEDIA", "HIPOTENUSA", "DIV", "MOD"};
    for (int passo = 0; passo < kMaxPassos; ++passo) {
        int pos = -1;
        QString nome;
        for (const char *n : nomes) {
            pos = FindName(QLatin1String(n), s);
            if (pos >= 0) {
                nome = QLatin1String(n);
                break;
            }
        }
        if (pos < 0)
            return s;
        const int abre = s.indexOf(QLatin1Char('['));
        const int fecha = abre >= 0 ? s.indexOf(QLatin1Char(']'), abre) : -1;
        if (abre < pos + nome.size() || fecha < 0) {
            // No argument list after the name: the name alone fails.
            s = corta(s.left(pos) + QStringLiteral("0") + s.mid(pos + nome.size()));
            continue;
        }
        const QString valor = calculaColchetes(nome, s.mid(abre + 1, fecha - abre - 1), profundidade);
        // Whatever stands between the name and its "[" is dropped as well, so "MOD [7 3]" becomes
        // "1".
        s = corta(s.left(pos) + valor + s.mid(fecha + 1));
    }
    return QStringLiteral("0");
}

double avalia(const QString &formula, int profundidade)
{
    // Nested evaluations beyond the limit count as 0 inside the formula that asked for them.
    if (profundidade > kMaxProfundidade)
        return 0;
    QString s = corta(formula);
    if (s.isEmpty())
        return 0;
    s = BalanceParentheses(s);
    // Runs before the brackets are evaluated, so an argument may hold a parenthesis: "DIV [(3+4)
    // 2]" reaches aplicaColchetes as "DIV [7 2]".
    if (!reduzParenteses(s))
        return 0;
    s = trocaConstantes(s);
    s = aplicaColchetes(s, profundidade);
    // Follows the brackets so that a function can take their result: "RAIZ MEDIA[16 16]" is "RAIZ
    // 16" by now.
    s = aplicaFuncoes(s);
    // Needed even without operators, since its first turn strips the blanks that ReadNumber
    // refuses.
    s = aplicaOperadores(s);
    double v = 0;
    return ReadNumber(s, v) ? v : 0;
}

} // namespace

double EvaluateExpression(const QString &formula) { return avalia(formula, 0); }

bool ReadNumber(const QString &s, double &valor)
{
    int i = 0;
    const int n = s.size();
    if (i < n && s[i] == QLatin1Char('-'))
        ++i;
    int digitos = 0;
    bool virgula = false;
    for (; i < n; ++i) {
        if (ehDigito(s[i]))
            ++digitos;
        else if (s[i] == QLatin1Char(',') && !virgula)
            virgula = true;
        else
            return false;
    }
    // Refuses "-" and "," alone as well as the empty text. Up to here valor is untouched, so
    // callers set it first.
    if (digitos == 0)
        return false;
    QString c = s;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    valor = c.toDouble(&ok);
    return ok && std::isfinite(valor);
}

int CountChar(const QString &texto, QChar c) { return static_cast<int>(texto.count(c)); }

int FindName(const QString &nome, const QString &texto)
{
    // Only the first occurrence is examined. In "ARCSEN 0+SEN 0" a search for SEN fails until
    // ARCSEN has been replaced, and then succeeds on a later turn.
    const int pos = static_cast<int>(maiusculas(texto).indexOf(nome));
    if (pos < 0 || (pos > 0 && ehLetra(texto[pos - 1])))
        return -1;
    return pos;
}

QString BalanceParentheses(const QString &texto)
{
    const int abre = CountChar(texto, QLatin1Char('('));
    const int fecha = CountChar(texto, QLatin1Char(')'));
    QString s = texto;
    // Only the counts are evened out: "(1+2" gains a ")" at the end, "1+2)*3" a "(" at the start.
    // The order is left for reduzParenteses to judge.
    if (abre > fecha)
        s += QString(abre - fecha, QLatin1Char(')'));
    else if (fecha > abre)
        s = QString(fecha - abre, QLatin1Char('(')) + s;

    // Unlike ehCaractereNumero this leaves out the minus, so "5-(3)" gains no "*" and stays a
    // subtraction.
    auto numero = [](QChar c) { return ehDigito(c) || c == QLatin1Char(','); };
    QString r;
    r.reserve(s.size() + 8);
    const int n = s.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('(')) {
            // A name ending in a digit gets the "*" too: "LOG2 (8)" becomes "LOG2 *(8)", and
            // aplicaFuncoes skips it on the way to the argument.
            int j = i - 1;
            while (j >= 0 && s[j] == QLatin1Char(' '))
                --j;
            // ")(" multiplies too; otherwise "(1+2)(3+4)" would be read as the number 37.
            if (j >= 0 && (numero(s[j]) || s[j] == QLatin1Char(')')))
                r += QLatin1Char('*');
            r += c;
        } else if (c == QLatin1Char(')')) {
            r += c;
            int j = i + 1;
            while (j < n && s[j] == QLatin1Char(' '))
                ++j;
            // A following "(" is not tested here because its own branch adds the "*"; doing both
            // would write it twice.
            if (i < n - 1 && j < n && numero(s[j]))
                r += QLatin1Char('*');
        } else {
            r += c;
        }
    }
    return corta(r);
}

QString NormaliseSigns(const QString &texto)
{
    QString r;
    r.reserve(texto.size() + 8);
    const int n = texto.size();
    int i = 0;
    while (i < n) {
        const QChar c = texto[i];
        if (c == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        if (c != QLatin1Char('+') && c != QLatin1Char('-')) {
            r += c;
            ++i;
            continue;
        }
        // A run of signs (blanks inside it vanish) collapses to its net sign; a minus
        // that is not the first character becomes "+-".
        bool negativo = false;
        while (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-') || texto[i] == QLatin1Char(' '))) {
            if (texto[i] == QLatin1Char('-'))
                negativo = !negativo;
            ++i;
        }
        // "5--3" becomes "5+3" and "5-+3" becomes "5+-3". Text already in this form comes out
        // unchanged, so repeated calls are harmless. A leading "+" stays, and its missing left
        // operand counts as 0.
        if (!negativo)
            r += QLatin1Char('+');
        else if (r.isEmpty())
            r += QLatin1Char('-');
        else
            r += QLatin1String("+-");
    }
    return r;
}

}
