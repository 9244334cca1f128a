/*
 * Turns the server's sign-in calls into plain values for the sign-in form. Password and device-key
 * sign-ins go through one reader of the tagged answer, so a caller tests the same ok flag for
 * both. Nothing is caught here, so an exception from a call reaches the caller.
 */
#include "Entrada.h"

#include "FrmModulo.h"
#include "ServerCall.h"
#include "Tags.h"

#include <QJsonArray>

namespace Entrada {

TConta LerConta(const QString &registro)
{
    TConta c;
    c.id = Uteis::GetTag(registro, QStringLiteral("ID"));
    c.token = Uteis::GetTag(registro, QStringLiteral("TOKEN"));
    c.usuario = Uteis::GetTag(registro, QStringLiteral("USUARIO"));
    bool ok = false;
    c.acesso = Uteis::GetTag(registro, QStringLiteral("ACESSO")).trimmed().toInt(&ok);
    if (!ok)
        c.acesso = 0;
    // Both id and token are required; an unreadable ACESSO merely counts as 0.
    c.ok = !c.id.trimmed().isEmpty() && !c.token.isEmpty();
    return c;
}

TConta ComSenha(const QString &email, const QString &senha)
{
    return LerConta(Uteis::Modulo()->MetodosClient()->Entrar(email, senha));
}

TConta ComChave(const QString &email, const QString &chave)
{
    return LerConta(Uteis::ServerCall(QStringLiteral("EntrarDispositivo"), {email, chave}).toString());
}

QString EmitirChave()
{
    return Uteis::ServerCall(QStringLiteral("ChaveDispositivo"), {}).toString();
}

void RevogarChave(const QString &chave)
{
    Uteis::ServerCall(QStringLiteral("RevogarDispositivo"), {chave});
}

QString Versao()
{
    return Uteis::ServerCall(QStringLiteral("Versao"), {}).toString();
}

}
