#pragma once
// Where the damage form finds its target on the master's copy: the tracker rows the
// record aims at give the armour class, size, base attack, spell resistance and damage
// reduction, and the creature's rules rows (kept in the row's record caches) and special
// qualities add theirs. Plain functions over the grid.

#include "Beneficios.h"
#include "DanoRecebido.h"
#include "Mitigacao.h"

#include <functional>
#include <optional>

namespace Recepcao {

// The tracker rows of the record (LinhasAlvo over the grid).
QList<int> LinhasDaGrade(const IGradeIniciativa &g, const TAtaqueRecebido &a);

// Whether the record aims at a warband (a row whose column 38 holds its unit count).
bool AlvoBando(const IGradeIniciativa &g, const TAtaqueRecebido &a);

// The target's values from its row (the last matching row): armour class (column 10, with
// its active effects as the tracker weighs them),
// size threshold (column 8), base attack (column 22); an item of a creature wears nothing.
TAlvoDano AlvoDaGrade(const IGradeIniciativa &g, const TAtaqueRecebido &a);

// A creature's save totals read afresh from its row: the bases (columns 34 to 36) plus the
// modifiers of its Constitution, Dexterity and Wisdom. None for a player's or an ally's
// row, which is tested on its owner's copy.
struct TSalvasLinha {
    int fort = 0, ref = 0, von = 0;
};
std::optional<TSalvasLinha> SalvasDaLinha(const IGradeIniciativa &g, int linha);

// The special qualities (NOME, COMPLEMENTO) of a creature and its template ids.
using TLeEspeciais = std::function<QList<QPair<QString, QString>>(qint64 idMonstro, qint64 idModelo)>;

// The mitigation sources of every row aimed at: the tracker's RD (column 40) and RM
// (column 39), the creature's and template's RD with its type (columns 41, 42) and the
// special qualities.
TFontesMitigacao FontesDaGrade(const IGradeIniciativa &g, const TAtaqueRecebido &a, const TLeEspeciais &especiais);

}
