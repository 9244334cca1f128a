#pragma once
// Where the channel's calls go. The pollers fetch through Canal::Buscar, which needs
// the sender of each command beside its text; the sink gives both. The data module
// installs one over its Uteis::SendCallBack (which keeps the envelope's contract and
// the test debug text), the sender coming back with each fetch; tests install a fake.

#include "Sessao.h"

#include <QString>

// The server's answer to one channel call. For a fetch ("R") the sender is the user
// who queued the command, as the server recorded it.
struct TRespostaCanal {
    QString texto;
    TRemetente remetente;
};

class ICallbackSink {
public:
    virtual ~ICallbackSink() = default;
    // The five texts of the envelope, in order. Failures are thrown, never swallowed.
    virtual TRespostaCanal CallBack(const QString &op, const QString &kind, const QString &idCmp,
                                    const QString &idDest, const QString &command) = 0;
};

// A fetched command, "\/" already turned back into "/", with its sender (not valid
// when nothing was waiting).
struct TRecebido {
    QString texto;
    TRemetente remetente;
};

namespace Canal {

// Installs the sink (not owned); nullptr removes it.
void SetSink(ICallbackSink *sink);
ICallbackSink *Sink();

// One fetch ("R") for this copy in the current campaign: addressee kind "MST" with
// id "0", or "PDJ" with the caller's own character id. Empty text when nothing waits.
// Throws when no sink is installed or the call fails.
TRecebido Buscar(const QString &dest, const QString &idDest);

}
