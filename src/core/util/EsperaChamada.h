#pragma once
// A server call waits for its answer in a local event loop, where timers and queued calls
// still run. Work that runs a loop of its own (a modal form, a question) must not start
// there: the waiting call could not return before that loop ended, and whatever waited on
// the call (a poll's re-arm, the handler that made it) would stop with it.
//
//   Uteis::TEsperaChamada espera;            // held by the link while one call waits
//   if (Uteis::EmEspera()) ...               // some call is waiting, here or further out
//   Uteis::ForaDaEspera(form, [] { ... });   // now, or once the last waiting call returned

#include <functional>

class QObject;

namespace Uteis {

class TEsperaChamada {
public:
    TEsperaChamada();
    ~TEsperaChamada();
    TEsperaChamada(const TEsperaChamada &) = delete;
    TEsperaChamada &operator=(const TEsperaChamada &) = delete;
};

// Some server call of this process is waiting for its answer.
bool EmEspera();

// Runs `f` at once when no call waits; otherwise from the event loop once every waiting
// call has returned, in the order asked. Dropped if `dono` is gone by then.
void ForaDaEspera(QObject *dono, std::function<void()> f);

}
