#pragma once
// The class page with its level and spell tables, and the page of one class level's
// features that a click on the level table opens.

#include "MontaLeitura.h"

#include <QHash>

namespace Descricoes {

void RegistrarPaginasClasse(QHash<int, TConstrutorPagina> &paginas);

// The block of a feature's description headed by "----" and its own name; an undivided
// description loses its first line. Lines end at CR, LF or CR LF.
QString BlocoHabilidade(const QString &descricao, const QString &nome);

struct TPaginaNivel {
    QString html;
    QString nomes; // LbExtra: the feature names joined by " - "
};
// The features class `idClasse` gains at `nivel`, at most ten.
TPaginaNivel MontaNivelClasse(const QString &idClasse, const QString &nivel);

}
