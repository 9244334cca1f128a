#pragma once
// What the parts of the identity page (FrmPersona*.cpp) share: the handlers' tracing, the
// sheet's values, the grids' cells and the combos' choices.

#include "AjusteNivel.h"
#include "PaginaPersonagem.h"

#include <QString>

class QComboBox;
class QTableWidget;
class TFrmPersona;

namespace PersonaUi {

// The tracing of every handler, entry and exit.
struct TTraco : TTracoPagina {
    explicit TTraco(const char *nome) : TTracoPagina("TFrmPersona", nome) {}
};

using PaginaPersonagem::Celula;
// A whole number, or -1.
int Indice(const QString &texto);
// The sheet's [Persona] key, and any section's.
QString Persona(const char *chave);
QString LeFicha(const QString &secao, const QString &chave);
// The combo's text when an item is chosen, else empty.
QString Escolhido(const QComboBox *c);
// The page's sources of the total level adjustment.
TFontesAjuste FontesAjuste(const TFrmPersona *f);
// Levels 1 to nivel (at least 1), the one given chosen when it is one of them.
void Niveis(QComboBox *c, int nivel, const QString &escolhido);

}
