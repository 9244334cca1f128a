// The light mask over a 5760x3240 map (Grade 60): 150 lights of 3 to 18 m built from
// nothing, then one token light moved 100 times, each move its partial raster (the old
// and new squares) and the frame: the view's repaint of the squares the move touched (what
// the board's item asks for) and, apart, the whole visible 1920x1080 drawn again.
// Beside the wall times, the process's CPU time (every thread, the pools' too), which a
// loaded machine disturbs far less.
//
//   tavro_bench_tabletop_luz [rounds]   (default 5)

#include "MascaraLuz.h"

#include "PercentilBench.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double cpuMsLuz()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QSize mapa(5760, 3240);
    const double grade = 60;
    std::vector<double> inteiras, movimentos, rasters, inteirosQuadro, inteirasCpu, movimentosCpu, rastersCpu,
        inteirosQuadroCpu;
    QImage tela(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    // The screen's image drawn on once before any timing, as a window's backing store is
    // before its first move: its first touch and the painter's first use are not a move's.
    {
        QPainter p(&tela);
        p.fillRect(tela.rect(), Qt::darkGreen);
    }
    for (int r = 0; r < rodadas; ++r) {
        TLightMask m;
        m.SetDarkOpacity(1);
        m.SetDefaultFeather(30);
        QRandomGenerator g(17 + r);
        for (int i = 0; i < 150; ++i) {
            const double metros = 3 + g.bounded(16);
            const double raio = metros / 1.5 * grade;
            m.AddLight(QPointF(g.bounded(mapa.width()), g.bounded(mapa.height())), float(raio), float(raio / 2), 0);
        }
        QElapsedTimer t;
        double c = cpuMsLuz();
        t.start();
        m.Rebuild(mapa);
        inteiras.push_back(double(t.nsecsElapsed()) / 1e6);
        inteirasCpu.push_back(cpuMsLuz() - c);
        // A token with a 6 m light carried across the visible part, square by square.
        const int i = m.AddLight(QPointF(300, 300), float(6 / 1.5 * grade), float(3 / 1.5 * grade), 0);
        m.Rebuild(mapa);
        for (int k = 1; k <= 100; ++k) {
            c = cpuMsLuz();
            t.restart();
            m.SetLightCenter(i, QPointF(300 + 12 * k, 300 + 5 * k));
            // What the board's item asks the view to repaint: the touched squares.
            const QRect tocada = m.TudoMudou() ? QRect(QPoint(0, 0), mapa) : m.AreaMudada().adjusted(-1, -1, 1, 1);
            m.Rebuild(mapa);
            const double raster = double(t.nsecsElapsed()) / 1e6, rasterCpu = cpuMsLuz() - c;
            rasters.push_back(raster);
            rastersCpu.push_back(rasterCpu);
            // The view's repaint at 100 %: the map (the green) and the mask where they changed.
            c = cpuMsLuz();
            t.restart();
            {
                QPainter p(&tela);
                p.setClipRect(tocada);
                p.fillRect(tela.rect(), Qt::darkGreen);
                m.Paint(p, QRectF(0, 0, mapa.width(), mapa.height()), mapa);
            }
            movimentos.push_back(raster + double(t.nsecsElapsed()) / 1e6);
            movimentosCpu.push_back(rasterCpu + cpuMsLuz() - c);
            // The whole visible 1920x1080 drawn again, as a whole-view repaint would.
            c = cpuMsLuz();
            t.restart();
            {
                QPainter p(&tela);
                p.fillRect(tela.rect(), Qt::darkGreen);
                m.Paint(p, QRectF(0, 0, mapa.width(), mapa.height()), mapa);
            }
            inteirosQuadro.push_back(raster + double(t.nsecsElapsed()) / 1e6);
            inteirosQuadroCpu.push_back(rasterCpu + cpuMsLuz() - c);
        }
    }
    const auto linha = [](const char *oque, const std::vector<double> &v) {
        std::printf("  %s: p50 %.2f ms, p99 %.2f ms, slowest %.2f ms\n", oque, PercentilBench(v, 0.5), PercentilBench(v, 0.99),
                    *std::max_element(v.begin(), v.end()));
    };
    std::printf("150 lights on 5760x3240 from nothing: p50 %.1f ms, slowest %.1f ms (CPU time p50 %.1f ms, slowest %.1f ms)\n",
                PercentilBench(inteiras, 0.5), *std::max_element(inteiras.begin(), inteiras.end()),
                PercentilBench(inteirasCpu, 0.5), *std::max_element(inteirasCpu.begin(), inteirasCpu.end()));
    std::printf("one 6 m light moved, %zu moves:\n", movimentos.size());
    linha("partial raster and the view's repaint of the touched squares", movimentos);
    linha("  the same, CPU time", movimentosCpu);
    linha("partial raster and the whole 1920x1080 frame", inteirosQuadro);
    linha("  the same, CPU time", inteirosQuadroCpu);
    linha("the partial raster alone", rasters);
    linha("  the same, CPU time", rastersCpu);
    return 0;
}
