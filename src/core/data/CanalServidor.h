#pragma once
// The live channel's calls through the server proxy: Uteis::SendCallBack with the
// sender the proxy kept for each fetch.

#include "ICallbackSink.h"

class TCanalServidor : public ICallbackSink {
public:
    TRespostaCanal CallBack(const QString &op, const QString &kind, const QString &idCmp, const QString &idDest,
                            const QString &command) override;
};

namespace Uteis {
// Installs the program's one channel sink unless another (a test's) is installed.
void InstalaCanal();
}
