/*
 * Makes a blocking call out of an asynchronous HTTP POST. Chamar posts the parameters, waits in a
 * local event loop under two timers, then sorts the outcome into an answer object or an EServidor.
 * Since other handlers run during that wait, calls can nest and the owner may be discarded
 * meanwhile; m_emChamada, m_pendentes and m_descartar track this, and the local Saida object
 * settles them when each call unwinds. One observer, shared by all connections, is told the
 * duration of each posted call.
 */
#include "Conexao.h"
#include "ObservadorChamadas.h"
#include "EsperaChamada.h"
#include "FalhaLigacao.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

EServidor::EServidor(const QString &mensagem, int status, bool conexao, const QString &detalhe)
    : std::runtime_error(mensagem.toStdString())
    , m_mensagem(mensagem)
    , m_detalhe(detalhe)
    , m_status(status)
    , m_conexao(conexao)
{
}

QString MotivoErro(const std::exception &e)
{
    // Uses the stored QString directly; other exceptions offer only what(), read here as UTF-8.
    if (const auto *s = dynamic_cast<const EServidor *>(&e))
        return s->mensagem();
    return QString::fromUtf8(e.what());
}

TConexao::TConexao(QObject *parent)
    : QObject(parent)
{
}

TConexao::~TConexao() = default;

void TConexao::Open()
{
    // The manager is kept across calls and created again only after Close() has deleted it.
    if (!m_nam)
        m_nam = new QNetworkAccessManager(this);
    m_aberta = true;
}

void TConexao::Descartar()
{
    // Set before the aborts because Saida reads it as the calls unwind; the deletion itself
    // happens there. Aborting only tells the waiting loops to quit, so m_pendentes does not change
    // during this iteration.
    m_descartar = true;
    m_aberta = false;
    for (const QPointer<QNetworkReply> &r : std::as_const(m_pendentes))
        if (r)
            r->abort();
}

void TConexao::Close()
{
    m_aberta = false;
    // Replies are children of the manager and go with it, so this must not run while Chamar waits;
    // Descartar serves that case.
    delete m_nam;
    m_nam = nullptr;
}

namespace {

Uteis::TObservadorChamadas &observador()
{
    static Uteis::TObservadorChamadas o;
    return o;
}

// Sorts network errors into three texts: no connection could be made, the other side closed it, or
// anything else.
QString textoRede(QNetworkReply::NetworkError erro)
{
    namespace F = Uteis::FalhaLigacao;
    switch (erro) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::SslHandshakeFailedError:
        return F::Conexao();
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return F::Encerrada();
    default:
        return F::Comunicacao();
    }
}

}

QJsonObject TConexao::Chamar(const QString &metodo, const QJsonArray &parametros)
{
    if (!m_aberta)
        Open();

    QUrl url(HostName + QStringLiteral("/datasnap/rest/TMetodos/") + metodo);
    // An empty HostName leaves a URL without a scheme, so the call fails here before anything is
    // posted.
    if (!url.isValid() || url.scheme().isEmpty())
        throw EServidor(Uteis::FalhaLigacao::Endereco(HostName), 0, true);

    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!Token.isEmpty())
        req.setRawHeader("Authorization", "Bearer " + Token.toUtf8());
    // Redirects are not followed: a 3xx status falls into the error branch below, and the token is
    // not sent on to another address.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    const QByteArray corpo = QJsonDocument(parametros).toJson(QJsonDocument::Compact);
    QElapsedTimer relogio;
    relogio.start();
    QNetworkReply *reply = m_nam->post(req, corpo);

    // While this call waits, timers may rebuild the data module; it is then only
    // marked, and deleted after the last waiting call has unwound.
    ++m_emChamada;
    m_pendentes.append(reply);
    // Its destructor runs on every way out, the throws included. With a call nested in another the
    // counter goes 2, 1, 0, and only the step to 0 may delete the owner. deleteLater() is used
    // because this object is still executing Chamar at that point.
    struct Saida {
        TConexao *c;
        QNetworkReply *r;
        const QString &metodo;
        const QJsonArray &parametros;
        const QElapsedTimer &relogio;
        ~Saida()
        {
            if (const Uteis::TObservadorChamadas &o = observador())
                o(metodo, parametros, relogio.nsecsElapsed());
            c->m_pendentes.removeAll(r);
            if (--c->m_emChamada == 0 && c->m_descartar) {
                if (c->parent())
                    c->parent()->deleteLater();
                else
                    c->deleteLater();
            }
        }
    } saida{this, reply, metodo, parametros, relogio};

    const Uteis::TEsperaChamada espera;
    QEventLoop loop;
    QTimer conecta;
    QTimer chamada;
    conecta.setSingleShot(true);
    chamada.setSingleShot(true);
    bool conectou = false;
    // An aborted reply looks the same whether a timer or Descartar() stopped it; this remembers
    // which timer fired.
    enum { Nenhum, Conecta, Chamada } expirou = Nenhum;

    // The request body leaves only once the connection stands: its first progress
    // report ends the connect wait.
    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&](qint64 enviados, qint64) {
        if (enviados > 0 && !conectou) {
            conectou = true;
            conecta.stop();
        }
    });
    // Headers have arrived, so the connection stands even if no upload progress was reported.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        conectou = true;
        conecta.stop();
    });
    QObject::connect(&conecta, &QTimer::timeout, &loop, [&] {
        if (!conectou) {
            expirou = Conecta;
            reply->abort();
        }
    });
    QObject::connect(&chamada, &QTimer::timeout, &loop, [&] {
        expirou = Chamada;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Both timers start together, so the second limit includes connecting: by default 30 s to
    // connect within 120 s overall.
    conecta.start(ConnectTimeout);
    chamada.start(CommunicationTimeout);
    // A reply that has already finished will not emit finished() again, and nothing would end the
    // loop.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    conecta.stop();
    chamada.stop();

    const auto erro = reply->error();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray resposta = reply->readAll();
    const QString detalhe = reply->errorString();
    reply->deleteLater();

    // Time-outs are judged first, because an abort also leaves status 0 or a partial answer, which
    // the checks below would report in other words.
    if (expirou == Conecta)
        throw EServidor(Uteis::FalhaLigacao::SemResposta(), 0, true);
    if (expirou == Chamada)
        throw EServidor(Uteis::FalhaLigacao::SemResposta(), 0, true);

    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(resposta, &pe);
    // Status 0 means that no HTTP answer came. A call aborted by Descartar() before its headers
    // arrived ends here too.
    if (status == 0)
        throw EServidor(textoRede(erro), 0, true, detalhe);
    // The headers came but the body broke off. Only 200 is tested, since Qt also sets an error for
    // 4xx and 5xx answers that arrived whole.
    if (status == 200 && erro != QNetworkReply::NoError)
        throw EServidor(Uteis::FalhaLigacao::Interrompida(), status, true, detalhe);

    // A server on its way down takes no call: for the caller that is a server away, as a
    // refused connection a moment later will be.
    if (status == 503)
        throw EServidor(Uteis::FalhaLigacao::Encerrando(), status, true);
    // The server did answer, so this counts as a refusal (conexao false), in its own words when
    // the body has them; a bare 404 gives "Erro do servidor (HTTP 404)".
    if (status != 200) {
        QString msg;
        if (doc.isObject())
            msg = doc.object().value(QStringLiteral("error")).toString();
        if (msg.isEmpty())
            msg = QStringLiteral("Erro do servidor (HTTP %1)").arg(status);
        throw EServidor(msg, status, false);
    }
    if (pe.error != QJsonParseError::NoError || !doc.isObject())
        throw EServidor(Uteis::FalhaLigacao::Invalida(), status, true);
    const QJsonObject obj = doc.object();
    // contains() is used because {"result": null} is a proper answer; testing the value would
    // reject it.
    if (!obj.contains(QStringLiteral("result"))) {
        const QString msg = obj.value(QStringLiteral("error")).toString();
        if (!msg.isEmpty())
            throw EServidor(msg, status, false);
        throw EServidor(Uteis::FalhaLigacao::Invalida(), status, true);
    }
    return obj;
}

void Uteis::ObservarChamadas(TObservadorChamadas o)
{
    // Replaces the previous observer; an empty one stops the reports, as Saida tests it before
    // calling.
    observador() = std::move(o);
}
