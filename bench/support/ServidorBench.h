#pragma once
// What the benches against a real tavro-server share: the settings their data is written
// with, and the server started on loopback.

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <cstdio>

#if __has_include(<Settings.h>)
#include <Settings.h>
#define TAVRO_BENCH_CONF 1
#endif

namespace bench {

#ifdef TAVRO_BENCH_CONF
// A data folder's settings, with the cheapest password hashing.
inline srv::Settings ConfServidor(const QString &pasta)
{
    srv::Settings conf;
    conf.dataDir = pasta.toStdString();
    conf.argon2Ops = 1;
    conf.argon2MemBytes = 8192;
    return conf;
}
#endif

// Starts the server on the folder, on a port of its choosing; the port, or 0 after
// saying why it did not start.
inline int IniciaServidor(QProcess &processo, const QString &programa, const QString &pasta)
{
    processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    processo.start(programa, {"--data-dir", pasta, "--bind", "127.0.0.1", "--port", "0"});
    QByteArray saida;
    while (!saida.contains('\n') && processo.waitForReadyRead(20000))
        saida += processo.readAllStandardOutput();
    const QByteArray prefixo = "listening on 127.0.0.1:";
    const QByteArray linha = saida.left(saida.indexOf('\n')).trimmed();
    if (!linha.startsWith(prefixo)) {
        std::fprintf(stderr, "tavro-server did not start: %s\n", linha.constData());
        return 0;
    }
    return linha.mid(prefixo.size()).toInt();
}

}
