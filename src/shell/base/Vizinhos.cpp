#include "Vizinhos.h"
#include "Trace.h"


TVizinhosCampanha &VizinhosCampanha()
{
    static TVizinhosCampanha v;
    return v;
}

namespace Vizinhos {

QString Indisponivel(const QString &oQue)
{
    // "A ficha do personagem" reads "Não foi possível abrir a ficha do personagem.": the
    // article goes to lower case, whatever its number.
    QString alvo = oQue;
    if (!alvo.isEmpty())
        alvo[0] = alvo.at(0).toLower();
    return QStringLiteral("Não foi possível abrir ") + alvo + QLatin1Char('.');
}

void SemLigacao(const QString &oQue) { Uteis::AppendError(QStringLiteral("Ligação ausente: ") + oQue); }

}
