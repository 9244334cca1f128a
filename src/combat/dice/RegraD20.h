#pragma once
// The d20 rule of the dice form: every d20 it rolls (attack, critical confirmation, touch
// and resisted rolls, tests) throws two dice, chooses one by advantage and applies the
// campaign's natural-20/natural-1 rule. Plain functions; the dice come from Uteis::RollDie.

#include <QString>

namespace Rolagem {

// What a natural 20 or 1 does.
enum class ModoNatural { Nenhum, Soma, Automatico };
// The mode for a campaign rule ("SomaDiminui", "Automático", "Misto", anything else) and
// a category (0 and 1 are attacks, the rest tests).
ModoNatural ModoDaRegra(const QString &regra, int categoria);

enum class Escolha { Normal, Vantagem, Desvantagem };
// Advantage and disadvantage only count when the campaign allows them.
Escolha EscolhaD20(bool campanhaPermite, bool comVantagem, bool comDesvantagem);

struct TD20 {
    int d1 = 0, d2 = 0; // the dice thrown (a typed value replaces both)
    int natural = 0;    // the chosen die as thrown
    int valor = 0;      // the chosen die as counted (a test in the sum mode counts 30 and -10)
    QString marca;      // " #S" / " #F" on a test outside the sum mode; "" otherwise
};
// Two dice, d1 then d2, both `informado` when it is 1 or more. `teste` is a test roll: in the
// sum mode each die of 20 counts 30 and of 1 counts -10 before the choice.
TD20 RolaD20(Escolha escolha, int informado, ModoNatural modo = ModoNatural::Nenhum, bool teste = false);

// The total of an attack-type d20 (the attack with b = 0, its confirmation with b):
// sum m+20+b+10 / m+1+b-10; automatic m+220 / m+1-200 (b left out); none m+d+b.
int TotalD20(ModoNatural modo, int m, int d, int b = 0);

// "1d20 (7 e 15 = 15" with a choice, "1d20 (7" without; the start of every d20 line.
QString AberturaD20(const TD20 &d, Escolha escolha);
// The end of an attack-type line: "+10 +5) = 35", "-10 +5) = -4", "+3) = 23 #S", "+3) = 4 #F",
// "+-2) = 13"; the total shown never carries the 200.
QString FechoAtaque(ModoNatural modo, int m, int natural, int total);
// "Acerto: 1d20 (...) = total".
QString LinhaAtaque(const TD20 &d, Escolha escolha, ModoNatural modo, int m, int total);

}
