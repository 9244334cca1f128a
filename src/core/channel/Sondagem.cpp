/*
 * Decides from one shared tick counter and threshold, held in a function-local static, whether a
 * timer tick should poll.
 */
#include "Sondagem.h"

#include "Sessao.h"

#include <algorithm>

namespace Canal {

TSondagem &Sondagem()
{
    static TSondagem s;
    return s;
}

bool Tique()
{
    TSondagem &s = Sondagem();
    s.PollTick = std::max(s.PollTick, 0);
    // From zero the ticks give 1 (wait) and 2 (poll); Limiar then raises the threshold to 3, which
    // the next tick also reaches.
    s.PollThreshold = std::max(s.PollThreshold, 2);
    ++s.PollTick;
    return s.PollTick >= s.PollThreshold;
}

void Limiar(int teto)
{
    TSondagem &s = Sondagem();
    s.PollThreshold = std::min(s.PollThreshold + 1, teto);
}

void Recebeu()
{
    Sondagem().PollTick = 0;
    Sondagem().PollThreshold = 2;
}

void Zera()
{
    Sondagem() = TSondagem{};
}

bool Ocupado(const TSessao &s)
{
    return s.Crinado || s.vMontando || !s.vCallDano.isEmpty();
}

}
