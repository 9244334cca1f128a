#pragma once
// Pages of the short record kinds that read more than one table or word their columns:
// traits and flaws, deities, domains, schools, item abilities, special materials, skills
// and planes.

#include "MontaLeitura.h"

#include <QHash>

namespace Descricoes {

void RegistrarPaginasFichas(QHash<int, TConstrutorPagina> &paginas);

// A material's equipment codes written out, the first of each code in a fixed order.
QString EquipamentoMaterial(const QString &codigos);

}
