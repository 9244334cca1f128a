#pragma once
// The treasure of a finished combat: its value from the defeated enemies, the encounter
// level, the loot list (coins, enemy equipment, kept custom items) and the random draw
// of items that pays the rest. Plain functions over the end-of-combat lists and a data
// source that tests fill with fixture rows.
//
//   TEstadoTesouro e;                       // the stage's controls and values
//   Espolios::Monta(listas, nomes, grid, e, fontes);
//   Espolios::TesouroAleatorio(grid, e, fontes);
//   Espolios::CargaPer(listas, grid);       // fills each member's cargas "nova"

#include "FimCombate.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace Espolios {

// Columns of the loot list.
enum Coluna {
    IdItem = 0, IdPer, NomePer, Origem, Valor, Qtde, Peso, Item, Ident, Desc, Benef,
    NColunas
};
using TLinha = std::array<QString, NColunas>;

// The loot list without its header row: coin rows first, then custom rows, then the rest.
struct TGridItens {
    QList<TLinha> linhas;
    static QStringList Cabecalhos();
    // Sum of value x quantity of rows [de, ate).
    double Soma(int de = 0, int ate = -1) const;
    // Leading "PO" rows.
    int LinhasMoeda() const;
};

// Formats of the treasure, by the index of its list.
enum Formato {
    SemFormato = -1,
    SoEquipamentos = 0,
    EquipamentosMoedas = 1,
    EquipamentosMoedasTesouros = 2,
    TudoMoeda = 3,
    TudoAleatorio = 4,
    Nenhum = 5,
};
QStringList NomesFormatos();

// The stage's controls and form-wide values.
struct TEstadoTesouro {
    int formato = SemFormato;
    QString valor;      // EdtVal
    QString percentual; // EdtPer
    double fatorMoeda = 0, fatorBens = 0, fatorItens = 0;
    bool equipamentos = false;
    int nivelEncontro = 0;
    int linhasLoot = 0; // data rows after the last set-up (the header not counted)
    double valorTesouro = 0;
};

// A rules database item (dados.item).
struct TItemRegra {
    qint64 id = 0;
    double valor = 0, peso = 0;
    QString item, identificar, beneficios, classificacao;
};
// A row of a character's ledger (campanha.itens).
struct TItemCampanha {
    qint64 idItem = 0;
    QString item, qtde, custom, classificacao;
    double valor = 0;
};

struct TFontesEspolios {
    std::function<std::optional<TItemRegra>(const QString &nome)> ItemPorNome;
    std::function<std::optional<TItemRegra>(qint64 id)> ItemPorId;
    std::function<QList<TItemCampanha>(qint64 idPersonagem)> ItensPersonagem;
    // Up to 100 items worth between baixo and alto in the database's random order;
    // comArmas false leaves weapons and armour out.
    std::function<QList<TItemRegra>(int baixo, int alto, bool comArmas)> Candidatos;
};
// The running program's: the rules database and the campaign's ledger on the server.
TFontesEspolios FontesPadrao();

// Gold an enemy of rating n is worth (1 to 70; 0 otherwise).
int POxND(int n);
// "Triplo" 3, "Dobro" 2, "Padrão" 1, "Metade" 0.5, empty 1, a number itself, else 0.
double FatorTesouro(const QString &palavra);
// Gold a rating is worth: below 1 its fraction of rating 1.
double ValorDoND(double nd);
// Encounter level of the ratings (0 and less are left out): twice the creatures of one rating
// are two levels more. Each creature weighs 2^(rating/2); the level is 2·log2 of the total,
// to the nearest whole number (halves to the even one), at least 1.
int NivelEncontro(const QList<double> &nds);
// The format chosen when none is selected.
int FormatoAutomatico(double moeda, double bens, double itens, bool equipamentos);
// The enhancement of an armour, shield or weapon as the benefit tags of its code.
QString TagsMelhoria(const QString &classificacao, int bonus);

// Sets the stage up and (re)builds the loot list.
void Monta(const FimCombate::TListas &l, const QStringList &nomesRastreador, TGridItens &g,
           TEstadoTesouro &e, const TFontesEspolios &f);
// The random draw for the selected format; returns the drawn total.
double TesouroAleatorio(TGridItens &g, TEstadoTesouro &e, const TFontesEspolios &f);
// Each member's load with the loot ("Q" format), in party order.
QStringList CargaPer(const FimCombate::TListas &l, const TGridItens &g);

// ---- Editing a row and handing the loot out

// The row a picked rules item adds ("ADD"), identified by its classification.
TLinha LinhaAdicionada(const TItemRegra &it);
// The row a stock row of the campaign adds ("CST" + its id): identified when its name is
// the template's; an unidentified template shows the template's own text.
struct TItemEstoque {
    qint64 id = 0, idItem = 0;
    QString item, qtde, custom;
    double valor = 0;
};
TLinha LinhaEstoque(const TItemEstoque &e, const std::optional<TItemRegra> &modelo);
// The coin rows' share of what the other rows leave of the treasure's value, for the
// formats that pay coins (1, 2, 3); other formats leave the rows as they are.
void RepartirMoedas(TGridItens &g, const TEstadoTesouro &e);

// Whether a picked item arrives identified: cursed items, artefacts, wands, poisons and
// anything of weapons or magic arrive unidentified when they have a text to show instead.
bool IdentificadoAoChegar(const QString &classificacao, const QString &identificar);

// The edit panel's values for a row; the refusal that stops it ("" none).
struct TEdicao {
    QString qtde;
    bool identificado = true;
    QString descricao;
    QString idPer, nomePer; // "" no recipient
    QString moeda;          // a coin row's value
};
QString ConfereEdicao(const TEdicao &e, bool linhaMoeda);
// Writes the panel's values into the row: a new quantity weighs pesoUnitario each; a coin
// row takes its value and the weight of that money.
void AplicaEdicao(TLinha &l, const TEdicao &e, double pesoUnitario);

// How unidentified items go out: RbIden (all identified), RbNIF (work normally), RbNINF.
enum class Identificacao { Todos, Funciona, NaoFunciona };
// What the hand-out reads of a rules item.
struct TItemEntrega {
    QString cargas, classificacao, consumo;
};
// The server's lines (12 fields each: kind, recipient, id, name, origin, true name,
// quantity, value, code, CARGAS, CLASSIFICACAO, CONSUMO), the grid rows they deliver and
// the turn log's text. Rows without a recipient or already delivered stay behind; a coin
// row of 0 writes nothing but is logged.
struct TEntrega {
    QStringList campos;
    QList<int> linhas;
    QString log;
    int semDestinatario = 0;
};
TEntrega MontaEntrega(const TGridItens &g, Identificacao modo, const QList<int> &entregues,
                      const std::function<TItemEntrega(qint64 id)> &itemRegra);

}
