#pragma once
// The one way to call a server method by name, for the methods outside the typed
// proxy's contract (each feature's own: accounts, reports, device keys, ...).

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <functional>

namespace Uteis {

// Calls `metodo` over the data module's link and answers the reply's "result". A
// failure of the link or a refusal of the server is thrown as EServidor.
QJsonValue ServerCall(const QString &metodo, const QJsonArray &parametros = {});

// Form tests put a fake server here: while one is set, every ServerCall goes to it and
// nothing reaches the link. An empty function removes it.
using TServerCall = std::function<QJsonValue(const QString &metodo, const QJsonArray &parametros)>;
void SetServerCallFake(TServerCall fake);

}
