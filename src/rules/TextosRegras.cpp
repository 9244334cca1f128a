/*
 * Turns rules values into the Portuguese text shown for them and holds a few small movement and
 * board calculations. Nearly everything here is a pure function of its arguments; RacialSpeedRule
 * is the exception, as it edits the speeds in the shared character or creature state in place. It
 * takes its steps from ReducedSpeed, and ManeuverabilityName ranks flight classes by their place
 * in one ordered list. Numbers that arrive as text may use a decimal comma.
 */
#include "TextosRegras.h"

#include "EstadoRegras.h"
#include "Beneficio.h"
#include "RecordText.h"
#include "Tags.h"

#include <cmath>

namespace Uteis {

namespace {

// "4,5" and "4.5" both give 4.5. A text with both marks, such as "1.234,5", ends up with two
// points, fails and gives 0.
double leNumero(const QString &t, bool *ok = nullptr)
{
    QString s = t.trimmed();
    s.replace(',', '.');
    bool e = false;
    const double v = s.toDouble(&e);
    if (ok)
        *ok = e;
    return e ? v : 0;
}

}

QString ExpandTimeWords(const QString &texto)
{
    // Matching is by case-sensitive substring, with the character after the word as part of the
    // key. "Ação" needs two spaces, so "Ação de Movimento" stays as it is. The slash forms also
    // turn the slash into a semicolon.
    static const char *const trocas[][2] = {
        {"Ação  ", "Ação Padrão"},
        {"Hrs ", "Hora(s) "}, {"Min ", "Minuto(s) "}, {"Rod ", "Rodada(s) Completa(s) "},
        {"Conc ", "Concentração "}, {"Inst ", "Instantânea "}, {"Perm ", "Permanente "},
        {"Ação,", "Ação Padrão,"}, {"Hrs,", "Hora(s),"}, {"Min,", "Minuto(s),"},
        {"Rod,", "Rodada(s) Completa(s),"}, {"Conc,", "Concentração,"}, {"Inst,", "Instantânea,"},
        {"Perm,", "Permanente,"},
        {"Ação;", "Ação Padrão;"}, {"Hrs;", "Hora(s);"}, {"Min;", "Minuto(s);"},
        {"Rod;", "Rodada(s) Completa(s);"}, {"Conc;", "Concentração;"}, {"Inst;", "Instantânea;"},
        {"Perm;", "Permanente;"},
        {"Ação/", "Ação Padrão;"}, {"Hrs/", "Hora(s);"}, {"Min/", "Minuto(s);"},
        {"Rod/", "Rodada(s) Completa(s);"}, {"Conc/", "Concentração;"}, {"Inst/", "Instantânea;"},
        {"Perm/", "Permanente;"},
    };
    static const char *const inteiras[][2] = {
        {"Livre", "Ação Livre"},          {"Movimento", "Ação de Movimento"},
        {"Oportunidade", "Ação de Oportunidade"}, {"Padrão", "Ação Padrão"},
        {"Resistida", "Teste Resistido (Livre)"}, {"Rodada", "Ação de Rodada Completa"},
    };
    // The two spaces let a word at the very end match its key: "10 Min" becomes "10 Min  " and,
    // after the trim, "10 Minuto(s)".
    QString r = texto + QStringLiteral("  ");
    for (const auto &t : trocas)
        r.replace(QString::fromUtf8(t[0]), QString::fromUtf8(t[1]));
    r = r.trimmed();
    // These words are replaced only when they are the whole text, since they also occur inside
    // longer phrases.
    for (const auto &t : inteiras)
        if (r == QString::fromUtf8(t[0]))
            r = QString::fromUtf8(t[1]);
    if (r.trimmed().isEmpty())
        return texto;
    return r;
}

QString MovementText(const QString &deslocamento, const QString &modo)
{
    // Cut down to full squares of 1.5 m, and the metres are rebuilt from them: "10" gives 6
    // squares and so 9 m.
    const double quadrados = std::trunc(leNumero(deslocamento) / 1.5);
    const QString q = RecordText::FormatReal(quadrados);
    const QString m = RecordText::FormatReal(quadrados * 1.5);
    if (modo == QLatin1String("T"))
        return m + QStringLiteral(" m (") + q + QStringLiteral(" quadrados)");
    if (modo == QLatin1String("N"))
        return QStringLiteral("natação ") + m + QStringLiteral(" m");
    if (modo == QLatin1String("L"))
        return QStringLiteral("escalar ") + m + QStringLiteral(" m");
    if (modo == QLatin1String("E"))
        return QStringLiteral("escavar ") + m + QStringLiteral(" m");
    static const QStringList voo = {QStringLiteral("Bom"), QStringLiteral("Desajeitado"), QStringLiteral("Médio"),
                                    QStringLiteral("Perfeito"), QStringLiteral("Ruim")};
    if (voo.contains(modo))
        return QStringLiteral("Voo ") + m + QStringLiteral(" m (") + modo + ')';
    return QStringLiteral(" m");
}

namespace {
// Ordered from worst to best: the index is the rank that posto returns and ManeuverabilityName
// adds to.
const QStringList &classesVoo()
{
    static const QStringList c = {QStringLiteral("Desajeitado"), QStringLiteral("Ruim"), QStringLiteral("Médio"),
                                  QStringLiteral("Bom"), QStringLiteral("Perfeito")};
    return c;
}

int posto(const QString &palavra)
{
    const QString p = palavra.toLower();
    for (int i = 0; i < classesVoo().size(); ++i)
        if (p == classesVoo()[i].toLower())
            return i;
    return -1;
}
}

// The better of the two classes wins and is then shifted by `passo`: "Bom" and "Ruim" with 0 give
// max(3, 1) = 3, "Bom". An unknown first class counts as "Médio". A second one of "5" or "6" is no
// class but sets the shift to +1 or -1, so "Ruim" and "5" give 1 + 1 = 2, "Médio". A rank outside
// 0 to 4 gives "".
QString ManeuverabilityName(const QString &primeiro, const QString &segundo, int passo)
{
    int a = posto(primeiro);
    if (a < 0)
        a = 2;
    int b = posto(segundo);
    if (b < 0) {
        b = 0;
        if (segundo == QLatin1String("5"))
            passo = 1;
        else if (segundo == QLatin1String("6"))
            passo = -1;
    }
    const int r = std::max(a, b) + passo;
    return r >= 0 && r <= 4 ? classesVoo()[r] : QString();
}

// Overwrites the row it reads, so it must run once for each freshly filled row: a second run would
// take 9 to 6 and then to 4.5.
void RacialSpeedRule(const QString &tipo)
{
    QStringList *linha = nullptr;
    if (tipo == QLatin1String("P")) {
        TPersonagemRegras &p = PersonagemRegras();
        // An alternate body takes the place of the race here, so its record decides whether the
        // dwarf exemption applies.
        const QString raca = GetTag(p.idCorpoAlt > 0 ? p.registroCorpoAlt : p.registroRaca, QStringLiteral("RACIAL"));
        if (raca.contains(QStringLiteral("Anão")))
            return;
        if (p.carga == QLatin1String("Leve") && !p.deslocamentoReduzido)
            return;
        if (p.movimento.size() < 3)
            return;
        linha = &p.movimento[2];
    } else if (tipo == QLatin1String("M")) {
        // The stat-block builder asks only for a creature that is no dwarf.
        QVector<QStringList> &m = EstadoInterpretador().movimentoCriatura;
        if (!CriaturaRegras().deslocamentoReduzido || m.size() < 3)
            return;
        linha = &m[2];
    } else {
        return;
    }
    QStringList &atual = *linha;
    for (int i = 0; i < 4 && i < atual.size(); ++i) {
        bool ok = false;
        const double v = leNumero(atual[i], &ok);
        // Cells without a number are left exactly as they are, not turned into 0.
        if (!ok)
            continue;
        if (const double r = ReducedSpeed(v); r != v)
            atual[i] = RecordText::FormatReal(r);
    }
}

double ReducedSpeed(double metros)
{
    // Exact comparison works because these multiples of 1.5 have exact binary values. A speed
    // outside the list, such as 10 or 1.5, comes back unchanged.
    static const double carga[][2] = {{45, 30}, {42, 30}, {36, 24}, {30, 21}, {27, 18}, {24, 16.5}, {21, 15},
                                      {18, 12}, {15, 10.5}, {12, 9},  {9, 6},   {6, 4.5},  {4.5, 3}, {3, 1.5}};
    for (const auto &c : carga)
        if (metros == c[0])
            return c[1];
    return metros;
}

// Counts from 0, unlike SizeRecord: index 4 here is the size numbered "5" there, "Médio".
QString SizeName(int indice)
{
    static const char *const nomes[] = {"Minúsculo", "Diminuto", "Miúdo",    "Pequeno",  "Médio",
                                        "Grande",    "Enorme",   "Imenso",   "Colossal", "Colossal+"};
    return indice >= 0 && indice <= 9 ? QString::fromUtf8(nomes[indice]) : QString();
}

// Whole degrees from the first cell to the second: 0 toward larger x, 90 toward larger y. `atual`
// is returned when both points fall in one cell or the grid is not positive, so a piece that has
// not left its cell keeps its bearing.
double GridBearing(float x1, float x2, float y1, float y2, float grid, double atual)
{
    if (!(grid > 0))
        return atual;
    // Halves go to the even cell, as the board rounds.
    const double cx1 = std::nearbyint(x1 / grid);
    const double cx2 = std::nearbyint(x2 / grid);
    const double cy1 = std::nearbyint(y1 / grid);
    const double cy2 = std::nearbyint(y2 / grid);
    if (cy2 == cy1) {
        if (cx2 > cx1)
            return 0;
        if (cx2 < cx1)
            return 180;
        return atual;
    }
    // Must come before the division below, whose divisor would be 0 in the same column.
    if (cx2 == cx1)
        return cy2 < cy1 ? 270 : 90;
    // The angle is taken without its sign, and the quadrant tests place it: from cell (0, 0) to
    // (3, -3) it is 45, and the last return makes it 315.
    const double b = std::round(std::fabs(std::atan((cy2 - cy1) / (cx2 - cx1))) * 180 / 3.14159);
    if (cx2 > cx1 && cy2 > cy1)
        return b;
    if (cx2 < cx1 && cy2 > cy1)
        return 180 - b;
    if (cx2 < cx1 && cy2 < cy1)
        return 180 + b;
    return 360 - b;
}

}
