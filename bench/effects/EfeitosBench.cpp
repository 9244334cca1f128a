// Switches 50 effects on one character and expires them all at the end of its turn,
// through the effects service and the program's server link, against a tavro-server
// started on loopback with a fresh data folder. The rules engine's side is left out
// (its own benchmark measures it): what is timed is the service and the server round
// trips.
//
//   tavro_bench_efeitos [runs] [--server PATH]      (default 20; prints the median)
//
// Besides the wall time it prints this program's CPU time (every thread: the caller's and
// Qt's network thread; the server is another process), which a loaded machine disturbs
// far less.

#include "ServidorBench.h"

#include "Consulta.h"
#include "FrmModulo.h"
#include "ServerCall.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Tags.h"

#include <Auth.h>
#include <Settings.h>
#include <SqliteStorage.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <signal.h>

namespace {

double mediana(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 20;
    QString servidor = QStringLiteral(TAVRO_SERVER_BIN);
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--server") && i + 1 < args.size())
            servidor = args[++i];
        else
            runs = std::max(1, args[i].toInt());
    }

    QTemporaryDir dados;
    qint64 per = 0, cmp = 0;
    {
        const srv::Settings s = bench::ConfServidor(dados.path());
        srv::SqliteStorage storage(s.dataDir);
        srv::Auth auth(storage, s);
        const int64_t usuario = auth.addAccount("ana@example.com", "Ana", "senha-da-ana", 0);
        auto c = storage.acquire();
        c->exec("INSERT INTO campanha.campanha (ID, ID_USU, NOME) VALUES (1, ?, 'Vale')", {srv::Value(usuario)});
        c->exec("INSERT INTO campanha.personagem (ID, ID_USU, ID_CMP, TP, NOME) VALUES (1, ?, 1, 'PDJ', 'Aria')",
                {srv::Value(usuario)});
        per = cmp = 1;
    }
    QProcess processo;
    const int porta = bench::IniciaServidor(processo, servidor, dados.path());
    if (porta == 0)
        return 1;

    TSessao &s = Sessao();
    s.vServidor = QStringLiteral("http://127.0.0.1:") + QString::number(porta);
    s.vPlataforma = QStringLiteral("Linux");
    TFrmModulo::PastaBanco() = dados.path();
    Uteis::RecriaModulo();
    const QString entrada = Uteis::ServerCall(QStringLiteral("Entrar"),
                                              QJsonArray{QStringLiteral("ana@example.com"), QStringLiteral("senha-da-ana")})
                                .toString();
    s.vToken = Uteis::GetTag(entrada, QStringLiteral("TOKEN"));
    s.vID_PER = QString::number(per);
    s.vID_CMP = QString::number(cmp);
    s.OrgPDJ = QStringLiteral("Ficha");

    TServicoAcoes &svc = ServicoAcoes();
    svc.vizinhos = {};
    svc.vizinhos.AcaoRegra = [](int id, QString &acao, QString &beneficios) {
        acao = QStringLiteral("Efeito %1").arg(id);
        beneficios = QStringLiteral("<CA>1|<ATQ>%1|, <ROD>%2|").arg(id).arg(1 + id % 5);
        return true;
    };
    const QString dono = QStringLiteral("PDJ_") + s.vID_PER;
    QVector<double> tempos, liga, expira, cpus;
    int restantes = -1;
    for (int r = 0; r < runs; ++r) {
        s.vRodada = 10 * r;
        QElapsedTimer t;
        const double cpu0 = cpuMs();
        t.start();
        for (int id = 100; id < 150; ++id)
            svc.SetaAcao(QStringLiteral("A"), QString::number(id), QString());
        const double a = t.nsecsElapsed() / 1e6;
        s.vRodada += 6;
        svc.Finalizar(0, dono, false);
        const double total = t.nsecsElapsed() / 1e6;
        liga << a;
        expira << total - a;
        tempos << total;
        cpus << cpuMs() - cpu0;
        restantes = Uteis::RecordCount(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("ativos"),
                                                         QStringLiteral("ID"), QStringLiteral("TIPO = ") +
                                                                                   Uteis::QuotedStr(dono),
                                                         QString()));
        if (restantes != 0)
            break;
    }
    ::kill(pid_t(processo.processId()), SIGTERM);
    processo.waitForFinished(10000);
    if (restantes != 0) {
        std::fprintf(stderr, "%d effects were left on\n", restantes);
        return 1;
    }
    std::printf("50 effects switched on and expired, %d runs: median %.1f ms (on %.1f ms, expiry %.1f ms), "
                "first %.1f ms; the program's CPU time median %.1f ms, first %.1f ms\n",
                runs, mediana(tempos), mediana(liga), mediana(expira), tempos.first(), mediana(cpus), cpus.first());
    return 0;
}
