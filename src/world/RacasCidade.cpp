#include "RacasCidade.h"

#include <cmath>

namespace RacasCidade {

int Decimos(const QString &percentual)
{
    QString t = percentual.section(QLatin1Char('%'), 0, 0).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? int(std::lround(v * 10)) : 0;
}

QStringList Percentuais(const QList<QPair<QString, QString>> &grade, const QString &raca)
{
    int proprio = 0, total = 0;
    for (const auto &linha : grade) {
        const int d = Decimos(linha.second);
        total += d;
        if (linha.first == raca)
            proprio = d;
    }
    QStringList l;
    // Whole percents: what is free with the race's own share given back, cut to a whole number.
    for (int p = (1000 - total + proprio) / 10; p >= 1; --p)
        l << QString::number(p) + QLatin1Char('%');
    // Each tenth while the total leaves room for it (the first bound is a whole 99).
    const int limites[] = {990, 992, 993, 994, 995, 996, 997, 998, 999};
    for (int k = 9; k >= 1; --k)
        if (total <= limites[9 - k])
            l << QStringLiteral("0,") + QString::number(k) + QLatin1Char('%');
    return l;
}

}
