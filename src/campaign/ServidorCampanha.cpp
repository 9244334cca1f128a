#include "ServidorCampanha.h"

#include "Conexao.h"
#include "ServerCall.h"

#include <QJsonArray>
#include <exception>

namespace {

bool chamar(const QString &metodo, const QJsonArray &parametros, QString &erro)
{
    try {
        Uteis::ServerCall(metodo, parametros);
        return true;
    } catch (const EServidor &e) {
        erro = e.mensagem();
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    return false;
}

}

TServidorCampanha &ServidorCampanha()
{
    static TServidorCampanha s{
        [](qint64 idCmp, QString &erro) {
            return chamar(QStringLiteral("ExcluirCampanha"), QJsonArray{idCmp}, erro);
        },
        [](qint64 idCmp, qint64 idUsu, QString &erro) {
            return chamar(QStringLiteral("TransferirCampanha"), QJsonArray{idCmp, idUsu}, erro);
        },
    };
    return s;
}
