#pragma once
// What a pick hands over: the rules item row as the items form and the hand-over values
// take it, and the stock quantity the places form gets per shop type.

#include "AberturaDescricao.h"

#include <QString>

namespace Descricoes {

// One dados.item row as a pick reads it; empty fields when the id finds nothing.
struct TItemLido {
    QString ITEM, FLUTUA, CARGAS, CLASSIFICACAO, VALOR, MAGICO, CONSUMO;
    double valor = 0; // VALOR, 0 when not a number
    int consumo = 0;  // CONSUMO, 0 when not a number
};
TItemLido LeItem(const QString &id);

// The items form's controls for a picked item. The improvement row shows for weapons,
// shields, ammunition and customisable items that are not magic, unless the campaign
// keeps customising to the game master and the user is not one.
TItemParaItens ItemParaItens(const QString &id, const QString &mostrado, const TItemLido &l, const QString &custom,
                             bool mestre);

// The stock quantity base of a shop type.
int BaseEstoque(const QString &tipoLoja);
// a / 3 plus a roll of the rest.
int QuantidadeEstoque(int base);

}
