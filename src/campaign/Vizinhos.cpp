/*
 * Keeps the one shared TVizinhosCampanha and words the message for unavailable features.
 */
#include "Vizinhos.h"

TVizinhosCampanha &VizinhosCampanha()
{
    static TVizinhosCampanha v;
    return v;
}

namespace Vizinhos {

QString Indisponivel(const QString &oQue)
{
    return oQue + QStringLiteral(" ainda não está disponível nesta versão do Tavro.");
}

}
