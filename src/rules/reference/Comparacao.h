#pragma once
// The weapon, armour and item comparison tables of the rules browser's list page: a
// title row and one column per characteristic, built from the same conditions as the
// plain listing.

#include "AberturaDescricao.h"
#include "CondicoesLista.h"

#include <QList>
#include <QStringList>

namespace Descricoes {

enum class TabelaComparacao { Armas, Armaduras, Outros };

struct TComparacaoLista {
    TabelaComparacao tabela = TabelaComparacao::Outros;
    QStringList titulos;   // 13 columns; row 0 of the grid
    QList<int> larguras;   // 0 for a hidden column
    QList<QStringList> linhas; // entries, in BUSCA order, 13 cells each
    QString condicao;      // what was asked of dados.item (for tests and tracing)
};

// The table of the class in effect: the chosen item class, or the picker's item
// condition when none is chosen. Kind 1 always compares weapons.
TabelaComparacao TabelaDaClasse(int tipo, const TEscolha &classe, const QString &filtroItem);

// Builds the table: fonte and cenario are the list page's source and setting parts.
TComparacaoLista MontaComparacao(int tipo, const TPainelLista &p, const TContextoLista &ctx,
                                 const TEscolhaLista &esc, const QString &parteFonte, const QString &parteCenario);

}
