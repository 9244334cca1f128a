#include "ICallbackSink.h"
#include "Comando.h"

#include <stdexcept>

namespace Canal {

namespace {
ICallbackSink *g_sink = nullptr;
}

void SetSink(ICallbackSink *sink)
{
    g_sink = sink;
}

ICallbackSink *Sink()
{
    return g_sink;
}

TRecebido Buscar(const QString &dest, const QString &idDest)
{
    if (!g_sink)
        throw std::runtime_error("Canal sem servidor: nenhuma conexão instalada");
    const TRespostaCanal r = g_sink->CallBack(QStringLiteral("R"), dest, Sessao().vID_CMP, idDest, QString());
    TRecebido out;
    out.texto = RestauraBarras(r.texto);
    // A sender without a command means nothing.
    if (!out.texto.trimmed().isEmpty())
        out.remetente = r.remetente;
    return out;
}

}
