#pragma once
// A token's context menu on the board: the entries this viewer may use (the menu decision
// of Movimento::Menu), the targets "Atacar" and "Selecionar" hand the dice form, the
// movement modes, and joining and splitting groups, with the commands they share.
//
//   QMenu *m = MenuTokenVTT::MenuPopup(f, t);   // built for this viewer, not shown
//   MenuTokenVTT::BtnAtqClick(f, t);             // the target into the dice form's list
//   MenuTokenVTT::Desmarcar(f);                  // every marked token back to its colour

#include <QColor>
#include <QString>
#include <functional>

class QMenu;
class QPoint;
class TFrmVTT;

namespace MenuTokenVTT {

// What the menu opens outside the board. Set in the program's start-up; tests put fakes.
struct TVizinhosMenu {
    // The board's roll button: the dice form of the sheet or tracker that opened the board.
    std::function<void()> Rolar;
    // The master's visibility of token t for a players list (shown or faded, shared, saved).
    std::function<void(const QString &lista, int t)> SetVer;
    // Closes again the fog areas the turn's movement opened for this viewer (his own
    // [FOpen<scene>] key) after an undo.
    std::function<void()> FechaNevoas;
};
TVizinhosMenu &Vizinhos();

// The lime a selected token's border takes.
inline const QColor kCorSelecao = QColor::fromRgba(0xFF00FF00);

// Token resolution: false (with the alert) when t is no token.
bool Resolve(TFrmVTT &f, int t);
// Token t's menu for this viewer; null when t is no token. The entries are named as the
// design names them ("MenuItem4", "MToken", "MUnir", ...).
QMenu *MenuPopup(TFrmVTT &f, int t);
// The menu at a global position.
void Abre(TFrmVTT &f, int t, const QPoint &onde);
// The board's token panel (Popup): its buttons run the same handlers on the token it
// was opened for.
void LigaPainel(TFrmVTT &f);

// "Voltar Padrão": the token's own picture again, saved, shared while the scene is open.
void BtnTokDefClick(TFrmVTT &f, int t);
// "Digitar Url": the link panel PImput under the token with its address; "OK" applies an
// http or https address (saved, shared while the scene is open) and, on the master's copy,
// remembers it for the creature in the campaign once the picture answers; anything else
// is refused beside the field.
void BtnWebClick(TFrmVTT &f, int t);
void BtnURLOKClick(TFrmVTT &f);
// The board's link panel PImput, its EdtLink, LbLink, LbErroLink and BtnURLOK put in on first use.
QWidget *PImput(TFrmVTT &f);
void BtnAtqClick(TFrmVTT &f, int t);
void BtnSelectClick(TFrmVTT &f, int t);
// Every token whose GRID is in the dice form's preselected list back to its colour; the
// list emptied.
void Desmarcar(TFrmVTT &f);
// The colour a selected token had (black when it has no life bar); none when unselected.
QColor CorGuardada(int t);

// "Volta Último Movimento" and "Volta Todo Movimento" on the token's trail; the master's
// undo is saved, every undo shared through the position the count sends.
void BtnUmMovClick(TFrmVTT &f, int t);
void BtnAllMovClick(TFrmVTT &f, int t);
// "Setar Movimento Terra/Voo/Escavar": 'T', 'V' or 'E'.
void BtnMovClick(TFrmVTT &f, int t, QChar modo);

// "Unir-se a" / "Separar": picks the token to join (board mode 13) or splits.
void BtnUnirClick(TFrmVTT &f, int t);
// T1 joins T2 (grp "" picks the group); the master saves both; enviar shares it.
void Unir(TFrmVTT &f, int t1, int t2, const QString &grp, bool enviar);
// T1 leaves its group; a group left with one token is dissolved.
void Separar(TFrmVTT &f, int t1, bool enviar);

// "Visível Para" and "Permitir Controle para" (the master): the players panel opened on the
// token's VISIVEL or CONTROLE in mode 0 or 1.
void BtnVisivelClick(TFrmVTT &f, int t);
void BtnControleClick(TFrmVTT &f, int t);
// The players panel: a row's mark (the master only), "Todos", "Definir".
void GridPlaysCellClick(TFrmVTT &f, int linha);
void ChkAllPlayChange(TFrmVTT &f);
void BtnPlaysClick(TFrmVTT &f);

// Whether this viewer may act on token t: the master, or a controller.
bool TemDireitos(int t);
// The destination of this viewer's token commands: the master "PDJ" with the scene open
// (else nothing), a player "-" + his character.
QString Destino();

}
