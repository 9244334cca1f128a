#pragma once
// What the dice form reads of the tracker's acting creature: its size and scores, its
// special attacks and qualities, its skills and its feats, as the tracker's selection left
// them. They answer only while the tracker is the one rolling; the allies and shapes
// forms answer for their own owners.

#include "MontaTipo.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace MonstrosUi {

// The tracker is rolling for its selected creature (not a sheet, an ally or a shape).
bool RastreadorRola();
Rolagem::TValoresCriatura CriaturaRastreador();
// Eleven cells an entry; the Fortitude save is "FORT" whatever the row stored.
QList<QStringList> EspeciaisRastreador();
// From the tracker row's skill text ("[Ouvir]12:+5"): name, key ability and the total
// without the ability modifier the dice form adds back.
QList<Rolagem::TPericiaCriatura> PericiasRastreador(const QString &texto);
QString TalentosRastreador();
// The tracker row's summary as its cells hold it (saves, hit points, initiative, armour
// class, base attack, attacks, skills and defences) and its attacks for the dice form.
QString ResumoRastreador();
QList<QStringList> AtaquesRastreador();

// Sets the dice form's lists of a tracker creature.
void LigarListasRastreador();

}
