#pragma once
// The feat slots' sub-options: which list a feat's benefit string names and the entries of
// each list, from the rules database, the sheet's spells, the campaign's sources, the
// builder's weapons and the creature's special abilities.

#include <QString>
#include <QStringList>
#include <functional>

namespace Bestiario {

// The key of the list a feat's benefits name ("<LST>ESCOLAS|" -> "ESCOLAS", "<MTT>Postura|"
// -> "Postura"); empty when they name none (the free sub-option edit).
QString ChaveOpcoes(const QString &beneficios);

struct TFontesOpcoes {
    // A key of the sheet's [Magias] ("Conhecidas", "Preparadas", "Favoritas").
    std::function<QString(const QString &chave)> magias;
    // The campaign's source list (may hold anything: only its whole numbers count).
    QString fontes;
    // The builder's weapons of the last build, a sorted comma list.
    QString armas;
    // The special abilities' names of the last build, in order.
    QStringList especiais;
};

// The entries for a key; "ARMAS" with "Ataque Desarmado" sorted into the weapons (a pick
// from the feat list) or first (a feat typed in the free edit). Unknown keys: none.
QStringList OpcoesTalento(const QString &chave, const QString &idTalento, const TFontesOpcoes &fontes,
                          bool desarmadoPrimeiro = false);

}
