#pragma once
// The board's top-bar buttons that act in the combat without leaving the board:
// "Rolagens" (BtnTop04), "Ações" (BtnTop05), "Finalizar o Turno" (BtnTop06, label
// LbTop06), "Magias e Similares" (BtnTop07), "Sinalizar a Todos" (BtnTop08), and the
// status panel's close. The roll and actions buttons run the same button of the form that
// opened the board, so the board never rolls or acts on its own.
//
//   BotoesVTT::Vizinhos().INI.Rola = [] { FrmINI->BtnRolaClick(); };   // the wiring
//   BotoesVTT::BtnRolaClick(f);

#include <QString>
#include <functional>

class TFrmVTT;

namespace BotoesVTT {

// One opener's roll and actions buttons.
struct TBotoesAbridor {
    std::function<void()> Rola;
    std::function<void()> Acoes;
};

struct TVizinhosBotoes {
    // The tracker's, the character sheet's, the shape page's and the ally page's buttons.
    TBotoesAbridor INI;
    TBotoesAbridor Ficha;
    TBotoesAbridor Formas;
    TBotoesAbridor Aliados;
    // The dice form and the actions form brought to the front (nothing while absent).
    std::function<void()> FrenteRolagens;
    std::function<void()> FrenteAcoes;
    // The character's and the current ally's end of turn.
    std::function<void()> FinalizaFicha;
    std::function<void()> FinalizaAliado;
    // The owner key of the ally acting for this player ("" without one).
    std::function<QString()> DonoAgindo;
    // The spells page shown without blocking and brought to the front; false when it
    // could not be shown.
    std::function<bool()> MostraMagias;
};
TVizinhosBotoes &Vizinhos();

// Connects the bar's buttons and the status panel's close (the form's creation).
void Liga(TFrmVTT &f);

void BtnRolaClick(TFrmVTT &f);
void BtnTACTClick(TFrmVTT &f);
void BtnTMAGClick(TFrmVTT &f);
void BtnFinalizaClick(TFrmVTT &f);
void BtnClickClick(TFrmVTT &f);
void BtnCloseStsClick(TFrmVTT &f);

}
