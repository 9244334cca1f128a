#pragma once
// A file store on loopback: path -> answer, with an optional false length. Each answer
// closes its connection.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTcpServer>

namespace test {

class Loja : public QTcpServer {
public:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        qint64 anunciado = -1; // Content-Length sent; -1 is the body's own
        QByteArray tipo = "application/octet-stream";
    };
    QMap<QString, Resposta> arquivos;
    // Requests read so far, in order of arrival (their first lines).
    QList<QByteArray> pedidos;

    Loja();
    QString endereco() const;
};

}
