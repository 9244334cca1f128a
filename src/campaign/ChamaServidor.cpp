/*
 * Turns a server call that reports failure by throwing into a yes-or-no answer; erro is written
 * only when the call fails.
 */
#include "ChamaServidor.h"

#include "Conexao.h"
#include "ServerCall.h"

#include <exception>

bool ChamaServidor(const QString &metodo, const QJsonArray &parametros, QString &erro)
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
