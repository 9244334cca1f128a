/*
 * Answers HTTP requests with canned responses looked up by path. The constructor starts listening;
 * each socket gathers bytes until the blank line that ends the headers, then logs the request
 * line, answers and hangs up.
 */
#include "Loja.h"

#include <QTcpSocket>

#include <memory>

namespace test {

Loja::Loja()
{
    // Port 0 lets the system choose a free port, which endereco() reads back.
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *s = nextPendingConnection()) {
            // The request buffer lives and dies with its connection: a map keyed by the
            // socket's address handed a later socket at a reused address the bytes of an
            // earlier request.
            auto pedido = std::make_shared<QByteArray>();
            connect(s, &QTcpSocket::readyRead, s, [this, s, pedido] {
                *pedido += s->readAll();
                // A request may arrive in pieces, so nothing is answered until its headers are
                // complete.
                if (!pedido->contains("\r\n\r\n"))
                    return;
                const QByteArray linha = pedido->left(pedido->indexOf("\r\n"));
                pedido->clear();
                pedidos << linha;
                const QString caminho = QString::fromLatin1(linha.split(' ').value(1));
                const Resposta r = arquivos.value(caminho, Resposta{404, "nada", -1});
                // A declared length above the body's size makes the client see a download cut
                // short.
                const qint64 tam = r.anunciado >= 0 ? r.anunciado : r.corpo.size();
                const QByteArray resp = "HTTP/1.1 " + QByteArray::number(r.status)
                    + (r.status == 200 ? " OK" : " Not Found") + "\r\nContent-Length: " + QByteArray::number(tam)
                    + "\r\nContent-Type: " + r.tipo + "\r\nConnection: close\r\n\r\n"
                    + (linha.startsWith("HEAD") ? QByteArray() : r.corpo);
                s->write(resp);
                s->disconnectFromHost();
            });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

QString Loja::endereco() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

}
