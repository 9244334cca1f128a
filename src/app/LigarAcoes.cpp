// What the actions service reaches beyond itself, assigned once at start-up. The sheet, the
// character window and the tracker set their own parts when they open.

#include "LigarAcoes.h"

#include "FrmFichas.h"
#include "FrmNiveis.h"
#include "PonteAcoes.h"
#include "ServicoAcoes.h"

#include <QTimer>

namespace Programa {

void LigarAcoes()
{
    TVizinhosAcoes &va = ServicoAcoes().vizinhos;
    // An effect applied to the open character: the sheet recomputes and redraws a second
    // later, once whatever else the action changes has landed.
    va.ImprimeFicha = [] {
        if (!FrmFichas || !FrmFichas->TPrint)
            return;
        if (Shell::PonteAcoes().ArmaImpressaoFicha)
            Shell::PonteAcoes().ArmaImpressaoFicha();
        FrmFichas->TPrint->start(1000);
    };
    // An effect on the assumed shape recomputes the character it belongs to.
    va.CalculoAtivos = [] {
        if (Shell::PonteAcoes().CalculoAtivos)
            Shell::PonteAcoes().CalculoAtivos();
    };
    // A feat's daily use is spent whether or not the levels page was ever opened.
    va.BaixaTalDia = [](const QString &id) { TFrmNiveis::BaixaTalDia(id, false); };
}

}
