#pragma once
// Actions, with their place in the action tree, and feats, with the wording of the
// class a feat is taken for.

#include "MontaLeitura.h"

#include <QHash>

namespace Descricoes {

// The text a feat page shows from DESCRICAO: the general text, or, when the page was
// opened on its own, the block of `classe` when the description has one.
QString TextoTalento(const QString &descricao, bool somenteLeitura, const QString &classe);

void RegistrarPaginasAcao(QHash<int, TConstrutorPagina> &paginas);

}
