// Reading every row of a record text with the one-pass reader. Prints milliseconds and
// nanoseconds per row for growing answers (the cost per row stays flat), then 10,000 rows
// read for one column and for two.
//   tavro_bench_record [max-rows]

#include "RecordText.h"
#include "Tags.h"

#include <algorithm>
#include <vector>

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

template <class F>
double median(F f, int repeats)
{
    std::vector<double> v;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        v.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int max = argc > 1 ? std::max(1000, atoi(argv[1])) : 20000;
    std::printf("%8s %10s %12s %14s\n", "rows", "chars", "reader ms", "reader ns/row");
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
        std::printf("%8d %10lld %12.2f %14.0f\n", rows, (long long)text.size(), reader, reader * 1e6 / rows);
    }
    // The 10,000-row answer of the rules tables, on its own: medians of 31 reads.
    const QString text = answer(10000);
    const double uma = median(
        [&] {
            Uteis::RecordReader r(text);
            while (r.next())
                sink += r.valueView(u"ID").size();
        },
        31);
    const double duas = median(
        [&] {
            Uteis::RecordReader r(text);
            while (r.next())
                sink += r.valueView(u"NOME").size() + r.valueView(u"PRECO").size();
        },
        31);
    std::printf("10000 rows, median: one column %.2f ms, two columns %.2f ms\n", uma, duas);
    return sink == 42 ? 1 : 0;
}
