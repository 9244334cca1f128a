/*
 * Fetches pictures, pages and modification dates from addresses users supply, and turns picture
 * bytes into images sized for drawing. A request first passes EnderecoAceito (form of the address)
 * and ChecaDestino (where its host resolves), then goes out through pede, which repeats both
 * checks on each redirect and enforces size and time limits. Results come back through callbacks
 * that are dropped once the context object is gone; an error text that is not empty means failure.
 * Decoding runs on the thread pool and its result is queued back to the context's thread. Limits
 * come from the shared Limites() unless the caller passes its own.
 */
#include "CarregaImagens.h"

#include "Sessao.h"

#include <QBuffer>
#include <QHostAddress>
#include <QHostInfo>
#include <QImageReader>
#include <QLocale>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadPool>
#include <QTimer>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Imagens {

namespace {
const QString kErroIlegivelImagem = QStringLiteral("O endereço não trouxe uma imagem que se possa ler");
const QString kErroSemImagem = QStringLiteral("O endereço não responde com uma imagem");
}

// Tells "the server answered, but with no picture" from a network failure by comparing the text
// itself, so callers must keep the error exactly as they received it.
bool RespondeuSemImagem(const QString &erro)
{
    return erro == kErroIlegivelImagem || erro == kErroSemImagem;
}


QString ErroRedeLocal()
{
    return QStringLiteral("O endereço aponta para a rede local ou para este computador e não foi buscado");
}

bool EnderecoPublico(const QHostAddress &endereco)
{
    QHostAddress a = endereco;
    bool v4 = false;
    const quint32 ip = a.toIPv4Address(&v4);
    if (v4)
        a = QHostAddress(ip);
    if (a.isNull() || a.isLoopback() || a.isLinkLocal() || a.isSiteLocal() || a.isUniqueLocalUnicast() ||
        a.isMulticast() || a.isBroadcast() || !a.isGlobal())
        return false;
    // The table below holds IPv4 networks only, so an IPv6 address is settled by the tests above.
    if (a.protocol() != QAbstractSocket::IPv4Protocol)
        return true;
    for (const auto &[rede, bits] : {std::pair{"0.0.0.0", 8}, {"10.0.0.0", 8}, {"100.64.0.0", 10}, {"127.0.0.0", 8},
                                     {"169.254.0.0", 16}, {"172.16.0.0", 12}, {"192.0.0.0", 24}, {"192.168.0.0", 16},
                                     {"198.18.0.0", 15}, {"224.0.0.0", 3}})
        if (a.isInSubnet(QHostAddress(QLatin1String(rede)), bits))
            return false;
    return true;
}

namespace {

// The addresses of the copy's own server, looked up once per server name.
struct TProprio {
    // Server name the addresses belong to; when the session's server has another name, the entry
    // is replaced.
    QString host;
    QList<QHostAddress> enderecos;
    // Set even when the list stays empty, as with no server configured, so an empty list alone
    // does not mean "not looked up yet".
    bool lido = false;
};

TProprio &proprio()
{
    static TProprio p;
    return p;
}

// Each address must be public or one of the own server's. A single foreign private address in the
// list refuses the whole host, since the connection could go to any of them.
bool doProprio(const QList<QHostAddress> &alvo)
{
    for (const QHostAddress &a : alvo)
        if (!EnderecoPublico(a) && !proprio().enderecos.contains(a))
            return false;
    return true;
}

}

// Resolves the host and calls `segue` with an empty text to go on, or with the reason to stop. If
// `ctx` dies first, `segue` is never called, so a caller that must undo something there has to
// pass a context that outlives the wait.
void ChecaDestino(const QString &url, QObject *ctx, std::function<void(const QString &erro)> segue)
{
    QPointer<QObject> alvo(ctx);
    const QString host = QUrl(url.trimmed()).host();
    const QString servidor = QUrl(Sessao().vServidor.trimmed()).host();
    // Its own server a copy always reaches, wherever it runs.
    if (!servidor.isEmpty() && host.compare(servidor, Qt::CaseInsensitive) == 0) {
        // Queued rather than called directly, so the caller gets its answer after this function
        // returns, just as with a real lookup.
        QMetaObject::invokeMethod(ctx, [alvo, segue] { if (alvo) segue({}); }, Qt::QueuedConnection);
        return;
    }
    auto julga = [alvo, segue](const QList<QHostAddress> &enderecos) {
        if (!alvo)
            return;
        if (enderecos.isEmpty())
            return segue(QStringLiteral("Não foi possível encontrar o servidor da imagem"));
        bool publico = true;
        for (const QHostAddress &a : enderecos)
            publico = publico && EnderecoPublico(a);
        if (publico)
            return segue({});
        // Not public: only the own server's addresses pass.
        const auto decide = [alvo, segue, enderecos] {
            if (alvo)
                segue(doProprio(enderecos) ? QString() : ErroRedeLocal());
        };
        // The server name is read again here because the session may have changed while the host
        // was being looked up.
        TProprio &p = proprio();
        const QString servidor = QUrl(Sessao().vServidor.trimmed()).host();
        if (p.lido && p.host == servidor)
            return decide();
        p = TProprio{servidor, {}, false};
        // A server configured as a plain IP address needs no lookup; it is its own address list.
        if (QHostAddress literal; literal.setAddress(servidor)) {
            p.enderecos = {literal};
            p.lido = true;
            return decide();
        }
        if (servidor.isEmpty()) {
            p.lido = true;
            return decide();
        }
        QHostInfo::lookupHost(servidor, alvo.data(), [decide, servidor](const QHostInfo &info) {
            // Another check may have replaced the entry for a new server name meanwhile; a late
            // answer for the old name must not be stored under the new one.
            if (proprio().host == servidor) {
                proprio().enderecos = info.addresses();
                proprio().lido = true;
            }
            decide();
        });
    };
    if (QHostAddress literal; literal.setAddress(host)) {
        QMetaObject::invokeMethod(ctx, [julga, literal] { julga({literal}); }, Qt::QueuedConnection);
        return;
    }
    QHostInfo::lookupHost(host, ctx, [julga](const QHostInfo &info) { julga(info.addresses()); });
}

bool EnderecoAceito(const QString &url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    return u.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https"))
        && !u.host().isEmpty();
}

// One changeable set of limits for the whole program. The loader's methods copy it or pass it on
// when called, so a later change does not reach a download already started with its copy.
TLimites &Limites()
{
    static TLimites l;
    return l;
}

QString ErroLado(int lado)
{
    return QStringLiteral("A imagem passa de %1 pixels de lado e não foi carregada").arg(lado);
}

// Whole megabytes of 1024 * 1024 bytes, rounded down: 20971520 gives "20 MB". ErroPixels divides
// by a plain million instead.
QString ErroTamanho(qint64 bytes)
{
    return QStringLiteral("A imagem passa de %1 MB e não foi carregada").arg(bytes / (1024 * 1024));
}

QString ErroPixels(qint64 pixels)
{
    return QStringLiteral("A imagem passa de %1 megapixels e não foi carregada").arg(pixels / 1000000);
}

// Decodes in the calling thread and returns a null image with the reason in `erro`, which may be
// null. Size checks run on the header first, so an oversized picture is refused before its pixels
// take memory, and again on the result for formats whose header gives no size.
QImage DecodificaAgora(const QByteArray &dados, QString *erro)
{
    const TLimites l = Limites();
    // Qt's own guard refuses whatever a header lies about past the largest picture
    // decoded whole (4 bytes a pixel), set once before any thread decodes.
    static const bool guarda = [] {
        // Qt takes this limit in megabytes, so the division rounds up: 50,000,000 pixels are
        // 200,000,000 bytes, about 190.7 MB, giving 191. Rounding down would refuse a picture
        // exactly at the limit.
        QImageReader::setAllocationLimit(int((Limites().pixels * 4 + 1024 * 1024 - 1) / (1024 * 1024)));
        return true;
    }();
    Q_UNUSED(guarda);
    const auto recusa = [erro](const QString &texto) {
        if (erro)
            *erro = texto;
        return QImage();
    };
    QBuffer b;
    b.setData(dados);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    const QSize s = r.size();
    // Widened before multiplying, as 50000 x 50000 would overflow an int. An unknown size counts
    // as 0 and passes the header checks; the ones after the read then apply.
    const qint64 pixels = s.isValid() ? qint64(s.width()) * s.height() : 0;
    if (s.isValid() && (s.width() > l.lado || s.height() > l.lado))
        return recusa(ErroLado(l.lado));
    if (pixels > l.pixels)
        return recusa(ErroPixels(l.pixels));
    // A big map is decoded scaled (inside the decoder where the format allows), and big
    // ones one at a time, so a few arriving together never hold more than one of them.
    static QMutex grandes;
    // Empty for ordinary pictures, which decode in parallel. For a big one it holds the lock until
    // the function returns, covering the read and the final conversion.
    std::optional<QMutexLocker<QMutex>> vez;
    if (pixels > l.pixelsInteiros) {
        vez.emplace(&grandes);
        // The square root is needed because the factor applies to both sides: with 16 million
        // pixels allowed, 8000 x 8000 gives 0.5 and so 4000 x 4000. The minimum of 1 keeps a very
        // thin picture from losing a side.
        const double f = std::sqrt(double(l.pixelsInteiros) / double(pixels));
        r.setScaledSize(QSize(std::max(1, int(s.width() * f)), std::max(1, int(s.height() * f))));
    }
    QImage img = r.read();
    if (img.isNull())
        return recusa(kErroIlegivelImagem);
    if (img.width() > l.lado || img.height() > l.lado)
        return recusa(ErroLado(l.lado));
    if (qint64(img.width()) * img.height() > l.pixelsInteiros) {
        // A header that gave no size: the picture is kept at most this large.
        const double f = std::sqrt(double(l.pixelsInteiros) / (double(img.width()) * img.height()));
        img = img.scaled(std::max(1, int(img.width() * f)), std::max(1, int(img.height() * f)), Qt::KeepAspectRatio,
                         Qt::SmoothTransformation);
    }
    // The format the board draws without converting on every frame.
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// Decodes on a pool thread. The bytes are captured by value, so they stay alive after the caller
// drops its own.
void Decodifica(const QByteArray &dados, QObject *ctx, TPronta pronta)
{
    QPointer<QObject> alvo(ctx);
    QThreadPool::globalInstance()->start([dados, alvo, pronta = std::move(pronta)] {
        QString erro;
        QImage img = DecodificaAgora(dados, &erro);
        if (!alvo)
            return;
        // Queued so that `pronta` runs in the thread of `ctx`, where widgets may be touched, and
        // not in the pool's.
        QMetaObject::invokeMethod(
            alvo.data(),
            [alvo, pronta, img = std::move(img), erro] {
                if (alvo)
                    pronta(img, erro);
            },
            Qt::QueuedConnection);
    });
}

// Returns an invalid date when no form matches, an empty header included. Runs of spaces are
// collapsed first because the third form pads single-digit days with an extra space.
QDateTime DataHttp(const QByteArray &cabecalho)
{
    // The three forms HTTP allows, read with English names whatever the user's locale.
    const QString t = QString::fromLatin1(cabecalho).simplified();
    const QLocale c = QLocale::c();
    for (const char *f : {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "dddd, dd-MMM-yy HH:mm:ss 'GMT'", "ddd MMM d HH:mm:ss yyyy"}) {
        QDateTime d = c.toDateTime(t, QString::fromLatin1(f));
        if (d.isValid()) {
            // Two-digit years are read as 19xx, so one read as 1924 becomes 2024 while 1994 stays.
            if (d.date().year() < 1970 && QLatin1String(f).contains(QLatin1String("-yy ")))
                d = d.addYears(100);
            // The parsed value is labelled local time; the same date and clock time are relabelled
            // UTC, or the result would be off by the user's time zone.
            return QDateTime(d.date(), d.time(), Qt::UTC);
        }
    }
    return {};
}

TCarregador::TCarregador() : m_nam(new QNetworkAccessManager(this)) {}

TCarregador::~TCarregador() = default;

// Sends a HEAD or GET with the guards attached. The first address must already have passed both
// checks, since only redirects are checked here. The caller must delete the reply.
QNetworkReply *TCarregador::pede(const QString &url, bool cabeca, const TLimites &limites)
{
    QNetworkRequest req(QUrl(url.trimmed()));
    // Redirects are checked one by one: never to a scheme other than http(s).
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // This limit is for a transfer that stalls, and starts over as bytes move. The timer below
    // bounds the whole request, so a server sending a trickle is still cut off; a total of 0 or
    // less turns that timer off.
    req.setTransferTimeout(limites.tempoMs);
    QNetworkReply *r = cabeca ? m_nam->head(req) : m_nam->get(req);
    ++m_emCurso;
    if (limites.totalMs > 0)
        QTimer::singleShot(limites.totalMs, r, [r] {
            if (r->isRunning()) {
                // The reason is stored before abort() because aborting emits finished at once, and
                // the handlers read it there.
                r->setProperty("tavroErro", QStringLiteral("O servidor da imagem não respondeu a tempo"));
                r->abort();
            }
        });
    // Under the user-verified policy the reply waits until redirectAllowed is emitted, so nothing
    // is sent to the new address while its check is pending.
    connect(r, &QNetworkReply::redirected, r, [r](const QUrl &destino) {
        if (EnderecoAceito(destino.toString())) {
            // A redirect into the local network is refused as the address itself would be.
            ChecaDestino(destino.toString(), r, [r](const QString &erro) {
                if (erro.isEmpty()) {
                    emit r->redirectAllowed();
                } else {
                    r->setProperty("tavroErro", erro);
                    r->abort();
                }
            });
        } else {
            r->setProperty("tavroErro", QStringLiteral("O endereço redirecionou para fora de http/https"));
            r->abort();
        }
    });
    const qint64 limite = limites.bytes;
    // Tests the announced length and also the bytes waiting, since a server may announce none.
    // Nothing is read before the end, so bytesAvailable is the running total. On a HEAD the
    // announced length alone can spare the download.
    auto grande = [r, limite] {
        const qint64 anunciado = r->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (anunciado > limite || r->bytesAvailable() > limite) {
            r->setProperty("tavroErro", ErroTamanho(limite));
            r->abort();
        }
    };
    connect(r, &QNetworkReply::metaDataChanged, r, grande);
    connect(r, &QNetworkReply::readyRead, r, grande);
    connect(r, &QNetworkReply::finished, this, [this] { --m_emCurso; });
    return r;
}

namespace {

// Why an answer is refused ("" when it is taken): the reply's own error, the loader's
// (redirect, size), a time-out; then, for the acceptance check, status 200 with an image type.
QString recusaImagem(QNetworkReply *r, bool exigeTipo)
{
    // The loader's own reason comes first: an aborted reply also reports a cancelled operation,
    // which would otherwise be shown as a time-out.
    QString erro = r->property("tavroErro").toString();
    // A server that answered with an error page answered with no picture.
    const int codigo = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested before the reply's error because Qt reports a 404 as an error too, and it would then
    // read as a failed download instead of an answer without a picture.
    if (erro.isEmpty() && codigo >= 300)
        erro = kErroSemImagem;
    if (erro.isEmpty() && r->error() != QNetworkReply::NoError)
        erro = r->error() == QNetworkReply::OperationCanceledError || r->error() == QNetworkReply::TimeoutError
            ? QStringLiteral("O servidor da imagem não respondeu a tempo")
            : QStringLiteral("Não foi possível baixar a imagem: ") + r->errorString();
    // Catches answers that are no error to Qt yet not a plain 200, such as 204 or 206.
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (erro.isEmpty()
        && (status != 200
            || (exigeTipo
                && !r->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(QLatin1String("image/")))))
        erro = kErroSemImagem;
    return erro;
}

}

void TCarregador::Baixa(const QString &url, QObject *ctx,
                        std::function<void(const QByteArray &, const QString &erro)> pronto)
{
    Baixa(url, ctx, std::move(pronto), Limites());
}

// Hands over the raw bytes or an error, after this call has returned. The limits are captured by
// value, so both requests and the final size test use the same ones.
void TCarregador::Baixa(const QString &url, QObject *ctx,
                        std::function<void(const QByteArray &, const QString &erro)> pronto, const TLimites &limites)
{
    QPointer<QObject> alvo(ctx);
    if (!EnderecoAceito(url)) {
        QMetaObject::invokeMethod(
            ctx, [alvo, pronto] { if (alvo) pronto({}, QStringLiteral("O Link não é um URL válido")); },
            Qt::QueuedConnection);
        return;
    }
    // The loader itself waits for the check, counted as a fetch in flight.
    ++m_emCurso;
    // The context is the loader and not `ctx`: if `ctx` died during the lookup, the callback would
    // never run and the count would stay raised.
    ChecaDestino(url, this, [this, alvo, url, pronto, limites](const QString &recusa) {
        --m_emCurso;
        if (!alvo)
            return;
        if (!recusa.isEmpty())
            return pronto({}, recusa);
        baixaAceito(url, alvo.data(), pronto, limites);
    });
}

void TCarregador::baixaAceito(const QString &url, QObject *ctx,
                              std::function<void(const QByteArray &, const QString &erro)> pronto,
                              const TLimites &limites)
{
    QPointer<QObject> alvo(ctx);
    // The hub's acceptance rule first: HEAD answered 200 with an image type.
    QNetworkReply *h = pede(url, true, limites);
    connect(h, &QNetworkReply::finished, this, [this, h, alvo, url, pronto, limites] {
        // Deleted later, because this code runs inside the reply's own signal.
        h->deleteLater();
        if (!alvo)
            return;
        if (const QString erro = recusaImagem(h, true); !erro.isEmpty()) {
            pronto({}, erro);
            return;
        }
        QNetworkReply *r = pede(url, false, limites);
        connect(r, &QNetworkReply::finished, this, [r, alvo, pronto, limites] {
            r->deleteLater();
            if (!alvo)
                return;
            // The type was already demanded of the HEAD; here the status is enough, and
            // DecodificaAgora judges the content.
            if (const QString erro = recusaImagem(r, false); !erro.isEmpty()) {
                pronto({}, erro);
                return;
            }
            const QByteArray dados = r->readAll();
            if (dados.size() > limites.bytes) {
                pronto({}, ErroTamanho(limites.bytes));
                return;
            }
            pronto(dados, {});
        });
    });
}

// Like Baixa but with a single GET and no HEAD, accepting any content type. The type is passed on
// with the bytes so the caller can tell a page from a picture.
void TCarregador::BaixaPagina(const QString &url, QObject *ctx,
                              std::function<void(const QByteArray &, const QString &tipo, const QString &erro)> pronto)
{
    QPointer<QObject> alvo(ctx);
    if (!EnderecoAceito(url)) {
        QMetaObject::invokeMethod(
            ctx, [alvo, pronto] { if (alvo) pronto({}, {}, QStringLiteral("O Link não é um URL válido")); },
            Qt::QueuedConnection);
        return;
    }
    ++m_emCurso;
    ChecaDestino(url, this, [this, alvo, url, pronto](const QString &recusa) {
        --m_emCurso;
        if (!alvo)
            return;
        if (!recusa.isEmpty())
            return pronto({}, {}, recusa);
        QNetworkReply *r = pede(url, false, Limites());
        connect(r, &QNetworkReply::finished, this, [r, alvo, pronto] {
            r->deleteLater();
            if (!alvo)
                return;
            if (const QString erro = recusaImagem(r, false); !erro.isEmpty()) {
                pronto({}, {}, erro);
                return;
            }
            const QByteArray dados = r->readAll();
            if (dados.size() > Limites().bytes) {
                pronto({}, {}, ErroTamanho(Limites().bytes));
                return;
            }
            pronto(dados, r->header(QNetworkRequest::ContentTypeHeader).toString(), {});
        });
    });
}

void TCarregador::Carrega(const QString &url, QObject *ctx, TPronta pronta)
{
    Carrega(url, ctx, std::move(pronta), Limites());
}

// Chains Baixa and Decodifica. `pronta` gets either an image with an empty text or a null image
// with the reason.
void TCarregador::Carrega(const QString &url, QObject *ctx, TPronta pronta, const TLimites &limites)
{
    QPointer<QObject> alvo(ctx);
    Baixa(
        url, ctx,
        [alvo, pronta](const QByteArray &dados, const QString &erro) {
            if (!alvo)
                return;
            if (!erro.isEmpty())
                pronta({}, erro);
            else
                Decodifica(dados, alvo.data(), pronta);
        },
        limites);
}

// Asks for the headers only. Failures give an invalid date and no reason, so the caller cannot
// tell a refused address from a missing header.
void TCarregador::DataRemota(const QString &url, QObject *ctx, TData pronta)
{
    QPointer<QObject> alvo(ctx);
    if (!EnderecoAceito(url)) {
        QMetaObject::invokeMethod(ctx, [alvo, pronta] { if (alvo) pronta({}); }, Qt::QueuedConnection);
        return;
    }
    ++m_emCurso;
    ChecaDestino(url, this, [this, alvo, url, pronta](const QString &recusa) {
        --m_emCurso;
        if (!alvo)
            return;
        if (!recusa.isEmpty())
            return pronta({});
        QNetworkReply *r = pede(url, true, Limites());
        connect(r, &QNetworkReply::finished, this, [r, alvo, pronta] {
            r->deleteLater();
            if (!alvo)
                return;
            // A refusal, a time-out or no header: the copy counts as fresh.
            if (r->error() != QNetworkReply::NoError || !r->property("tavroErro").toString().isEmpty()) {
                pronta({});
                return;
            }
            pronta(DataHttp(r->rawHeader("Last-Modified")));
        });
    });
}

// Created on first use and never deleted, so its network manager is not torn down among the
// statics after the application object is gone.
TCarregador &Carregador()
{
    static TCarregador *c = new TCarregador;
    return *c;
}

}
