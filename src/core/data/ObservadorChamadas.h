#pragma once
// Every server call, told once it ended (answered or not): the benches and the opening's
// per-stage trace count round trips and their time with it.

#include <QJsonArray>
#include <QString>
#include <functional>

namespace Uteis {

using TObservadorChamadas =
    std::function<void(const QString &metodo, const QJsonArray &parametros, qint64 nanossegundos)>;
// An empty function removes it.
void ObservarChamadas(TObservadorChamadas observador);

}
