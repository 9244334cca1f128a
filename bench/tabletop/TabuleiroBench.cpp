// Frame times of the board form's view offscreen at 1920x1080: a pan across a fixture
// board (a 4096x3072 map in tiles, its grid item and 1,000 tokens with labels), each frame
// one scroll step and the paint it causes; then a 10,000x10,000 map with its grid panned
// and zoomed at 25 %, 100 % and 400 %; then the time from a 4,096x4,096 picture's arrival
// (its PNG bytes) to the first frame that draws it. Prints p50, p99 and frames per second.
//
//   QT_QPA_PLATFORM=offscreen tavro_bench_tabletop [frames]   (default 600)

#include "Aparencia.h"
#include "CarregaImagens.h"
#include "FrmVTT.h"
#include "LadrilhosVTT.h"
#include "Sessao.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <map>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLargura = 4096, kAltura = 3072, kGrade = 70, kTokens = 1000;

QImage mapaFixture(int largura, int altura)
{
    QImage p(largura, altura, QImage::Format_RGB32);
    QPainter g(&p);
    QRandomGenerator r(7);
    for (int y = 0; y < altura; y += 64)
        for (int x = 0; x < largura; x += 64)
            g.fillRect(x, y, 64, 64, QColor(90 + int(r.bounded(60)), 110 + int(r.bounded(60)), 70 + int(r.bounded(40))));
    return p;
}

// The map as the board draws it: the tiled background and the grid item.
TFundoLadrilhos *montaMapa(TFrmVTT &f, int largura, int altura)
{
    QGraphicsRectItem *fundo = f.Fundo();
    fundo->setRect(0, 0, largura, altura);
    auto *ladrilhos = new TFundoLadrilhos(fundo);
    ladrilhos->SetTamanho(QSizeF(largura, altura));
    ladrilhos->SetNiveis(TFundoLadrilhos::Corta(mapaFixture(largura, altura)));
    auto *grade = new TGradeVTT(fundo);
    grade->setPos(-1, -1);
    grade->Define(largura / kGrade, altura / kGrade, kGrade, QColor(0, 0, 0, 120));
    return ladrilhos;
}

void montaFixture(TFrmVTT &f)
{
    montaMapa(f, kLargura, kAltura);
    QGraphicsRectItem *fundo = f.Fundo();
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

void limpa(TFrmVTT &f)
{
    f.Itens().Limpa();
    for (QGraphicsItem *i : f.Fundo()->childItems())
        delete i;
}

double percentil(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}


// One pan of `quadros` frames on the view's current viewport.
void mede(TFrmVTT &f, int quadros, const char *nome, int tokens = kTokens)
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
                v->viewport()->width(), v->viewport()->height(), tokens, quadros, percentil(tempos, 0.5),
                percentil(tempos, 0.99), 1000.0 * quadros / ms);
}


// Zooming: each frame one step of the zoom list (25 % to 400 % and back) around the view's
// centre, and the whole repaint it causes.
void medeZoom(TFrmVTT &f, int quadros)
{
    QGraphicsView *v = f.Vista();
    const qreal passos[] = {0.25, 0.5, 0.75, 1, 1.5, 2, 2.5, 3, 3.5, 4};
    const int n = int(std::size(passos));
    const QPointF centro(5000, 5000);
    std::vector<double> tempos;
    tempos.reserve(size_t(quadros));
    std::map<qreal, std::vector<double>> porZoom;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < quadros; ++i) {
        const int k = i % (2 * n - 2);
        const qreal z = passos[k < n ? k : 2 * n - 2 - k];
        QElapsedTimer t;
        t.start();
        v->setTransform(QTransform::fromScale(z, z));
        v->centerOn(centro);
        QApplication::processEvents();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        porZoom[z].push_back(tempos.back());
    }
    for (const auto &[z, v] : porZoom)
        std::printf("  zoom %.0f %%: p50 %.2f ms, p99 %.2f ms\n", z * 100, percentil(v, 0.5), percentil(v, 0.99));
    const double ms = double(total.nsecsElapsed()) / 1e6;
    std::printf("raster 10000x10000 map zoomed 25-400 %% step by step, %d frames: p50 %.2f ms, p99 %.2f ms, %.0f "
                "frames/s\n",
                quadros, percentil(tempos, 0.5), percentil(tempos, 0.99), 1000.0 * quadros / ms);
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
    // "zoom": only the zoom steps over the large map (for a profiler).
    const bool soZoom = argc > 2 && QByteArray(argv[2]) == "zoom";
    if (soZoom) {
        montaMapa(f, 10000, 10000);
        if (qEnvironmentVariableIsSet("SEM_GRADE") || qEnvironmentVariableIsSet("SEM_FUNDO"))
            for (QGraphicsItem *i : f.Fundo()->childItems())
                if ((dynamic_cast<TGradeVTT *>(i) && qEnvironmentVariableIsSet("SEM_GRADE"))
                    || (dynamic_cast<TFundoLadrilhos *>(i) && qEnvironmentVariableIsSet("SEM_FUNDO")))
                    i->hide();
        medeZoom(f, quadros);
        return 0;
    }
    montaFixture(f);
    for (const bool gl : {false, true}) {
        if (f.UsaOpenGL(gl) != gl) {
            std::printf("OpenGL viewport: not measured (no OpenGL context on this display or build)\n");
            continue;
        }
        mede(f, quadros, gl ? "OpenGL" : "raster");
    }
    f.UsaOpenGL(false);

    // The large map: 10,000 pixels a side, its grid, at three zooms.
    limpa(f);
    montaMapa(f, 10000, 10000);
    for (const qreal zoom : {0.25, 1.0, 4.0}) {
        f.Vista()->setTransform(QTransform::fromScale(zoom, zoom));
        const QByteArray nome = "raster 10000x10000 map at " + QByteArray::number(int(zoom * 100)) + " %";
        mede(f, quadros, nome.constData(), 0);
    }
    medeZoom(f, quadros);
    f.Vista()->resetTransform();

    // A 4,096x4,096 picture from its arrival (the PNG bytes) to the first frame drawing it:
    // decoded and cut off the interface thread, then one paint.
    limpa(f);
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        mapaFixture(4096, 4096).save(&b, "PNG", 90);
    }
    f.Fundo()->setRect(0, 0, 4096, 4096);
    auto *ladrilhos = new TFundoLadrilhos(f.Fundo());
    ladrilhos->SetTamanho(QSizeF(4096, 4096));
    f.Vista()->horizontalScrollBar()->setValue(0);
    f.Vista()->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    for (int vez = 0; vez < 5; ++vez) {
        ladrilhos->SetNiveis({});
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        bool desenhado = false;
        Imagens::Decodifica(png, &f, [&](const QImage &img, const QString &) {
            ladrilhos->SetImagem(img, [&] {
                f.Vista()->viewport()->repaint();
                desenhado = !ladrilhos->Desenhados().isEmpty();
            });
        });
        while (!desenhado && t.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        std::printf("4096x4096 picture, arrival to first drawn frame: %.1f ms%s\n", double(t.nsecsElapsed()) / 1e6,
                    desenhado ? "" : " (not drawn)");
    }
    return 0;
}
