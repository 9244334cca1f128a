#pragma once
// Step 8 of the recalculation: armour class with touch and flat-footed values and their
// description, saves, damage reduction and regeneration fields, base attack in effect.

struct TExecucaoAtivos;

namespace CalculoAtivos {

void Defesas(TExecucaoAtivos &run);

}
