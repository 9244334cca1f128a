#pragma once
// Spending ammunition for a shot: the server takes the piece (so two copies of the same
// character can never both shoot the last one), and the roll decides from its answer
// whether it goes on and what the user is told.

#include <QString>
#include <optional>

namespace Rolagem {

// One piece of the character's ammunition `idItem` (the rules item id) taken on the
// server; answers the pieces left, -1 when there was none. Ids that are no whole
// number above 0 answer nothing and reach no server. A refusal of the server is thrown
// as EServidor.
std::optional<int> ConsumirMunicao(const QString &idPer, const QString &idItem);

struct TDisparo {
    bool dispara = false;   // the roll goes on
    QString alerta;         // shown when not empty
};

// What the roll does with the server's answer: none left stops it; fewer than six left
// goes on with a warning.
TDisparo DecideMunicao(int restantes, const QString &nome);

}
