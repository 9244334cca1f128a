#include "ServidorItens.h"

#include "ChamaServidor.h"

#include <QJsonArray>

TServidorItens &ServidorItens()
{
    static TServidorItens s{
        [](qint64 id, QString &erro) { return ChamaServidor(QStringLiteral("PegarItem"), QJsonArray{id}, erro); },
        [](qint64 id, QString &erro) { return ChamaServidor(QStringLiteral("DevolverItem"), QJsonArray{id}, erro); },
        [](qint64 idCmp, qint64 idPer, QString &erro) {
            return ChamaServidor(QStringLiteral("PegarTudo"), QJsonArray{idCmp, idPer}, erro);
        },
        [](qint64 idCmp, qint64 idPer, QString &erro) {
            return ChamaServidor(QStringLiteral("DevolverTudo"), QJsonArray{idCmp, idPer}, erro);
        },
        [](qint64 id, const QString &pv, int opcao, const QString &custo, QString &erro) {
            return ChamaServidor(QStringLiteral("RepararItem"), QJsonArray{id, pv, opcao, custo}, erro);
        },
        [](qint64 id, QString &erro) { return ChamaServidor(QStringLiteral("DesfazerVenda"), QJsonArray{id}, erro); },
    };
    return s;
}
