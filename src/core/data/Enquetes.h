#pragma once
// Polls as the players' side reads them: the hub asks its user, a sheet shows the
// master's announcement; both go by the same rule.

#include <QString>

namespace Uteis {

// Whether the poll is open and not past its day, as the server holds it.
bool EnqueteEmAberto(const QString &idQuiz);

}
