// The board's zoom steps offscreen at 1920x1080 on a 5760x3240 map (tiles and grid, Grade
// 60): 1,000 token items (two thirds with one of 20 shared pictures, every one with a life
// bar and a label, half with conditions), 200 fog areas and 200 walls. Each step is one
// entry of the zoom list, up from 25 % to 750 % and back down: Redimensionar (which ends
// with OrdenarObjetos) timed alone, then the next frame it causes. Prints, for every entry,
// p50 and p99 of both (wall time and the thread's CPU time, which a loaded machine
// disturbs far less), and the slowest of all. The token items make their pictures for the
// small entries at idle after every change (the board's load, each step): that idle work
// is run out after the load and after each frame, as a user's next step comes after it,
// and timed apart (the whole of it, and its slowest turn of the event loop).
//
//   QT_QPA_PLATFORM=offscreen tavro_bench_tabletop_zoom [rounds]   (default 20)
//
// AQUECE=1 paints the whole board once at 100 % before the steps (the window stretched over
// the map, then back): every item's first paint ever, which the first step to 25 % pays
// for the items the load left out of sight, is then out of the timed frames.

#include "Aparencia.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "LadrilhosVTT.h"
#include "MapaVTT.h"
#include "Sessao.h"
#include "TokensFixtureBench.h"
#include "ZoomVTT.h"

#include <QApplication>
#include <QComboBox>
#include "PercentilBench.h"

#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

namespace {

constexpr int kLarguraZoom = 5760, kAlturaZoom = 3240, kGradeZoom = 60, kTokensZoom = 1000,
              kNevoasZoom = 200, kParedesZoom = 200;

// This thread's CPU time in milliseconds: offscreen, the frame is drawn on it too.
double cpuZoom()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void montaCamadasZoom(TFrmVTT &f)
{
    TEstadoQuadro &q = EstadoQuadro();
    QRandomGenerator r(13);
    const auto celulas = [&](TGradeCamada &g, const QStringList &l) {
        const int linha = g.Adiciona();
        for (int c = 0; c < l.size(); ++c)
            g.SetCelula(linha, c, l[c]);
        return linha;
    };
    for (int i = 0; i < kNevoasZoom; ++i) {
        const QString x = QString::number(int(r.bounded(kLarguraZoom / kGradeZoom - 4)));
        const QString y = QString::number(int(r.bounded(kAlturaZoom / kGradeZoom - 4)));
        const int l = celulas(q.GridNevoas, {QString::number(i), QStringLiteral("3"), QStringLiteral("2"), x, y,
                                             QStringLiteral("0"), QString::number(i), QString::number(1 + i % 2),
                                             QStringLiteral("1"), QStringLiteral("0")});
        q.vNevoas.append({float(i), 0, 0, 0, 0, float(i), 0, 1});
        MapaVTT::MontaNevoa(f, l);
    }
    for (int i = 0; i < kParedesZoom; ++i) {
        const QString x = QString::number(int(r.bounded(kLarguraZoom / kGradeZoom - 4)));
        const QString y = QString::number(int(r.bounded(kAlturaZoom / kGradeZoom - 4)));
        const int l = celulas(q.GridParedes, {QString::number(i), i % 2 ? QStringLiteral("4") : QStringLiteral("0,25"),
                                              i % 2 ? QStringLiteral("0,25") : QStringLiteral("4"), x, y,
                                              QStringLiteral("0"), QStringLiteral("1")});
        MapaVTT::MontaParede(f, l);
    }
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(2, atoi(argv[1])) : 20;
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1920, 1080));
    TSessao &s = Sessao();
    s.vMestre = true;
    s.CallingFormName = QStringLiteral("FrmINI");
    EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
    TFrmVTT f(std::make_unique<TPecasMapa>());
    f.show();
    f.TShow->stop();
    f.PAguarde->hide();
    f.resize(1920, 1080);
    f.UsaOpenGL(false);
    MontaMapaBench(f, kLarguraZoom, kAlturaZoom, kGradeZoom);
    // For a profiler: SEM_TOKENS or SEM_CAMADAS leave those out.
    if (!qEnvironmentVariableIsSet("SEM_TOKENS"))
        MontaTokensBench(f, kLarguraZoom / kGradeZoom, kAlturaZoom / kGradeZoom, kTokensZoom,
                         !qEnvironmentVariableIsSet("SEM_IMAGENS"), !qEnvironmentVariableIsSet("SEM_STATUS"));
    if (!qEnvironmentVariableIsSet("SEM_CAMADAS"))
        montaCamadasZoom(f);
    ZoomVTT::OrdenarObjetos(f);
    QApplication::processEvents();
    // The load's idle time: the tokens' pictures for the small entries are made.
    QElapsedTimer carga;
    carga.start();
    int voltasCarga = 0;
    while (TokensVisuais::Preparando() && voltasCarga < 100000) {
        QApplication::processEvents();
        ++voltasCarga;
    }
    std::printf("after the load, the pictures made at idle: %.1f ms in %d turns of the event loop\n",
                double(carga.nsecsElapsed()) / 1e6, voltasCarga);

    if (qEnvironmentVariableIsSet("AQUECE")) {
        f.resize(kLarguraZoom + 100, kAlturaZoom + 200);
        QApplication::processEvents();
        f.Vista()->viewport()->grab();
        f.resize(1920, 1080);
        QApplication::processEvents();
    }
    const int n = int(Zoom::Lista().size());
    std::map<int, std::vector<double>> passo, quadro, cpuPasso, cpuQuadro, ocioso, voltaOciosa;
    std::vector<double> todosPasso, todosQuadro, todosCpuPasso, todosCpuQuadro, todasVoltas;
    for (int r = 0; r < rodadas; ++r) {
        for (int k = 0; k < 2 * n - 2; ++k) {
            const int indice = k < n ? k : 2 * n - 2 - k;
            QElapsedTimer t;
            const double c0 = cpuZoom();
            t.start();
            ZoomVTT::Redimensionar(f, float(Zoom::TamanhoQuadrado(indice, kGradeZoom)), 1);
            const double a = double(t.nsecsElapsed()) / 1e6;
            const double c1 = cpuZoom();
            t.restart();
            f.Vista()->viewport()->update();
            QApplication::processEvents();
            const double b = double(t.nsecsElapsed()) / 1e6;
            const double c2 = cpuZoom();
            // Idle after the frame, until the pictures of the small entries are made.
            t.restart();
            double volta = 0;
            for (int v = 0; v < 100000 && TokensVisuais::Preparando(); ++v) {
                QElapsedTimer tv;
                tv.start();
                QApplication::processEvents();
                volta = std::max(volta, double(tv.nsecsElapsed()) / 1e6);
            }
            ocioso[indice].push_back(double(t.nsecsElapsed()) / 1e6);
            voltaOciosa[indice].push_back(volta);
            todasVoltas.push_back(volta);
            passo[indice].push_back(a);
            quadro[indice].push_back(b);
            cpuPasso[indice].push_back(c1 - c0);
            cpuQuadro[indice].push_back(c2 - c1);
            todosPasso.push_back(a);
            todosQuadro.push_back(b);
            todosCpuPasso.push_back(c1 - c0);
            todosCpuQuadro.push_back(c2 - c1);
        }
    }
    for (int i = 0; i < n; ++i)
        std::printf("zoom %4d %%: step p50 %6.2f ms p99 %6.2f ms | next frame p50 %6.2f ms p99 %6.2f ms first visit %6.2f ms "
                    "| cpu: step p50 %6.2f p99 %6.2f, frame p50 %6.2f p99 %6.2f ms\n",
                    Zoom::Percentual(i), PercentilBench(passo[i], 0.5), PercentilBench(passo[i], 0.99),
                    PercentilBench(quadro[i], 0.5), PercentilBench(quadro[i], 0.99), quadro[i].front(),
                    PercentilBench(cpuPasso[i], 0.5),
                    PercentilBench(cpuPasso[i], 0.99), PercentilBench(cpuQuadro[i], 0.5),
                    PercentilBench(cpuQuadro[i], 0.99));
    for (int i = 0; i < n; ++i)
        std::printf("zoom %4d %%: idle after the frame, pictures made: whole p50 %6.2f ms slowest %6.2f ms, its "
                    "slowest turn of the event loop %6.2f ms\n",
                    Zoom::Percentual(i), PercentilBench(ocioso[i], 0.5),
                    *std::max_element(ocioso[i].begin(), ocioso[i].end()),
                    *std::max_element(voltaOciosa[i].begin(), voltaOciosa[i].end()));
    std::printf("all %zu steps (1,000 tokens, %d fog, %d walls): step p50 %.2f p99 %.2f slowest %.2f ms; next frame "
                "p50 %.2f p99 %.2f slowest %.2f ms\n",
                todosPasso.size(), kNevoasZoom, kParedesZoom, PercentilBench(todosPasso, 0.5),
                PercentilBench(todosPasso, 0.99), *std::max_element(todosPasso.begin(), todosPasso.end()),
                PercentilBench(todosQuadro, 0.5), PercentilBench(todosQuadro, 0.99),
                *std::max_element(todosQuadro.begin(), todosQuadro.end()));
    std::printf("cpu time: step p50 %.2f p99 %.2f slowest %.2f ms; next frame p50 %.2f p99 %.2f slowest %.2f ms\n",
                PercentilBench(todosCpuPasso, 0.5), PercentilBench(todosCpuPasso, 0.99),
                *std::max_element(todosCpuPasso.begin(), todosCpuPasso.end()), PercentilBench(todosCpuQuadro, 0.5),
                PercentilBench(todosCpuQuadro, 0.99),
                *std::max_element(todosCpuQuadro.begin(), todosCpuQuadro.end()));

    std::printf("idle after the frames: slowest turn of the event loop p99 %.2f slowest %.2f ms\n",
                PercentilBench(todasVoltas, 0.99), *std::max_element(todasVoltas.begin(), todasVoltas.end()));

    // A pan by the pointer: a press on the background, 300 moves, the release, through the
    // view's own events at 100 % and at 25 %; each move's frame timed.
    QWidget *vp = f.Vista()->viewport();
    for (const int indice : {3, 0}) {
        // At 25 % the map fits the window: the pan goes past its bounds ("Exceder Limites da
        // Imagem"), or nothing would move.
        EstadoQuadro().vLimite = indice != 0;
        ZoomVTT::Redimensionar(f, float(Zoom::TamanhoQuadrado(indice, kGradeZoom)), 1);
        QApplication::processEvents();
        const auto rato = [&](QEvent::Type tipo, const QPoint &p, Qt::MouseButtons b) {
            QMouseEvent e(tipo, QPointF(p), vp->mapToGlobal(QPointF(p)),
                          tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, b, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
        };
        // A spot of the background: nothing under it that takes a press.
        QPoint inicio(300, 200);
        const QStringList fundo = {QStringLiteral("ImgFundo"), QStringLiteral("ImgFundoLadrilhos"), QStringLiteral("Grid")};
        for (int tentativa = 0; tentativa < 400; ++tentativa) {
            bool livre = true;
            for (QGraphicsItem *i : f.Vista()->items(inicio))
                livre = livre && (fundo.contains(i->data(0).toString()) || i->acceptedMouseButtons() == Qt::NoButton);
            if (livre)
                break;
            inicio += QPoint(tentativa % 2 ? 13 : -11, 5);
        }
        rato(QEvent::MouseButtonPress, inicio, Qt::LeftButton);
        QApplication::processEvents();
        if (!f.Entrada().vMoveMapa)
            std::printf("pointer pan at %d %%: the press found no background\n", Zoom::Percentual(indice));
        std::vector<double> tempos;
        QPoint p = inicio;
        for (int i = 0; i < 300; ++i) {
            QElapsedTimer t;
            t.start();
            p += (i / 75) % 2 ? QPoint(4, 2) : QPoint(-4, -2);
            rato(QEvent::MouseMove, p, Qt::LeftButton);
            QApplication::processEvents();
            tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        rato(QEvent::MouseButtonRelease, p, Qt::NoButton);
        std::printf("pointer pan at %d %%, 300 moves (%s): p50 %.2f ms, p99 %.2f ms, slowest %.2f ms\n",
                    Zoom::Percentual(indice), f.Entrada().vMoveMapa ? "still panning" : "released",
                    PercentilBench(tempos, 0.5), PercentilBench(tempos, 0.99),
                    *std::max_element(tempos.begin(), tempos.end()));
    }
    return 0;
}
