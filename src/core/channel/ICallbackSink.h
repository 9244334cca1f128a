#pragma once
// Where the channel's calls go. The pollers fetch through Canal::Buscar, which needs
// the sender of each command beside its text; the sink gives both. The data module
// installs one over the server proxy (keeping the envelope's contract and the test
// debug text); tests install a fake.

#include "Sessao.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <deque>

// The server's answer to one channel call. For a fetch ("R") the sender is the user
// who queued the command, as the server recorded it, and id its queue id (empty when
// nothing was handed out, or from a server that keeps no receipts).
struct TRespostaCanal {
    QString texto;
    TRemetente remetente;
    QString id;
    // The server's counter of who belongs where ("" when it keeps none).
    QString direitos;
};

// What a fetch tells the server besides the envelope: the name this copy goes by for
// its whole run and the id of the last command it received ("" for none). The server
// keeps a command it handed out until that copy names it here.
struct TRecibo {
    QString copia;
    QString ultimo;
};

class ICallbackSink {
public:
    virtual ~ICallbackSink() = default;
    // The five texts of the envelope, in order. Failures are thrown, never swallowed.
    virtual TRespostaCanal CallBack(const QString &op, const QString &kind, const QString &idCmp,
                                    const QString &idDest, const QString &command) = 0;
    // One fetch ("R", empty command) with its receipt.
    virtual TRespostaCanal Buscar(const QString &kind, const QString &idCmp, const QString &idDest,
                                  const TRecibo &recibo) = 0;
};

// A fetched command, "\/" already turned back into "/", with its sender (not valid
// when nothing was waiting).
struct TRecebido {
    QString texto;
    TRemetente remetente;
    // The server's counter of who belongs where as the fetch was answered; "" when the
    // server keeps none: an owner read before may then be stale at any command.
    QString direitos;
};

namespace Canal {

// The delivery side of one copy: it confirms each command on the next fetch and
// hands each queue id to its poller once, so a reply lost on the way (the server
// hands the command out again) neither loses nor repeats a command.
class TEntrega {
public:
    explicit TEntrega(QString copia = NovaCopia());

    // One fetch for an addressee of campaign idCmp. Empty text when nothing waits.
    // Throws what the sink throws; the command then stays on the server.
    TRecebido Buscar(ICallbackSink &sink, const QString &dest, const QString &idCmp, const QString &idDest);

    const QString &Copia() const { return m_copia; }
    static QString NovaCopia();

private:
    bool Primeira(qint64 id);

    QString m_copia;
    QHash<QString, QString> m_confirmar;   // per addressee: the id the next fetch names
    QSet<qint64> m_entregues;
    std::deque<qint64> m_ordem;            // m_entregues, oldest first, to bound it
};

// Installs the sink (not owned); nullptr removes it.
void SetSink(ICallbackSink *sink);
ICallbackSink *Sink();

// One fetch ("R") for this copy in the current campaign: addressee kind "MST" with
// id "0", or "PDJ" with the caller's own character id, through the program's one
// TEntrega. Empty text when nothing waits. Throws when no sink is installed or the
// call fails.
TRecebido Buscar(const QString &dest, const QString &idDest);

// Starts the program's delivery afresh, as a new copy: what it confirmed and handed
// out belongs to a server whose queue ids another server may reuse.
void NovaEntrega();

}
