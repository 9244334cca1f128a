#pragma once
// The fifteen city types: the population each draws (a die plus a base) and the wealth
// factor its text carries. The list's positions are significant to the shops.

#include <QString>
#include <QStringList>
#include <functional>

namespace TiposCidade {

struct TTipo {
    const char *nome;
    int dado, base;  // population = die(dado) + base; 0, 0 for "Sortear"
    int fator;       // wealth per half inhabitant; 0: none
};

// "Sortear", "Acampamento", ... "Cidade Fortificada", in the combo's order.
const QList<TTipo> &Tipos();
QStringList Nomes();

// The population drawn for a type's position (0 for "Sortear", none or out of range);
// `dado` rolls 1..n (Uteis::RollDie in the program, fixed in tests).
qint64 Populacao(int indice, const std::function<int(int)> &dado);
// "#,##0" with a dot between thousands: 11999 -> "11.999".
QString TextoPopulacao(qint64 populacao);
// The wealth for the type's text and the population text: its digits (none: 1) halved,
// halves to the even neighbour, times the type's factor, as "168000,00 PO". Empty for a
// type without a factor ("Sortear", unknown): the wealth stays as it was.
QString Riqueza(const QString &tipo, const QString &populacao);

}
