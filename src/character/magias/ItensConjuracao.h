#pragma once
// What a casting reads of the character's item rows (campanha.itens): the rows it holds,
// for a material component that names an item, and the charged consumable of a rules item
// it spends a charge of. Read through the query facade by default; tests give a reader.
//
//   const auto linhas = Magias::InventarioConjuracao(idPer);      // ordered by ID
//   if (auto c = Magias::CargasConjuracao(idPer, idItem)) ...      // c->id is the ledger row

#include "Conjuracao.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace Magias {

// The rows of campanha.itens as record text for (fields, condition, limit).
using TLerItens = std::function<QString(const QString &campos, const QString &condicao, const QString &limite)>;
// The facade's reader of campanha.itens.
TLerItens LeitorItensPadrao();

// The character's rows in ledger order; nothing for an id below 1 or an unread ledger.
QList<TLinhaInventario> InventarioConjuracao(qint64 idPer, const TLerItens &ler = LeitorItensPadrao());
// The first held (ATUAL >= 1) charged consumable (CONSUMO 2) of the rules item `idItem`:
// its row id and charges; none when there is none or the ledger cannot be read.
std::optional<TCargasItem> CargasConjuracao(qint64 idPer, qint64 idItem, const TLerItens &ler = LeitorItensPadrao());

}
