#pragma once
// The criteria panel of a non-player character and the organisation box, without widgets:
// the nine kinds with their names, labels and values, the pre-filling from the pane, the
// add, update and remove rules, the type-ahead and the organisation names.
//
//   TListaCriacao l = CriteriosPDM::Preenche(painel, CriteriosPDM::BonusDaClasse);
//   CriteriosPDM::Adiciona(l, {"Perícia", "Escalar", "4"}, carregada);

#include "CriacaoRapida.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct TTipoPDM {
    QString tabela, campo, condicao; // condition: constant SQL, empty for none
    QString rotulo, rotuloNv;        // LbAdd, LbAddNv
};

// What the pane holds when the panel opens.
struct TPainelPDM {
    QString idMonstro;             // the creature's record ID
    QString classe, idClasse;      // CmbCLA (blank: none) and its class id
    QString dadosVida, nivel;      // CmbDV and CmbNV as shown
    QList<QPair<QString, QString>> talentos; // feat name and slot state, in table order
    QList<QPair<QString, int>> pericias;     // skill name and ranks
    TListaCriacao equipamento; // "Arma" (twice), "Armadura", "Escudo": box name and enhancement ("+2", "OP", "")
};

namespace CriteriosPDM {

const QStringList &Tipos(); // in the order of CmbAddTp
std::optional<TTipoPDM> Tipo(const QString &tipo);
// The value entries after the blank one; skill ranks run to 3 plus the list's class levels.
QStringList Valores(const QString &tipo, const TListaCriacao &lista);
// The names of a kind, from the rules database.
QStringList Nomes(const QString &tipo);
// The first name of the kind that starts with the typed text, taken literally; empty when none.
QString Busca(const QString &tipo, const QString &texto);

// Feat levels for n = hit dice + class level: 1 (twice for the creature with ID 1), every
// third level, and the levels at which `bonus` says the class gives a bonus feat.
QList<int> NiveisTalento(int n, const QString &idMonstro, const std::function<bool(int nivel)> &bonus);
// The rules database's bonus-feat rows (feats 1664, 2277, 2435) of a class at a level.
bool BonusDaClasse(const QString &idClasse, int nivel);
// The list the panel opens with.
TListaCriacao Preenche(const TPainelPDM &p, const std::function<bool(const QString &idClasse, int nivel)> &bonus);

// BtnAddClick. `carregada`: the row last loaded back by a click (-1: none); a class kind
// there takes the new name. Classes and feats are appended; other kinds update their row
// of the same name. False when nothing is added (no kind or no name).
bool Adiciona(TListaCriacao &lista, const TLinhaCriacao &linha, int carregada = -1);
// BtnDelCriClick: nothing without a selected row.
void Remove(TListaCriacao &lista, int selecionada);

// The organisation box's entries: a blank one, then each ";" part's text before its "(".
QStringList Organizacoes(const QString &org);
// The creature's name for a chosen entry: the name and " de"; blank for the blank entry.
QString NomeOrganizacao(const QString &entrada);

}
