/*
 * Replaces the statistic names in a formula with numbers and, in modes 1 and 2, reduces the result
 * to one number as text. ValorVariavel picks the values by mode: fixed ones for display, or those
 * in PersonagemRegras or CriaturaRegras, which must be filled beforehand. After substitui has
 * worked on the text, grupo resolves one min and one max group, and what is still no plain number
 * goes through TextToFloat.
 */
#include "Formulas.h"

#include "EstadoRegras.h"
#include "Numeros.h"
#include "RecordText.h"
#include "Trace.h"

#include <cmath>
#include <exception>

namespace Uteis {

namespace {

// Index in the ability arrays (Strength, Dexterity, Constitution, Intelligence, Wisdom,
// Charisma) of each name in the order the formulas list them.
struct Atributo {
    const char *nome;
    int indice;
};
const Atributo atributosFormulas[] = {{"FOR", 0}, {"CON", 2}, {"DES", 1}, {"INT", 3}, {"SAB", 4}, {"CAR", 5}};

QString inteiroFormula(double v)
{
    return QString::number(static_cast<qlonglong>(std::trunc(v)));
}

void substitui(QString &t, int dv, const QString &nivel, double bba, const std::array<int, 6> &valores,
               const std::array<int, 6> &mods, bool personagem)
{
    if (personagem)
        t.replace(QLatin1String("ATR"), QLatin1String("0"));
    t.replace(QLatin1String("DV"), QString::number(dv));
    t.replace(QLatin1String("NV"), nivel);
    t.replace(QLatin1String("NIV"), nivel);
    t.replace(QLatin1String("BBA"), RecordText::FormatReal(bba));
    // The B and CD_ names contain the bare ability names, so they go first; replacing FOR earlier
    // would leave BFOR as "B10".
    for (const Atributo &a : atributosFormulas)
        t.replace(QLatin1Char('B') + QLatin1String(a.nome), QString::number(mods[a.indice]));
    // With dv 7 this is 13, and a Wisdom modifier of 3 makes CD_SAB 16.
    const int cd = static_cast<int>(std::trunc(dv / 2.0 + 10));
    for (const Atributo &a : atributosFormulas)
        t.replace(QLatin1String("CD_") + QLatin1String(a.nome), QString::number(cd + mods[a.indice]));
    // Tags that look like ability names keep their names.
    static const char *const protege[][2] = {{"<FOR", "<FUR"},   {"<CON>", "<KON>"}, {"<DES>", "<D3S>"},
                                             {"<INT>", "<1NT>"}, {"<SAB>", "<5AB>"}, {"<CAR>", "<KAR>"}};
    // Tags are misspelled while the scores go in, then restored. "<FOR" has no closing bracket, so
    // longer tags beginning with it are covered too.
    for (const auto &p : protege)
        t.replace(QLatin1String(p[0]), QLatin1String(p[1]));
    for (const Atributo &a : atributosFormulas)
        t.replace(QLatin1String(a.nome), QString::number(valores[a.indice]));
    for (const auto &p : protege)
        t.replace(QLatin1String(p[1]), QLatin1String(p[0]));
}

QString valorTexto(double v, int moeda)
{
    return moeda ? FormatDecimal(QString(), QStringLiteral("V"), v) : inteiroFormula(v);
}

// The first "min(" / "Min(" group (or max) replaced by its smallest (largest) item.
void grupo(QString &t, const char *minusculo, const char *maiusculo, bool minimo, int moeda)
{
    const qsizetype a1 = t.indexOf(QLatin1String(minusculo));
    const qsizetype a2 = t.indexOf(QLatin1String(maiusculo));
    const qsizetype a = a1 < 0 ? a2 : (a2 < 0 ? a1 : std::min(a1, a2));
    if (a < 0)
        return;
    const qsizetype ini = a + 4;
    const qsizetype f = t.indexOf(')', ini);
    if (f < 0)
        return;
    // The starting values also bound the result: at most 999990 for min, at least 0 for max.
    double r = minimo ? 999990 : 0;
    for (const QString &item : t.mid(ini, f - ini).split(',')) {
        const double v = TextToFloat(item, 2);
        r = minimo ? std::min(r, v) : std::max(r, v);
    }
    t = t.left(a) + valorTexto(r, moeda) + t.mid(f + 1);
}

bool ehNumero(const QString &t)
{
    bool ok = false;
    t.toLongLong(&ok);
    if (ok)
        return true;
    QString s = t;
    if (s.contains('.'))
        return false;
    s.replace(',', '.');
    s.toDouble(&ok);
    return ok && !s.contains(QLatin1String("e"), Qt::CaseInsensitive);
}

}

QString ValorVariavel(const QString &formula, int modo, int dono, int moeda)
{
    QString t = formula;
    if (modo == 0) {
        for (const char *n : {"DV", "NV", "NIV"})
            t.replace(QLatin1String(n), QLatin1String("1"));
        for (const char *n : {"BBA", "BFOR", "BCON", "BDES", "BINT", "BSAB", "BCAR"})
            t.replace(QLatin1String(n), QLatin1String("0"));
        for (const char *n : {"CD_FOR", "CD_CON", "CD_DES", "CD_INT", "CD_SAB", "CD_CAR"})
            t.replace(QLatin1String(n), QLatin1String("11"));
        // Each search resumes at the same position because the removal shifts the text left; an
        // unclosed "<" ends the loop and stays.
        for (qsizetype a = t.indexOf('<'); a >= 0; a = t.indexOf('<', a)) {
            const qsizetype f = t.indexOf('>', a);
            if (f < 0)
                break;
            t.remove(a, f - a + 1);
        }
        while (t.contains(QLatin1String("  ")))
            t.replace(QLatin1String("  "), QLatin1String(" "));
        return t.trimmed();
    }

    if (modo == 1 || modo == 11) {
        const TPersonagemRegras &p = PersonagemRegras();
        QString nivel = QString::number(p.nivel);
        // With a class id, NV and NIV take the level from the first matching row instead of the
        // character's level.
        if (dono != 0) {
            nivel.clear();
            for (const QStringList &linha : p.niveisClasse) {
                if (linha.size() >= 2 && linha[0].trimmed() == QString::number(dono)) {
                    nivel = linha[1];
                    break;
                }
            }
        }
        substitui(t, p.dadosVida, nivel, p.bba, p.atributos, p.modificadores, true);
    } else if (modo == 2 || modo == 12) {
        const TCriaturaRegras &c = CriaturaRegras();
        substitui(t, c.dadosVida, QString::number(c.dadosVida), c.bba, c.atributos, c.modificadores, false);
    }
    // Modes 11 and 12 stop here with names replaced and nothing computed; an unknown mode returns
    // its formula untouched.
    if (modo != 1 && modo != 2)
        return t;

    // Kept for the catch below, so a failure returns the substituted text, not a half-reduced one.
    const QString antes = t;
    try {
        t = t.trimmed();
        // min goes first so that one nested in a max is already a number: max(1,min(5,3)) becomes
        // max(1,3), then 3.
        grupo(t, "min(", "Min(", true, moeda);
        grupo(t, "max(", "Max(", false, moeda);
        // Whole numbers and comma decimals skip truncation, so "2,5" leaves as "2.5" even when
        // moeda is 0; a dot or an exponent sends the text through TextToFloat.
        if (!ehNumero(t)) {
            t = moeda ? FormatDecimal(QString(), QStringLiteral("V"), TextToFloat(t, 2))
                      : inteiroFormula(TextToFloat(t, 0));
        }
        const qsizetype v = t.indexOf(',');
        if (v >= 0)
            t[v] = '.';
        return t;
    } catch (const std::exception &e) {
        AppendError(ProcAtual() + QStringLiteral(" - ValorVariavel: ") + QString::fromUtf8(e.what()));
        return antes;
    }
}

}
