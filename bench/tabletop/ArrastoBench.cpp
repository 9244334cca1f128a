// A token dragged over a board of 1,000 token items offscreen at 1920x1080 (a 5760x3240
// map with its tiles and grid, Grade 60): the dragged token leads a group of three, the
// press, 600 moves and the release go through the view's own events, each move's frame
// timed (the group following at every tenth); then the snap. Before that, ContaMov alone
// on a 5,000-point trail interleaving 100 tokens' points.
//
//   QT_QPA_PLATFORM=offscreen tavro_bench_tabletop_arrasto [rounds]   (default 3)

#include "Aparencia.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "LadrilhosVTT.h"
#include "MapaVTT.h"
#include "MovimentoQuadro.h"
#include "Sessao.h"
#include "TokensFixtureBench.h"
#include "ZoomVTT.h"

#include <QApplication>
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
#include <vector>

namespace {

// At 60 px a cell the map is 96 by 54 cells, the counts main derives for placing the tokens.
constexpr int kLarguraArrasto = 5760, kAlturaArrasto = 3240, kGradeArrasto = 60;

}

int main(int argc, char **argv)
{
    // A platform already chosen in the environment is kept. The default has to be set before
    // QApplication is constructed, since that is when Qt loads its platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, so "abc" or "0" still runs one round and the
    // timing vectors are not empty when max_element is dereferenced.
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    // ContaMov on 5,000 points of 100 tokens.
    {
        Movimento::TTrilha tr;
        // The fixed seed gives the same trail on every run, so timings can be compared.
        QRandomGenerator r(5);
        // Each token gets 50 points. As 10 divides 100, the fourth argument depends on the token
        // alone: token 20 gets 2, token 21 gets 1, token 22 gets 0.
        for (int i = 0; i < 5000; ++i)
            tr.Move(r.bounded(5760), r.bounded(3240), i % 100, i % 10 == 0 ? 2 : i % 2, 60);
        // The row is filled to its full width first, so the column assignments below index
        // existing entries.
        QStringList linha;
        for (int c = 0; c < ColToken::Total; ++c)
            linha << QString();
        linha[ColToken::DESLOCA] = QStringLiteral("T");
        linha[ColToken::TERRA] = QStringLiteral("9");
        std::vector<double> tempos;
        // The sum is printed only as 1 or 0; using it keeps the timed calls from being optimised
        // away.
        double soma = 0;
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer t;
            t.start();
            soma += tr.Conta(i % 100, 60, linha, true, 60).contado;
            tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::printf("ContaMov, 5,000 points of 100 tokens: p50 %.3f ms, p99 %.3f ms, slowest %.3f ms (%.0f)\n",
                    PercentilBench(tempos, 0.5), PercentilBench(tempos, 0.99),
                    *std::max_element(tempos.begin(), tempos.end()), soma > 0 ? 1.0 : 0.0);
    }

    Aparencia::DefinirAreaUtil(QRect(0, 0, 1920, 1080));
    TSessao &s = Sessao();
    s.vMestre = true;
    s.vVTTAberto = true;
    s.FormReady = true;
    s.CallingFormName = QStringLiteral("FrmCampanha");
    // The callback answers 1 whatever it receives, so it stores nothing.
    EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
    TFrmVTT f(std::make_unique<TPecasMapa>());
    f.show();
    f.TShow->stop();
    f.PAguarde->hide();
    f.resize(1920, 1080);
    f.UsaOpenGL(false);
    MontaMapaBench(f, kLarguraArrasto, kAlturaArrasto, kGradeArrasto);
    MapaVTT::Atual().config.esquerda = QStringLiteral("0");
    MapaVTT::Atual().config.topo = QStringLiteral("0");
    // As the loader's last stage leaves it.
    Sessao().FormReady = true;
    f.PBotoes->setEnabled(true);
    f.BarraRolagem->setEnabled(true);
    MontaTokensBench(f, kLarguraArrasto / kGradeArrasto, kAlturaArrasto / kGradeArrasto, 1000);
    // The dragged token and its group of three, apart from the others at the map's top left.
    TTokensVTT &tk = EstadoQuadro().tokens;
    // Tokens 0, 1 and 2 go side by side at x 120, 180 and 240. The scene item and the piece record
    // are given the same position.
    for (int t = 0; t < 3; ++t) {
        tk.SetCampo(t, ColToken::UNIR, QStringLiteral("1"));
        tk.SetCampo(t, ColToken::TERRA, QStringLiteral("9"));
        TokensVisuais::Item(f, t)->setPos(120 + 60 * t, 120);
        f.Pecas().Move(f, 120 + 60 * t, 120, t, 2);
    }
    // Pending work is drained here so that it is not charged to the first round.
    ZoomVTT::OrdenarObjetos(f);
    QApplication::processEvents();

    QWidget *vp = f.Vista()->viewport();
    // Qt reports a move with no button of its own, only the buttons held, and a release with the
    // buttons still down afterwards. sendEvent delivers synchronously, so the event can live on
    // the stack.
    const auto rato = [&](QEvent::Type tipo, const QPoint &p, Qt::MouseButtons b) {
        QMouseEvent e(tipo, QPointF(p), vp->mapToGlobal(QPointF(p)),
                      tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, b, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    std::vector<double> tempos, ajustes;
    for (int r = 0; r < rodadas; ++r) {
        // The start is worked out afresh each round from where the last snap left the token; 30 px
        // is half a cell, so the press lands at its centre.
        const QPoint inicio = f.Vista()->mapFromScene(TokensVisuais::Item(f, 0)->pos() + QPointF(30, 30));
        rato(QEvent::MouseButtonPress, inicio, Qt::LeftButton);
        QApplication::processEvents();
        // A failed press is only reported: the round goes on and its moves still enter the
        // percentiles.
        if (!f.Entrada().vMoveToken) {
            std::printf("round %d: the press found no token to drag (ready %d, items:", r, int(Sessao().FormReady));
            for (QGraphicsItem *i : f.Vista()->items(inicio))
                std::printf(" %s", qPrintable(i->data(0).toString()));
            std::printf(")\n");
        }
        QPoint p = inicio;
        for (int i = 0; i < 600; ++i) {
            QElapsedTimer t;
            t.start();
            // The direction flips every 150 moves: out to (450, 150) from the start, back at move
            // 300, then the same again, so the release falls on the starting point.
            p += (i / 150) % 2 ? QPoint(-3, -1) : QPoint(3, 1);
            rato(QEvent::MouseMove, p, Qt::LeftButton);
            // Events are processed inside the timed span so that the repaint counts as part of the
            // move.
            QApplication::processEvents();
            tempos.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        rato(QEvent::MouseButtonRelease, p, Qt::NoButton);
        QElapsedTimer t;
        t.start();
        // The timer is stopped and its handler called directly, which times the snap without the
        // timer's delay and keeps it from firing a second time.
        f.TAjusta->stop();
        f.Entrada().TAjustaTimer();
        QApplication::processEvents();
        ajustes.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Rounds are pooled: the default three give 1,800 moves but only three snaps, too few for a
    // p99.
    std::printf("drag of a group of three over 1,000 tokens, %zu moves: p50 %.2f ms, p99 %.2f ms, slowest %.2f ms; "
                "snap and its frame p50 %.2f ms, slowest %.2f ms\n",
                tempos.size(), PercentilBench(tempos, 0.5), PercentilBench(tempos, 0.99),
                *std::max_element(tempos.begin(), tempos.end()), PercentilBench(ajustes, 0.5),
                *std::max_element(ajustes.begin(), ajustes.end()));
    return 0;
}
