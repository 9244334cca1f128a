/*
 * Sends one HEAD request and waits for it in a local event loop, so the caller gets a plain bool
 * from an asynchronous network call.
 */
#include "Alcance.h"

#include "EsperaChamada.h"
#include "Sessao.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace Uteis {

bool IsOnline(const QString &endereco, int timeoutMs)
{
    const QUrl url(endereco);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return false;

    QNetworkAccessManager rede;
    QNetworkRequest pedido(url);
    // Limits only a stalled transfer, since progress restarts it; prazo below bounds the whole
    // wait.
    pedido.setTransferTimeout(timeoutMs);
    QNetworkReply *resposta = rede.head(pedido);

    const TEsperaChamada espera;
    QEventLoop laco;
    QTimer prazo;
    prazo.setSingleShot(true);
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    QObject::connect(&prazo, &QTimer::timeout, &laco, &QEventLoop::quit);
    prazo.start(timeoutMs);
    // A reply that is already finished will not emit finished() again, and the loop would sit idle
    // until prazo fires.
    if (!resposta->isFinished())
        laco.exec(QEventLoop::ExcludeUserInputEvents);

    // Any HTTP answer, whatever its status, shows that the address can be reached.
    const bool online = resposta->isFinished()
                        && resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // The deadline came first: the request is cancelled, and the reply deleted while its manager
    // still exists.
    if (!resposta->isFinished())
        resposta->abort();
    delete resposta;
    return online;
}

bool IsOnline() { return IsOnline(Sessao().vServidor + QStringLiteral("/health")); }

}
