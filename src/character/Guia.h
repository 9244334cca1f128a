#pragma once
// The character tab strip's rules without its widgets: which entries a character may use
// (Habilita) and the size of an entry in the strip's two layouts.

#include <QString>

namespace Guia {

enum class Acesso {
    Incompleto, // identity incomplete: the nine gated entries disabled
    SoNiveis,   // no class level yet: only "Experiência e Níveis" of the nine
    Completo,
};

// The open character: race id, name and a size step of at least 0, then the sheet's
// [Persona] Idade, Tendencia1, Peso, Tendencia2 and Altura (alignments other than -1),
// then the level table's first class id above 0.
Acesso Completude();

// The tabletop and campaign-rules entries: only inside a campaign (an id above 0).
bool NaCampanha(const QString &idCmp);

// Entry size for a strip list this wide: (width - 70) / 13, at most 70.
double TamanhoEntrada(double larguraLista);
// Height of the strip: five more than an entry when it scrolls.
double AlturaGuia(double tamanho, bool rola);

}
