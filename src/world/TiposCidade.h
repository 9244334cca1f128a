#pragma once
// The fifteen city types: the population each draws (a die plus a base) and the gold piece
// limit of one item its text carries, from which the town's wealth follows as in the SRD's
// community table. The list's positions are significant to the shops.

#include <QString>
#include <QStringList>
#include <functional>

namespace TiposCidade {

struct TTipo {
    const char *nome;
    int dado, base;  // population = die(dado) + base; 0, 0 for "Sortear"
    int limite;      // gold piece limit of one item; 0: none
};

// "Sortear", "Acampamento", ... "Cidade Fortificada", in the combo's order.
const QList<TTipo> &Tipos();
QStringList Nomes();

// The population drawn for a type's position (0 for "Sortear", none or out of range);
// `dado` rolls 1..n (Uteis::RollDie in the program, fixed in tests).
qint64 Populacao(int indice, const std::function<int(int)> &dado);
// "#,##0" with a dot between thousands: 11999 -> "11.999".
QString TextoPopulacao(qint64 populacao);
// The gold piece limit of the type's text; 0 for "Sortear" or an unknown text.
int Limite(const QString &tipo);
// The community's assets for the type's text and the population text (its digits; none: 0):
// half the gold piece limit times a tenth of the people, as "5000,00 PO" for an "Aldeia" of
// 500. Empty for a type without a limit ("Sortear", unknown): the wealth stays as it was.
QString Riqueza(const QString &tipo, const QString &populacao);

}
