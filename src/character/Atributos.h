#pragma once
// Base ability scores of the open character: creation, permanent changes, inherent
// bonuses, race or permanent form, templates, age and level increases, before any
// benefit. Reads the levels form's edits as the user types them, saved or not.
//
//   int con = Atributos::GetAtrib(QStringLiteral("CONSTITUICAO"), LigacoesBeneficio().niveis);

#include <QString>

class IFormNiveis;

namespace Atributos {

// "FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"; -1 for
// any other text.
int Indice(const QString &atributo);

// The base score, not clamped. Without the levels form, initial scores and permanent
// changes read as 0. An unknown ability name gives 10.
int GetAtrib(const QString &atributo, const IFormNiveis *niveis);

}
