#pragma once
// The master's texts on the scene (PTextos: arming a new text, its live preview, saving,
// deleting and leaving, moving one by its handle, and the rebuild that numbers the texts
// present 1 .. i and tidies the master's section), the players' status panel (PStatus)
// and, on a player's board, the button that brings the character sheet forward.
//
//   TextosVTT::BtnTextosClick(f);            // the next press on the board places text QTD + 1
//   TextosVTT::BtnTxtSalvClick(f);           // [Textos<cena>] n saved, "|VTT|TXT|" to the players
//   TextosVTT::GetTextos(f);                 // the scene's texts drawn again

#include "TextosQuadro.h"

#include <QPointF>
#include <functional>

class QWidget;
class TFrmVTT;

namespace TextosVTT {

// The character sheet brought forward (the sheet form, else the character's sheet button).
struct TVizinhosTextos {
    std::function<void()> Ficha;
};
TVizinhosTextos &Vizinhos();

// The panels' contents and the bar's buttons ("Status dos Jogadores", "Textos na Cena",
// "Ficha do Personagem") joined to their handlers.
QWidget *ConteudoTextos(TFrmVTT &f);
QWidget *ConteudoStatus(TFrmVTT &f);
void Liga(TFrmVTT &f);

// The text-under-edit state of the board.
Textos::TEdicao &Edicao();

void BtnTextosClick(TFrmVTT &f);
void EdtTextoChange(TFrmVTT &f);
void BtnTxtSalvClick(TFrmVTT &f);
void BtnTxtDelClick(TFrmVTT &f);
void BtnTxtCloseClick(TFrmVTT &f);
// A press on text n's handle at board point `ponto`, and a release at `ponto`.
void BtnTxtExMouseDown(TFrmVTT &f, int n, const QPointF &ponto);
void BtnTxtExMouseUp(TFrmVTT &f, const QPointF &ponto);
// A new text (QTD + 1) placed at board point (x, y), the panel open beside it.
void Texto(TFrmVTT &f, double x, double y);
// The panel's fields from text n's saved row (a new text keeps what they hold).
void CarregaEditor(TFrmVTT &f, int n);
void GetTextos(TFrmVTT &f);
// A player's board told that the texts changed: the scene document read again, then the
// texts drawn again.
void RecebeTXT(TFrmVTT &f);

void BtnStatusClick(TFrmVTT &f);
void BtnTFICClick(TFrmVTT &f);

}
