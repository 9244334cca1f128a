#pragma once
// Physical dice typed into the dice form: the checks of the "Informar" button, the most
// the roll's damage dice can show, the master's warning, the clearing of the dice rows and
// the die swap that writes a rolled value over the dice expressions of a text.

#include "RolaAtaque.h"

#include <QList>
#include <QString>

namespace Rolagem {

struct TEntradaManual {
    QString ac;        // EdtAc: the d20 as thrown
    QString crit;      // EdtCrit: the confirmation die, empty when not typed
    QString dn;        // EdtDn: the damage dice's total
    QString rotuloDano; // LbDano; "Dano:" makes the damage field required
    int maximoDano = 0; // the most the roll's damage dice show; 0 for a roll without them
};

struct TSaidaManual {
    enum Foco { Nenhum, Ac, ModificadorD20, Crit, Dn };
    QString alerta;       // "" when the roll goes on
    Foco foco = Nenhum;
    bool limpaAc = false; // the d20 field is emptied
    int infAc = 0, infCri = 0, infDn = 0;
    bool ok() const { return alerta.isEmpty(); }
};
// The checks in order: the d20 above 20, none typed, outside 1..20; the confirmation die
// outside 1..20; the damage missing where required, or outside 1..the dice's maximum.
TSaidaManual ChecaManual(const TEntradaManual &e);

// The highest total the damage rows can show, the critical's extra dice included when the
// weapon's die is known.
int MaximoDano(const QList<TLinhaDano> &linhas, const TArmaCritico &arma);

// The master's warning: "|MSG|#Atenção# <name> digitou manualmente os valores para <kind>|".
QString AvisoManualMestre(const QString &personagem, const QString &tipo);
// What the turn log gets after the character's name.
QString LogManual(const QString &tipo);

// Faces of the dice rows the clearing empties (the resisted row d22 stays).
QList<int> DadosLimpos();

// Every dice expression of `dado` ("d6": an optional count, the die, an optional signed
// modifier) in `texto` replaced by `valor`, in one pass; case is ignored and a die with
// more digits ("d60" for "d6") is left alone.
QString TrocaDado(const QString &texto, const QString &dado, const QString &valor);

}
