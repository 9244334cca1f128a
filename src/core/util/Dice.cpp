/*
 * Produces die rolls and rates a dice total against all possible totals. RollDie adds two digits
 * of a rotating sequence to the clock's millisecond and folds the sum into the range of the die.
 * SorteReal rolls nothing: it computes the exact distribution of the sum and scales the share
 * below the total. The sequence and the three replaceable hooks are shared by every caller in the
 * process.
 */
#include "Dice.h"

#include "Trace.h"

#include <QThread>
#include <QTime>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Uteis {

namespace {

// Eleven permutations of 1-9: every digit eleven times, no 0. The same in every run.
const char kSequenciaInicial[] =
    "738192645" "264857319" "915346728" "482713956" "659281473" "173964582"
    "846529137" "391475268" "527638914" "618297345" "294153867";
// The array also holds the terminating null, hence 100 for 99 digits.
static_assert(sizeof(kSequenciaInicial) == 100, "99 digits");

QString &sequencia()
{
    static QString s = QLatin1String(kSequenciaInicial);
    return s;
}

std::function<int()> g_relogio;
std::function<void(int)> g_pausa;
std::function<int(int)> g_fonte;

int milissegundo() { return g_relogio ? g_relogio() : QTime::currentTime().msec(); }

void pausa(int ms)
{
    if (g_pausa)
        g_pausa(ms);
    else
        QThread::msleep(static_cast<unsigned long>(ms));
}

}

void SetDiceClock(std::function<int()> milissegundo) { g_relogio = std::move(milissegundo); }
void SetDicePause(std::function<void(int)> p) { g_pausa = std::move(p); }
void SetDiceSource(std::function<int(int)> fonte) { g_fonte = std::move(fonte); }
void ResetDiceSequence() { sequencia() = QLatin1String(kSequenciaInicial); }

int RollDie(int faces)
{
    // Comes before the other tests, so even a scripted or zero-faced roll pauses.
    pausa(2);
    if (faces <= 0)
        return 0;
    if (g_fonte)
        return g_fonte(faces);
    QString &seq = sequencia();
    // Two digits are read but the sequence turns by one, so neighbouring rolls share a digit: 73,
    // then 38, then 81. With no 0 in it, d stays within 11 to 99.
    const long long d = seq.left(2).toInt();
    seq = seq.mid(1) + seq[0];

    const long long n = faces;
    long long v = d + std::clamp(milissegundo(), 0, 999);
    if (n > 10000)
        v *= 100;
    else if (n > 1000)
        v *= 10;
    // Small dice first fold v into 1 to 100. With 73, millisecond 500 and 20 faces, v goes 573,
    // 73, then 13 in the last loop, and the roll is 14.
    if (n <= 100)
        while (v > 100)
            v -= 100;
    // Takes off whole multiples of n, which shortens the last loop without changing its result.
    while (v > n * 10)
        v -= n * 10;
    while (v >= n)
        v -= n;
    return static_cast<int>(v + 1);
}

int SorteReal(int faces, int dados, double total)
{
    ProcAtual() = QStringLiteral("Uteis.SorteReal");
    TraceProc();

    faces = std::clamp(faces, 2, 1000);
    dados = std::clamp(dados, 1, 1000);
    if (!std::isfinite(total))
        total = dados;
    // Keeps the whole part a valid index into dist, whose last entry is faces * dados.
    total = std::clamp(total, static_cast<double>(dados), static_cast<double>(faces) * dados);

    // dist[k]: probability that the dice sum to k.
    const int maximo = faces * dados;
    std::vector<double> dist(maximo + 1, 0.0), proxima(maximo + 1, 0.0);
    for (int k = 1; k <= faces; ++k)
        dist[k] = 1.0 / faces;
    for (int dado = 2; dado <= dados; ++dado) {
        std::fill(proxima.begin(), proxima.end(), 0.0);
        // The sliding window makes each entry one addition and at most one subtraction instead of
        // a sum over all faces.
        double janela = 0; // sum of dist[k - faces .. k - 1]
        for (int k = 1; k <= faces * dado; ++k) {
            janela += dist[k - 1];
            if (k - faces - 1 >= 0)
                janela -= dist[k - faces - 1];
            proxima[k] = janela / faces;
        }
        std::swap(dist, proxima);
    }

    // Two six-sided dice with total 7: 15 of 36 throws lie below, 6 * 15 / 36 = 2.5, and the
    // result is 3.
    const int inteiro = static_cast<int>(std::floor(total));
    double abaixo = 0; // P(sum < inteiro)
    for (int k = 0; k < inteiro; ++k)
        abaixo += dist[k];
    // A fraction moves part of the way towards P(sum < inteiro + 1).
    const double fracao = total - inteiro;
    if (fracao > 0)
        abaixo += fracao * dist[inteiro];

    // The small allowance keeps exact multiples (one die: (t - 1) / faces * faces) from
    // falling one short through rounding.
    const int r = static_cast<int>(std::floor(faces * abaixo + 1e-9)) + 1;
    // With many dice the share below the highest total rounds to 1, which would give faces + 1.
    return std::clamp(r, 1, faces);
}

}
