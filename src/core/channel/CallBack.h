#pragma once
// The live channel's envelope: every channel call goes through Uteis::SendCallBack,
// which hands it to the sink the data module installs (the server proxy's CallBack).

#include "Sessao.h"

#include <QString>

// The server's answer to one channel call. For a fetch ("R") the sender is the user
// who queued the command, as the server recorded it; it is not valid when nothing
// was waiting.
struct TRespostaCanal {
    QString texto;
    TRemetente remetente;
};

// Where channel calls go. The data module implements it over the server proxy;
// tests use a fake. Failures are thrown, never swallowed.
class ICallbackSink {
public:
    virtual ~ICallbackSink() = default;
    virtual TRespostaCanal CallBack(const QString &op, const QString &kind, const QString &idCmp,
                                    const QString &idDest, const QString &command) = 0;
};

// A fetched command, "\/" already turned back into "/", with its sender.
struct TRecebido {
    QString texto;
    TRemetente remetente;
};

namespace Canal {

// Installs the sink (not owned); nullptr removes it.
void SetSink(ICallbackSink *sink);
ICallbackSink *Sink();

// One fetch ("R") for the caller: addressee kind "MST" with id "0", or "PDJ" with the
// caller's own character id, in the current campaign. Empty text when nothing waits.
TRecebido Buscar(const QString &dest, const QString &idDest);

}

namespace Uteis {

// The test form's debug text: empty except while a test is rolled.
QString &TesteDebug();

// One channel call; answers the server's text. Throws when no sink is installed or
// the server call fails.
QString SendCallBack(const QString &TP, const QString &DEST, const QString &ID_GRP, const QString &ID_DEST,
                     const QString &CALL);

}
