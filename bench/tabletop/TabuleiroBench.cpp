// Frame times of the board form's view offscreen at 1920x1080: a pan across a fixture
// board (a 4096x3072 map, its square grid and 1,000 tokens with labels), each frame one
// scroll step and the paint it causes. Prints p50, p99 and frames
// per second for the raster viewport.
//
//   QT_QPA_PLATFORM=offscreen tavro_bench_tabletop [frames]   (default 600)

#include "Aparencia.h"
#include "FrmVTT.h"
#include "Sessao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLargura = 4096, kAltura = 3072, kGrade = 70, kTokens = 1000;

QPixmap mapaFixture()
{
    QPixmap p(kLargura, kAltura);
    QPainter g(&p);
    QRandomGenerator r(7);
    for (int y = 0; y < kAltura; y += 64)
        for (int x = 0; x < kLargura; x += 64)
            g.fillRect(x, y, 64, 64, QColor(90 + int(r.bounded(60)), 110 + int(r.bounded(60)), 70 + int(r.bounded(40))));
    return p;
}

void montaFixture(TFrmVTT &f)
{
    QGraphicsRectItem *fundo = f.Fundo();
    fundo->setRect(0, 0, kLargura, kAltura);
    new QGraphicsPixmapItem(mapaFixture(), fundo);
    QPainterPath linhas;
    for (int x = 0; x <= kLargura; x += kGrade) {
        linhas.moveTo(x, 0);
        linhas.lineTo(x, kAltura);
    }
    for (int y = 0; y <= kAltura; y += kGrade) {
        linhas.moveTo(0, y);
        linhas.lineTo(kLargura, y);
    }
    auto *grade = new QGraphicsPathItem(linhas, fundo);
    grade->setPen(QPen(QColor(0, 0, 0, 120), 1));
    QRandomGenerator r(11);
    for (int t = 0; t < kTokens; ++t) {
        auto *tok = new QGraphicsEllipseItem(0, 0, kGrade, kGrade, fundo);
        tok->setPos(int(r.bounded(kLargura / kGrade)) * kGrade, int(r.bounded(kAltura / kGrade)) * kGrade);
        tok->setBrush(QColor::fromHsv(int(r.bounded(360)), 160, 200));
        tok->setPen(QPen(Qt::black, 3));
        tok->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        auto *rotulo = new QGraphicsSimpleTextItem(QStringLiteral("Token %1").arg(t), tok);
        rotulo->setPos(0, kGrade);
        f.Itens().Registra(NomeQuadro::Token(t), tok);
    }
}

double percentil(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}


// One pan of `quadros` frames on the view's current viewport.
void mede(TFrmVTT &f, int quadros, const char *nome)
{
    QGraphicsView *v = f.Vista();
    QScrollBar *h = v->horizontalScrollBar();
    QScrollBar *vert = v->verticalScrollBar();
    h->setValue(0);
    vert->setValue(0);
    QApplication::processEvents();
    std::vector<double> tempos;
    tempos.reserve(size_t(quadros));
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < quadros; ++i) {
        QElapsedTimer t;
        t.start();
        // A diagonal pan, back and forth across the map.
        const int passo = (i / 150) % 2 ? -12 : 12;
        h->setValue(h->value() + passo);
        vert->setValue(vert->value() + passo / 2);
        // The view scrolls what it already drew and paints the strip the step exposed,
        // as a drag does; the frame ends when the window's backing store is flushed.
        QApplication::processEvents();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double ms = double(total.nsecsElapsed()) / 1e6;
    std::printf("%s viewport %dx%d, %d tokens, %d frames: p50 %.2f ms, p99 %.2f ms, %.0f frames/s\n", nome,
                v->viewport()->width(), v->viewport()->height(), kTokens, quadros, percentil(tempos, 0.5),
                percentil(tempos, 0.99), 1000.0 * quadros / ms);
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int quadros = argc > 1 ? std::max(10, atoi(argv[1])) : 600;

    Aparencia::DefinirAreaUtil(QRect(0, 0, 1920, 1080));
    TFrmVTT f(std::make_unique<TPecasPendentes>());
    f.show();
    // No campaign: the loader is not run, the wait panel goes.
    f.TShow->stop();
    f.PAguarde->hide();
    f.resize(1920, 1080);
    montaFixture(f);
    for (const bool gl : {false, true}) {
        if (f.UsaOpenGL(gl) != gl) {
            std::printf("OpenGL viewport: not measured (no OpenGL context on this display or build)\n");
            continue;
        }
        mede(f, quadros, gl ? "OpenGL" : "raster");
    }
    return 0;
}
