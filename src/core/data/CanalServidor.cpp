#include "CanalServidor.h"

#include "Consulta.h"

TRespostaCanal TCanalServidor::CallBack(const QString &op, const QString &kind, const QString &idCmp,
                                        const QString &idDest, const QString &command)
{
    TRespostaCanal r;
    r.texto = Uteis::SendCallBack(op, kind, idCmp, idDest, command, &r.remetente);
    return r;
}

namespace Uteis {

void InstalaCanal()
{
    static TCanalServidor canal;
    if (!Canal::Sink())
        Canal::SetSink(&canal);
}

}
