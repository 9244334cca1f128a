#pragma once
// The campaign's server calls that answer only "done or why not".

#include <QJsonArray>
#include <QString>

// Calls `metodo`; on a refusal or a broken link puts the reason in `erro` and answers false.
bool ChamaServidor(const QString &metodo, const QJsonArray &parametros, QString &erro);
