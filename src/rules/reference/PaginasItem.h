#pragma once
// Pages of the rows of dados.item: weapons with their combat statistics, and every other
// item with its price, armour statistics, consumption, slot and material.

#include "MontaLeitura.h"

#include <QHash>

namespace Descricoes {

void RegistrarPaginasItem(QHash<int, TConstrutorPagina> &paginas);

// The words after "Consumível: " for CONSUMO 1 to 5; empty for any other value.
QString TextoConsumo(const QString &consumo);

}
