#include "AbreTeste.h"

#include "EstadoRolagem.h"
#include "Trace.h"

namespace Recepcao {

TVizinhosTeste &VizinhosTeste()
{
    static TVizinhosTeste v;
    return v;
}

bool AbrirPedido(const TPedidoCanal &p, const TRemetente &remetente)
{
    TSessao &s = Sessao();
    if (!remetente.valido || !remetente.mestre) {
        Uteis::Trace(QStringLiteral("TFrmTeste: pedido recusado, não veio do mestre (") + remetente.idUsuario +
                     QStringLiteral(")"));
        s.vCallDano.clear();
        return false;
    }
    TPedidoTeste &t = EstadoRolagem().teste;
    t = TPedidoTeste{};
    t.TstTit = p.titulo;
    t.TstMemo = p.memo;
    t.TstBonus = p.bonus;
    t.TstCD = p.cd;
    EstadoRolagem().remetenteCallDano = remetente;
    EstadoRolagem().OrgRET = p.orgRET;
    if (!VizinhosTeste().mostrar) {
        s.vCallDano.clear();  // no form: the request must not hold the pollers
        return false;
    }
    s.FormReady = false;
    VizinhosTeste().mostrar();
    return true;
}

}
