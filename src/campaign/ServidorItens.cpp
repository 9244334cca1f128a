/*
 * Fills one shared table, built on first use, with functions that pass their arguments as a JSON
 * array to the server. All of them go through chamar, which turns exceptions into a false answer.
 */
#include "ServidorItens.h"

#include "Conexao.h"
#include "ServerCall.h"

#include <QJsonArray>
#include <exception>

namespace {

// erro is written only on failure and left as it was on success. An exception that is neither
// EServidor nor a std::exception still passes through.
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

TServidorItens &ServidorItens()
{
    static TServidorItens s{
        [](qint64 id, QString &erro) { return chamar(QStringLiteral("PegarItem"), QJsonArray{id}, erro); },
        [](qint64 id, QString &erro) { return chamar(QStringLiteral("DevolverItem"), QJsonArray{id}, erro); },
        [](qint64 idCmp, qint64 idPer, QString &erro) {
            return chamar(QStringLiteral("PegarTudo"), QJsonArray{idCmp, idPer}, erro);
        },
        [](qint64 idCmp, qint64 idPer, QString &erro) {
            return chamar(QStringLiteral("DevolverTudo"), QJsonArray{idCmp, idPer}, erro);
        },
        [](qint64 id, const QString &pv, int opcao, const QString &custo, QString &erro) {
            return chamar(QStringLiteral("RepararItem"), QJsonArray{id, pv, opcao, custo}, erro);
        },
        [](qint64 id, QString &erro) { return chamar(QStringLiteral("DesfazerVenda"), QJsonArray{id}, erro); },
    };
    return s;
}
