#pragma once
// Creature templates and races, told as creature statistics, and the special-ability
// list both build from their rows of special attacks and qualities.

#include "MontaLeitura.h"

#include <QHash>

namespace Descricoes {

struct TEspeciais {
    QString ataques;
    QString qualidades;
};

// The attacks and qualities of a multi-row answer of dados.especiais, in the order
// the rows come; each text keeps its last separator.
TEspeciais ListaEspeciais(const QString &linhas);

void RegistrarPaginasCriatura(QHash<int, TConstrutorPagina> &paginas);

}
