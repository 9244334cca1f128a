/*
 * Passes channel calls on to the server proxy. CallBack goes through Uteis::SendCallBack, which
 * writes the debug lines itself; Buscar calls the proxy directly and so has to write them here.
 */
#include "CanalServidor.h"

#include "Consulta.h"
#include "FrmModulo.h"
#include "MetodosClient.h"

TRespostaCanal TCanalServidor::CallBack(const QString &op, const QString &kind, const QString &idCmp,
                                        const QString &idDest, const QString &command)
{
    TRespostaCanal r;
    // The sender comes back through the pointer, so text and sender belong to the same answer.
    r.texto = Uteis::SendCallBack(op, kind, idCmp, idDest, command, &r.remetente);
    return r;
}

TRespostaCanal TCanalServidor::Buscar(const QString &kind, const QString &idCmp, const QString &idDest,
                                      const TRecibo &recibo)
{
    // The same debug lines as every other channel call: the envelope, not the receipt.
    QString &dbg = Uteis::TestDebugText();
    if (!dbg.isEmpty())
        dbg += QStringLiteral("CallBack: TP: R DEST: ") + kind + QStringLiteral(" ID_GRP: ") + idCmp +
               QStringLiteral(" ID_DEST: ") + idDest + QStringLiteral("\rCALL: ");
    return Uteis::Modulo()->MetodosClient()->BuscarCanal(kind, idCmp, idDest, recibo);
}

namespace Uteis {

void InstalaCanal()
{
    // Static because SetSink receives its address, which must stay valid after this function
    // returns.
    static TCanalServidor canal;
    if (!Canal::Sink())
        Canal::SetSink(&canal);
}

}
