#pragma once
// The quick creation of the hub's new-character panel without widgets: the point-buy
// total, the eleven kinds of list entry with their names and third values, the list's
// add and remove rules, and the builder that turns the list and the fields into the first
// sheet, the hit points, the ledger rows, the experience and the carried choices.
// Names and ids are read from the rules database with bound values.
//
//   TEntradaCriacao e{...};
//   if (QString erro = CriacaoRapida::Falta(e.lista); !erro.isEmpty()) ...;   // before any write
//   TCriacao c = CriacaoRapida::Monta(e, Uteis::RollDie);

#include "PontosVida.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// One entry of the list: kind, name and the third value (level, rank, bonus or quantity;
// empty for a race or a template).
struct TLinhaCriacao {
    QString tipo, nome, valor;
    bool operator==(const TLinhaCriacao &) const = default;
};
using TListaCriacao = QList<TLinhaCriacao>;

// Where a kind's names come from and how the panel labels it.
struct TTipoCriacao {
    QString tabela, campo, condicao;
    QString rotulo;   // LbAdd
    QString rotuloNv; // LbAddNv; empty: the third value is hidden
};

struct TEntradaCriacao {
    QString nome;
    QString usuario;
    QStringList atributos; // the six typed scores, For, Des, Con, Int, Sab, Car
    QString maximizar;     // the ability that receives the increases ("Força" ...)
    bool sortearPV = true;
    bool kit = false;
    TListaCriacao lista;
};

// A ledger row in the one shape every item row of the ledger has.
struct TLinhaLivro {
    QString idItem, item, origem, valor, carga, flutua, soma, qtde, atual, percentual, classificacao, consumo,
        cargas, custom, quebrar, pv;
    // Column names and values for Uteis::ServerSave, ID_CMP and ID_PER first.
    QString Campos() const;
    QStringList Valores(const QString &idCmp, const QString &idPer) const;
};

struct TChaveFicha {
    QString secao, chave, valor;
    bool operator==(const TChaveFicha &) const = default;
};

// Sheet keys in writing order; a key written again keeps its place.
class TEscritorFicha {
public:
    QList<TChaveFicha> chaves;
    void G(const QString &secao, const QString &chave, const QString &valor);
    QString L(const QString &secao, const QString &chave) const; // "" when not written
};

struct TCriacao {
    QList<TChaveFicha> ficha; // in writing order
    int pv = 0;
    int xp = 0;
    QString idMonstro;          // for the picture of imagens.monstro
    QList<TLinhaLivro> livro;   // the starting wealth first
    QList<QStringList> pendentes;
};

namespace CriacaoRapida {

// The kinds in the order of the panel's combo.
const QStringList &Tipos();
std::optional<TTipoCriacao> Tipo(const QString &tipo);
bool SemValor(const QString &tipo); // "Raça" and "Modelo"

// Point buy: 8 or less 0 ... 18 16, 19 and over 99.
int Custo(int valor);
// A typed score: not a number counts 0.
std::array<int, 6> Valores(const QStringList &textos);
// The total as shown: empty above 99.
QString Total(const std::array<int, 6> &valores);
// Index (0 Força .. 5 Carisma) of the highest score; ties go to Inteligência, Sabedoria,
// Carisma, Força, Constituição, Destreza in that order.
int Maximo(const std::array<int, 6> &valores);
const QStringList &NomesAtributos();

// Third values offered for a kind, after the combo's empty first item. Skill ranks run
// to 3 plus the list's class levels (a level that is no number counts 1).
QStringList TerceirosValores(const QString &tipo, const TListaCriacao &lista);

// Names of a kind in the database's order.
QStringList Nomes(const QString &tipo);
// The first name of the kind starting with the typed text, taken literally ("%", "_"
// and quotes match themselves); empty when none.
QString Busca(const QString &tipo, const QString &texto);
// The same over any table, column and constant condition (empty: none).
QString BuscaEm(const QString &tabela, const QString &campo, const QString &condicao, const QString &texto);

// BtnAddClick: a race or template replaces the one listed; classes and feats are always
// appended; any other kind updates the third value of its row of the same name.
void Adiciona(TListaCriacao &lista, const TLinhaCriacao &linha);
void Remove(TListaCriacao &lista, int linha);

// "Defina a Raça" or "Defina pelo menos uma Classe" when the list cannot make a
// character; empty when it can.
QString Falta(const TListaCriacao &lista);

// The body slots, empty, and the unarmed attack as the only attack row.
void SemEquipamento(TEscritorFicha &f);
// A weapon carried is one more attack row: its id, its name and how it is held.
void Ataque(TEscritorFicha &f, const QString &id, const QString &nome, const QString &categoria);
// One chosen weapon, armour, shield or piece of gear ("Itens Comuns", "Itens Mágicos"), as
// quick creation and the full non-player character both write it. `item` is its catalogue
// row (ID, ITEM, BENEFICIOS, VALOR, CATEGORIA, CLASSIFICACAO, ESPACO, CONSUMO, CARGAS; QUEBRA
// and PV when read); `valor` the list's third value: the quantity of gear, "OP" or the
// enhancement of the others. A weapon, armour or shield with no benefits of its own becomes
// masterwork or +n, name and price with it; a weapon becomes an attack row, armour, a
// shield and worn gear take their slot. The ledger row; none for another kind.
std::optional<TLinhaLivro> Equipa(TEscritorFicha &f, const QString &tipo, const QString &valor,
                                  const QHash<QString, QString> &item);
// The ledger row of `qtde` of a starting kit's item (ID, ITEM, VALOR, CLASSIFICACAO, CONSUMO,
// CARGAS, BENEFICIOS).
TLinhaLivro LinhaKit(const QHash<QString, QString> &item, int qtde);

// The whole creation for a list that Falta accepts. `imagem` gives the creature's picture
// link; the dice roll age, height and, when asked, the hit points after the first.
TCriacao Monta(const TEntradaCriacao &e, const TDado &dado,
               const std::function<QString(const QString &idMonstro)> &imagem = {});

}
