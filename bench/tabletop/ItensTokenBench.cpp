// The board's own token items offscreen at 1920x1080 on a 5760x3240 map (tiles and grid):
// 1,000 tokens of 20 pictures with labels and life bars, half of them with conditions.
// A diagonal pan at 100 % and at 25 % (frame times as the window flushes), then rounds of
// 1,000 SetPV and SetStatus calls, each followed by its frame. Prints p50, p99 and the
// slowest frame, in wall time and in the interface thread's CPU time (which other loads on
// a shared machine disturb far less). No server: the rows are never saved.
//
//   QT_QPA_PLATFORM=offscreen tavro_bench_tabletop_itens [frames] [rounds]   (defaults 600, 1)
//
// ITENS_FASES=100,25,pv,sts (the default: all) runs only the parts named, for a profiler.

#include "Aparencia.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "LadrilhosVTT.h"
#include "MapaVTT.h"
#include "Sessao.h"
#include "TokensFixtureBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int kLargura = 5760, kAltura = 3240, kGrade = 60, kTokens = 1000;

void montaMapaItens(TFrmVTT &f)
{
    QImage p(kLargura, kAltura, QImage::Format_RGB32);
    QPainter g(&p);
    QRandomGenerator r(7);
    for (int y = 0; y < kAltura; y += 64)
        for (int x = 0; x < kLargura; x += 64)
            g.fillRect(x, y, 64, 64, QColor(90 + int(r.bounded(60)), 110 + int(r.bounded(60)), 70 + int(r.bounded(40))));
    g.end();
    f.Fundo()->setRect(0, 0, kLargura, kAltura);
    auto *ladrilhos = new TFundoLadrilhos(f.Fundo());
    ladrilhos->SetTamanho(QSizeF(kLargura, kAltura));
    ladrilhos->SetNiveis(TFundoLadrilhos::Corta(p));
    auto *grade = new TGradeVTT(f.Fundo());
    grade->setPos(-1, -1);
    grade->Define(kLargura / kGrade, kAltura / kGrade, kGrade, QColor(0, 0, 0, 120));
}

// The interface thread's CPU clock, in ms.
double cpuItens()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double percentilItens(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

void relata(const char *nome, const std::vector<double> &tempos, const std::vector<double> &cpu)
{
    std::printf("%s, %zu frames: p50 %.2f ms, p99 %.2f ms, slowest %.2f ms; CPU p50 %.2f ms, p99 %.2f ms, "
                "slowest %.2f ms\n",
                nome, tempos.size(), percentilItens(tempos, 0.5), percentilItens(tempos, 0.99),
                *std::max_element(tempos.begin(), tempos.end()), percentilItens(cpu, 0.5), percentilItens(cpu, 0.99),
                *std::max_element(cpu.begin(), cpu.end()));
}

void panItens(TFrmVTT &f, int quadros, const char *nome)
{
    QGraphicsView *v = f.Vista();
    v->horizontalScrollBar()->setValue(0);
    v->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    std::vector<double> tempos, cpu;
    for (int i = 0; i < quadros; ++i) {
        QElapsedTimer t;
        t.start();
        const double c0 = cpuItens();
        const int passo = (i / 150) % 2 ? -12 : 12;
        v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->value() + passo);
        v->verticalScrollBar()->setValue(v->verticalScrollBar()->value() + passo / 2);
        // At 25 % the whole map fits the window: each frame is then a whole repaint.
        if (v->horizontalScrollBar()->maximum() == 0 && v->verticalScrollBar()->maximum() == 0)
            v->viewport()->update();
        QApplication::processEvents();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuItens() - c0);
    }
    relata(nome, tempos, cpu);
}

// Each frame: 1,000 / rodadas calls, then the paint they cause.
void rodadaItens(TFrmVTT &f, bool status, int rodada)
{
    QGraphicsView *v = f.Vista();
    v->setTransform(QTransform::fromScale(0.25, 0.25));
    QApplication::processEvents();
    std::vector<double> tempos, cpu;
    constexpr int porQuadro = 50;
    for (int base = 0; base < kTokens; base += porQuadro) {
        QElapsedTimer t;
        t.start();
        const double c0 = cpuItens();
        for (int i = base; i < base + porQuadro; ++i) {
            // Every round changes every token: odd rounds show other conditions and hit points.
            if (status && rodada % 2)
                f.SetStatus(i % 4 ? QStringLiteral(">Abalado, Cego") : QStringLiteral(">Caído"), {}, {}, i);
            else if (status)
                f.SetStatus(i % 4 ? QStringLiteral(">Caído") : QStringLiteral(">Incapaz"), {}, {}, i);
            else
                f.SetPV(QStringLiteral("%1/40").arg((i * 7 + base + 13 * rodada) % 45 - 3), {}, {}, i);
        }
        QApplication::processEvents();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(cpuItens() - c0);
    }
    relata(status ? "round of 1,000 SetStatus at 25 % (50 per frame)" : "round of 1,000 SetPV at 25 % (50 per frame)",
           tempos, cpu);
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int quadros = argc > 1 ? std::max(10, atoi(argv[1])) : 600;
    const int rodadas = argc > 2 ? std::max(1, atoi(argv[2])) : 1;
    const QStringList fases = QString::fromLocal8Bit(qgetenv("ITENS_FASES")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto fase = [&fases](const char *nome) { return fases.isEmpty() || fases.contains(QLatin1String(nome)); };
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1920, 1080));
    TSessao &s = Sessao();
    s.vMestre = true;
    s.CallingFormName = QStringLiteral("FrmFichas");
    // The rows are never saved.
    EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
    EstadoQuadro().vMapa[0][4] = kGrade;
    TFrmVTT f(std::make_unique<TPecasMapa>());
    f.show();
    f.TShow->stop();
    f.PAguarde->hide();
    f.resize(1920, 1080);
    montaMapaItens(f);
    MontaTokensBench(f, kLargura / kGrade, kAltura / kGrade, kTokens);
    f.UsaOpenGL(false);
    f.Vista()->setTransform(QTransform());
    if (fase("100"))
        panItens(f, quadros, "raster 5760x3240 map, 1,000 token items at 100 %");
    f.Vista()->setTransform(QTransform::fromScale(0.25, 0.25));
    if (fase("25"))
        panItens(f, quadros, "raster 5760x3240 map, 1,000 token items at 25 %");
    // A round is only 20 frames: more rounds give its slowest frame a steadier figure.
    for (int r = 0; r < rodadas; ++r) {
        if (fase("pv"))
            rodadaItens(f, false, r);
        if (fase("sts"))
            rodadaItens(f, true, r);
    }
    return 0;
}
