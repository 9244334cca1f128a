// Times the rules browser's listing from the click to the sorted grid, for every item
// (kind 8) and every spell (kind 9) of the catalogue, on the form itself: the query, the
// neutral names, the widening, the sort and the grid. The half-second pause that lets the
// wait panel show before a listing starts is not counted.
//
//   QT_QPA_PLATFORM=offscreen tavro_bench_descricoes [runs] [folder of dd.dll] [picture.png theme]
//   (default 10 runs, the build's data folder; prints the median and the worst per kind;
//   with a picture, also saves the page with the spells listed, in theme 0, 1 or 2)

#include "FrmDescricao.h"
#include "FrmModulo.h"
#include "Sessao.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    const QString pasta = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    TFrmModulo::PastaBanco() = pasta.isEmpty() ? QStringLiteral(TAVRO_BINARY_DIR "/data") : pasta;
    Sessao().vPlataforma = QStringLiteral("Linux");
    const QString foto = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    Sessao().vTema = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 1;

    TFrmDescricao f;
    f.resize(1366, 768);
    f.show();
    f.TShowTimer();
    bool ok = true;
    for (const auto &[tipo, nome] : {std::pair{8, "items"}, std::pair{9, "spells"}}) {
        f.CmbTpDesc->setCurrentIndex(tipo);
        QVector<qint64> ms;
        for (int i = 0; i < runs + 1; ++i) {
            QElapsedTimer t;
            t.start();
            f.BtnListarClick();
            f.Tlistar->stop();
            f.TlistarTimer();
            if (i > 0) // the first run fills the look-up caches
                ms << t.elapsed();
        }
        std::sort(ms.begin(), ms.end());
        const qint64 mediana = ms[ms.size() / 2];
        std::printf("kind %d (%s): %d rows, median %lld ms, worst %lld ms over %d runs%s\n", tipo, nome,
                    f.Grid->rowCount(), static_cast<long long>(mediana), static_cast<long long>(ms.last()), runs,
                    mediana < 300 ? "" : "  ABOVE 300 ms");
        ok = ok && f.Grid->rowCount() > 0;
    }
    if (!foto.isEmpty()) {
        f.CmbMAGEsc->setCurrentText(QStringLiteral("Evocação"));
        f.BtnListarClick();
        f.Tlistar->stop();
        f.TlistarTimer();
        app.processEvents();
        ok = f.grab().save(foto) && ok;
    }
    return ok ? 0 : 1;
}
