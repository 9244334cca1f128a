#pragma once
// Account input checks and the personal-data scrambler.

#include <QString>

namespace Uteis {

// "" for an acceptable address, else " Formato de E-mail não aceitável! ", a carriage
// return and the message of the last failing check. Only 0-9 and a-z are valid name
// characters: callers lower-case the address first.
QString ValidateEmail(const QString &email);
// "(12)34567-8901", "(12)3456-7890", "12345-6789" or "1234-5678" by digit count; texts
// with an "r" ("Não informar") and other counts stay as they are; fewer than 2 digits give "".
QString PhoneMask(const QString &texto);
// The text without 0-9, A-Z and a-z: what the password rules count as symbols.
QString SymbolsOnly(const QString &texto);
// Mode "E" scrambles, any other mode unscrambles; what one copy stores every copy reads.
// Obfuscation only: nothing secret may rely on it.
QString PersonalDataScrambler(const QString &modo, const QString &texto);

}
