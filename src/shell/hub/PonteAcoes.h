#pragma once
// The actions form lives with the combat forms, the sheet forms with the character
// window; neither library links the other. Each side fills its half when the program
// wires its forms, so the sheet's strip reaches the actions form and the actions form
// reaches the open character's pages. An empty hook is a side not wired (tests, or no
// character open).

#include <QString>
#include <functional>

class QWidget;

namespace Shell {

struct TPonteAcoes {
    // Combat side: the one actions form, created on first call and kept; null when this
    // build has none.
    std::function<QWidget *()> Acoes;

    // Character side, while a character window is open.
    // A strip entry of the character window (0 TPER ... 12 Desc) entered from `origem`,
    // which is hidden when the page opens.
    std::function<void(int entrada, QWidget *origem)> Navega;
    // The sheet form shown again when it is not on screen (the actions form's close);
    // false without one.
    std::function<bool()> MostraFicha;
    // The sheet form's turn-end box shown (its own turn), and that box's press.
    std::function<bool()> FimTurnoFicha;
    std::function<void()> FinalizaFicha;
    // The full recalculation of the open character.
    std::function<void()> CalculoAtivos;
    // The sheet's poller interval (it runs at once with it).
    std::function<void(int ms)> RetornoFicha;
    // The sheet recomputes everything at its next show (TPrint's Tag -1, left stopped).
    std::function<void()> ArmaImpressaoFicha;
};

TPonteAcoes &PonteAcoes();

}
