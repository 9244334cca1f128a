/*
 * Wraps each report operation in one named server call, passing the arguments by position and
 * converting the reply to text or a number.
 */
#include "ReportServidor.h"

#include "ServerCall.h"

#include <QJsonArray>

namespace ReportServidor {

QString Listar(bool soPendentes)
{
    return Uteis::ServerCall(QStringLiteral("ListarReports"), {soPendentes ? QStringLiteral("1") : QStringLiteral("0")})
        .toString();
}

QString Ler(const QString &id) { return Uteis::ServerCall(QStringLiteral("LerReport"), {id}).toString(); }

int Gravar(const QString &id, const QString &resumo, const QString &tipo, const QString &tela,
           const QString &descricao)
{
    // A reply that does not convert to a number becomes 0, which callers read as not confirmed.
    return Uteis::ServerCall(QStringLiteral("GravarReport"), {id, resumo, tipo, tela, descricao}).toInt();
}

void Responder(const QString &id, const QString &retorno)
{
    // The reply is dropped, so only an exception tells the caller of a failure.
    Uteis::ServerCall(QStringLiteral("ResponderReport"), {id, retorno});
}

int EnviarLog(const QString &texto) { return Uteis::ServerCall(QStringLiteral("EnviarLog"), {texto}).toInt(); }

}
