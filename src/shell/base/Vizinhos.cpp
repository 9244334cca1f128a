#include "Vizinhos.h"
#include "Trace.h"

#include <QRegularExpression>

TVizinhosCampanha &VizinhosCampanha()
{
    static TVizinhosCampanha v;
    return v;
}

namespace Vizinhos {

QString Indisponivel(const QString &oQue)
{
    // "As missões secundárias ainda não estão disponíveis": the verb agrees with a plural.
    static const QRegularExpression plural(QStringLiteral("^(As|Os) "));
    return oQue
        + (plural.match(oQue).hasMatch() ? QStringLiteral(" ainda não estão disponíveis nesta versão do Tavro.")
                                         : QStringLiteral(" ainda não está disponível nesta versão do Tavro."));
}

void SemLigacao(const QString &oQue) { Uteis::AppendError(QStringLiteral("Ligação ausente: ") + oQue); }

}
