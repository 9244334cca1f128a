/*
 * Wires both campaign calls to ChamaServidor in one table built on first use; its answer and error
 * text reach the caller unchanged.
 */
#include "ServidorCampanha.h"

#include "ChamaServidor.h"

#include <QJsonArray>

TServidorCampanha &ServidorCampanha()
{
    static TServidorCampanha s{
        [](qint64 idCmp, QString &erro) {
            return ChamaServidor(QStringLiteral("ExcluirCampanha"), QJsonArray{idCmp}, erro);
        },
        [](qint64 idCmp, qint64 idUsu, QString &erro) {
            return ChamaServidor(QStringLiteral("TransferirCampanha"), QJsonArray{idCmp, idUsu}, erro);
        },
    };
    return s;
}
