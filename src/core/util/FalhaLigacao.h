#pragma once
// The words the server link uses when the server cannot be reached or its answer is cut
// short, and how the rest of the program tells those failures from a refusal.

#include <QString>

namespace Uteis::FalhaLigacao {

// Shown to the user, so in the user's language only: the network's own (English)
// words go to the error log, never on screen.
QString Conexao();              // refused, host not found, no network
QString Encerrada();            // the server closed the connection
QString Comunicacao();          // any other network failure
QString SemResposta();          // connect or call timeout
QString Interrompida();         // the answer stopped halfway
QString Invalida();             // the answer is not the server's
QString Encerrando();           // the server is stopping and takes no call
QString Endereco(const QString &endereco);

// True when the text (alone or inside a longer message) reports one of those failures,
// or a connection failure in the older English words a log or a caller may still carry.
bool Eh(const QString &texto);

}
