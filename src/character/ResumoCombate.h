#pragma once
// The last step of the recalculation (step 10): the hit-point limit and display, the
// character's combat summary and token in the campaign's combat document, the end of
// expired effects, the sheet save, the sheet-changed flag cleared, and the character's
// own rows of the combat target list kept current.
//
//   ResumoCombate::Instala();          // once, at start-up: CalculoAtivos runs it last
//
// The character's target rows are written only when a defence changed, one row at a
// time through AtualizarAlvo, and only rows of kind "PDJ" (found by character id) or
// "PDM" (found by name); an ally row naming the character is never written.

#include "CalculoAtivos.h"

#include <QString>

namespace ResumoCombate {

// The summary's cleaning, for the attack field once its fragments are in: one left-to-right
// pass turning each pair of blanks into one, then one turning each " :" into ":".
QString Limpa(const QString &resumo);

// The defences a target row holds for the character: the summary's armour-class text, spell
// resistance, complete saves (Reflex always with Dexterity) and damage reduction.
struct TDefesas {
    QString ca;
    int rm = 0;
    int von = 0;
    int ref = 0;
    int frt = 0;
    QString rd;
};
TDefesas Defesas(const TExecucaoAtivos &run);

// Step 10 of one run.
void Passo10(TExecucaoAtivos &run);

// Installs Passo10 as CalculoAtivos' last step and lets the target list read the open
// character's defences outside a campaign; later calls change nothing.
void Instala();

}
