// Reading every row of a record text: the one-pass reader against taking row after row
// with GetTag by its number. Prints milliseconds and nanoseconds per row for growing
// answers; the reader's cost per row stays flat, GetTag's grows with the text.
//   tavro_bench_record [max-rows]

#include "RecordText.h"
#include "Tags.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

QString answer(int rows)
{
    RecordText::Writer w;
    for (int i = 1; i <= rows; ++i) {
        w.beginRow();
        w.column("ID", QString::number(i));
        w.column("NOME", QStringLiteral("Espada Longa %1").arg(i));
        w.column("PRECO", RecordText::FormatReal(i * 1.5));
        w.column("DESCRICAO", QStringLiteral("Uma lâmina reta de dois gumes, comum entre guerreiros."));
        w.endRow();
    }
    return w.take();
}

template <class F>
double best(F f, int repeats)
{
    double b = 1e300;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        b = std::min(b, double(t.nsecsElapsed()) / 1e6);
    }
    return b;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int max = argc > 1 ? std::max(1000, atoi(argv[1])) : 20000;
    std::printf("%8s %10s %12s %14s %12s %14s\n", "rows", "chars", "reader ms", "reader ns/row", "GetTag ms",
                "GetTag ns/row");
    long long sink = 0;
    for (int rows = 1250; rows <= max; rows *= 2) {
        const QString text = answer(rows);
        const double reader = best(
            [&] {
                Uteis::RecordReader r(text);
                while (r.next())
                    sink += r.valueView(u"NOME").size() + r.valueView(u"PRECO").size();
            },
            5);
        double gettag = -1;
        if (rows <= 10000) {
            gettag = best(
                [&] {
                    const int n = Uteis::RecordCount(text);
                    for (int i = 1; i <= n; ++i) {
                        const QString row = Uteis::GetTag(text, RecordText::RowTag(i));
                        sink += Uteis::GetTag(row, "NOME").size() + Uteis::GetTag(row, "PRECO").size();
                    }
                },
                1);
        }
        std::printf("%8d %10lld %12.2f %14.0f", rows, (long long)text.size(), reader, reader * 1e6 / rows);
        if (gettag >= 0)
            std::printf(" %12.1f %14.0f\n", gettag, gettag * 1e6 / rows);
        else
            std::printf(" %12s %14s\n", "-", "-");
    }
    // The 10,000-row answer of the rules tables, on its own.
    const QString text = answer(10000);
    const double ms = best(
        [&] {
            Uteis::RecordReader r(text);
            while (r.next())
                sink += r.valueView(u"ID").size();
        },
        10);
    std::printf("10000 rows read once with the row reader: %.2f ms\n", ms);
    return sink == 42 ? 1 : 0;
}
