#pragma once
// The program's one picture loader. Every fetch is asynchronous: the answer comes back on
// the context object's thread through a callback, and decoding runs on the thread pool,
// so no picture ever holds the interface.
//
//   Imagens::Carregador().Carrega(url, this, [this](const QImage &img, const QString &erro) {
//       if (img.isNull()) mostraErro(erro); else usa(img);
//   });
//
// Only http and https addresses with a host are fetched; a redirect must stay on them.
// After resolving its name, an address in the local network or on this computer is
// fetched only when it is the copy's own server.

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QHostAddress;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace Imagens {

// http or https with a host; blanks around the address allowed.
bool EnderecoAceito(const QString &url);

// Whether an address is on the public internet: not loopback, private, link-local,
// shared, multicast or reserved (an IPv4 address mapped into IPv6 counts as itself).
bool EnderecoPublico(const QHostAddress &endereco);
QString ErroRedeLocal();
// After resolving the address's host: "" when every address it names is public or one of
// the copy's own server (Sessao().vServidor), else ErroRedeLocal() (or why the name was not
// found). Answers on ctx's thread, nothing when ctx is gone.
void ChecaDestino(const QString &url, QObject *ctx, std::function<void(const QString &erro)> segue);

// What a fetch may cost. The time-out is per stage (to connect, between answer bytes);
// a whole time-out, when set, ends the fetch however the bytes trickle in.
// A picture's pixels are read from its header first: past the side or the pixel count it
// is refused before any is decoded; past pixelsInteiros it is decoded scaled down to that
// (the board draws a big map from tiles and half-size levels anyway), one at a time.
struct TLimites {
    int tempoMs = 2000;
    qint64 bytes = 64ll * 1024 * 1024;
    int lado = 16384;
    int totalMs = 0;
    qint64 pixels = 8192ll * 8192;           // 256 MiB decoded
    qint64 pixelsInteiros = 4096ll * 4096;   // 64 MiB kept
};
TLimites &Limites();

// The messages of a refused picture (shown to the user as they are).
QString ErroLado(int lado);
QString ErroTamanho(qint64 bytes);
QString ErroPixels(qint64 pixels);

// Whether a refusal means the address answered with no picture (a page, an unreadable
// file), not a time-out, an unreachable host or an address never fetched.
bool RespondeuSemImagem(const QString &erro);

using TPronta = std::function<void(const QImage &img, const QString &erro)>;
using TData = std::function<void(const QDateTime &data)>;

// Decodes on the thread pool and answers on ctx's thread (nothing when ctx is gone). A
// picture past the side or pixel limit is refused before its pixels are allocated; a big
// one comes back scaled down (see TLimites).
void Decodifica(const QByteArray &dados, QObject *ctx, TPronta pronta);
// The same, synchronously (what the pool runs).
QImage DecodificaAgora(const QByteArray &dados, QString *erro);

// The server's "Last-Modified" read as an HTTP date, whatever the locale; invalid when it
// cannot be read.
QDateTime DataHttp(const QByteArray &cabecalho);

class TCarregador : public QObject {
public:
    TCarregador();
    ~TCarregador() override;

    // The acceptance rule (HEAD answered 200 with an image type), GET, then decoding off
    // thread.
    void Carrega(const QString &url, QObject *ctx, TPronta pronta);
    // The same under a caller's own limits (its byte cap and whole time-out).
    void Carrega(const QString &url, QObject *ctx, TPronta pronta, const TLimites &limites);
    // The undecoded bytes of an accepted answer ("" with the error when refused).
    void Baixa(const QString &url, QObject *ctx, std::function<void(const QByteArray &, const QString &erro)> pronto);
    void Baixa(const QString &url, QObject *ctx, std::function<void(const QByteArray &, const QString &erro)> pronto,
               const TLimites &limites);
    // Any answer of an accepted address under the same limits, without the picture check:
    // its bytes and its content type ("" with the error when refused).
    void BaixaPagina(const QString &url, QObject *ctx,
                     std::function<void(const QByteArray &, const QString &tipo, const QString &erro)> pronto);
    // HEAD: the server's modification date, invalid on any failure or without the header.
    void DataRemota(const QString &url, QObject *ctx, TData pronta);
    // Fetches in flight (tests wait on it).
    int EmCurso() const { return m_emCurso; }

private:
    void baixaAceito(const QString &url, QObject *ctx, std::function<void(const QByteArray &, const QString &erro)> pronto,
                     const TLimites &limites);
    QNetworkReply *pede(const QString &url, bool cabeca, const TLimites &limites);
    QNetworkAccessManager *m_nam;
    int m_emCurso = 0;
};

// The program's loader, made on first use on the interface thread.
TCarregador &Carregador();

}
