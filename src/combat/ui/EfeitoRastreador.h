#pragma once
// A pending effect of the master's game commands applied to its combatant's grid row
// through the effects service, in the tracker's context. No widget.
//
//   EfeitoRastreador::Aplica(ServicoAcoes(), grade, efeito);
//   EfeitoRastreador::Condicao(ServicoAcoes(), grade, linha, "A", "300");

#include <QString>

class TServicoAcoes;
class TGradeIniciativa;
struct TEfeitoPendente;

namespace EfeitoRastreador {
// The row whose key (column 25) is the effect's combatant; 0 when none has it.
int Linha(const TGradeIniciativa &grade, int combatente);
// Applies the effect to that row: its action, texts, duration and the test flag (on
// when it applies unchanged) handed to SeparaEnvia with the tracker's row as owner.
// What the service held before is put back. False, traced, when no row has the key.
bool Aplica(TServicoAcoes &servico, TGradeIniciativa &grade, const TEfeitoPendente &efeito);
// Switches a condition on ("A") or off ("D") for the combatant of row `linha` the way the
// tracker's own effects go: under its owner key, written by no character, its benefits
// under that key and its row (target list, page) following at once, whatever form asked.
// What the service held before is put back. False, traced, when there is no such row.
bool Condicao(TServicoAcoes &servico, TGradeIniciativa &grade, int linha, const QString &ad, const QString &idAcao);
}
