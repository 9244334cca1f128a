#pragma once
// What the token menu decides without a window: the targets a token adds to the dice
// form's preselected list and which tokens that list unmarks, the group a join picks and
// what a split leaves, and the list the players panel makes of its marks.
//
//   GruposQuadro::MarcaAlvo(lista, nome, grid);              // "Atacar", "Selecionar"
//   const QString g = GruposQuadro::GrupoDaUniao(tk, t1, t2); // "" when all 100 are taken
//   const QString ver = GruposQuadro::ListaDoPainel(marcas, false);

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class TTokensVTT;

namespace GruposQuadro {

// A token's GRID as the whole number a target row is read by; none for anything else.
std::optional<qint64> GridInteiro(const QString &grid);
// The target name and the GRID into the sorted list (an empty name is not put in).
void MarcaAlvo(QString &lista, const QString &nome, const QString &grid);
// Tokens whose GRID is a whole element of the list, in index order.
QList<int> Marcados(const TTokensVTT &tokens, const QString &lista);

// The group a join writes: T1's own digits, else T2's, else the smallest of 0..99 no
// token's UNIR holds; "" when all hundred are in use.
QString GrupoDaUniao(const TTokensVTT &tokens, int t1, int t2);

// What separating T1 leaves: its old group and, when exactly one token is left in it,
// that token (to be taken out too).
struct TSeparacao {
    QString grupo;
    int sozinho = -1;
};
TSeparacao Separacao(const TTokensVTT &tokens, int t1);

// The players panel's rows: the character id and whether it is marked.
using TMarcas = QList<QPair<QString, bool>>;
// The chosen list: every row marked "S" for visibility (for control the ids, since "S"
// gives control to no one), none "N", otherwise the marked ids in ascending order.
QString ListaDoPainel(const TMarcas &marcas, bool controle);
// An event's excluded players: the unmarked ids in ascending order.
QString ListaExcluidos(const TMarcas &marcas);

}
