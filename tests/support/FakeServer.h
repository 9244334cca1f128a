/*
 * Bytes arriving on a connection pile up in a buffer of its own until a whole request is there; it
 * is then parsed, added to `pedidos` and passed to `handler`, and the returned `Resposta` decides
 * what goes back. The connections share `handler` and `pedidos`. Everything runs from socket
 * signals, so the server's thread must keep its event loop turning while a client waits.
 */
#pragma once
// A tiny HTTP/1.1 server on loopback standing in for the application server: it keeps
// every request and answers with what the test's handler returns.

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

struct Pedido {
    QByteArray metodo;
    QByteArray caminho;
    QHash<QByteArray, QByteArray> cabecalhos; // names in lower case
    QByteArray corpo;
    QJsonArray parametros() const { return QJsonDocument::fromJson(corpo).array(); }
    // "/api/Soma" gives "Soma"; with no slash, lastIndexOf returns -1 and the whole path is kept.
    QString nomeMetodo() const { return QString::fromUtf8(caminho.mid(caminho.lastIndexOf('/') + 1)); }
};

struct Resposta {
    // Normal frames `corpo` as HTTP with `status`; Bruta writes `corpo` alone, then closes; Fecha
    // closes unanswered; Silencio leaves the connection open with no reply.
    enum Modo { Normal, Silencio, Fecha, Bruta };
    int status = 200;
    QByteArray corpo;
    Modo modo = Normal;

    static Resposta resultado(const QJsonValue &v)
    {
        return {200, QJsonDocument(QJsonObject{{"result", v}}).toJson(QJsonDocument::Compact)};
    }
    static Resposta erro(int status, const QString &msg)
    {
        return {status, QJsonDocument(QJsonObject{{"error", msg}}).toJson(QJsonDocument::Compact)};
    }
};

class FakeServer : public QTcpServer {
public:
    std::function<Resposta(const Pedido &)> handler = [](const Pedido &) { return Resposta::resultado(""); };
    QList<Pedido> pedidos;

    // Port 0 lets the system pick a free one, so the address is known only after listening.
    FakeServer() { listen(QHostAddress::LocalHost, 0); }
    QString endereco() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

protected:
    void incomingConnection(qintptr fd) override
    {
        auto *s = new QTcpSocket(this);
        s->setSocketDescriptor(fd);
        auto *buf = new QByteArray;
        connect(s, &QTcpSocket::disconnected, s, [s, buf] {
            delete buf;
            s->deleteLater();
        });
        connect(s, &QTcpSocket::readyRead, s, [this, s, buf] {
            *buf += s->readAll();
            // One readyRead may bring part of a request or several, hence the loop.
            for (;;) {
                const qsizetype fim = buf->indexOf("\r\n\r\n");
                if (fim < 0)
                    return;
                Pedido p;
                const QList<QByteArray> linhas = buf->left(fim).split('\n');
                const QList<QByteArray> primeira = linhas.value(0).trimmed().split(' ');
                p.metodo = primeira.value(0);
                p.caminho = primeira.value(1);
                qsizetype tamanho = 0;
                for (int i = 1; i < linhas.size(); ++i) {
                    const qsizetype dp = linhas[i].indexOf(':');
                    if (dp < 0)
                        continue;
                    const QByteArray nome = linhas[i].left(dp).trimmed().toLower();
                    p.cabecalhos[nome] = linhas[i].mid(dp + 1).trimmed();
                    if (nome == "content-length")
                        tamanho = p.cabecalhos[nome].toLongLong();
                }
                // The 4 is the blank line's bytes: headers ending at 100 with a length of 20 need
                // 124. With fewer, the buffer stays untouched and the next readyRead parses it
                // again.
                if (buf->size() < fim + 4 + tamanho)
                    return;
                p.corpo = buf->mid(fim + 4, tamanho);
                buf->remove(0, fim + 4 + tamanho);
                pedidos << p;
                const Resposta r = handler(p);
                switch (r.modo) {
                case Resposta::Silencio:
                    break;
                case Resposta::Fecha:
                    s->disconnectFromHost();
                    // Disconnecting can emit `disconnected` at once, which frees `buf`, so the
                    // loop must not go round again.
                    return;
                case Resposta::Bruta:
                    s->write(r.corpo);
                    s->disconnectFromHost();
                    return;
                case Resposta::Normal:
                    // The connection stays open, so the client needs the length to find the body's
                    // end.
                    s->write("HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nContent-Type: application/json\r\n"
                             "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n\r\n" + r.corpo);
                    break;
                }
            }
        });
    }
};
