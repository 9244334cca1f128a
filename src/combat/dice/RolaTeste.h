#pragma once
// The player's test, luck and initiative roll from the sheet, a shape or an ally: two dice
// through the d20 rule (or two d100 for the luck d100 kinds), the manual value, the
// natural-20/natural-1 rule on tests, and the lines for the result box.
//
//   TSaidaTeste r = RolaTeste({tipo, escolha, ModoDaRegra(regra, rAcao), EdtSD20, InfAc, InfDn, codigo});

#include "RegraD20.h"

#include <QString>
#include <QStringList>

namespace Rolagem {

// The sheet, a shape or an ally opened the form (never the tracker) and the kind is a test
// or the initiative.
bool TesteDoJogador(const QString &tipo, const QString &callingFormName);
// The luck kinds rolled with d100.
bool TesteD100(const QString &tipo);

struct TEntradaTeste {
    QString tipo;
    Escolha escolha = Escolha::Normal;
    ModoNatural modo = ModoNatural::Nenhum;
    QString bonus;        // EdtSD20 as typed; may be empty or signed
    int infAc = 0;        // a typed die value replaces both dice
    int infDn = 0;        // a typed damage value: the roll says so
    int semTreino = 0;    // untrained-use code of the skill, 0 for none
};
struct TSaidaTeste {
    bool d100 = false;
    int mantido = 0;      // the kept die as counted
    int total = 0;        // kept die + bonus; the kept die alone for d100
    QString marca;        // " #S", " #F" or ""
    QStringList linhas;   // lines for the result box, after the title
};
TSaidaTeste RolaTeste(const TEntradaTeste &e);

// The note for an untrained-use code 1 to 5; "" for any other code.
QString NotaSemTreino(int codigo);

}
