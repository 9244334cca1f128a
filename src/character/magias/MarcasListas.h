#pragma once
// What the spell view's marks do to the page's four lists: known, favourite and prepared
// (the "Conhecida", "Favoritar" and "Preparadas" controls), the spellbook additions
// ("Adicionar ao Grimório") with the writing-cost question it asks, and which of the two
// boxes stays enabled. Plain functions of the lists and the grid row.
//
//   Magias::TLinhaMarcada r{45, 8, 5};
//   Magias::MarcaPreparada(listas.preparadas, r, "2");   // 45[2][8][5]

#include "ListasMagia.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Magias {

// The grid row's spell: its id, class id and caster level (columns 0, 6 and 7).
struct TLinhaMarcada {
    qint64 id = 0;
    qint64 classe = 0;
    int nivel = 0;
};

void MarcaConhecida(QList<qint64> &conhecidas, qint64 id, bool marcada);
// One entry per spell, class and caster level: the same spell under two classes is two.
void MarcaFavorita(QList<TFavorita> &favoritas, const TLinhaMarcada &r, bool marcada);
// The count as typed: with a digit, the spell's first entry (found by its id) becomes
// id[count] and the row's class tail, or a new entry is put in text order; without one
// the spell's entry goes.
void MarcaPreparada(QList<TPreparada> &preparadas, const TLinhaMarcada &r, const QString &quantidade);

// "Adicionar ao Grimório" may change while it is checked or the spell is not known, and
// "Conhecida" while the spell is no spellbook addition or is known.
inline bool AdicionalHabilitado(bool adicional, bool conhecida) { return adicional || !conhecida; }
inline bool ConhecidaHabilitada(bool adicional, bool conhecida) { return !adicional || conhecida; }

// The spellbook box changed: the lists, the known column and the box's caption after it.
struct TMudancaGrimorio {
    bool pergunta = false;   // a spell just added asks about its writing cost
    QString colunaConhecida; // "X" or ""
    QString legenda;
};
TMudancaGrimorio MarcaGrimorio(TListasMagia &l, qint64 id, bool marcada);

// The digits of a circle text as a number ("3 Mag" is 3); `semDigitos` when it holds none.
int DigitosCirculo(const QString &texto, int semDigitos);
// The circle of the grid's "circle class" text: its digits; a text without digits counts 1.
inline int CirculoGrimorio(const QString &circuloClasse) { return DigitosCirculo(circuloClasse, 1); }
// Pages a spell takes in a spellbook: one per circle, and one for a cantrip.
inline int PaginasGrimorio(int circulo) { return circulo < 1 ? 1 : circulo; }
// The question about the writing cost, 100 PO per page.
inline constexpr int PerguntaCustoGrimorio = 80;
QString TextoPerguntaGrimorio(const QString &nome, int circulo);

// What the question carries to its answer, whenever it comes: whose ledger, which spell.
struct TPedidoGrimorio {
    qint64 personagem = 0, campanha = 0, magia = 0;
    int circulo = 0;
    QString nome;
};
// The dialog's tag text ("per|cmp|id|name", the name last and whole) and tag number (circle).
QString TagGrimorio(const TPedidoGrimorio &p);
std::optional<TPedidoGrimorio> LeTagGrimorio(const QString &tagString, int tag);

// The user's own note on a spell, one row per user, character and spell (comum.magia).
struct TNotaMagia {
    qint64 magia = 0, personagem = 0, usuario = 0, campanha = 0;
    QString nome, nota;
};
// The condition that finds the caller's row ("ID_PER = 7 and ID_MAG = 45").
QString CondicaoNota(const TNotaMagia &n);
// The note written as one row: the caller's row (leId: its ID, "0" when none) updated, or
// a new one inserted (grava: the id written, a refusal throws); an insert refused because
// another copy saved first updates that copy's row. False when refused or failed.
bool GravaNota(const TNotaMagia &n, const std::function<QString(const QString &condicao)> &leId,
               const std::function<int(const QString &id, const QString &campos, const QStringList &valores)> &grava);

}
