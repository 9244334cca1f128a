#include "Acuidade.h"

#include <QString>

namespace Regras {

bool AcuidadeSeAplica(const QString &categoria, const QString &especie, bool natural)
{
    if (natural || categoria == QLatin1String("Leve"))
        return true;
    // Not light, yet named by the feat; "Sabre" is the rapier's older name in custom items.
    for (const char *e : {"Florete", "Sabre", "Chicote", "Corrente"})
        if (especie == QLatin1String(e))
            return true;
    return false;
}

}
