/*
 * Folds the SDC marks of successive effects into three fields, then reads from them the Dexterity
 * modifier for each case. A fixed modifier outranks both kinds of loss, and uncanny dodge cancels
 * only the SUR kind.
 */
#include "DestrezaCA.h"

#include "Tags.h"

#include <algorithm>

void TDestrezaCA::Le(const QString &beneficios)
{
    static const QString tag = QStringLiteral("<SDC>");
    if (!beneficios.contains(tag))
        return;
    const QString valor = Uteis::TagValue(tag, beneficios).trimmed();
    bool ok = false;
    const qint64 n = valor.toLongLong(&ok);
    if (valor.isEmpty()) {
        perde = true;
    } else if (valor.compare(QLatin1String("SUR"), Qt::CaseInsensitive) == 0) {
        perdeSurpresa = true;
    } else if (ok) {
        // Clamped while still 64-bit, so the narrowing to int cannot wrap; with -5 and then -3
        // read, the lower -5 stays.
        const int m = int(std::clamp<qint64>(n, -100, 100));
        fixa = fixa ? std::min(*fixa, m) : m;
    } else {
        // An unreadable value still means the bonus is lost.
        perde = true;
    }
}

bool TDestrezaCA::Perdida(bool esquivaSobrenatural) const
{
    return fixa.has_value() || perde || (perdeSurpresa && !esquivaSobrenatural);
}

int TDestrezaCA::NaCA(int des, bool esquivaSobrenatural) const
{
    if (fixa)
        return *fixa;
    return Perdida(esquivaSobrenatural) ? std::min(des, 0) : des;
}

int TDestrezaCA::NaSurpresa(int des) const
{
    return std::min(fixa ? *fixa : des, 0);
}
