/*
 * Runs IsOnline against loopback sockets made inside each test: a small HTTP responder, a port
 * that was just closed, and a responder that stays silent. The responder lives on the test's own
 * thread, so its handlers run only because IsOnline lets Qt events through while it waits. What
 * the client sent is gathered in the responder, which lets a test check the request line as well
 * as the returned value.
 */
#include "Alcance.h"
#include "PrintQt.h"
#include "Sessao.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace Uteis;

namespace {
// A loopback HTTP server that answers every request with one status line, or never.
struct ServidorTeste {
    QTcpServer servidor;
    QByteArray pedido;
    QByteArray status;
    // An empty resposta makes a silent server: the request is still collected, but the write is
    // skipped and the connection stays open.
    explicit ServidorTeste(QByteArray resposta) : status(std::move(resposta))
    {
        // Port 0 lets the system pick a free port, which endereco() reads back.
        servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor, &QTcpServer::newConnection, [this] {
            QTcpSocket *s = servidor.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // A request can arrive in pieces, so the bytes add up until the blank line that
                // ends the headers. They are not cleared afterwards, so use one object for each
                // request.
                pedido += s->readAll();
                if (pedido.contains("\r\n\r\n") && !status.isEmpty()) {
                    s->write("HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    s->disconnectFromHost();
                }
            });
        });
    }
    QString endereco() const { return QStringLiteral("http://127.0.0.1:%1").arg(servidor.serverPort()); }
};
}

TEST(Alcance, IsOnlineCountsAnyAnswer)
{
    for (const char *status : {"200 OK", "404 Not Found", "503 Service Unavailable"}) {
        ServidorTeste srv(status);
        ASSERT_TRUE(srv.servidor.isListening());
        EXPECT_TRUE(IsOnline(srv.endereco() + "/health")) << status;
        EXPECT_TRUE(srv.pedido.startsWith("HEAD /health HTTP/1.1")) << srv.pedido.constData();
    }
}

TEST(Alcance, IsOnlineDefaultsToTheServerHealthAddress)
{
    ServidorTeste srv("200 OK");
    // The session outlives this test, so its address is put back once the call is done.
    const QString antes = Sessao().vServidor;
    Sessao().vServidor = srv.endereco();
    EXPECT_TRUE(IsOnline());
    Sessao().vServidor = antes;
    EXPECT_TRUE(srv.pedido.startsWith("HEAD /health ")) << srv.pedido.constData();
}

TEST(Alcance, IsOnlineIsFalseWhenNothingAnswers)
{
    // Listening and closing again yields a port number that was free a moment ago, where a
    // connection is refused.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = fechado.serverPort();
    fechado.close();
    EXPECT_FALSE(IsOnline(QStringLiteral("http://127.0.0.1:%1/health").arg(porta)));

    ServidorTeste mudo{QByteArray()}; // accepts, never answers
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(IsOnline(mudo.endereco() + "/health", 300));
    // The bound is far above the 300 passed in, which leaves room for a slow machine.
    EXPECT_LT(t.elapsed(), 2000);

    EXPECT_FALSE(IsOnline(QString()));
    EXPECT_FALSE(IsOnline(QStringLiteral("not an address")));
}
