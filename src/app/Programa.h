#pragma once
// The program's one composition root: which form opens which, which service answers which
// hook. main() and the end-to-end tests start a copy through these three calls.
//
// Ligar() only assigns program-wide hook tables (and a few singletons they point at); it
// can run again in the same process and sets the same hooks. Criar() needs a QApplication
// and Ligar() first; Destruir() frees what Criar() made, after which Criar() may run again.
// Where the copy's server is comes from Sessao().vServidor, set before Criar().

#include <QString>

namespace Programa {

void Ligar();
// `argumento`: the first command-line argument (a character id) or empty.
void Criar(const QString &argumento);
// The same as the program starts: the sign-in form now, the forms it does not show once it
// has painted (see Shell::CriarPrimeiraJanela).
void CriarPrimeiraJanela(const QString &argumento);
void Destruir();

}
