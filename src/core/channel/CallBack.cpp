/*
 * Sends every channel call through one process-wide sink. Fetches and plain sends share Chamar, so
 * both are traced and both throw until SetSink has installed a sink.
 */
#include "CallBack.h"
#include "Comando.h"

#include <stdexcept>

namespace Canal {

namespace {

// Not owned, so the installer must keep it alive until it is replaced or removed.
ICallbackSink *g_sink = nullptr;

TRespostaCanal Chamar(const QString &TP, const QString &DEST, const QString &ID_GRP, const QString &ID_DEST,
                      const QString &CALL)
{
    QString &debug = Uteis::TesteDebug();
    // Empty text means tracing is off. The trace comes before the sink check, so a call that
    // throws is still recorded.
    if (!debug.isEmpty()) {
        debug += QStringLiteral("CallBack: TP: ") + TP + QStringLiteral(" DEST: ") + DEST + QStringLiteral(" ID_GRP: ")
                 + ID_GRP + QStringLiteral(" ID_DEST: ") + ID_DEST + u'\r' + QStringLiteral("CALL: ") + CALL;
    }
    if (!g_sink)
        throw std::runtime_error("Canal sem servidor: nenhuma conexão instalada");
    return g_sink->CallBack(TP, DEST, ID_GRP, ID_DEST, CALL);
}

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
    TRespostaCanal r = Chamar(QStringLiteral("R"), dest, Sessao().vID_CMP, idDest, QString());
    TRecebido out;
    out.texto = RestauraBarras(r.texto);
    // A blank answer leaves the sender default-constructed.
    if (!out.texto.trimmed().isEmpty())
        out.remetente = r.remetente;
    return out;
}

}

namespace Uteis {

QString &TesteDebug()
{
    static QString s;
    return s;
}

QString SendCallBack(const QString &TP, const QString &DEST, const QString &ID_GRP, const QString &ID_DEST,
                     const QString &CALL)
{
    // Drops the sender and, unlike Buscar, leaves "\/" as received.
    return Canal::Chamar(TP, DEST, ID_GRP, ID_DEST, CALL).texto;
}

}
