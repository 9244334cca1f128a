#include "Fechamento.h"

namespace Fechamento {

bool NoHub(const QString &idPer, const QString &hubIdPer)
{
    const QString id = idPer.trimmed();
    return !id.isEmpty() && id == hubIdPer.trimmed();
}

TFechamento Fechar(const TSituacaoFecha &s)
{
    TFechamento f;
    const bool noHub = NoHub(s.idPer, s.hubIdPer);
    if (s.terminaVisita) {
        f.calculoAtivos = s.mestre && s.calculoMostrado;
        f.fechaVTT = !s.mestre;
        f.limpaPDJ = s.mestre;
        f.paraRetorno = true;
        f.mostraHub = !s.mestre || noHub;
        f.limpaPer = true;
    } else if (s.mestre) {
        // From the identity and equipment pages the master who opened this character
        // from the hub goes back to its sheet; otherwise the visit ends.
        if (s.pagina != TSituacaoFecha::Niveis && noHub) {
            f.mostraFicha = true;
        } else {
            f.limpaPDJ = true;
            f.limpaPer = true;
        }
    } else {
        f.mostraFicha = true;
    }
    return f;
}

std::optional<QString> LogAbandono(const QString &logPendente, bool mestre)
{
    if (mestre || !logPendente.contains(QStringLiteral("Sorteio do DV")))
        return std::nullopt;
    return QString::fromUtf8("Rolou os Dados e Abandonou a edição da Ficha \rValores: ") + logPendente;
}

}
