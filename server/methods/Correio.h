#pragma once
// What a master may have the server write to a user, and the hourly bound on
// the mail any user has it send.

#include "Registro.h"

#include "Mailer.h"

#include <cstdint>
#include <string>

namespace srv {

enum class Alcance {
    Nenhum,    // not to be written to
    Texto,     // the sender's own text
    Convite,   // only the server's invitation text
};

struct Destinatario {
    Alcance alcance = Alcance::Nenhum;
    int64_t campanha = 0;   // for Convite: the campaign of the pending invitation
};

// Whom `remetente` reaches as master of campaign `idCmp` (0: of any of his
// campaigns): its members and applicants with his text, and the invitee of a
// personal invitation of his that waits for an answer with the invitation
// text alone. Users who take no invitations are reached only through a character.
Destinatario destinatario(Connection &c, int64_t remetente, int64_t alvo, int64_t idCmp);

// The server's text for a pending invitation, in place of the sender's.
std::string assuntoConvite();
std::string textoConvite(int64_t idCmp);

// A mail of user `remetente` to `para`, naming him and answering to him; his
// text (Texto) is marked as his in the subject and at the top.
Mail mailDoUsuario(Connection &c, int64_t remetente, const std::string &para, const std::string &assunto,
                   const std::string &corpo, bool texto);

// Counts one mail of `remetente` to the address `para` against mails_per_hour and
// mails_per_recipient_per_hour; MethodError 429, counting nothing, past either.
void contarEmail(Servicos &srv, int64_t remetente, const std::string &para);

}
