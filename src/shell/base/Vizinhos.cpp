/*
 * Holds the campaign form's shared table of openers and logs missing ones.
 */
#include "Vizinhos.h"
#include "Trace.h"


TVizinhosCampanha &VizinhosCampanha()
{
    static TVizinhosCampanha v;
    return v;
}

namespace Vizinhos {

void SemLigacao(const QString &oQue) { Uteis::AppendError(QStringLiteral("Ligação ausente: ") + oQue); }

}
