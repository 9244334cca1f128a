#pragma once
// Pages of the short record kinds: help topics and organisations so far.

#include "MontaLeitura.h"

#include <QHash>

namespace Descricoes {

// Puts the pages of this family into the kinds' registry as it is first made.
void RegistrarPaginasRegistro(QHash<int, TConstrutorPagina> &paginas);

}
