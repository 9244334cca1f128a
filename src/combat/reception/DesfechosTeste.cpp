/*
 * Sends a test result through the callbacks held in one shared table, once after the roll and
 * again when the form closes; a callback left unset is skipped.
 */
#include "DesfechosTeste.h"

namespace Recepcao {

TPassosDesfecho &PassosDesfecho()
{
    static TPassosDesfecho p;
    return p;
}

namespace {

void Roda(const std::function<void(const TResultadoTeste &)> &f, const TResultadoTeste &r)
{
    if (f)
        f(r);
}

}

void AposRolagem(const TResultadoTeste &r)
{
    const TPassosDesfecho &p = PassosDesfecho();
    Roda(p.estabilizar, r);
    if (p.bando && p.bando(r))
        return;
    Roda(p.magias, r);
    // Works on a copy, so r itself still holds the rolled result for the caller.
    TResultadoTeste coberto = r;
    if (r.secreto)
        coberto.sucesso = true;
    Roda(p.acoes, coberto);
    Roda(p.dano, coberto);
    Roda(p.aliados, coberto);
    Roda(p.macula, coberto);
    Roda(p.resistido, coberto);
}

bool Fechando(const TResultadoTeste &r)
{
    const TPassosDesfecho &p = PassosDesfecho();
    // While this answers true, the damage and warband closing steps do not run.
    if (p.fechandoAliados && p.fechandoAliados(r))
        return true;
    Roda(p.fechandoDano, r);
    Roda(p.fechandoBando, r);
    return false;
}

}
