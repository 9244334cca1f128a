// A player's token dragged on a player's board offscreen at 1920x1080 (a 5760x3240 map
// with its tiles and grid, Grade 60, 200 other tokens): 1,100 walls, 200 fog areas and 100
// event areas. The press, 600 moves and the release go through the view's own events,
// each move's frame timed, every move running the swept test of the pointer's path
// against the walls' index, the fog and the event areas (the fog on the path opens as the
// token crosses it; the events there are inactive, so the drag goes on). Before that,
// the swept test alone on 10,000 random segments.
//
//   QT_QPA_PLATFORM=offscreen tavro_bench_tabletop_gatilhos [rounds]   (default 3)

#include "Aparencia.h"
#include "FrmVTT.h"
#include "GatilhosQuadro.h"
#include "GatilhosVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "PercentilBench.h"
#include "Sessao.h"
#include "TokensFixtureBench.h"
#include "ZoomVTT.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLarguraGatilhos = 5760, kAlturaGatilhos = 3240, kGradeGatilhos = 60;

// 1,100 walls off the drag's band (y 300-420 px), short and turned at random; 200 fog
// areas, one in four on the band; 100 inactive event areas, one in four on the band.
void CamadasGatilhos()
{
    TEstadoQuadro &q = EstadoQuadro();
    QRandomGenerator r(3);
    const double g = kGradeGatilhos;
    for (int i = 0; i < 1100; ++i) {
        const int l = q.GridParedes.Adiciona();
        double y;
        do
            y = r.bounded(kAlturaGatilhos / g - 3);
        while (y * g > 200 && y * g < 480);
        q.GridParedes.SetCelula(l, ColParede::Largura, QString::number(0.2 + r.bounded(3.0)).replace('.', ','));
        q.GridParedes.SetCelula(l, ColParede::Altura, QStringLiteral("0,2"));
        q.GridParedes.SetCelula(l, ColParede::X, QString::number(r.bounded(kLarguraGatilhos / g - 4)).replace('.', ','));
        q.GridParedes.SetCelula(l, ColParede::Y, QString::number(y).replace('.', ','));
        q.GridParedes.SetCelula(l, ColParede::Rotacao, QString::number(r.bounded(360)));
    }
    for (int i = 0; i < 200; ++i) {
        const float x = float(r.bounded(kLarguraGatilhos - 200)), w = 60 + float(r.bounded(120));
        const float y = i % 4 == 0 ? 330 : float(500 + r.bounded(kAlturaGatilhos - 700));
        q.vNevoas.append({float(i), x, x + w, y, y + 60, float(i % 20), 0, 1});
    }
    for (int i = 0; i < 100; ++i) {
        const int l = q.GridEventos.Adiciona();
        q.GridEventos.SetCelula(l, ColEvento::Estado, QStringLiteral("Inativo"));
        const float x = float(r.bounded(kLarguraGatilhos / kGradeGatilhos - 4));
        const float y = i % 4 == 0 ? 5.5f : float(9 + r.bounded(40));
        q.vEventos.append({x, x + 1, y, y + 1});
    }
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    Aparencia::DefinirAreaUtil(QRect(0, 0, 1920, 1080));
    TSessao &s = Sessao();
    s.vMestre = false;
    s.vPDJ = true;
    s.vID_PER = QStringLiteral("7");
    // No server: the scene closed to the table, so the moves are not sent.
    s.vVTTAberto = false;
    s.FormReady = true;
    s.CallingFormName = QStringLiteral("FrmFichas");
    EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
    TFrmVTT f(std::make_unique<TPecasMapa>());
    f.show();
    f.TShow->stop();
    f.PAguarde->hide();
    f.resize(1920, 1080);
    f.UsaOpenGL(false);
    MontaMapaBench(f, kLarguraGatilhos, kAlturaGatilhos, kGradeGatilhos);
    Sessao().FormReady = true;
    f.PBotoes->setEnabled(true);
    f.BarraRolagem->setEnabled(true);
    MontaTokensBench(f, kLarguraGatilhos / kGradeGatilhos, kAlturaGatilhos / kGradeGatilhos, 200);
    CamadasGatilhos();
    GatilhosVTT::ParedesMudaram();
    TTokensVTT &tk = EstadoQuadro().tokens;
    tk.SetCampo(0, ColToken::ALI, QStringLiteral("PDJ"));
    tk.SetCampo(0, ColToken::TPINI, QStringLiteral("PDJ_7"));
    tk.SetCampo(0, ColToken::CONTROLE, QStringLiteral("7"));
    tk.SetCampo(0, ColToken::TERRA, QStringLiteral("9"));
    TokensVisuais::Item(f, 0)->setPos(120, 330);
    f.Pecas().Move(f, 120, 330, 0, 2);
    ZoomVTT::OrdenarObjetos(f);
    QApplication::processEvents();

    // The swept test alone.
    {
        Gatilhos::TIndiceParedes indice;
        QElapsedTimer m;
        m.start();
        indice.Monta(EstadoQuadro().GridParedes, kGradeGatilhos);
        const double monta = double(m.nsecsElapsed()) / 1e6;
        QRandomGenerator r(9);
        std::vector<double> tempos;
        int paradas = 0;
        for (int i = 0; i < 10000; ++i) {
            const QPointF a(r.bounded(kLarguraGatilhos), r.bounded(kAlturaGatilhos));
            const QPointF b = a + QPointF(r.bounded(80) - 40, r.bounded(80) - 40);
            QElapsedTimer t;
            t.start();
            const auto c = Gatilhos::Varre(QLineF(a, b), indice, EstadoQuadro().vNevoas, {});
            paradas += !c.isEmpty() && c.last().camada == Gatilhos::TCamada::Parede;
            tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("walls' index of %d sides built in %.2f ms; swept test of 10,000 segments up to 57 px: p50 %.4f ms, "
                    "p99 %.4f ms, slowest %.3f ms (%d met a wall)\n",
                    indice.Segmentos(), monta, PercentilBench(tempos, 0.5), PercentilBench(tempos, 0.99),
                    *std::max_element(tempos.begin(), tempos.end()), paradas);
    }

    QWidget *vp = f.Vista()->viewport();
    const auto rato = [&](QEvent::Type tipo, const QPoint &p, Qt::MouseButtons b) {
        QMouseEvent e(tipo, QPointF(p), vp->mapToGlobal(QPointF(p)),
                      tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, b, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    std::vector<double> tempos;
    int interrompidas = 0;
    for (int r = 0; r < rodadas; ++r) {
        const QPoint inicio = f.Vista()->mapFromScene(TokensVisuais::Item(f, 0)->pos() + QPointF(30, 30));
        rato(QEvent::MouseButtonPress, inicio, Qt::LeftButton);
        QApplication::processEvents();
        if (!f.Entrada().vMoveToken)
            std::printf("round %d: the press found no token to drag\n", r);
        QPoint p = inicio;
        for (int i = 0; i < 600; ++i) {
            QElapsedTimer t;
            t.start();
            p += (i / 150) % 2 ? QPoint(-5, 0) : QPoint(5, 0);
            rato(QEvent::MouseMove, p, Qt::LeftButton);
            QApplication::processEvents();
            tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        interrompidas += !f.Entrada().vMoveToken;
        rato(QEvent::MouseButtonRelease, p, Qt::NoButton);
        f.TAjusta->stop();
        QApplication::processEvents();
    }
    int abertas = 0;
    for (const auto &n : EstadoQuadro().vNevoas)
        abertas += n[6] != 0;
    std::printf("a player's drag over 1,100 walls, 200 fog areas and 100 event areas, %zu moves: p50 %.2f ms, "
                "p99 %.2f ms, slowest %.2f ms; %d fog areas opened, %d rounds ended early\n",
                tempos.size(), PercentilBench(tempos, 0.5), PercentilBench(tempos, 0.99),
                *std::max_element(tempos.begin(), tempos.end()), abertas, interrompidas);
    return 0;
}
