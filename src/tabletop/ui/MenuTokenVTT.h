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
#include <QWidget>
#include <functional>

class QMenu;
class QWidget;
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
// The menu at a point of the window (its top left), kept inside the window; the one a
// right click on a token opens.
void Abre(TFrmVTT &f, int t, const QPoint &onde);
// The menu open now (null when none).
QMenu *Aberto();
// The board's token panel (Popup): its buttons run the same handlers on the token it
// was opened for.
void LigaPainel(TFrmVTT &f);

// "Imagem": the creature's or character's illustration in a balloon beside the token
// (BalaoR on its right, BalaoL on its left near the board's right edge); nothing shown
// without one. Ilustracao is the address it looks up ("" for none).
void BtnImgClick(TFrmVTT &f, int t);
QString Ilustracao(int t);
// "Banco do App": the online picker for this token (the group panel's marks cleared).
void BtnTokenClick(TFrmVTT &f, int t);
// "Rotacionar": the turning handle (LayRot) beside the token, one square high; pressing
// and dragging it turns the token (the board's input, mode 11).
void BtnRotacinaClick(TFrmVTT &f, int t);
void EscondeGiro(TFrmVTT &f);
bool GiroVisivel(TFrmVTT &f);
// "Proporção": the slider TrcProp on the token. Opening it on another token first commits
// the one it was on ("|VTT|PROP|" to everybody, saved) when this viewer has rights on it.
void BtnProporcaoClick(TFrmVTT &f, int t);
void TrcPropChange(TFrmVTT &f);
// Token t drawn at p percent (its PROPORCAO); local until committed.
void Proporcional(TFrmVTT &f, int t, int p);
// The token the slider shows on (-1 none), its value, and the slider hidden and detached.
int ProporcaoToken(TFrmVTT &f);
int ProporcaoValor(TFrmVTT &f);
void FechaProporcao(TFrmVTT &f);
// The commit of the slider's token: shared and saved only with rights on it (the other
// copies and the server refuse anyone else's).
void ComitaProporcao(TFrmVTT &f);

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
