#pragma once
// The reachability probe of the application server.

#include <QString>

namespace Uteis {

// Whether the address answers an HTTP HEAD request within the time-out (any status
// counts). False, never an exception, when offline.
bool IsOnline(const QString &endereco, int timeoutMs = 2000);
// The application server's health address: Sessao().vServidor + "/health".
bool IsOnline();

}
