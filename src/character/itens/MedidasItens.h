#pragma once
// The equipment page's re-layout arithmetic, apart from its widgets.

namespace MedidasItens {

// The ledger's item-name column: what the fixed columns leave of the form, never under 200.
int LarguraNome(int larguraForm);
// Rows × 24 plus (20 − rows) while positive; the allies' grid stops at 235.
int AlturaAliados(int linhas);
// The same rule for the attack grid, cut to half the tab area less 49 when taller, never
// below the header and one row.
int AlturaAtaques(int linhas, int alturaAbas);

}
