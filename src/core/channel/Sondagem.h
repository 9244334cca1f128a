#pragma once
// The poll pace the tracker's and the sheet's pollers share: one pair of counters for
// the whole program, so a copy running both polls no faster than one.
//
//   if (Canal::Tique())               // each 500 ms tick
//       Retorno();                    // which starts with Canal::Limiar(10)
//   ... a command arrived: Canal::Recebeu();
//
// After a command one tick passes without a poll; from then on every tick polls.

class QString;
struct TSessao;

namespace Canal {

struct TSondagem {
    int PollTick = 0;
    int PollThreshold = 0;
};
TSondagem &Sondagem();

// One tick of a poller's timer: true when it should poll now.
bool Tique();
// The start of a poll run: the threshold grows by one up to teto.
void Limiar(int teto);
// A command was received: the next tick waits, the one after polls.
void Recebeu();
// Both back to 0 (the refresh buttons).
void Zera();
// A form still holds a request (vCallDano), or the program is busy assembling: no fetch.
bool Ocupado(const TSessao &s);

}
