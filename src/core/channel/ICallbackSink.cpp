#include "ICallbackSink.h"
#include "Comando.h"

#include <QUuid>

#include <stdexcept>

namespace Canal {

namespace {

ICallbackSink *g_sink = nullptr;

// Enough to outlast any command the server could still hand out again.
constexpr size_t kLembrados = 4096;
// Repeats in a row before the fetch gives way to the next poll.
constexpr int kRepetidas = 8;

}

TEntrega::TEntrega(QString copia) : m_copia(std::move(copia)) {}

QString TEntrega::NovaCopia()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool TEntrega::Primeira(qint64 id)
{
    if (m_entregues.contains(id))
        return false;
    m_entregues.insert(id);
    m_ordem.push_back(id);
    if (m_ordem.size() > kLembrados) {
        m_entregues.remove(m_ordem.front());
        m_ordem.pop_front();
    }
    return true;
}

TRecebido TEntrega::Buscar(ICallbackSink &sink, const QString &dest, const QString &idCmp, const QString &idDest)
{
    const QString chave = idCmp + u'|' + dest + u'|' + idDest;
    for (int i = 0; i < kRepetidas; ++i) {
        const QString confirmado = m_confirmar.value(chave);
        const TRespostaCanal r = sink.Buscar(dest, idCmp, idDest, {m_copia, confirmado});
        // The answer came back, so the server has the confirmation. A fetch made
        // meanwhile (a nested event loop) may have left a newer one to send.
        if (!confirmado.isEmpty() && m_confirmar.value(chave) == confirmado)
            m_confirmar.remove(chave);

        TRecebido out;
        bool ok = false;
        const qint64 id = r.id.toLongLong(&ok);
        if (ok && id > 0) {
            m_confirmar.insert(chave, r.id);
            if (!Primeira(id))
                continue;   // handed out again after a lost answer: confirm it, look further
        }
        out.texto = RestauraBarras(r.texto);
        out.direitos = r.direitos;
        // A sender without a command means nothing.
        if (!out.texto.trimmed().isEmpty())
            out.remetente = r.remetente;
        return out;
    }
    return {};
}

void SetSink(ICallbackSink *sink)
{
    g_sink = sink;
}

ICallbackSink *Sink()
{
    return g_sink;
}

namespace {
TEntrega &EntregaDaCopia()
{
    static TEntrega entrega;
    return entrega;
}
}

TRecebido Buscar(const QString &dest, const QString &idDest)
{
    if (!g_sink)
        throw std::runtime_error("Canal sem servidor: nenhuma conexão instalada");
    return EntregaDaCopia().Buscar(*g_sink, dest, Sessao().vID_CMP, idDest);
}

void NovaEntrega()
{
    EntregaDaCopia() = TEntrega();
}

}
