#pragma once
// The master's requests to a player's copy: roll initiative, or roll a test. Written
// and read only here, over Canal::TComando, so a roll kind or a DC text can never
// become another head, tag or command.
//
//   |7|INI|                                               initiative for combatant 7
//   |TST|<TST>Teste de Vontade</TST><CD>15</CD>           an open test against DC 15
//   |TST|SEC|<TST>Teste de Vontade</TST><CD>15</CD>       the same, rolled in secret
//   |TST|<TST>Teste de Sorte D20</TST>                    no DC box on the form: no "<CD>"
//
// Both heads are the master's only; the receiving dispatcher registers {"*", "INI"},
// {"TST"} and {"TST", "SEC"} as master-only.

#include "Comando.h"

#include <QString>
#include <optional>

namespace Rolagem {

// A test asked of a player.
struct TPedidoTeste {
    QString titulo;        // the roll kind: "Teste de Vontade", "Teste de Sorte D100"...
    bool comCD = false;    // the DC box was shown: "<CD>" goes even when its text is empty
    QString cd;            // the DC box's text as typed
    bool secreto = false;  // the player's copy rolls behind the master's screen

    // The DC as a number: 0 when absent or not a whole number.
    int ValorCD() const;
    bool operator==(const TPedidoTeste &o) const = default;
};

// "|" + id + "|INI|".
Canal::TComando PedidoIniciativa(qint64 id);
// "|TST|" (or "|TST|SEC|") + "<TST>" + title + "</TST>" [+ "<CD>" + DC + "</CD>"].
Canal::TComando PedidoTeste(const TPedidoTeste &p);

// The combatant id of an initiative request; none when the command is not one (second
// word "INI", first a whole number, nothing more).
std::optional<qint64> LerPedidoIniciativa(const Canal::TComando &c);
// A test request read back; none when the command is not one (head "TST" or "TST",
// "SEC", and a "<TST>" title that is not empty).
std::optional<TPedidoTeste> LerPedidoTeste(const Canal::TComando &c);

}
