#pragma once
// What a gatherer does with a benefit field before the interpreter sees it: its class,
// its fixed and conditional halves, its actor and target items, and the table of the
// conditional benefits the current owner can switch on.

#include <QString>
#include <QStringList>
#include <QVector>

namespace Uteis {

// "BC", "BFC", "BF", "LST", "CNT" or "" (no marker). A "<BF>" field with "<CNT>n|"
// holds only under a load condition n (0..5): the character form answers "BF" when the
// open character's armour (EstadoBeneficios().classeArmadura) and load
// (PersonagemRegras().carga) meet it, else "CNT"; the creature form always "CNT".
QString BenefitClass(const QString &campo, bool criatura = false);

// The fixed half (parte "F") or the conditional half (any other parte) of a "<BFC>"
// field; "" for a field without "<BFC>". A mark's value runs to the next mark or the
// item's end: "<CA>F#1C#12|" gives "<CA>1|" fixed and "<CA>12|" conditional.
QString DivideBFC(const QString &campo, const QString &parte);

// A conditional field reduced to one side: marca "V" drops the items holding "A#", any
// other marca the items holding "V#". Kept items keep their marks.
QString DivideVA(const QString &campo, const QString &marca);

// The activatable benefit table: rows of eight texts (action id, name, benefit text,
// MAX, TEMPO, OPORTUNIDADE, AUTOMACAO, origin key), at most one per action id and name,
// in the order first stored.
QVector<QStringList> &ActivatableBenefits();
void BenefitRegistry(const QString &actionId, const QString &nome, const QString &beneficios, const QString &max,
                     const QString &tempo, const QString &oportunidade, const QString &automacao,
                     const QString &origem);

}
