// Times the program's start to its first window: from starting a new process to the
// sign-in form's first paint, through the same calls main() makes (the application
// object, Programa::Ligar, Programa::CriarPrimeiraJanela, FrmLogin->show()), offscreen, with the
// program folder holding the built rules database and a tavro-server on loopback
// answering the sign-in form's reachability probe. Each run is a new process (this
// program started again with --copy), so the loader's work is in the figure; the
// memory is the copy's resident set at that paint.
//
//   tavro_bench_inicio [runs] [--server PATH]      (default 15; prints medians)
//
// Besides the wall times it prints the copy's CPU time up to the show and from the show
// to the paint, which a loaded machine disturbs far less.

#include "ServidorBench.h"

#include "Formularios.h"
#include "FrmLogin.h"
#include "Programa.h"
#include "Sessao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

double agoraMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double mediana(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// CPU time of the whole process so far (every thread, the loader's work included): a
// loaded machine stretches the wall time far more than this.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Kibibytes of a "Vm..." line of /proc/self/status.
long statusKiB(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray nome = QByteArray(campo) + ':';
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(nome))
            return l.mid(nome.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Ends the copy at the sign-in form's first paint, reporting the stages in milliseconds
// since the process started (the parent's clock, passed in) and the resident set.
class TPrimeiraPintura : public QObject {
public:
    double inicio = 0;
    double cpuMostrar = 0;
    QVector<double> etapas;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == FrmLogin && e->type() == QEvent::Paint && !feito) {
            feito = true;
            const double pintou = agoraMs() - inicio;
            const double cpu = cpuMs();
            const long rss = statusKiB("VmRSS"), pico = statusKiB("VmHWM");
            std::printf("ready %.2f %.2f %.2f %.2f %.2f %.2f %ld %ld %.2f %.2f\n", etapas.value(0), etapas.value(1),
                        etapas.value(2), etapas.value(3), etapas.value(4), pintou, rss, pico, cpuMostrar, cpu);
            std::fflush(stdout);
            // What the program does on leaving is not part of the start.
            _exit(0);
        }
        return false;
    }

private:
    bool feito = false;
};

int copia(int argc, char **argv, double inicio)
{
    TPrimeiraPintura pintura;
    pintura.inicio = inicio;
    // What the loader did before main: mapping, relocating, static initialisers.
    pintura.etapas << agoraMs() - inicio;
    TAplicacao app(argc, argv);
    TAplicacao::setApplicationName(QStringLiteral("Tavro"));
    pintura.etapas << agoraMs() - inicio;
    if (qEnvironmentVariableIsSet("TAVRO_SERVIDOR"))
        Sessao().vServidor = qEnvironmentVariable("TAVRO_SERVIDOR");
    Programa::Ligar();
    pintura.etapas << agoraMs() - inicio;
    Programa::CriarPrimeiraJanela(QString());
    pintura.etapas << agoraMs() - inicio;
    app.installEventFilter(&pintura);
    pintura.cpuMostrar = cpuMs();
    FrmLogin->show();
    pintura.etapas << agoraMs() - inicio;
    return app.exec();
}

}

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--copy") == 0)
        return copia(argc, argv, std::atof(argv[2]));

    int runs = 15;
    QString servidor = QStringLiteral(TAVRO_SERVER_BIN);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--server") == 0 && i + 1 < argc)
            servidor = QString::fromLocal8Bit(argv[++i]);
        else
            runs = std::max(1, std::atoi(argv[i]));
    }

    QTemporaryDir dados, pasta;
    QFile::copy(QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll"), pasta.filePath(QStringLiteral("dd.dll")));
    QProcess processo;
    const int porta = bench::IniciaServidor(processo, servidor, dados.path());
    if (porta == 0)
        return 1;
    qputenv("TAVRO_SERVIDOR", "http://127.0.0.1:" + QByteArray::number(porta));
    qputenv("TAVRO_PASTA", pasta.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    QVector<double> total, carga, app, ligar, criar, mostrar, rss, pico, maxrss, cpuAteMostrar, cpuMostrar;
    int falhas = 0;
    for (int r = 0; r <= runs; ++r) {
        int tubo[2];
        if (pipe(tubo) != 0)
            return 1;
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_adddup2(&acoes, tubo[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&acoes, tubo[0]);
        char inicio[64];
        const double t0 = agoraMs();
        std::snprintf(inicio, sizeof inicio, "%.3f", t0);
        char copiaArg[] = "--copy";
        char *args[] = {argv[0], copiaArg, inicio, nullptr};
        pid_t pid = 0;
        const int erro = posix_spawn(&pid, "/proc/self/exe", &acoes, nullptr, args, environ);
        posix_spawn_file_actions_destroy(&acoes);
        close(tubo[1]);
        if (erro != 0) {
            close(tubo[0]);
            return 1;
        }
        QByteArray texto;
        char buf[512];
        ssize_t n;
        while (!texto.contains('\n') && (n = read(tubo[0], buf, sizeof buf)) > 0)
            texto.append(buf, int(n));
        const double t1 = agoraMs();
        close(tubo[0]);
        int estado = 0;
        rusage uso{};
        wait4(pid, &estado, 0, &uso);
        const QList<QByteArray> c = texto.trimmed().split(' ');
        if (c.size() != 11 || c[0] != "ready") {
            ++falhas;
            std::fprintf(stderr, "run %d: the copy did not reach its first window (%s)\n", r, texto.constData());
            continue;
        }
        // The first run warms the disk cache for the libraries; it is left out.
        if (r == 0)
            continue;
        total << t1 - t0;
        carga << c[1].toDouble();
        app << c[2].toDouble() - c[1].toDouble();
        ligar << c[3].toDouble() - c[2].toDouble();
        criar << c[4].toDouble() - c[3].toDouble();
        mostrar << c[6].toDouble() - c[4].toDouble();
        rss << c[7].toDouble() / 1024;
        pico << c[8].toDouble() / 1024;
        maxrss << uso.ru_maxrss / 1024.0;
        cpuAteMostrar << c[9].toDouble();
        cpuMostrar << c[10].toDouble() - c[9].toDouble();
    }
    ::kill(pid_t(processo.processId()), SIGTERM);
    processo.waitForFinished(10000);
    if (total.isEmpty())
        return 1;
    std::printf("start to the sign-in form's first paint, %lld runs: median %.1f ms (min %.1f, max %.1f); "
                "to main %.1f ms, the application object %.1f ms, Ligar %.1f ms, creating the forms %.1f ms, show to paint %.1f ms; "
                "resident at the paint %.1f MiB (peak %.1f MiB); CPU time of the copy to the show %.1f ms, "
                "show to paint %.1f ms%s\n",
                static_cast<long long>(total.size()), mediana(total), *std::min_element(total.begin(), total.end()),
                *std::max_element(total.begin(), total.end()), mediana(carga), mediana(app), mediana(ligar), mediana(criar),
                mediana(mostrar), mediana(rss), mediana(pico), mediana(cpuAteMostrar), mediana(cpuMostrar),
                falhas ? " (some runs failed)" : "");
    return falhas ? 1 : 0;
}
