#pragma once
// The mail the test server writes to its outbox instead of sending it.

#include "ServerHarness.h"

#include <QString>

namespace test {

// The key in the newest message to `para`; every message read is removed.
QString ChaveEnviada(const Server &servidor, const QString &para);

}
