/*
 * Routes a call by name either to the fake, when one is set, or over the data module's link,
 * opened on demand by Ligacao().
 */
#include "ServerCall.h"

#include "Conexao.h"
#include "FrmModulo.h"

#include <QJsonObject>

namespace Uteis {

namespace {
TServerCall &fake()
{
    static TServerCall f;
    return f;
}
}

QJsonValue ServerCall(const QString &metodo, const QJsonArray &parametros)
{
    // Tested before Modulo(), so a call answered by the fake does not create the data module.
    if (fake())
        return fake()(metodo, parametros);
    return Modulo()->Ligacao()->Chamar(metodo, parametros).value(QStringLiteral("result"));
}

void SetServerCallFake(TServerCall f)
{
    fake() = std::move(f);
}

}
