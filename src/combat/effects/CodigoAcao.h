#pragma once
// Action ids as the action list, the detail, the confirmation and the effects service
// read them. One number names a rules action, the master's grant, a spell or a position
// of the activatable-benefit list, by range:
//
//   Acoes::Decodifica(431)   -> list position 1 (item abilities start past 430)
//   Acoes::Decodifica(5001)  -> spell 1
//   Acoes::IdDaLista(3, "TAL_78") -> 1003

#include <QString>

namespace Acoes {

enum class TTipoAcao {
    Nenhuma, // 0 or less: the selected action as the caller left it
    Regra,   // 1..430 but 50: a row of dados.acoes
    Bonus,   // 50: the game master's grant
    Magia,   // 5001..7999: spell id - 5000
    Lista,   // a position of the activatable-benefit list
};

struct TAcaoDecodificada {
    TTipoAcao tipo = TTipoAcao::Nenhuma;
    int posicao = -1; // Lista: position in the activatable-benefit list
    int magia = 0;    // Magia: the spell id
};

TAcaoDecodificada Decodifica(int id);

// The offset of a list entry by its origin key's prefix: "TAL" 1000, "ITM" 8000,
// "HAB" 430, "MAT" 860, "CAR" and "DEF" 12000, anything else 13000.
int DeslocamentoOrigem(const QString &origem);
// The id the list gives the entry at `posicao` with that origin key.
int IdDaLista(int posicao, const QString &origem);

// An id text as a whole number, 0 with ok false when it is not one (" 12" reads,
// "12a" and "" do not).
int LeId(const QString &texto, bool *ok);

// The rounds an effect begun in round `inicio` and ending in round `fim` has left in round
// `atual`: counting down as the rounds turn, never below 0. A round before its start (the
// count read outside a combat) leaves it whole, and so does the 999 of an effect with no end.
int RodadasRestantes(int inicio, int fim, int atual);

}
