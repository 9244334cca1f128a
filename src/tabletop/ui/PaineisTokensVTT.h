#pragma once
// The master's side panels that act on many tokens: the group panel PGrupo ("Executar Em
// Grupo": marks by kind or by row, the marked tokens' picture, visibility, control and
// place), the free-token panel PToken ("Tokens Avulsos": add, clone, delete one or all),
// the moves of every player token or every other, and clearing every token.
//
//   PaineisTokensVTT::Liga(f);               // the panels' contents and the bar's buttons
//   PaineisTokensVTT::BtnGrupoClick(f);      // filled and shown
//   const QList<int> t = PaineisTokensVTT::Marcados(f);

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

class TFrmVTT;
class QTableWidget;

namespace PaineisTokensVTT {

// Puts the two panels' contents in (once) and connects them and the bar's buttons.
void Liga(TFrmVTT &f);
QTableWidget *GridGrupo(TFrmVTT &f);
QTableWidget *GridTks(TFrmVTT &f);

// "Sim" to "Deseja Apagar os Tokens?": every token and its row gone, [Tokens] erased;
// false (and why, said) when the server refused.
bool LimparTokens(TFrmVTT &f);
// "Mover os PDJs para", "Mover os PDMs para", "Mover Selecionados para": the next press
// on the board places them (modes 5, 6 and 12).
void BtnPDJsClick(TFrmVTT &f);
void BtnPDMsClick(TFrmVTT &f);
void BtnGrpMovClick(TFrmVTT &f);

// The group panel.
void BtnGrupoClick(TFrmVTT &f);
// A kind choice: 0 "PDJs", 1 "PDMs", 2 "Todos", 3 "Nenhum".
void RBGrpChange(TFrmVTT &f, int escolha);
void GridGrupoCellClick(TFrmVTT &f, int linha);
// The rows (key, mark) as the board's group move reads them, the marked keys, and the
// marked rows' tokens (a key that finds none skipped).
QVector<QPair<QString, QString>> Grupo(TFrmVTT &f);
QStringList ChavesMarcadas(TFrmVTT &f);
QList<int> Marcados(TFrmVTT &f);
// The group actions; with no row marked, "Marque pelo menos 1 Token no grid para
// continuar." and nothing else.
void BtnGrpTokClick(TFrmVTT &f);
void BtnGrpWebClick(TFrmVTT &f);
void BtnGrpVerClick(TFrmVTT &f);
void BtnGrpCtrClick(TFrmVTT &f);
// The picker's choice for the marked tokens: each takes the picture (saved, shared).
void ImagemGrupo(TFrmVTT &f, const QString &url);

// The free-token panel.
void BtnAddTokClick(TFrmVTT &f);
void GridTksCellClick(TFrmVTT &f, int linha);
void BtnDelTkClick(TFrmVTT &f);
void BtnDelTksClick(TFrmVTT &f);
void ChkClonaChange(TFrmVTT &f);
void BtnImgTkClick(TFrmVTT &f);
void BtnAddTkClick(TFrmVTT &f);
// The picker's choice for the new token's picture field.
void NovoToken(TFrmVTT &f, const QString &url);
// Mode 11's press: the free token from the panel's fields at board point (x, y).
void AddAvulso(TFrmVTT &f, double x, double y);

}
