#pragma once
// The live channel's calls through the server proxy: Uteis::SendCallBack for the
// envelope, and fetches with this copy's receipt whose answer carries its own sender.

#include "ICallbackSink.h"

class TCanalServidor : public ICallbackSink {
public:
    TRespostaCanal CallBack(const QString &op, const QString &kind, const QString &idCmp, const QString &idDest,
                            const QString &command) override;
    TRespostaCanal Buscar(const QString &kind, const QString &idCmp, const QString &idDest,
                          const TRecibo &recibo) override;
};

namespace Uteis {
// Installs the program's one channel sink unless another (a test's) is installed.
void InstalaCanal();
}
