#pragma once
// A spell that conjures or enchants a weapon: the weapon panel's settings read from the
// spell's benefit text, and the weapon text the panel writes for the dice form.
//
//   Magias::TArmaMagia a = Magias::PreparaArma(magia, beneficio, nivel, modInt, modCar);
//   const QString texto = Magias::TextoArma(a, idArma, nivel, beneficio);

#include "TabelasMagia.h"

#include <QString>
#include <QStringList>

namespace Magias {

struct TArmaMagia {
    QString arma;                   // CmbArma; "" leaves the list as it is
    QString quantidade;             // EdtDD
    QString dado = QStringLiteral("d6");
    QString ataque, dano;           // CmbAC, CmbDN: "" when the text names none
    bool baseBBA = true;            // RbBBA, else RbNC
    QString atributo = QStringLiteral("FOR"); // INT, CAR, SAB, FOR, DES; "" none
    bool toque = false;             // RbTok
    QString beneficio;              // the benefit text with its "$" worked out
};

// The catalogue's weapons by name, in alphabetical order (the panel's weapon list), and
// the row of one by its exact name (0 when none).
QStringList ArmasDoCatalogo();
qint64 IdArma(const QString &nome);

// The dice the panel offers, largest first as the benefit text is searched.
const QStringList &DadosArma();

// The panel filled from the benefit text (the "$" amount, attack base, ability, attack
// and damage bonuses, touch, dice and weapon); what the text does not name keeps `atual`.
TArmaMagia PreparaArma(const TMagia &m, const QString &beneficio, int nivelConjurador, int modInteligencia,
                       int modCarisma, const TArmaMagia &atual = {});

// The weapon text: the weapon row, its name, the caster level, the dice, the magic
// bonuses, the benefit's "MMC" critical, the ability, "|BBA|" or "|NC|" and "|TQ|".
QString TextoArma(const TArmaMagia &a, qint64 idArma, int nivelConjurador, const QString &beneficio);

}
