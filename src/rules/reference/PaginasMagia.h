#pragma once
// Pages of the rows of dados.magias: spells, martial manoeuvres and stances, and psionic
// powers. Manoeuvres work out their area and duration for the reader.

#include "MontaLeitura.h"

#include <QHash>
#include <QStringList>

namespace Descricoes {

void RegistrarPaginasMagia(QHash<int, TConstrutorPagina> &paginas);

// " (fixo + num/niv Níveis Máximo max)" as far as the columns are there; empty when
// nothing is.
QString ExtraFormula(const QString &fixo, const QString &num, const QString &niv, const QString &max = QString());
// A spell's duration line: the short duration words written out, the formula part and
// the dismissible mark.
QString TextoDuracao(const QString &desc, const QString &fixo, const QString &num, const QString &niv,
                     const QString &max, const QString &discipavel);
// A manoeuvre's area or duration value for the reader (`origem` 0: the browser's own
// list, neutral values; 1: the open character), capped by `max` when it is above 0.
int ValorManobra(const QString &fixo, const QString &num, const QString &niv, int origem,
                 const QString &max = QString());
// The description's paragraphs with the material, focus and experience labels in bold;
// every other character is text.
QStringList ParagrafosComRotulos(const QString &texto);

}
