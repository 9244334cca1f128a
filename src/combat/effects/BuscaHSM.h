#pragma once
// The spell-like ability picker's decisions and its statements on the rules database,
// without widgets: finding a spell by the start of its name, the class lists that hold
// it, and the caster levels a class reaches it at. Every value is bound.

#include <QList>
#include <QString>
#include <QStringList>

namespace BuscaHSM {

struct TMagia {
    QString id, nome;
};

// The campaign's banned spell ids: each element of the comma list counts by the whole
// number it starts with ("12) or (1=1" bans 12 alone); elements without one ban nothing.
QList<qint64> Banidos(const QString &lista);

// A LIKE pattern for names that start with the text: "%", "_" and "\" escaped.
QString Padrao(const QString &texto);

// Spells whose name starts with the text, banned ids left out.
QList<TMagia> Procura(const QString &texto, const QList<qint64> &banidos);

// Which answer row the typed text picks (-1: none) and whether the edit is rewritten
// with the stored name: the exact name, else the name in other letter case, else the
// only row.
struct TEscolha {
    int linha = -1;
    bool reescreve = false;
};
TEscolha Escolhe(const QString &texto, const QList<TMagia> &linhas);

// One spell list that holds the spell: the class, the spell's level on it, its abbreviation.
struct TClasse {
    QString idCla, nivel, abrev;
};
QList<TClasse> Classes(const QString &idMagia);

// The class entries ("Clr_3º Niv", ...) and which to show: the remembered class, else the
// wizard's "Mag_" entry, else the cleric's, else the first (-1 with no entries).
struct TEntradas {
    QStringList entradas;
    int padrao = -1;
};
TEntradas Entradas(const QList<TClasse> &classes, const QString &idClasseLembrada);

// The spell level of an entry (its digits), -1 when it holds none or one above 9.
int Circulo(const QString &entrada);
// The abbreviation of an entry (the text before "_").
QString Abreviatura(const QString &entrada);
// The class id of an abbreviation, "" when none.
QString IdClasse(const QString &abrev);
// The lowest class level with spells of that level (0 when the class never gets them).
int NivelMinimo(const QString &idClasse, int circulo);
// The caster levels from n to 20.
QStringList Niveis(int n);

// The class chosen last: kept for the whole run, it steers the next search's default.
QString &ClasseEscolhida();

}
