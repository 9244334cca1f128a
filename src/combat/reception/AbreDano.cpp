/*
 * Stores an attack record, its sender and OrgRET in the shared session and roll state, then calls
 * the mostrar hook last, so the state is complete when the form appears.
 */
#include "AbreDano.h"

#include "EstadoRolagem.h"

namespace Recepcao {

TVizinhosDano &VizinhosDano()
{
    static TVizinhosDano v;
    return v;
}

TDanoRecebido &Recebido()
{
    static TDanoRecebido r;
    return r;
}

bool AbrirDano(const Registro::TRegistro &registro, const TRemetente &remetente, const QString &orgRET)
{
    if (registro.forma != Registro::TForma::Ataque && registro.especie != Registro::TEspecie::Ataque)
        return false;
    TSessao &s = Sessao();
    s.vCallDano = registro.comando.Texto();
    s.FormReady = false;
    // Assigning just these two members also resets bando and salvouBando, so an earlier warband's
    // saves do not carry over.
    Recebido() = {registro, remetente};
    TEstadoRolagem &e = EstadoRolagem();
    e.remetenteCallDano = remetente;
    e.OrgRET = orgRET;
    e.vTestar = true;
    if (!VizinhosDano().mostrar)
        return false;
    VizinhosDano().mostrar();
    return true;
}

bool Testar(bool danoMacico, const TAtaqueRecebido &a) { return danoMacico || a.temFort || a.temRef || a.temVon; }

}
