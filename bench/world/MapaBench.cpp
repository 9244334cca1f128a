// The world map's zoom passes with 1,000 cities on a 4,000 x 2,000 map, offscreen: the
// first pass to 100 % (which makes every pin), then N rounds of 100 % -> 50 % -> 150 %
// (pins hidden, then moved), each pass its three stages run back to back. Goals: the first
// pass under 100 ms, later passes under 30 ms. N is the argument (20 by default).
#include "FrmMapa.h"
#include "Sessao.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double passo(TFrmMapa &m, int zoom)
{
    QElapsedTimer t;
    t.start();
    m.CmbZoom->setCurrentText(QString::number(zoom));
    for (int i = 0; i < 3; ++i)
        m.TZoomTimer();
    return t.nsecsElapsed() / 1e6;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int voltas = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    TFrmMapa m(1);
    m.resize(1366, 728);
    m.EdtWidth->setText(QStringLiteral("4000"));
    m.EdtHeigth->setText(QStringLiteral("2000"));
    QList<Mapa::TLugar> cidades;
    for (int i = 0; i < 1000; ++i)
        cidades << Mapa::TLugar{QString::number(100 + i), QStringLiteral("Cidade %1").arg(i),
                                QString::number((i * 37) % 360), QString::number((i * 53) % 180), QStringLiteral("1"),
                                QStringLiteral("1")};
    m.DefineCidades(cidades);
    Sessao().FormReady = true;
    Sessao().vMontando = false;

    const double primeiro = passo(m, 100);
    std::vector<double> depois;
    for (int v = 0; v < voltas; ++v)
        for (int z : {50, 150, 100})
            depois.push_back(passo(m, z));
    std::sort(depois.begin(), depois.end());
    std::printf("first pass to 100 %% with 1,000 cities: %.1f ms (goal 100 ms)\n", primeiro);
    std::printf("later passes (%zu): p50 %.1f ms, slowest %.1f ms (goal 30 ms)\n", depois.size(),
                depois[depois.size() / 2], depois.back());
    return 0;
}
