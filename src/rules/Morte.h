#pragma once
// The death value of a campaign's dying rule: a character is dead at this many hit points
// and below. The death routine, the death test and the tracker all ask this one function.

namespace Regras {

// regra: the campaign's [Config] Morrendo, 0 to 4 (any other value counts as 0);
// nivelEfetivo: the character's effective level (a creature's hit dice);
// constituicao: the Constitution score.
//   0: -10
//   1: -(effective level + 10)
//   2: -(Constitution modifier + 10)
//   3: -(Constitution score + 1)
//   4: the lower of rules 1 and 3
int ValorMorte(int regra, int nivelEfetivo, int constituicao);

// The death test of every hit-point setter (the sheet, the tracker, the reception, the
// effects, allies and shapes): dead at the rule's death value and below. A campaign whose
// rule is outside 0 to 4 lets nobody die of hit points.
bool Morto(int pv, int regra, int nivelEfetivo, int constituicao);

}
